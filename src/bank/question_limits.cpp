// SPDX-License-Identifier: MIT
#include "bank/question_limits.h"

#include <algorithm>

namespace zq {

MeasuredText measure(TextKind kind, std::string_view text) {
  MeasuredText measured;
  RowLayout layout;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    measured.longestWord = std::max(measured.longestWord, end - start);
    layout.place(end - start);
    start = end + 1;
  }
  measured.length = limitOf(kind).laidOut ? layout.length : text.size();
  return measured;
}

std::string overLimitMessage(TextKind kind, std::size_t length) {
  const TextLimit limit = limitOf(kind);
  const std::string_view counted =
      limit.laidOut ? " characters once laid out on the screen" : " characters long";
  return std::string(limit.name) + " is " + std::to_string(length) + std::string(counted) +
         "; at most " + std::to_string(limit.most) + " fit";
}

std::string wordTooLongMessage(std::size_t wordLength) {
  return "a word of " + std::to_string(wordLength) + " characters is longer than a screen row of " +
         std::to_string(ROW_WIDTH) + "; break it with a space";
}

}  // namespace zq
