// SPDX-License-Identifier: MIT
#include "bank/file_characters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/text_console.h"
#include "console/utf8.h"

namespace zq {
namespace {

// Shown by the screen as itself, not acted on as a control code.
bool screenShows(char32_t character) {
  // Two things must hold: the character has a code in the screen's set, and TextConsole does not
  // act on that code. A character whose glyph sits at a control code therefore counts as not
  // shown.
  const std::optional<std::uint8_t> code = glyphCodeOf(character);
  return code && !TextConsole::isControlCode(*code);
}

TEST(Replacements, EachStandsInForACharacterTheScreenLacksAndHasOnlyCharactersItShows) {
  int replaced = 0;
  // The scan starts just past ASCII and stops before U+3100, so it takes in U+3000, the widest
  // space in the table below, but not U+1F426 or U+4E2D.
  for (char32_t c = 0x80; c < 0x3100; ++c) {
    const std::optional<std::string_view> replacement = replacementFor(c);
    if (!replacement) {
      continue;
    }
    ++replaced;
    EXPECT_FALSE(screenShows(c) && !isControlCharacter(c)) << "U+" << std::hex << int(c);
    // An empty replacement, as for U+00AD, means that the character is dropped: the loop body does
    // not run and nothing needs a glyph.
    for (std::size_t at = 0; at < replacement->size();) {
      const std::optional<DecodedCharacter> part = decodeAt(*replacement, at);
      // Fatal, because the next lines read part's character and length; without a length the loop
      // could not move on.
      ASSERT_TRUE(part.has_value()) << "U+" << std::hex << int(c);
      EXPECT_TRUE(screenShows(part->character)) << "U+" << std::hex << int(c);
      at += part->length;
    }
  }
  // Keeps the scan from passing for want of work: if replacementFor found nothing at all, the
  // checks above would not run.
  EXPECT_GT(replaced, 100);
}

TEST(Replacements, TheObviousStandInsAndNoneWhereThereIsNone) {
  struct Case {
    char32_t character;
    std::optional<std::string_view> replacement;
  };
  const std::vector<Case> cases = {
      {U'’', "'"},
      {U'‘', "'"},
      {U'“', "\""},
      {U'”', "\""},
      {U'„', "\""},
      {U'–', "-"},
      {U'—', "-"},
      {U'…', "..."},
      {U'À', "A"},
      {U'Á', "A"},
      {U'Â', "A"},
      {U'Ã', "A"},
      {U'È', "E"},
      {U'Ê', "E"},
      {U'Ë', "E"},
      {U'Ì', "I"},
      {U'Í', "I"},
      {U'Î', "I"},
      {U'Ï', "I"},
      {U'Ò', "O"},
      {U'Ó', "O"},
      {U'Ô', "O"},
      {U'Õ', "O"},
      {U'Ù', "U"},
      {U'Ú', "U"},
      {U'Û', "U"},
      {U'Ý', "Y"},
      {U'ã', "a"},
      {U'õ', "o"},
      {U'ý', "y"},
      {U'Ł', "L"},
      {U'š', "s"},
      {U'œ', "oe"},
      {U'Œ', "OE"},
      {U'\u2009', " "},
      {U'\u202F', " "},
      {U'\u3000', " "},
      {U'\u00AD', ""},
      {U'\u200B', ""},
      {U'€', "EUR"},
      {U'\u03BC', "\xC2\xB5"},
      {U'\u2126', "\xCE\xA9"},
      {U'•', "\xE2\x88\x99"},
      {U'ø', std::nullopt},
      {U'Ð', std::nullopt},
      {U'🐦', std::nullopt},
      {U'中', std::nullopt},
      // Code page 437 has these: they need no stand-in.
      {U'é', std::nullopt},
      {U'è', std::nullopt},
      {U'ê', std::nullopt},
      {U'à', std::nullopt},
      {U'â', std::nullopt},
      {U'ç', std::nullopt},
      {U'É', std::nullopt},
      {U'Ä', std::nullopt},
      {U'Ö', std::nullopt},
      {U'Ü', std::nullopt},
      {U'Å', std::nullopt},
      {U'Æ', std::nullopt},
      {U'Ç', std::nullopt},
      {U'Ñ', std::nullopt},
      {U'\u00A0', std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replacementFor(c.character), c.replacement) << utf8(c.character);
  }
}

TEST(Replacements, TheMessageForACharacterWithoutAGlyphSaysWhatToTypeInstead) {
  struct Case {
    char32_t character;
    // The character as UTF-8, which the message quotes after its number. For U+00AD and U+200B,
    // which show nothing, the expected message leaves the quotation out.
    std::string bytes;
    std::string message;
  };
  // The advice follows from the replacement: a visible one is named, a space or three full stops
  // are spelled out in words, an empty one gives "remove it", and none at all gives the general
  // advice.
  const std::vector<Case> cases = {
      {U'’', "’",
       "character U+2019 '’' has no glyph on the quiz's screen; use the plain ' instead"},
      {U'œ', "œ", "character U+0153 'œ' has no glyph on the quiz's screen; use oe instead"},
      {U'…', "…",
       "character U+2026 '…' has no glyph on the quiz's screen; use three full stops instead"},
      {U'\u2009', "\u2009",
       "character U+2009 '\u2009' has no glyph on the quiz's screen; use a space instead"},
      {U'\u00AD', "\u00AD", "character U+00AD has no glyph on the quiz's screen; remove it"},
      {U'\u200B', "\u200B", "character U+200B has no glyph on the quiz's screen; remove it"},
      {U'🐦', "🐦",
       "character U+1F426 '🐦' has no glyph on the quiz's screen; use plain letters, digits and "
       "punctuation or an accented letter of code page 437"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(noGlyphMessage(c.character, c.bytes), c.message);
  }
}

}  // namespace
}  // namespace zq
