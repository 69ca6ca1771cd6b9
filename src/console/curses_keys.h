#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "console/key.h"

namespace zq {

// One result of ncurses' wget_wch: a function-key code (KEY_UP, ...) or a typed character.
struct CursesInput {
  bool isKeyCode;
  std::uint32_t value;
};

// Turns the input read in one go into the keyboard's keys, in order. Escape directly followed
// by a letter or digit in the same read is Alt with that key; anything without a PC key is
// dropped.
std::vector<Key> decodeKeys(std::span<const CursesInput> inputs);

}  // namespace zq
