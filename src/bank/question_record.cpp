// SPDX-License-Identifier: MIT
#include "bank/question_record.h"

#include <algorithm>
#include <string>

#include "console/text_console.h"

namespace zq {

OptionText OptionText::labelled(int number, std::string_view text) {
  OptionText option;
  const std::string label = TextConsole::numberText(number) + ". ";
  const auto end = std::copy(label.begin(), label.end(), option.characters_.begin());
  const std::size_t room = static_cast<std::size_t>(option.characters_.end() - end);
  const std::size_t kept = std::min(text.size(), room);
  std::copy_n(text.begin(), kept, end);
  option.length_ = label.size() + kept;
  return option;
}

FeedbackText FeedbackText::of(std::string_view text) {
  FeedbackText feedback;
  feedback.length_ = std::min(text.size(), feedback.characters_.size());
  std::copy_n(text.begin(), feedback.length_, feedback.characters_.begin());
  return feedback;
}

}  // namespace zq
