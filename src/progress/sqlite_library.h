// SPDX-License-Identifier: MIT
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

namespace zq::sqlite {

// The parts of SQLite's library the store uses. It is loaded when the first store opens, so that
// a run that keeps no answers neither maps nor relocates it, nor the maths library it needs.
struct Library {
  decltype(&sqlite3_open_v2) open = nullptr;
  decltype(&sqlite3_close_v2) close = nullptr;
  decltype(&sqlite3_busy_timeout) busyTimeout = nullptr;
  decltype(&sqlite3_db_readonly) readOnly = nullptr;
  decltype(&sqlite3_get_autocommit) autocommit = nullptr;
  decltype(&sqlite3_system_errno) systemErrno = nullptr;
  decltype(&sqlite3_errstr) errorText = nullptr;
  decltype(&sqlite3_exec) exec = nullptr;
  decltype(&sqlite3_prepare_v3) prepare = nullptr;
  decltype(&sqlite3_finalize) finalize = nullptr;
  decltype(&sqlite3_step) step = nullptr;
  decltype(&sqlite3_reset) reset = nullptr;
  decltype(&sqlite3_clear_bindings) clearBindings = nullptr;
  decltype(&sqlite3_bind_text64) bindText = nullptr;
  decltype(&sqlite3_bind_int64) bindInteger = nullptr;
  decltype(&sqlite3_bind_double) bindReal = nullptr;
  decltype(&sqlite3_column_type) columnType = nullptr;
  decltype(&sqlite3_column_text) columnText = nullptr;
  decltype(&sqlite3_column_bytes) columnBytes = nullptr;
  decltype(&sqlite3_column_int64) columnInteger = nullptr;
  decltype(&sqlite3_column_double) columnReal = nullptr;
};

// Loads the library the first time it is asked for and keeps it for the program's life: why it
// could not be loaded, or nothing.
std::optional<std::string> loadLibrary();

// The loaded library: for the connections and statements, which exist only once it is.
const Library& api();

}  // namespace zq::sqlite
