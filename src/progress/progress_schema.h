// SPDX-License-Identifier: MIT
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <optional>
#include <string>

#include "progress/progress_store.h"
#include "progress/sqlite_handles.h"

namespace zq {

// PRAGMA user_version of the schema this program writes: 1 the questions and the answers, 2 with
// each question's schedule.
inline constexpr int SCHEMA_VERSION = 2;

// Longer keys are none of ours: rows with them are left out rather than read into memory.
inline constexpr std::size_t MAX_KEY_BYTES = 64;

struct SchemaState {
  int code = SQLITE_OK;  // of reading it: SQLITE_NOTADB when the file is something else
  int version = 0;
  bool empty = false;  // no table, index or view at all
};

SchemaState readSchema(sqlite3* db);

struct Migration {
  int code = SQLITE_OK;
  int version = 0;           // after it
  bool ignoredRows = false;  // answers that could not be used for the schedule
};

// Brings a database of an older version, or an empty one, to SCHEMA_VERSION in one transaction:
// a new database goes through the same steps as an old one.
Migration migrate(sqlite3* db);

// Sets a question's schedule: ?1 the key, then the card's values in the columns' order.
extern const char* const SET_CARD_SQL;
sqlite::Run& bindCard(sqlite::Run& run, const std::string& questionKey, const CardState& card);

// The schedule's columns from `first` on (stability, difficulty, due, last_review, reps, lapses),
// when they hold values the scheduler could have given.
std::optional<CardState> cardFromColumns(const sqlite::Run& run, int first);
// An answer's question_key, answered_at and right from `first` on, when they can be used.
std::optional<AnswerMark> markFromColumns(const sqlite::Run& run, int first);

}  // namespace zq
