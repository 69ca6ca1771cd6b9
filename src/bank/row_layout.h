// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "bank/question_record.h"

namespace zq {

inline constexpr std::size_t ROW_WIDTH = 80;

// A plain sentence laid out for the 80-column rows the screen breaks it into.
struct LaidOutText {
  std::array<char, TEXT_FIELD_WIDTH> characters{};
  std::size_t length = 0;  // the whole layout's length, even where it overflows the field
  bool wordLongerThanRow = false;

  constexpr std::string_view view() const {
    return {characters.data(), std::min(length, characters.size())};
  }
};

// Words are separated by single spaces. A word that does not fit on the rest of its row moves to
// the next row, the rest of the row being filled with spaces; a word that ends exactly at the end
// of a row is followed at once by the next word, the row break serving as the space.
struct RowLayout {
  std::size_t length = 0;  // of the layout so far
  bool wordLongerThanRow = false;

  // Lays out the next word, of `size` characters; where it starts in the layout.
  constexpr std::size_t place(std::size_t size) {
    wordLongerThanRow = wordLongerThanRow || size > ROW_WIDTH;
    const std::size_t used = length % ROW_WIDTH;
    if (length > 0 && used != 0) {
      length += used + 1 + size <= ROW_WIDTH ? 1 : ROW_WIDTH - used;
    }
    const std::size_t start = length;
    length += size;
    return start;
  }
};

constexpr LaidOutText layOutForRows(std::string_view plain) {
  LaidOutText out;
  out.characters.fill(' ');
  RowLayout layout;
  std::size_t start = 0;
  while (start <= plain.size()) {
    const std::size_t end = std::min(plain.find(' ', start), plain.size());
    const std::string_view word = plain.substr(start, end - start);
    const std::size_t at = layout.place(word.size());
    for (std::size_t i = 0; i < word.size() && at + i < out.characters.size(); ++i) {
      out.characters[at + i] = word[i];
    }
    start = end + 1;
  }
  out.length = layout.length;
  out.wordLongerThanRow = layout.wordLongerThanRow;
  return out;
}

}  // namespace zq
