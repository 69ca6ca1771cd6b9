// SPDX-License-Identifier: MIT
#pragma once

// The characters of a question file: its UTF-8, what the file is when it is not UTF-8 text, and
// what to tell its author about a character the quiz's screen cannot show.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

struct DecodedCharacter {
  char32_t character;
  std::size_t length;  // in bytes
};

// The character that starts at `at`, by the terminal decoder's rules (no overlong forms, no
// surrogates, nothing beyond U+10FFFF); none where the bytes there are not UTF-8.
std::optional<DecodedCharacter> decodeAt(std::string_view text, std::size_t at);

// How the file's lines end: in LF (a CR before it is part of the line end), or, in a file with
// no LF at all, in CR alone, as old Mac editors saved them.
char lineEndOf(std::string_view text);

// A line as every reader takes it: without the CR before its LF, and without a byte-order mark
// at its start, which files joined by cat keep at each of theirs. Inline, as it is asked of
// every line of a file.
inline std::string_view withoutLineMarks(std::string_view line, char lineEnd) {
  if (lineEnd == '\n' && line.ends_with('\r')) {
    line.remove_suffix(1);
  }
  if (line.starts_with(BYTE_ORDER_MARK)) {
    line.remove_prefix(BYTE_ORDER_MARK.size());
  }
  return line;
}

// Gives `read` each line of the text in order with its number from 1, until it returns false.
template <typename ReadLine>
void forEachLine(std::string_view text, ReadLine&& read) {
  const char lineEnd = lineEndOf(text);
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(lineEnd, start), text.size());
    if (!read(withoutLineMarks(text.substr(start, end - start), lineEnd), ++number)) {
      return;
    }
    start = end + 1;
  }
}

// What keeps the whole file from being read as text ("is empty", "is UTF-16 text ..."), or
// nothing.
std::string wholeFileProblem(std::string_view text);

// Where the text first stops being UTF-8, and what the file looks like instead. A byte-order mark
// at the start of a line takes no column.
struct NotUtf8 {
  std::size_t line;    // 1-based, in the file's line ends
  std::size_t column;  // 1-based, in characters
  std::string message;
};
std::optional<NotUtf8> firstNotUtf8(std::string_view text);

// Below U+0020, and the C1 controls from U+007F to U+009F.
bool isControlCharacter(char32_t character);

// The obvious stand-in, in UTF-8, for a character the screen cannot show as itself: ' for a
// typographic apostrophe, oe for the ligature, A for an A with an accent that code page 437
// lacks, a space for a thin space, nothing at all for a soft hyphen. None where there is none.
std::optional<std::string_view> replacementFor(char32_t character);

// "U+2019"
std::string codePointName(char32_t character);

// Whether a character shows by itself: those that show nothing, or change how the text around
// them shows, would only confuse a message that quoted them.
bool showsInAMessage(char32_t character);

// A character as a message names it: its code point, and the character itself in quotes where
// it shows by itself.
std::string characterName(char32_t character, std::string_view utf8Bytes);

// What is wrong with one character of a text, and what to type instead.
std::string controlMessage(char32_t character, std::size_t column);
std::string noGlyphMessage(char32_t character, std::string_view utf8Bytes);
std::string controlCodeMessage(char32_t character, std::string_view utf8Bytes, std::uint8_t code);

}  // namespace zq
