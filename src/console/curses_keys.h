#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "console/key.h"

namespace zq {

// One input read from ncurses: a function-key code (KEY_UP, ...) or a typed character.
struct CursesInput {
  bool isKeyCode;
  std::uint32_t value;
};

// Key codes of ncurses' that stand for a typed character: the keypad's digits and signs.
struct CharacterCode {
  int keyCode;
  std::uint8_t character;
};
using CharacterCodes = std::vector<CharacterCode>;

// Teaches ncurses the key sequences that common terminals send besides those of the terminal's
// own description: xterm's normal and application cursor modes, VT220 editing keys, the Linux
// console's and rxvt's function keys, tmux's and screen's Home and End, and the keypad's digits
// and signs in application mode. Returns the key codes that stand for typed characters.
CharacterCodes defineTerminalKeys();

// Turns the input read in one go into the keyboard's keys, in order. Escape directly followed
// by a letter or digit in the same read is Alt with that key; anything without a PC key is
// dropped.
std::vector<Key> decodeKeys(std::span<const CursesInput> inputs,
                            const CharacterCodes& characterCodes = {});

}  // namespace zq
