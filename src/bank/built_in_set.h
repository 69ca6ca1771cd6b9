// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "bank/question_file.h"

namespace zq {

// The quiz's own question file, as the build checked and embedded it.
extern const std::string_view BUILT_IN_QUESTION_FILE;

// The quiz's own 121 questions, read from that file at each call.
QuestionSet readBuiltInSet();

// The same, read once and kept.
const QuestionSet& builtInSet();

}  // namespace zq
