// SPDX-License-Identifier: MIT
#include "console/cp437.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "console/utf8.h"

namespace zq {

namespace {

// Codes 0 to 31 show the PC's symbols; 32 to 126 are ASCII.
constexpr std::array<char32_t, 32> LOW_CODES = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

constexpr std::array<char32_t, 129> HIGH_CODES = {
    U'\u2302',  // 127
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

struct ReverseEntry {
  char32_t character;
  std::uint8_t code;
};

// Typed characters above ASCII, sorted for a binary search.
constexpr auto REVERSE = [] {
  std::array<ReverseEntry, HIGH_CODES.size() - 1> entries{};
  for (std::size_t i = 1; i < HIGH_CODES.size(); ++i) {
    entries[i - 1] = {HIGH_CODES[i], static_cast<std::uint8_t>(127 + i)};
  }
  std::sort(entries.begin(), entries.end(),
            [](const ReverseEntry& a, const ReverseEntry& b) { return a.character < b.character; });
  return entries;
}();

// Accents dropped, lines drawn with + - |, other symbols by their nearest look.
constexpr std::string_view ASCII_STAND_INS =
    " o*...**#o#ooo**><|!PS_|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--?"
    "?!<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "aBGpSsutFOOd8fen=+><?"
    "?/~o..vn2# ";
static_assert(ASCII_STAND_INS.size() == 256);

struct CharsetEntry {
  std::uint8_t code;
  char letter;
};

// The VT100 line-drawing set as terminfo names it: double lines show as single ones.
constexpr std::array<CharsetEntry, 55> ALTERNATE_CHARSET = {{
    {24, '-'},  {25, '.'},  {26, '+'},  {27, ','},  {156, '}'}, {176, 'a'}, {177, 'a'}, {178, 'a'},
    {179, 'x'}, {180, 'u'}, {181, 'u'}, {182, 'u'}, {183, 'k'}, {184, 'k'}, {185, 'u'}, {186, 'x'},
    {187, 'k'}, {188, 'j'}, {189, 'j'}, {190, 'j'}, {191, 'k'}, {192, 'm'}, {193, 'v'}, {194, 'w'},
    {195, 't'}, {196, 'q'}, {197, 'n'}, {198, 't'}, {199, 't'}, {200, 'm'}, {201, 'l'}, {202, 'v'},
    {203, 'w'}, {204, 't'}, {205, 'q'}, {206, 'n'}, {207, 'v'}, {208, 'v'}, {209, 'w'}, {210, 'w'},
    {211, 'm'}, {212, 'm'}, {213, 'l'}, {214, 'l'}, {215, 'n'}, {216, 'n'}, {217, 'j'}, {218, 'l'},
    {219, '0'}, {227, '{'}, {241, 'g'}, {242, 'z'}, {243, 'y'}, {248, 'f'}, {254, '~'},
}};

}  // namespace

char asciiStandIn(std::uint8_t code) {
  return ASCII_STAND_INS[code];
}

std::string cp437ToLineText(std::string_view codePageText, bool unicode) {
  std::string out;
  out.reserve(codePageText.size());
  for (const char byte : codePageText) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code == '\n' || (code >= ' ' && code < 0x7F)) {
      out.push_back(byte);
    } else if (unicode) {
      appendUtf8(out, cp437ToUnicode(code));
    } else {
      out.push_back(asciiStandIn(code));
    }
  }
  return out;
}

char alternateCharsetLetter(std::uint8_t code) {
  for (const CharsetEntry& entry : ALTERNATE_CHARSET) {
    if (entry.code == code) {
      return entry.letter;
    }
  }
  return 0;
}

char32_t cp437ToUnicode(std::uint8_t code) {
  if (code < LOW_CODES.size()) {
    return LOW_CODES[code];
  }
  if (code < 127) {
    return code;
  }
  return HIGH_CODES[code - 127U];
}

std::optional<std::uint8_t> unicodeToCp437(char32_t character) {
  if (character < 128) {
    return static_cast<std::uint8_t>(character);
  }
  const auto* found = std::lower_bound(
      REVERSE.begin(), REVERSE.end(), character,
      [](const ReverseEntry& entry, char32_t wanted) { return entry.character < wanted; });
  if (found != REVERSE.end() && found->character == character) {
    return found->code;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> glyphCodeOf(char32_t character) {
  if (character >= 128) {
    const auto* symbol = std::find(LOW_CODES.begin() + 1, LOW_CODES.end(), character);
    if (symbol != LOW_CODES.end()) {
      return static_cast<std::uint8_t>(symbol - LOW_CODES.begin());
    }
    if (character == HIGH_CODES[0]) {
      return std::uint8_t{127};
    }
  }
  return unicodeToCp437(character);
}

}  // namespace zq
