// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "progress/progress_store.h"

namespace zq {

// The player's answers in the SQLite database at the path: made there when no file is (mode
// 0600, its folder must exist), migrated from an older version of its schema in one
// transaction. A file that is not such a database, or holds other tables, is left as it is.
// A read-only one, or one of a newer version, is read but not written, and problem() says so.
ProgressStoreOpening openProgressStore(const std::string& path);

// Where the answers are kept unless the player names a file: the state folder of the XDG Base
// Directory rules ($XDG_STATE_HOME when it is an absolute path, else ~/.local/state), in its
// zephrolanic-quiz folder. Nothing when neither variable gives a place. Reads nothing itself:
// the variables' values are given.
std::optional<std::string> defaultProgressPath(const char* stateHome, const char* home);

// The store at the default place, its folder and the folders above made (0700) where missing;
// nothing when there is no default place, as for a job the system runs without a home.
std::optional<ProgressStoreOpening> openDefaultProgressStore();

}  // namespace zq
