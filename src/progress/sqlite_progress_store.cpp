// SPDX-License-Identifier: MIT
#include "progress/sqlite_progress_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "progress/progress_schema.h"
#include "progress/sqlite_handles.h"

namespace zq {
namespace {

using sqlite::Run;
using sqlite::Statement;

// Long enough for another game's answer to be committed, short enough not to hold this one.
constexpr int BUSY_MILLISECONDS = 5000;
// In KiB: a game reads a few pages of the schedule and writes a few for each answer.
constexpr const char* SMALL_CACHE = "PRAGMA cache_size = -512";

constexpr const char* CARD_SQL =
    "SELECT stability, difficulty, due, last_review, reps, lapses FROM schedule "
    "WHERE question_key = ?1";
constexpr const char* SCHEDULE_SQL =
    "SELECT stability, difficulty, due, last_review, reps, lapses, question_key FROM schedule";
constexpr const char* ANSWERS_SINCE_SQL =
    "SELECT question_key, answered_at, right FROM answers WHERE answered_at >= ?1 "
    "ORDER BY answered_at, rowid";
constexpr const char* MISS_COUNTS_SQL =
    "SELECT question_key, count(*) FROM answers WHERE right = 0 GROUP BY question_key "
    "ORDER BY count(*) DESC, question_key";
constexpr const char* ADD_QUESTION_SQL =
    "INSERT INTO questions (key, text, options, right_option) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (key) DO NOTHING";
constexpr const char* ADD_ANSWER_SQL =
    "INSERT INTO answers (question_key, answered_at, chosen_option, right, seconds_taken) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";

// What the system said of the file's last failure, else SQLite's word for the code.
std::string systemError(int code, sqlite3* db) {
  const int error = db != nullptr ? sqlite::api().systemErrno(db) : 0;
  return error != 0 ? std::strerror(error) : sqlite::api().errorText(code);
}

// One sentence on what went wrong with the file.
std::string describe(int code, sqlite3* db, const std::string& path) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
      return path + " is not a database";
    case SQLITE_CORRUPT:
      return path + " is damaged";
    case SQLITE_READONLY:
      return path + " is read-only";
    case SQLITE_FULL:
      return "disk full: " + path + " cannot grow";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return path + " is kept locked by another program";
    case SQLITE_CANTOPEN:
      return "cannot open " + path + ": " + systemError(code, db);
    case SQLITE_IOERR:
      return "cannot use " + path + ": " + systemError(code, db);
    default:
      return "cannot use " + path + ": " + sqlite::api().errorText(code);
  }
}

// Readers beside a writer, so that two games both record. The change waits for no lock: while
// another game holds one, the rollback journal serves (the busy time-out lets both record) and
// a game started later makes the change. In WAL, a commit written but not yet flushed to the
// disk survives the game's crash or kill, which is what a game must survive; only the machine's
// own crash could lose the last answers, never the database.
void useWal(sqlite3* db) {
  int code = SQLITE_OK;
  const Statement change = sqlite::prepare(db, "PRAGMA journal_mode = WAL", code);
  if (change == nullptr) {
    return;
  }
  Run run(change.get());
  if (run.step() == SQLITE_ROW && run.text(0, 8) == "wal") {
    sqlite::execute(db, "PRAGMA synchronous = NORMAL");
  }
}

class SqliteProgressStore final : public ProgressStore {
 public:
  SqliteProgressStore(sqlite::Connection db, std::string path)
      : db_(std::move(db)), path_(std::move(path)) {}

  // Why the database cannot be used at all, or nothing.
  std::optional<std::string> open();

  std::optional<CardState> card(const std::string& questionKey) override;
  std::vector<ScheduledQuestion> schedule() override;
  bool record(const KeptAnswer& answer, const CardState& after) override;
  std::vector<AnswerMark> answersSince(UtcMillis since) override;
  std::vector<MissCount> missCounts() override;
  std::string problem() const override;

 private:
  bool prepareAll();
  bool prepare(Statement& statement, const char* sql, const char* table);
  bool writeAnswer(const KeptAnswer& answer, const CardState& after);
  void fail(int code);
  void failedReading(int code);
  std::optional<CardState> usable(const Run& run);

  // Each row the run gives, made a value by `valueOf`: a row it cannot use is left out and
  // counted, and a read that ends in an error is said.
  template <typename Value, typename ValueOf>
  std::vector<Value> rowsOf(Run& run, ValueOf valueOf) {
    std::vector<Value> values;
    int code = SQLITE_OK;
    while ((code = run.step()) == SQLITE_ROW) {
      std::optional<Value> value = valueOf(run);
      ignoredRows_ = ignoredRows_ || !value;
      if (value) {
        values.push_back(std::move(*value));
      }
    }
    failedReading(code);
    return values;
  }

  sqlite::Connection db_;
  std::string path_;
  bool writable_ = false;
  std::string problem_;
  std::string shapeProblem_;
  bool ignoredRows_ = false;
  Statement card_, schedule_, answersSince_, missCounts_;
  Statement addQuestion_, addAnswer_, setCard_, begin_, commit_, rollback_;
};

std::optional<std::string> SqliteProgressStore::open() {
  sqlite::api().busyTimeout(db_.get(), BUSY_MILLISECONDS);
  sqlite::execute(db_.get(), SMALL_CACHE);
  const SchemaState state = readSchema(db_.get());
  if (state.code != SQLITE_OK) {
    return describe(state.code, db_.get(), path_);
  }
  const bool readOnly = sqlite::api().readOnly(db_.get(), "main") == 1;
  int version = state.version;
  if (version == 0 && state.empty && readOnly) {
    return path_ + " is read-only";
  }
  if (version <= SCHEMA_VERSION && !readOnly && (version > 0 || state.empty)) {
    useWal(db_.get());
  }
  if (version < SCHEMA_VERSION && !readOnly && (version > 0 || state.empty)) {
    const Migration migration = migrate(db_.get());
    if (migration.code != SQLITE_OK) {
      return describe(migration.code, db_.get(), path_);
    }
    version = migration.version;
    ignoredRows_ = migration.ignoredRows;
  }
  // No version, or one the quiz never gave (user_version may be set to any number).
  if (version <= 0) {
    return path_ + " holds tables that are not the quiz's";
  }
  if (version > SCHEMA_VERSION) {
    problem_ = path_ + " was written by a newer version of the quiz, so answers are not kept in it";
  } else if (readOnly) {
    problem_ = path_ + " is read-only";
  }
  writable_ = version == SCHEMA_VERSION && !readOnly;
  // A table of the wrong shape in a version of ours is damage; a newer version may have changed
  // tables this program only reads, which are then left unread.
  if (!prepareAll() && version == SCHEMA_VERSION) {
    return shapeProblem_;
  }
  return std::nullopt;
}

bool SqliteProgressStore::prepare(Statement& statement, const char* sql, const char* table) {
  int code = SQLITE_OK;
  statement = sqlite::prepare(db_.get(), sql, code);
  // SQLITE_ERROR: a table or column the statement names is missing.
  if (statement == nullptr && shapeProblem_.empty()) {
    shapeProblem_ = (code & 0xff) == SQLITE_ERROR
                        ? "the table " + std::string(table) + " of " + path_ + " is not the quiz's"
                        : describe(code, db_.get(), path_);
  }
  return statement != nullptr;
}

// Each statement checks that its table has the columns it needs; of a newer version's database,
// those that do not fit are left out and the others are still read.
bool SqliteProgressStore::prepareAll() {
  bool all = prepare(card_, CARD_SQL, "schedule");
  all = prepare(schedule_, SCHEDULE_SQL, "schedule") && all;
  all = prepare(answersSince_, ANSWERS_SINCE_SQL, "answers") && all;
  all = prepare(missCounts_, MISS_COUNTS_SQL, "answers") && all;
  if (!writable_) {
    return all;
  }
  all = prepare(addQuestion_, ADD_QUESTION_SQL, "questions") && all;
  all = prepare(addAnswer_, ADD_ANSWER_SQL, "answers") && all;
  all = prepare(setCard_, SET_CARD_SQL, "schedule") && all;
  all = prepare(begin_, "BEGIN IMMEDIATE", "answers") && all;
  all = prepare(commit_, "COMMIT", "answers") && all;
  all = prepare(rollback_, "ROLLBACK", "answers") && all;
  return all;
}

std::optional<CardState> SqliteProgressStore::usable(const Run& run) {
  const std::optional<CardState> card = cardFromColumns(run, 0);
  ignoredRows_ = ignoredRows_ || !card;
  return card;
}

std::optional<CardState> SqliteProgressStore::card(const std::string& questionKey) {
  if (card_ == nullptr) {
    return std::nullopt;
  }
  Run run(card_.get());
  const int code = run.bind(1, questionKey).step();
  if (code != SQLITE_ROW) {
    failedReading(code);
    return std::nullopt;
  }
  return usable(run);
}

std::vector<ScheduledQuestion> SqliteProgressStore::schedule() {
  if (schedule_ == nullptr) {
    return {};
  }
  Run run(schedule_.get());
  return rowsOf<ScheduledQuestion>(run, [](const Run& row) -> std::optional<ScheduledQuestion> {
    std::optional<std::string> key = row.text(6, MAX_KEY_BYTES);
    const std::optional<CardState> card = cardFromColumns(row, 0);
    if (!key || !card) {
      return std::nullopt;
    }
    return ScheduledQuestion{std::move(*key), *card};
  });
}

std::vector<AnswerMark> SqliteProgressStore::answersSince(UtcMillis since) {
  if (answersSince_ == nullptr) {
    return {};
  }
  Run run(answersSince_.get());
  run.bind(1, std::int64_t{since});
  return rowsOf<AnswerMark>(run, [](const Run& row) { return markFromColumns(row, 0); });
}

std::vector<MissCount> SqliteProgressStore::missCounts() {
  if (missCounts_ == nullptr) {
    return {};
  }
  Run run(missCounts_.get());
  return rowsOf<MissCount>(run, [](const Run& row) -> std::optional<MissCount> {
    std::optional<std::string> key = row.text(0, MAX_KEY_BYTES);
    if (!key) {
      return std::nullopt;
    }
    return MissCount{std::move(*key), row.integer(1)};
  });
}

bool SqliteProgressStore::record(const KeptAnswer& answer, const CardState& after) {
  if (!writable_) {
    return false;
  }
  if (!writeAnswer(answer, after)) {
    // One failure is enough: a game is not to wait on a locked or full disk at every answer.
    writable_ = false;
    return false;
  }
  return true;
}

bool SqliteProgressStore::writeAnswer(const KeptAnswer& answer, const CardState& after) {
  if (const int code = Run(begin_.get()).step(); code != SQLITE_DONE) {
    fail(code);
    return false;
  }
  // One a line: an option is a line of its own in every question file.
  std::string options;
  for (std::size_t i = 0; i < answer.options.size(); ++i) {
    options += (i > 0 ? "\n" : "") + answer.options[i];
  }
  int code = Run(addQuestion_.get())
                 .bind(1, answer.questionKey)
                 .bind(2, answer.question)
                 .bind(3, options)
                 .bind(4, std::int64_t{answer.correctOption})
                 .step();
  if (code == SQLITE_DONE) {
    code = Run(addAnswer_.get())
               .bind(1, answer.questionKey)
               .bind(2, std::int64_t{answer.answeredAt})
               .bind(3, std::int64_t{answer.chosenOption})
               .bind(4, std::int64_t{answer.right ? 1 : 0})
               .bind(5, answer.secondsTaken)
               .step();
  }
  if (code == SQLITE_DONE) {
    Run run(setCard_.get());
    code = bindCard(run, answer.questionKey, after).step();
  }
  if (code == SQLITE_DONE) {
    code = Run(commit_.get()).step();
  }
  if (code != SQLITE_DONE) {
    fail(code);
    if (sqlite::api().autocommit(db_.get()) == 0) {
      Run(rollback_.get()).step();
    }
    return false;
  }
  return true;
}

// A read that ends in an error has given only part of what is kept: said, as a failed write is.
void SqliteProgressStore::failedReading(int code) {
  if (code != SQLITE_DONE) {
    fail(code);
  }
}

void SqliteProgressStore::fail(int code) {
  if (problem_.empty()) {
    problem_ = describe(code, db_.get(), path_);
  }
}

std::string SqliteProgressStore::problem() const {
  if (!problem_.empty() || !ignoredRows_) {
    return problem_;
  }
  return "some values in " + path_ + " could not be used and were left out";
}

// Makes the file, private to its owner, where none is: SQLite would make it with the umask's
// mode. An existing file is never touched.
std::optional<std::string> createIfMissing(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) {
      return std::nullopt;
    }
    return "cannot create " + path + ": " + std::strerror(errno);
  }
  // The umask may have taken the owner's own rights.
  const bool private_ = fchmod(fd, 0600) == 0;
  const int error = errno;
  close(fd);
  if (!private_) {
    return "cannot make " + path + " private: " + std::strerror(error);
  }
  return std::nullopt;
}

// The store of the database named `name`, opened as `file` says.
ProgressStoreOpening openWith(const std::string& file, const std::string& name, int flags) {
  sqlite3* handle = nullptr;
  const int code = sqlite::api().open(file.c_str(), &handle, flags, nullptr);
  sqlite::Connection db(handle);
  if (code != SQLITE_OK) {
    return describe(code, db.get(), name);
  }
  auto store = std::make_unique<SqliteProgressStore>(std::move(db), name);
  if (std::optional<std::string> problem = store->open()) {
    return std::move(*problem);
  }
  return std::unique_ptr<ProgressStore>(std::move(store));
}

// The path as an SQLite URI of a file never changed while it is open.
std::string unchangingFileUri(const std::string& path) {
  constexpr std::string_view DIGITS = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || std::string_view("/-._~").find(c) != std::string_view::npos) {
      uri += c;
    } else {
      uri += '%';
      uri += DIGITS[byte >> 4U];
      uri += DIGITS[byte & 0xfU];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

ProgressStoreOpening openProgressStore(const std::string& path) {
  if (std::optional<std::string> problem = sqlite::loadLibrary()) {
    return std::move(*problem);
  }
  if (std::optional<std::string> problem = createIfMissing(path)) {
    return std::move(*problem);
  }
  ProgressStoreOpening opening = openWith(path, path, SQLITE_OPEN_READWRITE);
  // A read-only database in WAL mode cannot be read the usual way without the index file beside
  // it, which only a writer may make: it is read as a file that nothing changes.
  if (std::holds_alternative<std::string>(opening) &&
      faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
      (errno == EROFS || errno == EACCES)) {
    ProgressStoreOpening unchanging =
        openWith(unchangingFileUri(path), path, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (std::holds_alternative<std::unique_ptr<ProgressStore>>(unchanging)) {
      return unchanging;
    }
  }
  return opening;
}

}  // namespace zq
