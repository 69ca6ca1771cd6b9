// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace zq {

// What reading a question file promises for any input at all: errors within the input and in
// file order, never more than are reported; and a set that reads well only with texts the screen
// can show, inside its limits, which come back the same after writing and reading again. The
// first promise the input breaks, or empty when it breaks none.
std::string brokenPromise(std::string_view input);

}  // namespace zq
