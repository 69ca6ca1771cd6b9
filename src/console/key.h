// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace zq {

// A key as the PC keyboard reports it: its character, or character 0 and the key's set-1 scan
// code for keys without a character of their own.
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;

  bool operator==(const Key&) const = default;
};

constexpr Key characterKey(std::uint8_t character) {
  return Key{character, 0};
}
constexpr Key extendedKey(std::uint8_t scanCode) {
  return Key{0, scanCode};
}

// A key press the PC keyboard had no key for: it ends a wait for any key and matches no command.
inline constexpr Key NO_PC_KEY = extendedKey(0);

namespace scan {
inline constexpr std::uint8_t SHIFT_TAB = 15;
inline constexpr std::uint8_t F1 = 59;  // F1 to F10 are 59 to 68
inline constexpr std::uint8_t HOME = 71;
inline constexpr std::uint8_t UP = 72;
inline constexpr std::uint8_t PAGE_UP = 73;
inline constexpr std::uint8_t LEFT = 75;
inline constexpr std::uint8_t KEYPAD_CENTRE = 76;
inline constexpr std::uint8_t RIGHT = 77;
inline constexpr std::uint8_t END = 79;
inline constexpr std::uint8_t DOWN = 80;
inline constexpr std::uint8_t PAGE_DOWN = 81;
inline constexpr std::uint8_t INSERT = 82;
inline constexpr std::uint8_t DELETE = 83;
inline constexpr std::uint8_t F11 = 87;
inline constexpr std::uint8_t F12 = 88;
inline constexpr std::uint8_t CTRL_LEFT = 115;
inline constexpr std::uint8_t CTRL_RIGHT = 116;
inline constexpr std::uint8_t CTRL_END = 117;
inline constexpr std::uint8_t CTRL_PAGE_DOWN = 118;
inline constexpr std::uint8_t CTRL_HOME = 119;
inline constexpr std::uint8_t CTRL_PAGE_UP = 132;
}  // namespace scan

}  // namespace zq
