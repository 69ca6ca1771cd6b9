// SPDX-License-Identifier: MIT
#include "bank/question_limits.h"

#include <algorithm>

namespace zq {

// A byte at a time rather than a search for each space, as most words are short.
MeasuredText measure(TextKind kind, std::string_view text) {
  MeasuredText measured;
  RowLayout layout;
  std::size_t word = 0;
  const auto endWord = [&] {
    measured.longestWord = std::max(measured.longestWord, word);
    layout.place(word);
    word = 0;
  };
  for (const char c : text) {
    if (c == ' ') {
      endWord();
    } else {
      ++word;
    }
  }
  endWord();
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
