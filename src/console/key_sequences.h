// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"

namespace zq {

// Which PC key each of the byte strings that terminals send for keys stands for: typed
// characters, Alt with a key, the escape sequences of ECMA-48 and its dialects (xterm, rxvt,
// kitty, the Linux console), and the key strings of a terminal's own description. Where one such
// string ends is the key decoder's business; this says what a whole one means.

// A key string from the terminal's own description and the PC key it stands for.
struct KeyString {
  std::string sequence;
  Key key;
};

// ASCII's digits, whatever the locale says.
constexpr bool isDigit(char32_t c) {
  return c >= '0' && c <= '9';
}

// The key of a typed character.
Key characterKeyOf(char32_t character);

// Alt with a letter or digit, which the PC reports by the key's scan code alone; empty for any
// other key, which Alt leaves as it is.
std::optional<Key> altKey(char32_t c);

// The key of CSI, its parameter and intermediate bytes, and its final byte; empty where no key
// was pressed (a report, a key's release, a paste marker).
std::optional<Key> csiKey(std::string_view parameterBytes, std::string_view intermediates,
                          char final);

// The key of SS3, its digits and semicolons, and its final byte.
Key ss3Key(std::string_view parameterBytes, char final);

// The key of the Linux console's CSI [ with a final byte.
Key linuxFunctionKey(char final);

// The key of rxvt's Shift with an editing or function key, CSI n $, without the Shift.
Key rxvtShiftedKey(std::string_view digits);

// Whether the held bytes are the start of a longer key string.
bool beginsAKeyString(const std::vector<KeyString>& keyStrings, std::string_view held);

// The longest of the key strings that the held bytes begin with, or none.
const KeyString* longestKeyStringIn(const std::vector<KeyString>& keyStrings,
                                    std::string_view held);

}  // namespace zq
