// SPDX-License-Identifier: MIT
#include "bank/built_in_set.h"

namespace zq {

QuestionSet readBuiltInSet() {
  // The build refused the file unless it read without a single error.
  return readQuestionFile(BUILT_IN_QUESTION_FILE).set;
}

const QuestionSet& builtInSet() {
  static const QuestionSet set = readBuiltInSet();
  return set;
}

}  // namespace zq
