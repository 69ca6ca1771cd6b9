#include "console/curses_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <vector>

namespace zq {
namespace {

CursesInput code(int keyCode) {
  return {true, static_cast<std::uint32_t>(keyCode)};
}
CursesInput typed(char32_t character) {
  return {false, static_cast<std::uint32_t>(character)};
}

TEST(CursesKeys, SingleInputsBecomeThePcKeys) {
  struct Case {
    CursesInput input;
    Key key;
  };
  const std::vector<Case> cases = {
      {code(KEY_UP), extendedKey(72)},
      {code(KEY_DOWN), extendedKey(80)},
      {code(KEY_LEFT), extendedKey(75)},
      {code(KEY_RIGHT), extendedKey(77)},
      {code(KEY_HOME), extendedKey(71)},
      {code(KEY_END), extendedKey(79)},
      {code(KEY_PPAGE), extendedKey(73)},
      {code(KEY_NPAGE), extendedKey(81)},
      {code(KEY_IC), extendedKey(82)},
      {code(KEY_DC), extendedKey(83)},
      {code(KEY_F(1)), extendedKey(59)},
      {code(KEY_F(10)), extendedKey(68)},
      {code(KEY_F(11)), extendedKey(87)},
      {code(KEY_F(12)), extendedKey(88)},
      {code(KEY_A1), extendedKey(71)},
      {code(KEY_C3), extendedKey(81)},
      {code(KEY_B2), extendedKey(76)},
      {code(KEY_ENTER), characterKey(13)},
      {code(KEY_BACKSPACE), characterKey(8)},
      {typed(U'\r'), characterKey(13)},
      {typed(U'\n'), characterKey(13)},
      {typed(127), characterKey(8)},
      {typed(8), characterKey(8)},
      {typed(9), characterKey(9)},
      {typed(27), characterKey(27)},
      {typed(1), characterKey(1)},
      {typed(26), characterKey(26)},
      {typed(U'x'), characterKey('x')},
      {typed(U'X'), characterKey('X')},
      {typed(U' '), characterKey(' ')},
      {typed(U'\u00E9'), characterKey(130)},
      {typed(U'\u00A3'), characterKey(156)},
  };
  for (const Case& c : cases) {
    const std::vector<Key> keys = decodeKeys(std::vector{c.input});
    ASSERT_EQ(keys.size(), 1U) << "input " << c.input.value;
    EXPECT_EQ(keys[0], c.key) << "input " << c.input.value;
  }
}

TEST(CursesKeys, InputsWithoutAPcKeyAreDropped) {
  for (const CursesInput input : {code(KEY_MOUSE), code(KEY_F(13)), typed(U'\u20AC')}) {
    EXPECT_TRUE(decodeKeys(std::vector{input}).empty()) << "input " << input.value;
  }
}

TEST(CursesKeys, EscapeWithALetterOrDigitInTheSameReadIsAlt) {
  EXPECT_EQ(decodeKeys(std::vector{typed(27), typed(U'x')}), std::vector{extendedKey(45)});
  EXPECT_EQ(decodeKeys(std::vector{typed(27), typed(U'Q')}), std::vector{extendedKey(16)});
  EXPECT_EQ(decodeKeys(std::vector{typed(27), typed(U'1')}), std::vector{extendedKey(2)});
  EXPECT_EQ(decodeKeys(std::vector{typed(27), typed(U'0')}), std::vector{extendedKey(11)});
  // Escape before anything else stays Escape, and the next key stays itself.
  EXPECT_EQ(decodeKeys(std::vector{typed(27), typed(U' ')}),
            (std::vector{characterKey(27), characterKey(' ')}));
  EXPECT_EQ(decodeKeys(std::vector{typed(27), code(KEY_UP)}),
            (std::vector{characterKey(27), extendedKey(72)}));
  EXPECT_EQ(decodeKeys(std::vector{typed(U'a'), typed(27)}),
            (std::vector{characterKey('a'), characterKey(27)}));
}

TEST(CursesKeys, KeyCodesThatStandForCharactersGiveThoseCharacters) {
  const CharacterCodes keypad = {{KEY_MAX + 7, '+'}, {KEY_MAX + 1000, '5'}};
  EXPECT_EQ(
      decodeKeys(std::vector{code(KEY_MAX + 7), code(KEY_MAX + 1000), code(KEY_MAX + 8)}, keypad),
      (std::vector{characterKey('+'), characterKey('5')}));
}

TEST(CursesKeys, APastedBurstKeepsItsOrder) {
  const std::vector<CursesInput> burst = {typed(U'2'), code(KEY_DOWN), typed(U'\r'),
                                          typed(U'x'), code(KEY_UP),   typed(U'X')};
  EXPECT_EQ(decodeKeys(burst),
            (std::vector{characterKey('2'), extendedKey(80), characterKey(13), characterKey('x'),
                         extendedKey(72), characterKey('X')}));
}

}  // namespace
}  // namespace zq
