// SPDX-License-Identifier: MIT
#include "progress/progress_schema.h"

#include <climits>
#include <cmath>
#include <utility>

#include "progress/fsrs_scheduler.h"

namespace zq {

using sqlite::Run;

const char* const SET_CARD_SQL =
    "INSERT INTO schedule (question_key, stability, difficulty, due, last_review, reps, lapses) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (question_key) DO UPDATE SET "
    "stability = excluded.stability, difficulty = excluded.difficulty, due = excluded.due, "
    "last_review = excluded.last_review, reps = excluded.reps, lapses = excluded.lapses";

namespace {

constexpr const char* VERSION_1 =
    "CREATE TABLE questions ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " text TEXT NOT NULL,"
    " options TEXT NOT NULL,"
    " right_option INTEGER NOT NULL);"
    "CREATE TABLE answers ("
    " question_key TEXT NOT NULL,"
    " answered_at INTEGER NOT NULL,"
    " chosen_option INTEGER NOT NULL,"
    " right INTEGER NOT NULL,"
    " seconds_taken REAL NOT NULL);"
    "CREATE INDEX answers_by_time ON answers (answered_at);"
    "PRAGMA user_version = 1;";

constexpr const char* VERSION_2 =
    "CREATE TABLE schedule ("
    " question_key TEXT PRIMARY KEY NOT NULL,"
    " stability REAL NOT NULL,"
    " difficulty REAL NOT NULL,"
    " due INTEGER NOT NULL,"
    " last_review INTEGER NOT NULL,"
    " reps INTEGER NOT NULL,"
    " lapses INTEGER NOT NULL);"
    "PRAGMA user_version = 2;";

bool isTime(const Run& run, int column) {
  return run.type(column) == SQLITE_INTEGER && run.integer(column) >= 0 &&
         run.integer(column) <= LAST_TIME;
}

std::optional<double> number(const Run& run, int column) {
  const int type = run.type(column);
  if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
    return std::nullopt;
  }
  const double value = run.real(column);
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> count(const Run& run, int column) {
  if (run.type(column) != SQLITE_INTEGER || run.integer(column) < 0 ||
      run.integer(column) > INT_MAX) {
    return std::nullopt;
  }
  return static_cast<int>(run.integer(column));
}

// What version 2 adds to the answers already kept: each question's schedule as the scheduler
// would have made it, one answer after another.
int rebuildSchedule(sqlite3* db, bool& ignoredRows) {
  int code = SQLITE_OK;
  sqlite::Statement answers =
      sqlite::prepare(db,
                      "SELECT question_key, answered_at, right FROM answers "
                      "ORDER BY question_key, answered_at, rowid",
                      code);
  sqlite::Statement setCard = sqlite::prepare(db, SET_CARD_SQL, code);
  if (answers == nullptr || setCard == nullptr) {
    return code;
  }
  const auto keep = [&](const std::string& key, const CardState& card) {
    Run run(setCard.get());
    return bindCard(run, key, card).step();
  };
  Run run(answers.get());
  std::string key;
  std::optional<CardState> card;
  while ((code = run.step()) == SQLITE_ROW) {
    const std::optional<AnswerMark> mark = markFromColumns(run, 0);
    if (!mark) {
      ignoredRows = true;
      continue;
    }
    if (card && mark->questionKey != key) {
      if (const int kept = keep(key, *card); kept != SQLITE_DONE) {
        return kept;
      }
      card.reset();
    }
    key = mark->questionKey;
    card = scheduleAnswer(card, ratingOfAnswer(mark->right), mark->answeredAt);
  }
  if (code != SQLITE_DONE) {
    return code;
  }
  if (card && (code = keep(key, *card)) != SQLITE_DONE) {
    return code;
  }
  return SQLITE_OK;
}

int migrateInTransaction(sqlite3* db, Migration& migration) {
  // Read again inside the transaction: another game may have just migrated it.
  const SchemaState state = readSchema(db);
  migration.version = state.version;
  if (state.code != SQLITE_OK || (state.version == 0 && !state.empty)) {
    return state.code;
  }
  int code = SQLITE_OK;
  if (migration.version == 0) {
    if ((code = sqlite::execute(db, VERSION_1)) != SQLITE_OK) {
      return code;
    }
    migration.version = 1;
  }
  if (migration.version == 1) {
    if ((code = sqlite::execute(db, VERSION_2)) != SQLITE_OK ||
        (code = rebuildSchedule(db, migration.ignoredRows)) != SQLITE_OK) {
      return code;
    }
    migration.version = 2;
  }
  return SQLITE_OK;
}

}  // namespace

SchemaState readSchema(sqlite3* db) {
  SchemaState state;
  // One statement, so that both are read of the same moment while another game migrates it.
  sqlite::Statement statement = sqlite::prepare(
      db, "SELECT user_version, NOT EXISTS (SELECT 1 FROM sqlite_schema) FROM pragma_user_version",
      state.code);
  if (statement == nullptr) {
    return state;
  }
  Run run(statement.get());
  state.code = run.step();
  if (state.code != SQLITE_ROW) {
    return state;
  }
  state.code = SQLITE_OK;
  state.version = static_cast<int>(run.integer(0));
  state.empty = run.integer(1) == 1;
  return state;
}

Migration migrate(sqlite3* db) {
  Migration migration;
  const SchemaState state = readSchema(db);
  migration.code = state.code;
  migration.version = state.version;
  if (state.code != SQLITE_OK || state.version >= SCHEMA_VERSION) {
    return migration;
  }
  if ((migration.code = sqlite::execute(db, "BEGIN IMMEDIATE")) != SQLITE_OK) {
    return migration;
  }
  migration.code = migrateInTransaction(db, migration);
  if (migration.code == SQLITE_OK) {
    migration.code = sqlite::execute(db, "COMMIT");
  }
  if (migration.code != SQLITE_OK && sqlite::api().autocommit(db) == 0) {
    sqlite::execute(db, "ROLLBACK");
    migration.version = 0;
  }
  return migration;
}

Run& bindCard(Run& run, const std::string& questionKey, const CardState& card) {
  return run.bind(1, questionKey)
      .bind(2, card.stability)
      .bind(3, card.difficulty)
      .bind(4, std::int64_t{card.due})
      .bind(5, std::int64_t{card.lastReview})
      .bind(6, std::int64_t{card.reps})
      .bind(7, std::int64_t{card.lapses});
}

std::optional<CardState> cardFromColumns(const Run& run, int first) {
  const std::optional<double> stability = number(run, first);
  const std::optional<double> difficulty = number(run, first + 1);
  const std::optional<int> reps = count(run, first + 4);
  const std::optional<int> lapses = count(run, first + 5);
  if (!stability || !difficulty || !isTime(run, first + 2) || !isTime(run, first + 3) || !reps ||
      !lapses) {
    return std::nullopt;
  }
  const CardState card{*stability, *difficulty, run.integer(first + 2), run.integer(first + 3),
                       *reps,      *lapses};
  return couldBeScheduled(card) ? std::optional(card) : std::nullopt;
}

std::optional<AnswerMark> markFromColumns(const Run& run, int first) {
  std::optional<std::string> key = run.text(first, MAX_KEY_BYTES);
  const std::int64_t right = run.type(first + 2) == SQLITE_INTEGER ? run.integer(first + 2) : -1;
  if (!key || key->empty() || !isTime(run, first + 1) || (right != 0 && right != 1)) {
    return std::nullopt;
  }
  return AnswerMark{std::move(*key), run.integer(first + 1), right == 1};
}

}  // namespace zq
