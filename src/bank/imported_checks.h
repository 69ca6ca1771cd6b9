// SPDX-License-Identifier: MIT
#pragma once

// The checks that every imported format shares. Texts come to the screen's code page, the
// characters it lacks replaced by their obvious stand-ins (one warning a file counts them); a
// question the screen cannot show as the file says, because a character has no stand-in or a
// text breaks one of the screen's limits, is left out with a warning that says why, and the
// others are played.

#include "bank/imported_question.h"
#include "bank/question_set.h"

namespace zq {

// The questions the quiz can play, the reader's warnings and these checks' in file order, and the
// reader's errors. A file without a question to play is a whole-file problem.
FileReading admitImported(ImportedFile file);

}  // namespace zq
