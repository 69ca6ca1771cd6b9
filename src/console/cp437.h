// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

// The Unicode character that shows a code page 437 code; 0 shows as a blank.
char32_t cp437ToUnicode(std::uint8_t code);

// The code page 437 code of a typed character, if the code page has it.
std::optional<std::uint8_t> unicodeToCp437(char32_t character);

// The code whose glyph is the character, the PC's symbols of codes 1 to 31 and 127 included:
// for text written to the screen, where those codes show as symbols.
std::optional<std::uint8_t> glyphCodeOf(char32_t character);

// Where the terminal cannot show Unicode: a legible printable ASCII character for every code.
char asciiStandIn(std::uint8_t code);

// Code page 437 text as lines of output show it: in UTF-8, or where the output cannot take it
// in ASCII stand-ins. Line breaks and printable ASCII pass as they are.
std::string cp437ToLineText(std::string_view codePageText, bool unicode);

// The letter of the terminal's alternate character set (its line drawing) that shows the code,
// or 0 when it has none.
char alternateCharsetLetter(std::uint8_t code);

}  // namespace zq
