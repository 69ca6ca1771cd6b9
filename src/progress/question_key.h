// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "bank/question_set.h"

namespace zq {

// The name a question's record goes by: a hash of its text, its options and which is right, as
// the readers give them, so that the same question in two files shares one record and an
// edited question starts afresh.
std::string questionKeyOf(const FileQuestion& question);

}  // namespace zq
