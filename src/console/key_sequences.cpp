// SPDX-License-Identifier: MIT
#include "console/key_sequences.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "console/cp437.h"

namespace zq {

namespace {

// Numbers are only read up to just past Unicode's last character: any larger means the same.
constexpr int LARGEST_NUMBER = 0x110000;

// Set-1 scan codes of the letter keys, a to z.
constexpr std::array<std::uint8_t, 26> LETTER_SCAN_CODES = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

// The keypad in application mode: the final byte of SS3 and the character of its key.
constexpr std::string_view KEYPAD_FINALS = "jklmnopqrstuvwxyX";
constexpr std::string_view KEYPAD_CHARACTERS = "*+,-./0123456789=";

bool isLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// xterm's modifier parameter: one more than the bits of Shift 1, Alt 2 and Ctrl 4.
Modifiers modifiersOf(int parameter) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// The PC has codes of its own for Ctrl with these keys only; with Alt as well they stay plain.
Key withModifiers(Key key, Modifiers modifiers) {
  constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 6> CTRL_CODES = {{
      {scan::LEFT, scan::CTRL_LEFT},
      {scan::RIGHT, scan::CTRL_RIGHT},
      {scan::HOME, scan::CTRL_HOME},
      {scan::END, scan::CTRL_END},
      {scan::PAGE_UP, scan::CTRL_PAGE_UP},
      {scan::PAGE_DOWN, scan::CTRL_PAGE_DOWN},
  }};
  if (!modifiers.ctrl || modifiers.alt) {
    return key;
  }
  for (const auto& [plain, withCtrl] : CTRL_CODES) {
    if (key == extendedKey(plain)) {
      return extendedKey(withCtrl);
    }
  }
  return key;
}

}  // namespace

Key characterKeyOf(char32_t character) {
  if (character == 0) {
    return extendedKey(3);  // Ctrl with 2 or space, as the PC reports it
  }
  if (character == 0x7F) {
    return characterKey(8);  // the Backspace key of most terminals
  }
  if (const auto code = unicodeToCp437(character)) {
    return characterKey(*code);
  }
  return NO_PC_KEY;
}

std::optional<Key> altKey(char32_t c) {
  if (c >= 'a' && c <= 'z') {
    return extendedKey(LETTER_SCAN_CODES[c - 'a']);
  }
  if (c >= 'A' && c <= 'Z') {
    return extendedKey(LETTER_SCAN_CODES[c - 'A']);
  }
  if (c >= '1' && c <= '9') {
    return extendedKey(static_cast<std::uint8_t>(2 + (c - '1')));  // the number row: 1 is 2
  }
  if (c == '0') {
    return extendedKey(11);
  }
  return std::nullopt;
}

namespace {

// A typed character reported with its modifiers (kitty's CSI u, xterm's modifyOtherKeys).
Key modifiedCharacterKey(int codePoint, Modifiers modifiers) {
  if (codePoint > 0x10FFFF) {
    return NO_PC_KEY;
  }
  const auto c = static_cast<char32_t>(codePoint);
  if (modifiers.ctrl && isLetter(c)) {
    return characterKey(static_cast<std::uint8_t>(c & 0x1F));
  }
  if (const auto alt = altKey(c); alt && modifiers.alt) {
    return *alt;
  }
  // kitty names the key that was pressed, not the capital it types.
  if (modifiers.shift && c >= 'a' && c <= 'z') {
    return characterKey(static_cast<std::uint8_t>(c - 'a' + 'A'));
  }
  return characterKeyOf(c);
}

// One parameter: its number and, after a colon, its first sub-parameter (0 when absent).
struct Parameter {
  int value = 0;
  int sub = 0;
};

// The numbers of a sequence's parameter bytes: "1;5" or kitty's "97:65;2:1".
struct Parameters {
  std::array<Parameter, 3> list{};
  std::size_t count = 0;
  bool wellFormed = true;

  int valueAt(std::size_t index) const { return index < count ? list[index].value : 0; }
};

Parameters parametersOf(std::string_view text) {
  Parameters parameters;
  if (text.empty()) {
    return parameters;
  }
  parameters.count = 1;
  int subIndex = 0;
  for (const char c : text) {
    if (c == ';') {
      if (parameters.count == parameters.list.size()) {
        parameters.wellFormed = false;
        return parameters;
      }
      ++parameters.count;
      subIndex = 0;
    } else if (c == ':') {
      ++subIndex;
    } else if (!isDigit(static_cast<char32_t>(c))) {
      parameters.wellFormed = false;
      return parameters;
    } else if (subIndex <= 1) {
      Parameter& parameter = parameters.list[parameters.count - 1];
      int& number = subIndex == 0 ? parameter.value : parameter.sub;
      number = std::min(number * 10 + (c - '0'), LARGEST_NUMBER);
    }
  }
  return parameters;
}

// The modifiers of xterm's "1;m" form, or none for a form that is not it.
std::optional<Modifiers> xtermModifiers(const Parameters& parameters) {
  if (parameters.count > 2 || parameters.valueAt(0) > 1) {
    return std::nullopt;
  }
  return modifiersOf(parameters.valueAt(1));
}

// The keys of CSI n ~: VT220's editing keys and function keys; none for the paste markers,
// since the pasted text between them arrives as typed keys.
std::optional<Key> editingKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return extendedKey(scan::HOME);
    case 2:
      return extendedKey(scan::INSERT);
    case 3:
      return extendedKey(scan::DELETE);
    case 4:
    case 8:
      return extendedKey(scan::END);
    case 5:
      return extendedKey(scan::PAGE_UP);
    case 6:
      return extendedKey(scan::PAGE_DOWN);
    case 23:
      return extendedKey(scan::F11);
    case 24:
      return extendedKey(scan::F12);
    case 200:
    case 201:
      return std::nullopt;
    default:
      break;
  }
  if (number >= 11 && number <= 15) {
    return extendedKey(static_cast<std::uint8_t>(scan::F1 + (number - 11)));
  }
  if (number >= 17 && number <= 21) {
    return extendedKey(static_cast<std::uint8_t>(scan::F1 + 5 + (number - 17)));  // 16 is unused
  }
  return NO_PC_KEY;
}

// The final bytes that CSI and SS3 share: the cursor keys, Home, End, the keypad's centre and
// F1 to F4.
std::optional<Key> cursorOrFunctionKey(char final) {
  switch (final) {
    case 'A':
      return extendedKey(scan::UP);
    case 'B':
      return extendedKey(scan::DOWN);
    case 'C':
      return extendedKey(scan::RIGHT);
    case 'D':
      return extendedKey(scan::LEFT);
    case 'H':
      return extendedKey(scan::HOME);
    case 'F':
      return extendedKey(scan::END);
    case 'E':
      return extendedKey(scan::KEYPAD_CENTRE);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return extendedKey(static_cast<std::uint8_t>(scan::F1 + (final - 'P')));
    default:
      return std::nullopt;
  }
}

// rxvt's Shift with the arrows (CSI) and Ctrl with them (SS3), by lower-case finals.
std::optional<Key> rxvtArrowKey(char final, Modifiers modifiers) {
  if (final < 'a' || final > 'd') {
    return std::nullopt;
  }
  const auto key = cursorOrFunctionKey(static_cast<char>(final - 'a' + 'A'));
  return withModifiers(*key, modifiers);
}

std::optional<Key> modifiedEditingKey(int number, Modifiers modifiers) {
  const auto key = editingKey(number);
  if (!key) {
    return std::nullopt;
  }
  return withModifiers(*key, modifiers);
}

std::optional<Key> tildeKey(const Parameters& parameters) {
  if (parameters.count == 3 && parameters.valueAt(0) == 27) {  // xterm's modifyOtherKeys
    return modifiedCharacterKey(parameters.valueAt(2), modifiersOf(parameters.valueAt(1)));
  }
  if (parameters.count == 0 || parameters.count > 2) {
    return NO_PC_KEY;
  }
  return modifiedEditingKey(parameters.valueAt(0), modifiersOf(parameters.valueAt(1)));
}

// kitty's CSI code;modifiers:event u, where event 3 is a release.
std::optional<Key> kittyKey(const Parameters& parameters) {
  if (parameters.count == 0) {
    return NO_PC_KEY;
  }
  if (parameters.count > 1 && parameters.list[1].sub == 3) {
    return std::nullopt;
  }
  return modifiedCharacterKey(parameters.valueAt(0), modifiersOf(parameters.valueAt(1)));
}

bool isPrivateMarker(char c) {
  return c == '<' || c == '=' || c == '>' || c == '?';
}

}  // namespace

std::optional<Key> csiKey(std::string_view parameterBytes, std::string_view intermediates,
                          char final) {
  // Answers to the terminal's queries and mouse reports: no key was pressed.
  if (!parameterBytes.empty() && isPrivateMarker(parameterBytes.front())) {
    return std::nullopt;
  }
  const Parameters parameters = parametersOf(parameterBytes);
  if (!intermediates.empty() || !parameters.wellFormed) {
    return NO_PC_KEY;
  }
  switch (final) {
    case '~':
      return tildeKey(parameters);
    case '^':  // rxvt's Ctrl, and with Shift
    case '@':
      if (parameters.count != 1) {
        return NO_PC_KEY;
      }
      return modifiedEditingKey(parameters.valueAt(0), Modifiers{.ctrl = true});
    case 'u':
      return kittyKey(parameters);
    case 'I':  // focus in and out
    case 'O':
      if (parameters.count == 0) {
        return std::nullopt;
      }
      return NO_PC_KEY;
    case 'Z':
      return extendedKey(scan::SHIFT_TAB);
    case 'G':
      return extendedKey(scan::KEYPAD_CENTRE);
    default:
      break;
  }
  if (const auto arrow = rxvtArrowKey(final, Modifiers{})) {
    return parameters.count == 0 ? *arrow : NO_PC_KEY;
  }
  const auto key = cursorOrFunctionKey(final);
  const auto modifiers = xtermModifiers(parameters);
  if (!key || !modifiers) {
    return NO_PC_KEY;
  }
  return withModifiers(*key, *modifiers);
}

Key ss3Key(std::string_view parameterBytes, char final) {
  const Parameters parameters = parametersOf(parameterBytes);
  if (!parameters.wellFormed || parameters.count > 2) {
    return NO_PC_KEY;
  }
  // The modifier stands alone ("SS3 5A") or second ("SS3 1;5A").
  const Modifiers modifiers = modifiersOf(parameters.valueAt(parameters.count == 2 ? 1 : 0));
  if (const auto key = cursorOrFunctionKey(final)) {
    return withModifiers(*key, modifiers);
  }
  if (const auto arrow = rxvtArrowKey(final, Modifiers{.ctrl = true})) {
    return *arrow;
  }
  if (final == 'M') {
    return characterKey(13);  // the keypad's Enter
  }
  if (const std::size_t index = KEYPAD_FINALS.find(final); index != std::string_view::npos) {
    return characterKey(static_cast<std::uint8_t>(KEYPAD_CHARACTERS[index]));
  }
  return NO_PC_KEY;
}

Key linuxFunctionKey(char final) {
  if (final >= 'A' && final <= 'E') {
    return extendedKey(static_cast<std::uint8_t>(scan::F1 + (final - 'A')));
  }
  return NO_PC_KEY;
}

Key rxvtShiftedKey(std::string_view digits) {
  return editingKey(parametersOf(digits).valueAt(0)).value_or(NO_PC_KEY);
}

bool beginsAKeyString(const std::vector<KeyString>& keyStrings, std::string_view held) {
  return std::any_of(keyStrings.begin(), keyStrings.end(), [&](const KeyString& keyString) {
    return keyString.sequence.size() > held.size() && keyString.sequence.starts_with(held);
  });
}

const KeyString* longestKeyStringIn(const std::vector<KeyString>& keyStrings,
                                    std::string_view held) {
  const KeyString* longest = nullptr;
  for (const KeyString& keyString : keyStrings) {
    if (held.starts_with(keyString.sequence) &&
        (longest == nullptr || keyString.sequence.size() > longest->sequence.size())) {
      longest = &keyString;
    }
  }
  return longest;
}

}  // namespace zq
