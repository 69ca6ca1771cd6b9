// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <vector>

#include "bank/question_set.h"

namespace zq {

// The name a question's record goes by: a hash of its text, its options and which is right, as
// the readers give them, so that the same question in two files shares one record and an
// edited question starts afresh.
std::string questionKeyOf(const FileQuestion& question);

// The key of each question, in their order.
std::vector<std::string> questionKeysOf(std::span<const FileQuestion> questions);

}  // namespace zq
