// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "console/key_sequences.h"
#include "console/terminal.h"
#include "console/utf8.h"

namespace zq {

// How the bytes of typed characters are read: UTF-8, or one byte a character through the
// locale's table (an empty entry: a byte that is no character there).
struct CharacterSet {
  bool utf8 = true;
  std::array<std::optional<char32_t>, 256> singleByte{};
};

// Turns a terminal's input bytes into the PC keyboard's keys: typed characters, the key strings
// of the terminal's description, and the escape sequences of ECMA-48 that terminals send for
// keys. Knows no clock: each read comes with its arrival time, and an Escape that may begin a
// sequence (or, in a locale without UTF-8, what may begin a UTF-8 character) is held back until
// the caller says its time is up.
class KeyDecoder {
 public:
  // An Escape with nothing after it for this long is the Escape key itself.
  static constexpr std::chrono::milliseconds ESCAPE_WAIT{25};
  // A control string longer than this without a pause is a terminal's reply: nobody types so
  // much at once. Shorter ones are held until their end, or taken for typing at a pause.
  static constexpr std::size_t LONGEST_TYPED_STRING = 256;

  explicit KeyDecoder(std::vector<KeyString> terminalKeys = {}, CharacterSet characters = {});

  // The bytes of one read and when they arrived; returns the keys they complete, in order.
  std::vector<Key> take(std::string_view bytes, TimePoint arrival);
  // When the bytes held back (an Escape that may begin a sequence) must be decided; empty when
  // none are held back waiting on time.
  std::optional<TimePoint> decisionDue() const;
  // Decides the held-back bytes as they stand (called at or after decisionDue()).
  std::vector<Key> decide();

 private:
  enum class Mode {
    ground,
    held,
    foreignCharacter,
    controlString,
    controlStringEscape,
    skippingToFinal
  };

  void feed(std::string_view bytes, std::vector<Key>& keys);
  void feed(std::uint8_t byte, std::vector<Key>& keys);
  void feedGround(std::uint8_t byte, std::vector<Key>& keys);
  std::optional<char32_t> characterOf(std::uint8_t byte);
  bool isForeign(std::uint8_t byte) const;
  void startForeignCharacter(std::uint8_t byte, std::vector<Key>& keys);
  void feedForeignCharacter(std::uint8_t byte, std::vector<Key>& keys);
  void feedControlString(std::uint8_t byte);
  void feedSkipped(std::uint8_t byte, std::vector<Key>& keys);
  void settleHeld(std::vector<Key>& keys, bool deciding);
  void finishHeld(std::size_t length, std::optional<Key> key, std::vector<Key>& keys);
  void decideInto(std::vector<Key>& keys);
  void startHeld();
  bool waitingOnTime() const { return mode_ != Mode::ground; }

  std::vector<KeyString> terminalKeys_;
  CharacterSet characters_;
  Utf8Decoder utf8_;  // in a locale without UTF-8, for the characters it has no bytes for
  Mode mode_ = Mode::ground;
  std::string held_;  // from an Escape on: never longer than the longest string read whole
  TimePoint lastArrival_{};
};

}  // namespace zq
