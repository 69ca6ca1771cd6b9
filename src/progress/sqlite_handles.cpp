// SPDX-License-Identifier: MIT
#include "progress/sqlite_handles.h"

namespace zq::sqlite {

// Carries a statement from SQL text to column values. A caller prepares a Statement once, then
// makes a Run over it for each use, chains the binds, steps, and reads columns while step() gives
// SQLITE_ROW.
Statement prepare(sqlite3* db, std::string_view sql, int& code) {
  sqlite3_stmt* statement = nullptr;
  code = api().prepare(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                       &statement, nullptr);
  return Statement(code == SQLITE_OK ? statement : nullptr);
}

Run& Run::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT has SQLite copy the text, so the view need not outlive this call.
  const int code =
      api().bindText(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  // The first failure wins: if the second of three binds fails, the third cannot hide it, and
  // step() returns that code without running the statement.
  bindCode_ = bindCode_ == SQLITE_OK ? code : bindCode_;
  return *this;
}

Run& Run::bind(int index, std::int64_t number) {
  const int code = api().bindInteger(statement_, index, number);
  bindCode_ = bindCode_ == SQLITE_OK ? code : bindCode_;
  return *this;
}

Run& Run::bind(int index, double number) {
  const int code = api().bindReal(statement_, index, number);
  bindCode_ = bindCode_ == SQLITE_OK ? code : bindCode_;
  return *this;
}

int Run::step() {
  return bindCode_ != SQLITE_OK ? bindCode_ : api().step(statement_);
}

std::optional<std::string> Run::text(int column, std::size_t limit) const {
  // Asked before columnText, which may convert the value and so make its type meaningless.
  if (type(column) != SQLITE_TEXT) {
    return std::nullopt;
  }
  // The text first, then its size: the size of the text as UTF-8, whatever the file's encoding.
  const unsigned char* bytes = api().columnText(statement_, column);
  const auto size = static_cast<std::size_t>(api().columnBytes(statement_, column));
  if (bytes == nullptr || size > limit) {
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(bytes), size);
}

int execute(sqlite3* db, const char* sql) {
  return api().exec(db, sql, nullptr, nullptr, nullptr);
}

}  // namespace zq::sqlite
