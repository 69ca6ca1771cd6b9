// SPDX-License-Identifier: MIT
#include "progress/sqlite_library.h"

#include <dlfcn.h>

namespace zq::sqlite {
namespace {

// The run-time library of SQLite 3, by its stable name.
constexpr const char* LIBRARY_NAME = "libsqlite3.so.0";

// When failure is set, some or all of the function pointers may be null and must not be called.
struct Loaded {
  Library functions;
  std::optional<std::string> failure;
};

// Function is deduced from the Library member, so the address gets that member's exact signature.
// Only the first missing name is recorded; later lookups still run but leave the message alone.
template <typename Function>
void find(void* handle, const char* name, Function& function, std::optional<std::string>& failure) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr && !failure) {
    failure = std::string("SQLite's library ") + LIBRARY_NAME + " has no " + name +
              " (it is older than version 3.20)";
  }
}

Loaded load() {
  Loaded loaded;
  // Never closed: SQLite keeps state of its own for the whole process.
  void* handle = dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror may return null, from which a std::string must not be built; the library's name then
    // stands in.
    const char* why = dlerror();
    loaded.failure =
        std::string("cannot load SQLite's library: ") + (why != nullptr ? why : LIBRARY_NAME);
    return loaded;
  }
  Library& f = loaded.functions;
  std::optional<std::string>& failure = loaded.failure;
  // Each name must be paired with the member declared from the same function: the cast accepts a
  // mismatched pair, which would then go wrong only when called.
  find(handle, "sqlite3_open_v2", f.open, failure);
  find(handle, "sqlite3_close_v2", f.close, failure);
  find(handle, "sqlite3_busy_timeout", f.busyTimeout, failure);
  find(handle, "sqlite3_db_readonly", f.readOnly, failure);
  find(handle, "sqlite3_get_autocommit", f.autocommit, failure);
  find(handle, "sqlite3_system_errno", f.systemErrno, failure);
  find(handle, "sqlite3_errstr", f.errorText, failure);
  find(handle, "sqlite3_exec", f.exec, failure);
  find(handle, "sqlite3_prepare_v3", f.prepare, failure);
  find(handle, "sqlite3_finalize", f.finalize, failure);
  find(handle, "sqlite3_step", f.step, failure);
  find(handle, "sqlite3_reset", f.reset, failure);
  find(handle, "sqlite3_clear_bindings", f.clearBindings, failure);
  find(handle, "sqlite3_bind_text64", f.bindText, failure);
  find(handle, "sqlite3_bind_int64", f.bindInteger, failure);
  find(handle, "sqlite3_bind_double", f.bindReal, failure);
  find(handle, "sqlite3_column_type", f.columnType, failure);
  find(handle, "sqlite3_column_text", f.columnText, failure);
  find(handle, "sqlite3_column_bytes", f.columnBytes, failure);
  find(handle, "sqlite3_column_int64", f.columnInteger, failure);
  find(handle, "sqlite3_column_double", f.columnReal, failure);
  return loaded;
}

const Loaded& loaded() {
  // Initialised once, even if several threads arrive together. A failed load is kept as well, so
  // later calls report the same failure without trying again.
  static const Loaded once = load();
  return once;
}

}  // namespace

std::optional<std::string> loadLibrary() {
  return loaded().failure;
}

// Does not look at failure: a caller must first have seen loadLibrary() return nothing, or the
// pointer it calls may be null.
const Library& api() {
  return loaded().functions;
}

}  // namespace zq::sqlite
