// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace zq {

// What reading an Aiken file and checking its questions promises for any input at all: errors and
// warnings within the input and in file order, no more than are reported; and a set that reads
// well only with questions the screen can show, inside its limits, which come back the same after
// writing them in Aiken and reading them again. The first promise the input breaks, or empty.
std::string brokenAikenPromise(std::string_view input);

}  // namespace zq
