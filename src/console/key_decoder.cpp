// SPDX-License-Identifier: MIT
#include "console/key_decoder.h"

#include <algorithm>
#include <utility>

#include "console/key_sequences.h"

namespace zq {

namespace {

constexpr std::uint8_t ESCAPE = 0x1B;
constexpr std::uint8_t BELL = 0x07;
// No key sends more; anything longer is skipped as it streams instead of being kept.
constexpr std::size_t LONGEST_SEQUENCE = 64;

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
  return complete(4, linuxFunctionKey(static_cast<char>(final)));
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
    return complete(parametersEnd + 1, rxvtShiftedKey(held.substr(2, parametersEnd - 2)));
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
