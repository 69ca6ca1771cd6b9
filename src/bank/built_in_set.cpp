// SPDX-License-Identifier: MIT
#include "bank/built_in_set.h"

namespace zq {

const QuestionSet& builtInSet() {
  // The build refused the file unless it read without a single error.
  static const QuestionSet set = readQuestionFile(BUILT_IN_QUESTION_FILE).set;
  return set;
}

}  // namespace zq
