// SPDX-License-Identifier: MIT
#include "progress/answer_recorder.h"

#include "console/cp437.h"
#include "progress/fsrs_scheduler.h"
#include "progress/question_key.h"

namespace zq {

namespace {

// The question in UTF-8, so that the store can be read without the set.
KeptAnswer keptAnswerOf(const FileQuestion& question) {
  KeptAnswer kept;
  kept.questionKey = questionKeyOf(question);
  kept.question = cp437ToLineText(question.question, true);
  for (const std::string& option : question.options) {
    kept.options.push_back(cp437ToLineText(option, true));
  }
  kept.correctOption = question.correctOption;
  return kept;
}

}  // namespace

void AnswerRecorder::keep(const FileQuestion& question, int chosen, bool right,
                          double secondsTaken) {
  if (failure_) {
    return;
  }
  KeptAnswer answer = keptAnswerOf(question);
  answer.answeredAt = wallClock_();
  answer.chosenOption = chosen;
  answer.right = right;
  answer.secondsTaken = secondsTaken;
  const CardState after =
      scheduleAnswer(store_.card(answer.questionKey), ratingOfAnswer(right), answer.answeredAt);
  if (!store_.record(answer, after)) {
    const std::string problem = store_.problem();
    failure_ = problem.empty() ? "the answer could not be kept" : problem;
  }
}

}  // namespace zq
