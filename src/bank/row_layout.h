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
constexpr LaidOutText layOutForRows(std::string_view plain) {
  LaidOutText out;
  auto append = [&out](char c) {
    if (out.length < out.characters.size()) {
      out.characters[out.length] = c;
    }
    ++out.length;
  };
  std::size_t start = 0;
  while (start <= plain.size()) {
    const std::size_t end = std::min(plain.find(' ', start), plain.size());
    const std::string_view word = plain.substr(start, end - start);
    out.wordLongerThanRow = out.wordLongerThanRow || word.size() > ROW_WIDTH;
    const std::size_t used = out.length % ROW_WIDTH;
    if (out.length > 0 && used != 0) {
      const std::size_t gap = used + 1 + word.size() <= ROW_WIDTH ? 1 : ROW_WIDTH - used;
      for (std::size_t i = 0; i < gap; ++i) {
        append(' ');
      }
    }
    for (const char c : word) {
      append(c);
    }
    start = end + 1;
  }
  return out;
}

}  // namespace zq
