// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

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

// The letter of the terminal's alternate character set (its line drawing) that shows the code,
// or 0 when it has none.
char alternateCharsetLetter(std::uint8_t code);

}  // namespace zq
