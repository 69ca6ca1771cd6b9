#include "console/curses_keys.h"

#include <curses.h>

#include <array>
#include <optional>

#include "console/cp437.h"

namespace zq {

namespace {

constexpr std::uint32_t ESCAPE = 27;

struct KeyCodeEntry {
  int keyCode;
  Key key;
};

const std::array<KeyCodeEntry, 23> KEY_CODES = {{
    {KEY_UP, extendedKey(scan::UP)},
    {KEY_DOWN, extendedKey(scan::DOWN)},
    {KEY_LEFT, extendedKey(scan::LEFT)},
    {KEY_RIGHT, extendedKey(scan::RIGHT)},
    {KEY_HOME, extendedKey(scan::HOME)},
    {KEY_END, extendedKey(scan::END)},
    {KEY_PPAGE, extendedKey(scan::PAGE_UP)},
    {KEY_NPAGE, extendedKey(scan::PAGE_DOWN)},
    {KEY_IC, extendedKey(scan::INSERT)},
    {KEY_DC, extendedKey(scan::DELETE)},
    // The keypad's own codes, for terminals that send them in application mode.
    {KEY_A1, extendedKey(scan::HOME)},
    {KEY_A3, extendedKey(scan::PAGE_UP)},
    {KEY_B2, extendedKey(scan::KEYPAD_CENTRE)},
    {KEY_C1, extendedKey(scan::END)},
    {KEY_C3, extendedKey(scan::PAGE_DOWN)},
    {KEY_BEG, extendedKey(scan::KEYPAD_CENTRE)},
    {KEY_FIND, extendedKey(scan::HOME)},
    {KEY_SELECT, extendedKey(scan::END)},
    {KEY_ENTER, characterKey(13)},
    {KEY_BACKSPACE, characterKey(8)},
    {KEY_BTAB, extendedKey(scan::SHIFT_TAB)},
    {KEY_F(11), extendedKey(scan::F11)},
    {KEY_F(12), extendedKey(scan::F12)},
}};

// Set-1 scan codes of the letter keys, a to z.
constexpr std::array<std::uint8_t, 26> LETTER_SCAN_CODES = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

std::optional<Key> keyFromKeyCode(std::uint32_t keyCode) {
  const int code = static_cast<int>(keyCode);
  if (code >= KEY_F(1) && code <= KEY_F(10)) {
    return extendedKey(static_cast<std::uint8_t>(scan::F1 + (code - KEY_F(1))));
  }
  for (const KeyCodeEntry& entry : KEY_CODES) {
    if (entry.keyCode == code) {
      return entry.key;
    }
  }
  return std::nullopt;
}

std::optional<Key> keyFromCharacter(std::uint32_t character) {
  switch (character) {
    case '\n':
      return characterKey(13);  // Enter arrives as line feed once the terminal maps it
    case 127:
      return characterKey(8);  // the Backspace key of most terminals
    case 0:
      return extendedKey(3);  // Ctrl with 2 or space, as the PC reports it
    default:
      break;
  }
  if (const auto code = unicodeToCp437(static_cast<char32_t>(character))) {
    return characterKey(*code);
  }
  return std::nullopt;
}

// Alt with a letter or digit, which terminals send as Escape and the key.
std::optional<Key> altKey(const CursesInput& input) {
  if (input.isKeyCode) {
    return std::nullopt;
  }
  const std::uint32_t c = input.value;
  if (c >= 'a' && c <= 'z') {
    return extendedKey(LETTER_SCAN_CODES[c - 'a']);
  }
  if (c >= 'A' && c <= 'Z') {
    return extendedKey(LETTER_SCAN_CODES[c - 'A']);
  }
  if (c >= '1' && c <= '9') {
    return extendedKey(static_cast<std::uint8_t>(2 + (c - '1')));
  }
  if (c == '0') {
    return extendedKey(11);
  }
  return std::nullopt;
}

}  // namespace

std::vector<Key> decodeKeys(std::span<const CursesInput> inputs) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const CursesInput& input = inputs[i];
    if (!input.isKeyCode && input.value == ESCAPE && i + 1 < inputs.size()) {
      if (const auto alt = altKey(inputs[i + 1])) {
        keys.push_back(*alt);
        ++i;
        continue;
      }
    }
    const auto key = input.isKeyCode ? keyFromKeyCode(input.value) : keyFromCharacter(input.value);
    if (key) {
      keys.push_back(*key);
    }
  }
  return keys;
}

}  // namespace zq
