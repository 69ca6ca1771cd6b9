// SPDX-License-Identifier: MIT
#include "console/key_decoder.h"

#include <algorithm>
#include <utility>

#include "console/cp437.h"

namespace zq {

namespace {

constexpr std::uint8_t ESCAPE = 0x1B;
constexpr std::uint8_t BELL = 0x07;
// No key sends more; anything longer is skipped as it streams instead of being kept.
constexpr std::size_t LONGEST_SEQUENCE = 64;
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

std::uint8_t byteAt(std::string_view bytes, std::size_t index) {
  return static_cast<std::uint8_t>(bytes[index]);
}

// The byte classes of ECMA-48's control sequences.
bool isParameterByte(std::uint8_t byte) {
  return byte >= 0x30 && byte <= 0x3F;
}
bool isIntermediateByte(std::uint8_t byte) {
  return byte >= 0x20 && byte <= 0x2F;
}
bool isFinalByte(std::uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}
bool isDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
bool isLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The key of a typed character.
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

// Alt with a letter or digit: the PC reports only the key's scan code.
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

// What the grammar makes of held bytes that begin with Escape.
struct Reading {
  enum class Kind { incomplete, complete, controlString, overlong };
  Kind kind = Kind::incomplete;
  std::size_t length = 0;  // complete: the bytes it takes; the rest start afresh
  std::optional<Key> key;  // complete: empty when those bytes are no key
};

Reading complete(std::size_t length, std::optional<Key> key) {
  return {Reading::Kind::complete, length, key};
}

Reading ofKind(Reading::Kind kind) {
  return {kind, 0, std::nullopt};
}

Reading unfinished(std::string_view held) {
  return ofKind(held.size() >= LONGEST_SEQUENCE ? Reading::Kind::overlong
                                                : Reading::Kind::incomplete);
}

// The Linux console's F1 to F5: CSI [ and a letter.
Reading readLinuxFunctionKey(std::string_view held) {
  if (held.size() < 4) {
    return {};
  }
  const std::uint8_t final = byteAt(held, 3);
  if (!isFinalByte(final)) {
    return complete(3, std::nullopt);
  }
  if (final >= 'A' && final <= 'E') {
    return complete(4, extendedKey(static_cast<std::uint8_t>(scan::F1 + (final - 'A'))));
  }
  return complete(4, NO_PC_KEY);
}

// rxvt's Shift with an editing or function key, CSI n $, is whole at the $, which ECMA-48
// would take for an intermediate byte with more to come.
bool isRxvtShifted(std::string_view held, std::size_t parametersEnd) {
  return parametersEnd > 2 && parametersEnd < held.size() && held[parametersEnd] == '$' &&
         std::all_of(held.begin() + 2, held.begin() + static_cast<std::ptrdiff_t>(parametersEnd),
                     [](char c) { return isDigit(static_cast<char32_t>(c)); });
}

Reading readCsi(std::string_view held) {
  if (held.size() < 3) {
    return {};
  }
  if (held[2] == '[') {
    return readLinuxFunctionKey(held);
  }
  if (held[2] == 'M') {
    // An X10 mouse report: three raw bytes of button and position follow.
    return held.size() < 6 ? Reading{} : complete(6, std::nullopt);
  }
  std::size_t end = 2;
  while (end < held.size() && isParameterByte(byteAt(held, end))) {
    ++end;
  }
  const std::size_t parametersEnd = end;
  if (isRxvtShifted(held, parametersEnd)) {
    const int number = parametersOf(held.substr(2, parametersEnd - 2)).valueAt(0);
    return complete(parametersEnd + 1, editingKey(number).value_or(NO_PC_KEY));  // Shift dropped
  }
  while (end < held.size() && isIntermediateByte(byteAt(held, end))) {
    ++end;
  }
  if (end == held.size()) {
    return unfinished(held);
  }
  if (!isFinalByte(byteAt(held, end))) {
    return complete(end, std::nullopt);  // broken off: the breaking byte starts afresh
  }
  return complete(end + 1, csiKey(held.substr(2, parametersEnd - 2),
                                  held.substr(parametersEnd, end - parametersEnd), held[end]));
}

Reading readSs3(std::string_view held) {
  std::size_t end = 2;
  while (end < held.size() && (isDigit(static_cast<char32_t>(held[end])) || held[end] == ';')) {
    ++end;
  }
  if (end == held.size()) {
    return unfinished(held);
  }
  if (!isFinalByte(byteAt(held, end))) {
    return complete(end, std::nullopt);
  }
  return complete(end + 1, ss3Key(held.substr(2, end - 2), held[end]));
}

// OSC, DCS, APC, PM and SOS: the strings a terminal may send in reply to a query.
bool beginsControlString(std::string_view held) {
  constexpr std::string_view OPENERS = "]P_^X";
  return held.size() >= 2 && OPENERS.find(held[1]) != std::string_view::npos;
}

// Alt with a key that the PC reports as the key itself or as its scan code.
Reading altWith(std::uint8_t byte) {
  return complete(2, altKey(byte).value_or(characterKeyOf(byte)));
}

// Only a terminal's reply is a control string, and a reply comes whole: ended by BEL or ST.
// Cut short by another sequence, its bytes were typed, from Alt with its opener on.
Reading readControlString(std::string_view held) {
  const std::size_t size = held.size();
  if (size >= 3 && byteAt(held, size - 1) == BELL) {
    return complete(size, std::nullopt);
  }
  if (size >= 4 && byteAt(held, size - 2) == ESCAPE) {
    return held.back() == '\\' ? complete(size, std::nullopt) : altWith(byteAt(held, 1));
  }
  if (size > KeyDecoder::LONGEST_TYPED_STRING) {
    return ofKind(Reading::Kind::controlString);
  }
  return {};
}

Reading readEscape(std::string_view held) {
  if (held.size() < 2) {
    return {};
  }
  if (beginsControlString(held)) {
    return readControlString(held);
  }
  switch (held[1]) {
    case '[':
      return readCsi(held);
    case 'O':
      return readSs3(held);
    default:
      break;
  }
  if (const auto alt = altKey(byteAt(held, 1))) {
    return complete(2, alt);
  }
  return complete(1, std::nullopt);  // Alt with any other key is that key
}

// Held bytes that nothing more will follow, taken as they stand: the Escape key, Alt with a
// key, or a sequence cut off, which is no key.
Reading standing(std::string_view held) {
  if (held.size() == 1) {
    return complete(1, characterKey(ESCAPE));
  }
  if (held.size() == 2 || beginsControlString(held)) {
    return altWith(byteAt(held, 1));
  }
  return complete(held.size(), std::nullopt);
}

bool beginsAKeyString(const std::vector<KeyString>& keyStrings, std::string_view held) {
  return std::any_of(keyStrings.begin(), keyStrings.end(), [&](const KeyString& keyString) {
    return keyString.sequence.size() > held.size() && keyString.sequence.starts_with(held);
  });
}

// The longest of the key strings that the held bytes begin with.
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

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeyString> terminalKeys, CharacterSet characters)
    : terminalKeys_(std::move(terminalKeys)), characters_(characters) {
  // Only strings that begin a sequence are looked up; the rest are the plain bytes' own.
  std::erase_if(terminalKeys_, [](const KeyString& keyString) {
    const std::string& s = keyString.sequence;
    return s.size() < 2 || s.size() > LONGEST_SEQUENCE || byteAt(s, 0) != ESCAPE;
  });
}

std::vector<Key> KeyDecoder::take(std::string_view bytes, TimePoint arrival) {
  std::vector<Key> keys;
  if (waitingOnTime() && arrival - lastArrival_ > ESCAPE_WAIT) {
    decideInto(keys);
  }
  if (!bytes.empty()) {
    feed(bytes, keys);
    lastArrival_ = arrival;
  }
  return keys;
}

std::optional<TimePoint> KeyDecoder::decisionDue() const {
  if (!waitingOnTime()) {
    return std::nullopt;
  }
  return lastArrival_ + ESCAPE_WAIT;
}

std::vector<Key> KeyDecoder::decide() {
  std::vector<Key> keys;
  decideInto(keys);
  return keys;
}

void KeyDecoder::decideInto(std::vector<Key>& keys) {
  while (waitingOnTime()) {
    if (mode_ == Mode::held) {
      settleHeld(keys, true);
    } else if (mode_ == Mode::foreignCharacter) {
      mode_ = Mode::ground;
      keys.push_back(NO_PC_KEY);  // cut short, but a key was pressed
    } else {
      mode_ = Mode::ground;  // a terminal's reply or an overlong sequence cut off: no key
    }
  }
}

void KeyDecoder::feed(std::string_view bytes, std::vector<Key>& keys) {
  for (const char byte : bytes) {
    feed(static_cast<std::uint8_t>(byte), keys);
  }
}

void KeyDecoder::feed(std::uint8_t byte, std::vector<Key>& keys) {
  switch (mode_) {
    case Mode::ground:
      feedGround(byte, keys);
      return;
    case Mode::held:
      held_.push_back(static_cast<char>(byte));
      settleHeld(keys, false);
      return;
    case Mode::foreignCharacter:
      feedForeignCharacter(byte, keys);
      return;
    case Mode::controlString:
      feedControlString(byte);
      return;
    case Mode::controlStringEscape:
      mode_ = Mode::ground;
      if (byte != '\\') {  // not the string terminator: the Escape begins anew
        startHeld();
        feed(byte, keys);
      }
      return;
    case Mode::skippingToFinal:
      feedSkipped(byte, keys);
      return;
  }
}

void KeyDecoder::feedGround(std::uint8_t byte, std::vector<Key>& keys) {
  if (isForeign(byte)) {
    startForeignCharacter(byte, keys);
    return;
  }
  const auto character = characterOf(byte);
  if (!character) {
    return;
  }
  if (*character == ESCAPE) {
    startHeld();
    return;
  }
  keys.push_back(characterKeyOf(*character));
}

std::optional<char32_t> KeyDecoder::characterOf(std::uint8_t byte) {
  if (characters_.utf8) {
    return utf8_.take(byte);
  }
  if (byte < 0x80) {
    return byte;
  }
  return characters_.singleByte[byte];
}

// A byte that the locale's single-byte set has no character for: still a key pressed. Where the
// set is ASCII alone (the C locale) the terminal most likely sends UTF-8 all the same, so the
// bytes of one UTF-8 character are one key.
bool KeyDecoder::isForeign(std::uint8_t byte) const {
  return !characters_.utf8 && byte >= 0x80 && !characters_.singleByte[byte];
}

void KeyDecoder::startForeignCharacter(std::uint8_t byte, std::vector<Key>& keys) {
  utf8_ = Utf8Decoder{};
  utf8_.take(byte);
  if (utf8_.inCharacter()) {
    mode_ = Mode::foreignCharacter;
  } else {
    keys.push_back(NO_PC_KEY);  // no UTF-8 lead either
  }
}

void KeyDecoder::feedForeignCharacter(std::uint8_t byte, std::vector<Key>& keys) {
  if (!isForeign(byte) || !Utf8Decoder::isContinuation(byte)) {
    mode_ = Mode::ground;
    keys.push_back(NO_PC_KEY);  // cut short: the byte that cut it starts afresh
    feed(byte, keys);
    return;
  }
  const auto character = utf8_.take(byte);
  if (utf8_.inCharacter()) {
    return;
  }
  mode_ = Mode::ground;
  keys.push_back(character ? characterKeyOf(*character) : NO_PC_KEY);
}

void KeyDecoder::feedControlString(std::uint8_t byte) {
  if (byte == BELL) {
    mode_ = Mode::ground;
  } else if (byte == ESCAPE) {
    mode_ = Mode::controlStringEscape;
  }
}

void KeyDecoder::feedSkipped(std::uint8_t byte, std::vector<Key>& keys) {
  if (isParameterByte(byte) || isIntermediateByte(byte)) {
    return;
  }
  mode_ = Mode::ground;
  if (!isFinalByte(byte)) {
    feed(byte, keys);
  }
}

void KeyDecoder::startHeld() {
  held_.assign(1, static_cast<char>(ESCAPE));
  mode_ = Mode::held;
}

void KeyDecoder::settleHeld(std::vector<Key>& keys, bool deciding) {
  // The terminal's own strings come first, the longest of them.
  if (!deciding && beginsAKeyString(terminalKeys_, held_)) {
    return;
  }
  if (const KeyString* keyString = longestKeyStringIn(terminalKeys_, held_)) {
    finishHeld(keyString->sequence.size(), keyString->key, keys);
    return;
  }
  const Reading reading = readEscape(held_);
  switch (reading.kind) {
    case Reading::Kind::complete:
      finishHeld(reading.length, reading.key, keys);
      return;
    case Reading::Kind::controlString: {
      const std::string body = held_.substr(2);
      held_.clear();
      mode_ = Mode::controlString;
      feed(body, keys);
      return;
    }
    case Reading::Kind::overlong:
      held_.clear();
      mode_ = Mode::skippingToFinal;
      return;
    case Reading::Kind::incomplete:
      if (deciding) {
        const Reading asTheyStand = standing(held_);
        finishHeld(asTheyStand.length, asTheyStand.key, keys);
      }
      return;
  }
}

// Ends the held bytes' sequence after `length` of them; the rest are read afresh.
void KeyDecoder::finishHeld(std::size_t length, std::optional<Key> key, std::vector<Key>& keys) {
  if (key) {
    keys.push_back(*key);
  }
  const std::string rest = held_.substr(length);
  held_.clear();
  mode_ = Mode::ground;
  feed(rest, keys);
}

}  // namespace zq
