// SPDX-License-Identifier: MIT
#pragma once

// The texts of a GIFT file: its escapes, its format tags and its white space.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zq::gift {

inline constexpr std::size_t NONE = std::string_view::npos;
inline constexpr std::string_view ESCAPABLE = "~=#{}:\\";  // what a backslash escapes

enum class TextFormat { html, plain };

// Space, tab, line feed, vertical tab, form feed and carriage return; a test of its own, as
// the reader asks it of every byte.
constexpr bool isWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The first byte at or after `from` that is not white space, or NONE.
std::size_t firstNotWhiteSpace(std::string_view text, std::size_t from = 0);

std::string_view trimmed(std::string_view text);
bool isBlank(std::string_view text);

// The first of the `wanted` characters at or after `from` that no backslash escapes, or NONE.
std::size_t findUnescaped(std::string_view text, std::size_t from, std::string_view wanted);

// The first unescaped run of `run` ("::", "####") at or after `from`, or NONE.
std::size_t findUnescapedRun(std::string_view text, std::size_t from, std::string_view run);

// The text with GIFT's escapes undone: \~ \= \# \{ \} \: \\ stand for the character, \n for a
// line break; any other backslash is itself.
std::string unescaped(std::string_view raw);

// Runs of white space as one space, trimmed.
std::string joinedWhiteSpace(std::string_view text);

// A [html], [moodle], [plain] or [markdown] tag at the start of a text, taken off it.
std::optional<TextFormat> takeFormatTag(std::string_view& raw);

// What a text of the file says, as the quiz shows it: escapes undone, HTML (unless the text's
// own tag says otherwise) turned into the text it shows, white space joined.
std::string cleanText(std::string_view raw, TextFormat format);

}  // namespace zq::gift
