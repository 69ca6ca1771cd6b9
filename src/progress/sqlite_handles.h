// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "progress/sqlite_library.h"

namespace zq::sqlite {

struct ConnectionCloser {
  void operator()(sqlite3* db) const { api().close(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { api().finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Kept for the connection's life: prepared once, run many times. Null when the SQL does not
// fit the database (a table or column missing); `code` then says why.
Statement prepare(sqlite3* db, std::string_view sql, int& code);

// One run of a prepared statement, with its values bound; reset when it ends, so that no read
// stays open to hold back other connections.
class Run {
 public:
  explicit Run(sqlite3_stmt* statement) : statement_(statement) {}
  ~Run() {
    api().reset(statement_);
    api().clearBindings(statement_);
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Run& bind(int index, std::string_view text);
  Run& bind(int index, std::int64_t number);
  Run& bind(int index, double number);
  // SQLITE_ROW, SQLITE_DONE or the error; the first failure to bind, if any.
  int step();

  int type(int column) const { return api().columnType(statement_, column); }
  std::int64_t integer(int column) const { return api().columnInteger(statement_, column); }
  double real(int column) const { return api().columnReal(statement_, column); }
  // The column's text, when it is text of at most `limit` bytes.
  std::optional<std::string> text(int column, std::size_t limit) const;

 private:
  sqlite3_stmt* statement_;
  int bindCode_ = SQLITE_OK;
};

// Runs SQL of the program's own, which takes no values.
int execute(sqlite3* db, const char* sql);

}  // namespace zq::sqlite
