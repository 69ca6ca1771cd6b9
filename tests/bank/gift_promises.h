// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace zq {

// What reading GIFT promises for any input at all: errors and warnings inside the input and in
// file order, no more errors than one past those reported, one warning for each question left
// out; questions of 2 options or more with one right answer, their texts UTF-8 with single
// spaces; and questions that the quiz's screen can show, and those the shared checks admit, come
// back the same after writing and reading again. The first promise the input breaks, or empty
// when it breaks none.
std::string brokenGiftPromise(std::string_view input);

}  // namespace zq
