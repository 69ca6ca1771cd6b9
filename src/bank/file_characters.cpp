// SPDX-License-Identifier: MIT
#include "bank/file_characters.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <utility>

#include "console/utf8.h"

namespace zq {

namespace {

std::uint8_t byteAt(std::string_view text, std::size_t at) {
  return static_cast<std::uint8_t>(text[at]);
}

bool isContinuationByte(std::uint8_t byte) {
  return (byte & 0xC0U) == 0x80U;
}

// The end of the run of ASCII from `at`, eight bytes at a time, as most of a file is ASCII.
std::size_t asciiRunEnd(std::string_view text, std::size_t at) {
  constexpr std::uint64_t HIGH_BITS = 0x8080808080808080U;
  constexpr std::size_t WORD = sizeof(std::uint64_t);
  for (; text.size() - at >= WORD; at += WORD) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, WORD);
    if ((word & HIGH_BITS) != 0) {
      break;
    }
  }
  while (at < text.size() && byteAt(text, at) < 0x80) {
    ++at;
  }
  return at;
}

}  // namespace

std::optional<DecodedCharacter> decodeAt(std::string_view text, std::size_t at) {
  const std::uint8_t lead = byteAt(text, at);
  if (lead < 0x80) {
    return DecodedCharacter{lead, 1};
  }
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (lead < 0xC2 || lead > 0xF4 || text.size() - at < length) {
    return std::nullopt;
  }
  Utf8Decoder decoder;
  std::optional<char32_t> character = decoder.take(lead);
  for (std::size_t i = 1; i < length; ++i) {
    const std::uint8_t next = byteAt(text, at + i);
    if (!isContinuationByte(next)) {
      return std::nullopt;
    }
    character = decoder.take(next);
  }
  if (!character) {
    return std::nullopt;
  }
  return DecodedCharacter{*character, length};
}

char lineEndOf(std::string_view text) {
  return text.find('\n') == std::string_view::npos && text.find('\r') != std::string_view::npos
             ? '\r'
             : '\n';
}

namespace {

constexpr std::string_view SAVE_AS_UTF8 = "save the file as UTF-8";

// A text mostly of characters below U+0100 in UTF-16 has a NUL in every other byte, and almost
// none in the bytes between; a binary file has them anywhere.
bool looksLikeUtf16(std::string_view text) {
  std::array<std::size_t, 2> nuls{};
  for (std::size_t at = 0; at < text.size(); ++at) {
    nuls[at % 2] += text[at] == '\0' ? 1 : 0;
  }
  const std::size_t most = std::max(nuls[0], nuls[1]);
  const std::size_t fewest = std::min(nuls[0], nuls[1]);
  return most >= text.size() / 4 && fewest * 16 <= most;
}

}  // namespace

std::string wholeFileProblem(std::string_view text) {
  if (text.empty()) {
    return "is empty";
  }
  if (text.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
      text.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
    return "is UTF-32 text, not UTF-8; save it as UTF-8";
  }
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
      (text.find('\0') != std::string_view::npos && looksLikeUtf16(text))) {
    return "is UTF-16 text (what Windows editors save as \"Unicode\"), not UTF-8; save it as UTF-8";
  }
  if (text.find('\0') != std::string_view::npos) {
    return "is a binary file, not a question file";
  }
  return {};
}

namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F, where Latin-1 has controls; 0 where it
// has none. From 0xA0 on both are Unicode's own first 256.
constexpr std::array<char32_t, 32> WINDOWS_1252_HIGH_CONTROLS = {
    U'\u20AC', 0,         U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', 0,         U'\u017D', 0,
    0,         U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', 0,         U'\u017E', U'\u0178',
};

std::optional<char32_t> windows1252(std::uint8_t byte) {
  if (byte < 0xA0) {
    const char32_t character = WINDOWS_1252_HIGH_CONTROLS[byte - 0x80U];
    return character == 0 ? std::nullopt : std::optional(character);
  }
  return byte;
}

std::string hexByte(std::uint8_t byte) {
  constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
  return {'0', 'x', HEX_DIGITS[byte >> 4U], HEX_DIGITS[byte & 0xFU]};
}

std::string notUtf8Message(std::uint8_t byte, bool utf8Elsewhere) {
  if (utf8Elsewhere) {
    return "a byte that is not UTF-8 (" + hexByte(byte) +
           ") in a file that is UTF-8 elsewhere; retype the character here, or " +
           std::string(SAVE_AS_UTF8);
  }
  const std::optional<char32_t> character = windows1252(byte);
  if (!character) {
    return "this is not UTF-8 text (byte " + hexByte(byte) + "); " + std::string(SAVE_AS_UTF8);
  }
  std::string shown;
  if (*character != U'\u00A0' && *character != U'\u00AD') {  // a blank and an invisible hyphen
    shown = " ('";
    appendUtf8(shown, *character);
    shown += "' here)";
  }
  return "this looks like Latin-1 or Windows-1252 text" + shown + ", not UTF-8; " +
         std::string(SAVE_AS_UTF8);
}

// The line and column of a byte; the text before it is UTF-8.
std::pair<std::size_t, std::size_t> lineAndColumnOf(std::string_view text, std::size_t offset) {
  const char lineEnd = lineEndOf(text);
  const std::string_view before = text.substr(0, offset);
  const std::size_t lastBreak = before.rfind(lineEnd);
  std::string_view line = before.substr(lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
  if (line.starts_with(BYTE_ORDER_MARK)) {
    line.remove_prefix(BYTE_ORDER_MARK.size());
  }
  const auto characters = std::count_if(line.begin(), line.end(), [](char c) {
    return !isContinuationByte(static_cast<std::uint8_t>(c));
  });
  return {static_cast<std::size_t>(std::count(before.begin(), before.end(), lineEnd)) + 1,
          static_cast<std::size_t>(characters) + 1};
}

}  // namespace

std::optional<NotUtf8> firstNotUtf8(std::string_view text) {
  std::optional<std::size_t> first;
  bool utf8Elsewhere = false;
  for (std::size_t at = 0; at < text.size() && !(first && utf8Elsewhere);) {
    if (byteAt(text, at) < 0x80) {
      at = asciiRunEnd(text, at);
    } else if (const auto decoded = decodeAt(text, at)) {
      utf8Elsewhere = true;
      at += decoded->length;
    } else {
      first = first.value_or(at);
      ++at;
    }
  }
  if (!first) {
    return std::nullopt;
  }
  const auto [line, column] = lineAndColumnOf(text, *first);
  return NotUtf8{line, column, notUtf8Message(byteAt(text, *first), utf8Elsewhere)};
}

bool isControlCharacter(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

std::string codePointName(char32_t character) {
  constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
  const auto value = static_cast<std::uint32_t>(character);
  const int digits = value > 0xFFFFF ? 6 : value > 0xFFFF ? 5 : 4;
  std::string name = "U+";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    name.push_back(HEX_DIGITS[(value >> static_cast<unsigned>(shift)) & 0xFU]);
  }
  return name;
}

bool showsInAMessage(char32_t c) {
  constexpr std::array<std::pair<char32_t, char32_t>, 10> UNSHOWN = {{
      {0x00AD, 0x00AD},    // a soft hyphen
      {0x0300, 0x036F},    // combining accents
      {0x200B, 0x200F},    // zero-width characters and direction marks
      {0x2028, 0x202E},    // line and paragraph separators, direction overrides
      {0x2060, 0x206F},    // invisible operators, direction isolates
      {0xFE00, 0xFE0F},    // variation selectors
      {0xFEFF, 0xFEFF},    // a byte-order mark inside the text
      {0xFFF9, 0xFFFB},    // interlinear annotation
      {0xE0000, 0xE007F},  // tags
      {0xE0100, 0xE01EF},  // more variation selectors
  }};
  return std::none_of(UNSHOWN.begin(), UNSHOWN.end(),
                      [c](const auto& range) { return c >= range.first && c <= range.second; });
}

namespace {

// The plain letter for each Latin letter from U+00C0 to U+017F that the code page lacks: '.'
// where it has the letter itself, or where no plain letter is the obvious stand-in.
constexpr char32_t FIRST_PLAIN_LATIN = U'\u00C0';
constexpr std::string_view PLAIN_LATIN_LETTERS =
    "AAAA....E.EEIIII..OOOO...UUU.Y.."   // U+00C0
    "...a.................o.......y.."   // U+00E0
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"   // U+0100
    "GgGgHhHhIiIiIiIiIi..JjKk.LlLlLlL"   // U+0120
    "lLlNnNnNn...OoOoOo..RrRrRrSsSsSs"   // U+0140
    "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";  // U+0160
static_assert(PLAIN_LATIN_LETTERS.size() == 0x180 - 0xC0);

struct Replacement {
  char32_t character;
  std::string_view text;  // UTF-8; empty where the character is best left out
};

// What to type instead of the characters a word processor puts in, and of the code page's
// symbols that the screen takes for control codes. Sorted, for a binary search.
constexpr std::array<Replacement, 62> REPLACEMENTS = {{
    {U'\u00A6', "|"},
    {U'\u00A9', "(c)"},
    {U'\u00AD', ""},  // a soft hyphen shows only where a line breaks, which the screen never does
    {U'\u00AE', "(R)"},
    {U'\u00B4', "'"},
    {U'\u00BE', "3/4"},
    {U'\u00D7', "x"},
    {U'\u0132', "IJ"},
    {U'\u0133', "ij"},
    {U'\u0152', "OE"},
    {U'\u0153', "oe"},
    {U'\u02BC', "'"},
    {U'\u02C6', "^"},
    {U'\u02DC', "~"},
    {U'\u03BC', "\xC2\xB5"},  // the micro sign of code 230 is the same letter
    {U'\u2000', " "},
    {U'\u2001', " "},
    {U'\u2002', " "},
    {U'\u2003', " "},
    {U'\u2004', " "},
    {U'\u2005', " "},
    {U'\u2006', " "},
    {U'\u2007', " "},
    {U'\u2008', " "},
    {U'\u2009', " "},
    {U'\u200A', " "},
    {U'\u200B', ""},
    {U'\u2010', "-"},
    {U'\u2011', "-"},
    {U'\u2012', "-"},
    {U'\u2013', "-"},
    {U'\u2014', "-"},
    {U'\u2015', "-"},
    {U'\u2018', "'"},
    {U'\u2019', "'"},
    {U'\u201A', "'"},
    {U'\u201B', "'"},
    {U'\u201C', "\""},
    {U'\u201D', "\""},
    {U'\u201E', "\""},
    {U'\u201F', "\""},
    {U'\u2022', "\xE2\x88\x99"},  // the bullet is code 7, the bell; 249 shows a dot like it
    {U'\u2026', "..."},
    {U'\u2028', " "},
    {U'\u2029', " "},
    {U'\u202F', " "},
    {U'\u2032', "'"},
    {U'\u2033', "\""},
    {U'\u2039', "<"},
    {U'\u203A', ">"},
    {U'\u2044', "/"},
    {U'\u205F', " "},
    {U'\u2060', ""},
    {U'\u20AC', "EUR"},
    {U'\u2122', "TM"},
    {U'\u2126', "\xCE\xA9"},  // the ohm sign is the Greek capital omega of code 234
    {U'\u212A', "K"},
    {U'\u212B', "\xC3\x85"},  // the angstrom sign is the A with a ring of code 143
    {U'\u2211', "\xCE\xA3"},  // a sum's sign is the Greek capital sigma of code 228
    {U'\u2212', "-"},
    {U'\u266A', "\xE2\x99\xAB"},  // the note is code 13, a line end; 14 shows two notes
    {U'\u3000', " "},
}};
static_assert(std::is_sorted(REPLACEMENTS.begin(), REPLACEMENTS.end(),
                             [](const Replacement& a, const Replacement& b) {
                               return a.character < b.character;
                             }));

}  // namespace

std::optional<std::string_view> replacementFor(char32_t c) {
  if (c >= FIRST_PLAIN_LATIN && c - FIRST_PLAIN_LATIN < PLAIN_LATIN_LETTERS.size()) {
    const std::string_view letter = PLAIN_LATIN_LETTERS.substr(c - FIRST_PLAIN_LATIN, 1);
    if (letter != ".") {
      return letter;
    }
  }
  const auto* found = std::lower_bound(REPLACEMENTS.begin(), REPLACEMENTS.end(), c,
                                       [](const Replacement& replacement, char32_t wanted) {
                                         return replacement.character < wanted;
                                       });
  if (found == REPLACEMENTS.end() || found->character != c) {
    return std::nullopt;
  }
  return found->text;
}

namespace {

std::string replacementAdvice(std::string_view replacement) {
  if (replacement.empty()) {
    return "remove it";
  }
  if (replacement == " ") {
    return "use a space instead";
  }
  if (replacement == "...") {
    return "use three full stops instead";
  }
  if (replacement.size() == 1 && std::ispunct(static_cast<unsigned char>(replacement[0])) != 0) {
    return "use the plain " + std::string(replacement) + " instead";
  }
  return "use " + std::string(replacement) + " instead";
}

}  // namespace

std::string characterName(char32_t character, std::string_view utf8Bytes) {
  std::string name = "character " + codePointName(character);
  if (showsInAMessage(character)) {
    name.append(" '").append(utf8Bytes).append("'");
  }
  return name;
}

std::string controlMessage(char32_t character, std::size_t column) {
  const std::string where = " at column " + std::to_string(column);
  if (character == U'\t') {
    return "a tab" + where + "; use spaces";
  }
  if (character == U'\r') {
    return "a carriage return" + where + " that ends no line; remove it";
  }
  return "a control character (" + codePointName(character) + ")" + where +
         "; remove it, or use a space";
}

std::string noGlyphMessage(char32_t character, std::string_view utf8Bytes) {
  if (character == U'\uFEFF') {
    return "a byte-order mark (U+FEFF) inside a line, as joined files can leave; remove it";
  }
  const std::optional<std::string_view> replacement = replacementFor(character);
  return characterName(character, utf8Bytes) + " has no glyph on the quiz's screen; " +
         (replacement ? replacementAdvice(*replacement)
                      : std::string("use plain letters, digits and punctuation or an accented "
                                    "letter of code page 437"));
}

std::string controlCodeMessage(char32_t character, std::string_view utf8Bytes, std::uint8_t code) {
  const std::optional<std::string_view> replacement = replacementFor(character);
  return characterName(character, utf8Bytes) + " is code " + std::to_string(code) +
         " of code page 437, which the quiz's screen acts on instead of showing it; " +
         (replacement ? replacementAdvice(*replacement) : std::string("use another character"));
}

}  // namespace zq
