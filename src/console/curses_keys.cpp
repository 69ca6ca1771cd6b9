#include "console/curses_keys.h"

#include <curses.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "console/cp437.h"

namespace zq {

namespace {

constexpr std::uint32_t ESCAPE = 27;
// Where we number keys of our own: far above those ncurses numbers for a terminal's extra keys.
constexpr int OWN_KEY_CODES = KEY_MAX + 1000;

struct SequenceEntry {
  const char* sequence;
  int keyCode;
};

struct KeypadEntry {
  const char* sequence;
  std::uint8_t character;
};

// The keypad in application mode, where the terminal's description does not say otherwise.
const std::array<KeypadEntry, 14> KEYPAD_SEQUENCES = {{
    {"\033Op", '0'},
    {"\033Oq", '1'},
    {"\033Or", '2'},
    {"\033Os", '3'},
    {"\033Ot", '4'},
    {"\033Ou", '5'},
    {"\033Ov", '6'},
    {"\033Ow", '7'},
    {"\033Ox", '8'},
    {"\033Oy", '9'},
    {"\033Oj", '*'},
    {"\033Ok", '+'},
    {"\033Om", '-'},
    {"\033Oo", '/'},
}};

const std::array<SequenceEntry, 45> TERMINAL_SEQUENCES = {{
    {"\033[A", KEY_UP},      {"\033[B", KEY_DOWN},    {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},    {"\033OA", KEY_UP},      {"\033OB", KEY_DOWN},
    {"\033OC", KEY_RIGHT},   {"\033OD", KEY_LEFT},    {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME},    {"\033[1~", KEY_HOME},   {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END},     {"\033OF", KEY_END},     {"\033[4~", KEY_END},
    {"\033[8~", KEY_END},    {"\033[2~", KEY_IC},     {"\033[3~", KEY_DC},
    {"\033[5~", KEY_PPAGE},  {"\033[6~", KEY_NPAGE},  {"\033[E", KEY_B2},
    {"\033OE", KEY_B2},      {"\033[G", KEY_B2},      {"\033OM", KEY_ENTER},
    {"\033OP", KEY_F(1)},    {"\033OQ", KEY_F(2)},    {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},    {"\033[11~", KEY_F(1)},  {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},  {"\033[14~", KEY_F(4)},  {"\033[[A", KEY_F(1)},
    {"\033[[B", KEY_F(2)},   {"\033[[C", KEY_F(3)},   {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},   {"\033[15~", KEY_F(5)},  {"\033[17~", KEY_F(6)},
    {"\033[18~", KEY_F(7)},  {"\033[19~", KEY_F(8)},  {"\033[20~", KEY_F(9)},
    {"\033[21~", KEY_F(10)}, {"\033[23~", KEY_F(11)}, {"\033[24~", KEY_F(12)},
}};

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

std::optional<Key> keyFromKeyCode(std::uint32_t keyCode, const CharacterCodes& characterCodes) {
  const int code = static_cast<int>(keyCode);
  for (const CharacterCode& entry : characterCodes) {
    if (entry.keyCode == code) {
      return characterKey(entry.character);
    }
  }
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

bool isBound(int keyCode) {
  char* sequence = keybound(keyCode, 0);
  const bool bound = sequence != nullptr;
  std::free(sequence);  // ncurses hands over a copy
  return bound;
}

}  // namespace

CharacterCodes defineTerminalKeys() {
  // The terminal's own description comes first.
  for (const SequenceEntry& entry : TERMINAL_SEQUENCES) {
    if (key_defined(entry.sequence) == 0) {
      define_key(entry.sequence, entry.keyCode);
    }
  }
  CharacterCodes characterCodes;
  int ownCode = OWN_KEY_CODES;
  for (const KeypadEntry& entry : KEYPAD_SEQUENCES) {
    int code = key_defined(entry.sequence);
    if (code == 0) {
      while (isBound(ownCode)) {
        ++ownCode;
      }
      code = ownCode++;
      define_key(entry.sequence, code);
    }
    // A description that names the key (keypad 1 as End, say) keeps its meaning.
    if (code > KEY_MAX) {
      characterCodes.push_back({code, entry.character});
    }
  }
  return characterCodes;
}

std::vector<Key> decodeKeys(std::span<const CursesInput> inputs,
                            const CharacterCodes& characterCodes) {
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
    const auto key = input.isKeyCode ? keyFromKeyCode(input.value, characterCodes)
                                     : keyFromCharacter(input.value);
    if (key) {
      keys.push_back(*key);
    }
  }
  return keys;
}

}  // namespace zq
