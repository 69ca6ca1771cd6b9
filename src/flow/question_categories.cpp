// SPDX-License-Identifier: MIT
#include "flow/question_categories.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "bank/file_characters.h"
#include "console/cp437.h"

namespace zq {

namespace {

// Enough for the letters of code page 437: ASCII, Latin-1's and Greek's capitals.
char32_t lowerCase(char32_t c) {
  // The capitals in these ranges lie 0x20 below their small letters: U+00C9 becomes U+00E9 and
  // U+03A3 becomes U+03C3. U+00D7 is the multiplication sign, not a letter, so it is left out.
  const bool capital = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
                       (c >= 0x391 && c <= 0x3A9);
  return capital ? c + 0x20 : c;
}

std::u32string foldedCodePage(std::string_view cp437) {
  std::u32string folded;
  for (const char byte : cp437) {
    // The cast matters where char is signed: byte 0x90 would otherwise be negative. It maps to
    // U+00C9 and is folded to U+00E9, so it compares equal to the same letter typed as UTF-8.
    folded.push_back(lowerCase(cp437ToUnicode(static_cast<std::uint8_t>(byte))));
  }
  return folded;
}

// A byte that begins no character stands for itself, which no category holds.
std::u32string foldedUtf8(std::string_view utf8) {
  std::u32string folded;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<DecodedCharacter> decoded = decodeAt(utf8, at);
    folded.push_back(decoded ? lowerCase(decoded->character) : U'\uFFFD');
    // Steps over one byte when nothing decodes, so the loop moves on through malformed input.
    at += decoded ? decoded->length : 1;
  }
  return folded;
}

std::string countedMore(std::size_t count) {
  return " and " + std::to_string(count) + " more";
}

// The first `shown` names joined as a sentence, and how many more there are.
std::string namesJoined(const std::vector<std::string>& names, std::size_t shown) {
  std::string joined;
  for (std::size_t i = 0; i < shown; ++i) {
    // Compared with all the names, not with `shown`, so " and " is kept for a complete list. Five
    // names with two shown give "a, b and 3 more".
    const bool last = i + 1 == names.size();
    joined += (i == 0 ? "" : last ? " and " : ", ") + names[i];
  }
  return shown < names.size() ? joined + countedMore(names.size() - shown) : joined;
}

}  // namespace

std::vector<CategoryCount> categoryCounts(const QuestionSet& set) {
  std::vector<CategoryCount> counts;
  for (const FileQuestion& question : set.questions) {
    const auto known = std::find_if(
        counts.begin(), counts.end(),
        [&question](const CategoryCount& each) { return each.category == question.category; });
    // A linear search in a vector rather than a map, which keeps the order of first appearance.
    if (known == counts.end()) {
      counts.push_back({question.category, 1});
    } else {
      ++known->count;
    }
  }
  return counts;
}

bool inAnyCategory(const FileQuestion& question, std::span<const std::string> texts) {
  if (texts.empty()) {
    return true;
  }
  // Folded once outside the search, then compared with each text as code points, since the two
  // sides come in different encodings.
  const std::u32string category = foldedCodePage(question.category);
  return std::any_of(texts.begin(), texts.end(), [&category](const std::string& text) {
    return category.find(foldedUtf8(text)) != std::u32string::npos;
  });
}

std::vector<bool> questionsInCategories(const QuestionSet& set,
                                        std::span<const std::string> texts) {
  std::vector<bool> chosen;
  chosen.reserve(set.questions.size());
  for (const FileQuestion& question : set.questions) {
    chosen.push_back(inAnyCategory(question, texts));
  }
  return chosen;
}

// Packs the chosen questions toward the front in place, keeping their order, then erases the tail.
// With flags false, true, true, question 1 moves to 0 and 2 to 1, and erasing starts at 2.
// `chosen` must have an entry for each question.
QuestionSet chosenQuestions(QuestionSet set, const std::vector<bool>& chosen) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < set.questions.size(); ++i) {
    if (chosen[i]) {
      // Avoids moving a question onto itself while nothing has been skipped yet.
      if (kept != i) {
        set.questions[kept] = std::move(set.questions[i]);
      }
      ++kept;
    }
  }
  set.questions.erase(set.questions.begin() + static_cast<std::ptrdiff_t>(kept),
                      set.questions.end());
  return set;
}

std::string categoriesLine(const QuestionSet& set, std::size_t width) {
  std::vector<std::string> names;
  for (const CategoryCount& each : categoryCounts(set)) {
    if (!each.category.empty()) {
      names.push_back(each.category);
    }
  }
  if (names.empty()) {
    return {};
  }
  const std::string lead = names.size() == 1 ? "Category: " : "Categories: ";
  // Tries the fullest line first and drops one name at a time. Code page 437 has one byte per
  // character, so size() counts columns.
  for (std::size_t shown = names.size(); shown > 0; --shown) {
    std::string line = lead + namesJoined(names, shown);
    if (line.size() <= width) {
      return line;
    }
  }
  // Not even the first fits: as much of it as does, cut where it shows.
  const std::string more = names.size() > 1 ? countedMore(names.size() - 1) : "";
  // The 3 is for the dots, and min() keeps the unsigned subtraction from wrapping. With width 30,
  // two names and the first 25 long, 12 + 11 + 3 leaves room for 4 letters. When even the fixed
  // parts exceed the width, room is 0 and the line runs over.
  const std::size_t room = width - std::min(width, lead.size() + more.size() + 3);
  return lead + names[0].substr(0, room) + "..." + more;
}

}  // namespace zq
