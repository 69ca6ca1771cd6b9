// SPDX-License-Identifier: MIT
// The key decoder under libFuzzer. The input's first byte chooses the character set and whether
// the terminal has key strings of its own; after it, each control byte gives the length of the
// next read (its low four bits) and the pause before it (its high four), and the read's bytes
// follow. Two decoders read the same: one is told to decide whenever a decision is due, as the
// back end does, the other only learns of the pauses from the reads' times. Aborts when they
// differ, when a key is no PC key, when more keys come than bytes, or when a key typed after a
// pause does not come through.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "console/key_decoder.h"

namespace {

using namespace std::chrono_literals;

// Around the Escape wait, where the decisions change, and far beyond it.
constexpr std::array<std::chrono::microseconds, 16> PAUSES = {
    0us, 1us, 1ms, 5ms, 10ms, 20ms, 24ms, 25ms, 25001us, 26ms, 30ms, 50ms, 100ms, 400ms, 1s, 10s,
};

// UTF-8, Latin-1 (0x80 to 0x9F unused) or, like the C locale, nothing beyond ASCII.
zq::CharacterSet characterSetFor(std::uint8_t choice) {
  zq::CharacterSet characters;
  characters.utf8 = (choice & 1) == 0;
  if ((choice & 4) != 0) {
    return characters;
  }
  for (std::size_t byte = 0xA0; byte < characters.singleByte.size(); ++byte) {
    characters.singleByte[byte] = static_cast<char32_t>(byte);
  }
  return characters;
}

std::vector<zq::KeyString> terminalKeysFor(std::uint8_t choice) {
  if ((choice & 2) == 0) {
    return {};
  }
  return {{"\x1bOw", zq::extendedKey(zq::scan::HOME)},
          {"\x1b[2$", zq::extendedKey(zq::scan::INSERT)},
          {"\x1b[1~", zq::extendedKey(zq::scan::F1)},
          {"\x1b[1~x", zq::extendedKey(zq::scan::F12)},
          {"\x1bp", zq::extendedKey(zq::scan::F1)}};
}

void check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// The scan codes the decoder may give: Alt with the number row and the letters, the PC's
// function, editing and cursor keys, Ctrl with some of them, and 0 for a key the PC had not.
bool isPcScanCode(std::uint8_t code) {
  constexpr std::array<std::uint8_t, 8> OTHERS = {0, 3, 15, 87, 88, 117, 118, 132};
  const bool letter =
      (code >= 16 && code <= 25) || (code >= 30 && code <= 38) || (code >= 44 && code <= 50);
  const bool numberRow = code >= 2 && code <= 11;
  const bool functionOrEditing =
      (code >= 59 && code <= 68) || (code >= 71 && code <= 83 && code != 74 && code != 78);
  const bool ctrlArrowOrHome = code == 115 || code == 116 || code == 119;
  return letter || numberRow || functionOrEditing || ctrlArrowOrHome ||
         std::find(OTHERS.begin(), OTHERS.end(), code) != OTHERS.end();
}

void keep(std::vector<zq::Key>& all, const std::vector<zq::Key>& more) {
  for (const zq::Key key : more) {
    check(key.character != 0 ? key.scanCode == 0 : isPcScanCode(key.scanCode));
    all.push_back(key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  zq::KeyDecoder told(terminalKeysFor(data[0]), characterSetFor(data[0]));
  zq::KeyDecoder untold(terminalKeysFor(data[0]), characterSetFor(data[0]));
  std::vector<zq::Key> toldKeys;
  std::vector<zq::Key> untoldKeys;
  zq::TimePoint now{};
  std::size_t bytes = 0;
  for (std::size_t at = 1; at < size;) {
    const std::uint8_t control = data[at++];
    const std::size_t length = std::min<std::size_t>((control & 0x0FU) + 1U, size - at);
    now += PAUSES[control >> 4U];
    if (const auto due = told.decisionDue(); due && *due < now) {
      keep(toldKeys, told.decide());
    }
    keep(toldKeys, told.take(input.substr(at, length), now));
    keep(untoldKeys, untold.take(input.substr(at, length), now));
    bytes += length;
    at += length;
  }
  keep(toldKeys, told.decide());
  keep(untoldKeys, untold.decide());
  check(toldKeys == untoldKeys);
  check(untoldKeys.size() <= bytes);
  check(!untold.decisionDue().has_value());
  check(untold.take("x", now + 1s) == std::vector{zq::characterKey('x')});
  return 0;
}
