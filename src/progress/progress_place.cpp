// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "progress/sqlite_library.h"
#include "progress/sqlite_progress_store.h"

namespace zq {
namespace {

constexpr std::string_view FILE_IN_STATE_HOME = "/zephrolanic-quiz/progress.sqlite3";

bool isAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// Makes each missing folder of the path private to its owner, as the XDG rules ask; folders
// that exist are left as they are.
std::optional<std::string> makeFolders(const std::string& folder) {
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (mkdir(part.c_str(), 0700) == 0) {
      // The umask may have taken the owner's own rights.
      if (chmod(part.c_str(), 0700) != 0) {
        return "cannot make " + part + " private: " + std::strerror(errno);
      }
    } else if (errno != EEXIST) {
      return "cannot make the folder " + part + ": " + std::strerror(errno);
    }
    if (end == std::string::npos) {
      return std::nullopt;
    }
  }
}

}  // namespace

std::optional<std::string> defaultProgressPath(const char* stateHome, const char* home) {
  // A relative XDG_STATE_HOME is to be ignored, as an unset or empty one.
  if (isAbsolute(stateHome)) {
    return std::string(stateHome) + std::string(FILE_IN_STATE_HOME);
  }
  if (isAbsolute(home)) {
    return std::string(home) + "/.local/state" + std::string(FILE_IN_STATE_HOME);
  }
  return std::nullopt;
}

std::optional<ProgressStoreOpening> openDefaultProgressStore() {
  const std::optional<std::string> path =
      defaultProgressPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  if (!path) {
    return std::nullopt;
  }
  // Nothing is made for a store that could not be used.
  if (std::optional<std::string> problem = sqlite::loadLibrary()) {
    return std::move(*problem);
  }
  if (std::optional<std::string> problem = makeFolders(path->substr(0, path->rfind('/')))) {
    return std::move(*problem);
  }
  return openProgressStore(*path);
}

}  // namespace zq
