// SPDX-License-Identifier: MIT
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zq {
namespace {

using namespace std::chrono_literals;
using Keys = std::vector<Key>;

const TimePoint START{};

constexpr Key ENTER = characterKey(13);
constexpr Key ESCAPE_KEY = characterKey(27);
constexpr Key UP = extendedKey(scan::UP);
constexpr Key DOWN = extendedKey(scan::DOWN);
constexpr Key LEFT = extendedKey(scan::LEFT);
constexpr Key RIGHT = extendedKey(scan::RIGHT);
constexpr Key HOME = extendedKey(scan::HOME);
constexpr Key END = extendedKey(scan::END);
constexpr Key INSERT = extendedKey(scan::INSERT);
constexpr Key DELETE = extendedKey(scan::DELETE);
constexpr Key PAGE_UP = extendedKey(scan::PAGE_UP);
constexpr Key PAGE_DOWN = extendedKey(scan::PAGE_DOWN);

constexpr Key functionKey(int number) {
  if (number <= 10) {
    return extendedKey(static_cast<std::uint8_t>(scan::F1 + number - 1));
  }
  return extendedKey(number == 11 ? scan::F11 : scan::F12);
}

// The set-1 scan codes of the letters, row by row as they lie on the keyboard.
Key altLetter(char letter) {
  for (const auto& [row, first] :
       {std::pair<std::string_view, int>{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}}) {
    if (const auto at = row.find(letter); at != std::string_view::npos) {
      return extendedKey(static_cast<std::uint8_t>(first + static_cast<int>(at)));
    }
  }
  ADD_FAILURE() << "not a lower-case letter: " << letter;
  return NO_PC_KEY;
}

// All the bytes in one read, then the decision once nothing more has come.
Keys keysOf(KeyDecoder& decoder, std::string_view bytes) {
  Keys keys = decoder.take(bytes, START);
  const Keys decided = decoder.decide();
  keys.insert(keys.end(), decided.begin(), decided.end());
  return keys;
}

Keys keysOf(std::string_view bytes) {
  KeyDecoder decoder;
  return keysOf(decoder, bytes);
}

// The keys of plain text, one a byte.
Keys textKeys(std::string_view text) {
  Keys keys;
  for (const char c : text) {
    keys.push_back(characterKey(static_cast<std::uint8_t>(c)));
  }
  return keys;
}

Keys joined(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// The C locale: ASCII, and no character for any byte beyond it.
const CharacterSet ASCII_ONLY{.utf8 = false};

struct Case {
  const char* name;
  std::string bytes;
  Keys keys;
};

void expectKeys(KeyDecoder& decoder, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(keysOf(decoder, c.bytes), c.keys) << c.name;
  }
}

void expectKeys(const std::vector<Case>& cases) {
  KeyDecoder decoder;
  expectKeys(decoder, cases);
}

TEST(KeyDecoderBytes, ControlsAndAsciiAreTheirOwnKeysSaveTheFewThePcReportsOtherwise) {
  for (int byte = 1; byte < 0x7F; ++byte) {
    if (byte != 0x1B) {
      const auto c = static_cast<std::uint8_t>(byte);
      EXPECT_EQ(keysOf(std::string(1, static_cast<char>(c))), Keys{characterKey(c)}) << byte;
    }
  }
  expectKeys({
      {"delete is Backspace", "\x7f", {characterKey(8)}},
      {"Ctrl-@", std::string(1, '\0'), {extendedKey(3)}},
  });
}

TEST(KeyDecoderBytes, Utf8CharactersBecomeCodePage437AndMalformedBytesOnlyThemselves) {
  expectKeys({
      {"two bytes", "\xc3\xa9", {characterKey(130)}},
      {"three bytes", "\xe2\x96\x88", {characterKey(219)}},
      {"no glyph in the code page", "\xe2\x82\xac", {NO_PC_KEY}},
      {"four bytes, no glyph", "\xf0\x9f\x98\x80", {NO_PC_KEY}},
      {"stray continuation", "\x80\x04", {characterKey(4)}},
      {"bytes never in UTF-8", "\xc0\xc1\xf5\xff\r", {ENTER}},
      {"lead cut short by a key", "\xc3q", {characterKey('q')}},
      {"overlong carriage return",
       "\xc0\x8d"
       "1",
       {characterKey('1')}},
      {"overlong in three bytes",
       "\xe0\x80\xaf"
       "2",
       {characterKey('2')}},
      {"surrogate",
       "\xed\xa0\x80"
       "3",
       {characterKey('3')}},
      {"beyond Unicode",
       "\xf4\x90\x80\x80"
       "4",
       {characterKey('4')}},
      {"lead cut short by a sequence", "\xe2\x96\x1b[A", {UP}},
  });
}

TEST(KeyDecoderBytes, ACharacterSplitBetweenReadsArrivesWholeAfterAnyPause) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.take("\xe2", START).empty());
  EXPECT_TRUE(decoder.take("\x96", START + 1s).empty());
  EXPECT_FALSE(decoder.decisionDue().has_value());
  EXPECT_TRUE(decoder.decide().empty());
  EXPECT_EQ(decoder.take("\x88x", START + 1min), (Keys{characterKey(219), characterKey('x')}));
}

TEST(KeyDecoderBytes, ASingleByteCharacterSetReadsHighBytesThroughItsTable) {
  CharacterSet latin9{.utf8 = false};
  latin9.singleByte[0xE9] = U'\u00E9';
  latin9.singleByte[0xA4] = U'\u20AC';
  latin9.singleByte[0xC3] = U'\u00C3';
  KeyDecoder decoder({}, latin9);
  expectKeys(decoder, {
                          {"a character of the code page", "\xe9", {characterKey(130)}},
                          {"one without a glyph", "\xa4", {NO_PC_KEY}},
                          {"no character in the set", "\x81z", {NO_PC_KEY, characterKey('z')}},
                          {"not read as UTF-8", "\xc3\xa9", {NO_PC_KEY, NO_PC_KEY}},
                          {"Alt with one is the character", "\x1b\xe9", {characterKey(130)}},
                          {"sequences as ever", "\x1b[B\x1bOA", {DOWN, UP}},
                      });
}

// The terminal may send Latin-1 or UTF-8 there: a key pressed is a key either way.
TEST(KeyDecoderBytes, InTheCLocaleEveryCharacterBeyondAsciiIsOneKey) {
  KeyDecoder decoder({}, ASCII_ONLY);
  expectKeys(decoder, {
                          {"Latin-1 e acute", "\xe9", {NO_PC_KEY}},
                          {"Latin-9 euro", "\xa4", {NO_PC_KEY}},
                          {"a byte never in UTF-8", "\xff", {NO_PC_KEY}},
                          {"two Latin-1 characters", "\xe9\xe8", {NO_PC_KEY, NO_PC_KEY}},
                          {"Latin-1, then a letter", "\xe9x", {NO_PC_KEY, characterKey('x')}},
                          {"UTF-8 e acute all the same", "\xc3\xa9", {characterKey(130)}},
                          {"UTF-8 euro, no glyph", "\xe2\x82\xac", {NO_PC_KEY}},
                          {"UTF-8 surrogate", "\xed\xa0\x80", {NO_PC_KEY}},
                          {"UTF-8 cut short by a sequence", "\xe2\x82\x1b[A", {NO_PC_KEY, UP}},
                          {"Alt with UTF-8 e acute", "\x1b\xc3\xa9", {characterKey(130)}},
                      });
}

TEST(KeyDecoderEscape, AltWithALetterOrDigitIsItsScanCodeAndWithAnythingElseTheKeyItself) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    EXPECT_EQ(keysOf(std::string{'\x1b', letter}), Keys{altLetter(letter)}) << letter;
    const char capital = static_cast<char>(letter - 'a' + 'A');
    EXPECT_EQ(keysOf(std::string{'\x1b', capital}), Keys{altLetter(letter)}) << capital;
  }
  for (char digit = '1'; digit <= '9'; ++digit) {
    EXPECT_EQ(keysOf(std::string{'\x1b', digit}),
              Keys{extendedKey(static_cast<std::uint8_t>(digit - '1' + 2))})
        << digit;
  }
  expectKeys({
      {"zero ends the number row",
       "\x1b"
       "0",
       {extendedKey(11)}},
      {"a comma", "\x1b,", {characterKey(',')}},
      {"Enter", "\x1b\r", {ENTER}},
      {"Backspace", "\x1b\x7f", {characterKey(8)}},
      {"a character beyond ASCII", "\x1b\xc3\xa9", {characterKey(130)}},
      {"Escape before a sequence", "\x1b\x1b[A", {UP}},
      {"Escape twice", "\x1b\x1b", {ESCAPE_KEY}},
      {"Escape alone", "\x1b", {ESCAPE_KEY}},
  });
}

TEST(KeyDecoderEscape, HeldBytesAreDecidedAsTheyStand) {
  expectKeys({
      {"CSI alone is Alt with [", "\x1b[", {characterKey('[')}},
      {"SS3 alone is Alt with O", "\x1bO", {altLetter('o')}},
      {"OSC alone is Alt with ]", "\x1b]", {characterKey(']')}},
      {"DCS alone is Alt with P", "\x1bP", {altLetter('p')}},
      {"SOS alone is Alt with X", "\x1bX", {altLetter('x')}},
      {"a sequence begun", "\x1b[1;5", {}},
      {"an SS3 with its modifier", "\x1bO5", {}},
      {"a Linux function key begun", "\x1b[[", {}},
      {"a mouse report begun", "\x1b[M ", {}},
      {"a string never ended was typed", "\x1b]0;ti",
       joined({characterKey(']')}, textKeys("0;ti"))},
  });
}

// Only a terminal's reply, which comes whole, is a control string: Alt with its opener and the
// keys typed straight after it stay keys.
TEST(KeyDecoderEscape, AltWithAStringOpenerAndTheKeysAfterItAreKeys) {
  struct Opener {
    char byte;
    Key alt;
  };
  for (const Opener& o :
       {Opener{']', characterKey(']')}, Opener{'P', altLetter('p')}, Opener{'_', characterKey('_')},
        Opener{'^', characterKey('^')}, Opener{'X', altLetter('x')}}) {
    const std::string opener{'\x1b', o.byte};
    EXPECT_EQ(keysOf(opener + "ab"), (Keys{o.alt, characterKey('a'), characterKey('b')})) << o.byte;
    EXPECT_EQ(keysOf(opener + "a\r\x1b[B"), (Keys{o.alt, characterKey('a'), ENTER, DOWN}))
        << o.byte;
    EXPECT_EQ(keysOf(opener + "ab\x07"
                              "c"),
              Keys{characterKey('c')})
        << o.byte;
    EXPECT_EQ(keysOf(opener + "ab\x1b\\c"), Keys{characterKey('c')}) << o.byte;

    // Typed fast, each key within the Escape wait of the one before.
    KeyDecoder decoder;
    Keys keys = decoder.take(opener, START);
    for (const auto& [bytes, at] : {std::pair{"y", 20ms}, {"z", 40ms}}) {
      const Keys got = decoder.take(bytes, START + at);
      keys.insert(keys.end(), got.begin(), got.end());
    }
    EXPECT_EQ(decoder.decisionDue(), START + 40ms + KeyDecoder::ESCAPE_WAIT) << o.byte;
    keys = joined(keys, decoder.decide());
    EXPECT_EQ(keys, (Keys{o.alt, characterKey('y'), characterKey('z')})) << o.byte;
  }
}

TEST(KeyDecoderSequences, TheKeysOfCommonTerminals) {
  expectKeys({
      {"xterm Up", "\x1b[A", {UP}},
      {"xterm Down", "\x1b[B", {DOWN}},
      {"xterm Right", "\x1b[C", {RIGHT}},
      {"xterm Left", "\x1b[D", {LEFT}},
      {"xterm Home", "\x1b[H", {HOME}},
      {"xterm End", "\x1b[F", {END}},
      {"xterm keypad centre", "\x1b[E", {extendedKey(scan::KEYPAD_CENTRE)}},
      {"application Up", "\x1bOA", {UP}},
      {"application Left", "\x1bOD", {LEFT}},
      {"application Home", "\x1bOH", {HOME}},
      {"application End", "\x1bOF", {END}},
      {"application centre", "\x1bOE", {extendedKey(scan::KEYPAD_CENTRE)}},
      {"xterm F1", "\x1bOP", {functionKey(1)}},
      {"xterm F4", "\x1bOS", {functionKey(4)}},
      {"CSI F1", "\x1b[P", {functionKey(1)}},
      {"CSI F3", "\x1b[R", {functionKey(3)}},
      {"keypad Enter", "\x1bOM", {ENTER}},
      {"keypad star", "\x1bOj", {characterKey('*')}},
      {"keypad comma", "\x1bOl", {characterKey(',')}},
      {"keypad minus", "\x1bOm", {characterKey('-')}},
      {"keypad point", "\x1bOn", {characterKey('.')}},
      {"keypad slash", "\x1bOo", {characterKey('/')}},
      {"keypad 0", "\x1bOp", {characterKey('0')}},
      {"keypad 9", "\x1bOy", {characterKey('9')}},
      {"keypad equals", "\x1bOX", {characterKey('=')}},
      {"vt220 Home", "\x1b[1~", {HOME}},
      {"vt220 Insert", "\x1b[2~", {INSERT}},
      {"vt220 Delete", "\x1b[3~", {extendedKey(scan::DELETE)}},
      {"vt220 End", "\x1b[4~", {END}},
      {"vt220 Page Up", "\x1b[5~", {extendedKey(scan::PAGE_UP)}},
      {"vt220 Page Down", "\x1b[6~", {extendedKey(scan::PAGE_DOWN)}},
      {"rxvt Home", "\x1b[7~", {HOME}},
      {"rxvt End", "\x1b[8~", {END}},
      {"vt220 F1", "\x1b[11~", {functionKey(1)}},
      {"vt220 F5", "\x1b[15~", {functionKey(5)}},
      {"vt220 F6", "\x1b[17~", {functionKey(6)}},
      {"vt220 F10", "\x1b[21~", {functionKey(10)}},
      {"vt220 F11", "\x1b[23~", {functionKey(11)}},
      {"vt220 F12", "\x1b[24~", {functionKey(12)}},
      {"vt220 F13", "\x1b[25~", {NO_PC_KEY}},
      {"between F5 and F6", "\x1b[16~", {NO_PC_KEY}},
      {"Linux F1", "\x1b[[A", {functionKey(1)}},
      {"Linux F5", "\x1b[[E", {functionKey(5)}},
      {"Linux beyond F5", "\x1b[[F", {NO_PC_KEY}},
      {"screen's keypad centre", "\x1b[G", {extendedKey(scan::KEYPAD_CENTRE)}},
      {"Shift-Tab", "\x1b[Z", {extendedKey(scan::SHIFT_TAB)}},
  });
}

TEST(KeyDecoderSequences, ModifiedKeysKeepThePcsCtrlCodesAndDropTheRest) {
  expectKeys({
      {"xterm Ctrl-Left", "\x1b[1;5D", {extendedKey(scan::CTRL_LEFT)}},
      {"xterm Ctrl-Right", "\x1b[1;5C", {extendedKey(scan::CTRL_RIGHT)}},
      {"xterm Ctrl-Home", "\x1b[1;5H", {extendedKey(scan::CTRL_HOME)}},
      {"xterm Ctrl-End", "\x1b[1;5F", {extendedKey(scan::CTRL_END)}},
      {"xterm Ctrl-Page Up", "\x1b[5;5~", {extendedKey(scan::CTRL_PAGE_UP)}},
      {"xterm Ctrl-Page Down", "\x1b[6;5~", {extendedKey(scan::CTRL_PAGE_DOWN)}},
      {"Ctrl-Shift-Left", "\x1b[1;6D", {extendedKey(scan::CTRL_LEFT)}},
      {"old xterm Ctrl-Left", "\x1bO5D", {extendedKey(scan::CTRL_LEFT)}},
      {"SS3 Ctrl-Right", "\x1bO1;5C", {extendedKey(scan::CTRL_RIGHT)}},
      {"Ctrl-Up has no code of its own", "\x1b[1;5A", {UP}},
      {"Shift-Up", "\x1b[1;2A", {UP}},
      {"Shift-F1", "\x1b[1;2P", {functionKey(1)}},
      {"Shift-F5", "\x1b[15;2~", {functionKey(5)}},
      {"Ctrl-Delete", "\x1b[3;5~", {extendedKey(scan::DELETE)}},
      {"Alt-Left", "\x1b[1;3D", {LEFT}},
      {"Ctrl-Alt-Left", "\x1b[1;7D", {LEFT}},
      {"Meta-Left", "\x1b[1;9D", {LEFT}},
      {"rxvt Ctrl-Home", "\x1b[7^", {extendedKey(scan::CTRL_HOME)}},
      {"rxvt Ctrl-Page Up", "\x1b[5^", {extendedKey(scan::CTRL_PAGE_UP)}},
      {"rxvt Ctrl-Insert", "\x1b[2^", {INSERT}},
      {"rxvt Ctrl-Shift-Page Down", "\x1b[6@", {extendedKey(scan::CTRL_PAGE_DOWN)}},
      {"rxvt Shift-Up", "\x1b[a", {UP}},
      {"rxvt Shift-Left", "\x1b[d", {LEFT}},
      {"rxvt Ctrl-Up", "\x1bOa", {UP}},
      {"rxvt Ctrl-Down", "\x1bOb", {DOWN}},
      {"rxvt Ctrl-Right", "\x1bOc", {extendedKey(scan::CTRL_RIGHT)}},
      {"rxvt Ctrl-Left", "\x1bOd", {extendedKey(scan::CTRL_LEFT)}},
  });
}

TEST(KeyDecoderSequences, CharactersWithModifiersFromKittyAndModifyOtherKeys) {
  expectKeys({
      {"Ctrl-a", "\x1b[97;5u", {characterKey(1)}},
      {"Ctrl-Z", "\x1b[90;5u", {characterKey(26)}},
      {"Alt-a", "\x1b[97;3u", {altLetter('a')}},
      {"Alt-1", "\x1b[49;3u", {extendedKey(2)}},
      {"Alt with a comma", "\x1b[44;3u", {characterKey(',')}},
      {"Shift-a", "\x1b[97;2u", {characterKey('A')}},
      {"Shift-a with its shifted key", "\x1b[97:65;2u", {characterKey('A')}},
      {"Enter", "\x1b[13u", {ENTER}},
      {"Escape", "\x1b[27u", {ESCAPE_KEY}},
      {"Backspace", "\x1b[127u", {characterKey(8)}},
      {"Tab with Shift", "\x1b[9;2u", {characterKey(9)}},
      {"a character of the code page", "\x1b[233u", {characterKey(130)}},
      {"a character without a glyph", "\x1b[8364u", {NO_PC_KEY}},
      {"a key of the private area", "\x1b[57399u", {NO_PC_KEY}},
      {"a number beyond Unicode", "\x1b[99999999999u", {NO_PC_KEY}},
      {"a key released", "\x1b[97;1:3u", {}},
      {"a key repeated", "\x1b[97;1:2u", {characterKey('a')}},
      {"modifyOtherKeys Ctrl-a", "\x1b[27;5;97~", {characterKey(1)}},
      {"modifyOtherKeys Alt-x", "\x1b[27;3;120~", {altLetter('x')}},
      {"modifyOtherKeys Shift-Enter", "\x1b[27;2;13~", {ENTER}},
  });
}

TEST(KeyDecoderSequences, ReportsAndStringsAreNoKeyAndOtherSequencesAKeyThePcHadNot) {
  expectKeys({
      {"focus in", "\x1b[I", {}},
      {"focus out", "\x1b[O", {}},
      {"device attributes", "\x1b[?1;2c", {}},
      {"secondary attributes", "\x1b[>41;354;0c", {}},
      {"SGR mouse", "\x1b[<0;10;20M", {}},
      {"X10 mouse", "\x1b[M !!", {}},
      {"X10 mouse far out", "\x1b[M\xff\x1b\x7f", {}},
      {"a paste", "\x1b[200~hi\x1b[201~", {characterKey('h'), characterKey('i')}},
      {"OSC with BEL",
       "\x1b]11;rgb:0000/0000/0000\x07"
       "a",
       {characterKey('a')}},
      {"OSC with ST", "\x1b]0;title\x1b\\b", {characterKey('b')}},
      {"OSC with UTF-8",
       "\x1b]0;\xc3\xa9\xe2\x96\x88\x07"
       "c",
       {characterKey('c')}},
      {"DCS", "\x1bP1$r0m\x1b\\d", {characterKey('d')}},
      {"APC", "\x1b_Gi=1;OK\x1b\\e", {characterKey('e')}},
      {"PM",
       "\x1b^private\x07"
       "f",
       {characterKey('f')}},
      {"SOS",
       "\x1bXstring\x07"
       "g",
       {characterKey('g')}},
      {"a string cut off by a sequence was typed", "\x1b]0;ti\x1b[A",
       joined(joined({characterKey(']')}, textKeys("0;ti")), {UP})},
      {"a string cut off by Alt was typed", "\x1bPti\x1bx",
       joined(joined({altLetter('p')}, textKeys("ti")), {altLetter('x')})},
      {"an empty string",
       "\x1b]\x07"
       "h",
       {characterKey('h')}},
      {"an unknown final", "\x1b[1;5Y", {NO_PC_KEY}},
      {"an unknown SS3", "\x1bOZ", {NO_PC_KEY}},
      {"focus with a parameter", "\x1b[2I", {NO_PC_KEY}},
      {"an unknown number", "\x1b[99~", {NO_PC_KEY}},
      {"an intermediate byte", "\x1b[1 q", {NO_PC_KEY}},
      {"a position, not F3", "\x1b[12;40R", {NO_PC_KEY}},
      {"too many parameters", "\x1b[1;2;3;4~", {NO_PC_KEY}},
  });
}

// rxvt's Shift with the editing and function keys: the $ ends them, though ECMA-48 would wait for
// a final byte after it.
TEST(KeyDecoderSequences, RxvtsShiftedKeysEndAtTheDollarAndTheNextKeyIsItsOwn) {
  expectKeys({
      {"Shift-Insert", "\x1b[2$", {INSERT}},
      {"Shift-Delete", "\x1b[3$", {DELETE}},
      {"Shift-Page Up", "\x1b[5$", {PAGE_UP}},
      {"Shift-Page Down", "\x1b[6$", {PAGE_DOWN}},
      {"Shift-Home", "\x1b[7$", {HOME}},
      {"Shift-End", "\x1b[8$", {END}},
      {"Shift-F11", "\x1b[23$", {functionKey(11)}},
      {"Shift-F12", "\x1b[24$", {functionKey(12)}},
      {"Shift with no PC key", "\x1b[34$", {NO_PC_KEY}},
      {"then a letter", "\x1b[7$x", {HOME, characterKey('x')}},
      {"then a final byte", "\x1b[3$A", {DELETE, characterKey('A')}},
      {"then a digit", "\x1b[2$5", {INSERT, characterKey('5')}},
      {"then Enter", "\x1b[3$\r", {DELETE, ENTER}},
      {"then a sequence", "\x1b[8$\x1b[A", {END, UP}},
      {"a report with a dollar is still none", "\x1b[?2026;2$y", {}},
  });
  KeyDecoder decoder;
  EXPECT_EQ(decoder.take("\x1b[3$", START), Keys{DELETE});
  EXPECT_FALSE(decoder.decisionDue().has_value());
}

TEST(KeyDecoderSequences, ABrokenSequenceIsDroppedAndTheByteThatBrokeItReadAfresh) {
  const std::string longParameters(100, '1');
  expectKeys({
      {"by Enter", "\x1b[1;\r", {ENTER}},
      {"by another sequence", "\x1b[1\x1b[B", {DOWN}},
      {"by a character", "\x1b[5\xc3\xa9", {characterKey(130)}},
      {"CSI by Escape alone", "\x1b[\x1b", {ESCAPE_KEY}},
      {"SS3 by Backspace", "\x1bO\x7f", {characterKey(8)}},
      {"SS3 by a character", "\x1bO1\xc3\xa9", {characterKey(130)}},
      {"Linux key by a control", "\x1b[[\x01", {characterKey(1)}},
      {"too long, then its final", "\x1b[" + longParameters + "~x", {characterKey('x')}},
      {"too long, then broken", "\x1b[" + longParameters + "\rx", {ENTER, characterKey('x')}},
      {"too long and never ended", "\x1b[" + longParameters, {}},
  });
}

TEST(KeyDecoderTerminalKeys, TheDescriptionsStringsComeFirstTheLongestOfThem) {
  KeyDecoder decoder({{"\x1bOw", HOME},
                      {"\x1b[2$", INSERT},
                      {"\x1bp", functionKey(1)},
                      {"\x1b[1~", functionKey(9)},
                      {"\x1b[1~x", functionKey(12)},
                      {"\x7f", ENTER}});
  expectKeys(decoder,
             {
                 {"keypad 7 as Home", "\x1bOw", {HOME}},
                 {"other keypad keys as ever", "\x1bOx", {characterKey('8')}},
                 {"rxvt's Shift-Insert", "\x1b[2$x", {INSERT, characterKey('x')}},
                 {"an unusual string", "\x1bp", {functionKey(1)}},
                 {"one string within another", "\x1b[1~", {functionKey(9)}},
                 {"the longer one", "\x1b[1~x", {functionKey(12)}},
                 {"the shorter, then a key", "\x1b[1~y", {functionKey(9), characterKey('y')}},
                 {"the shorter, then a sequence", "\x1b[1~\x1b[A", {functionKey(9), UP}},
                 {"a string without an Escape", "\x7f", {characterKey(8)}},
             });
}

TEST(KeyDecoderTerminalKeys, ABeginningOfOneOfThemIsHeldBack) {
  KeyDecoder decoder({{"\x1b[1~", functionKey(9)}, {"\x1b[1~x", functionKey(12)}});
  EXPECT_TRUE(decoder.take("\x1b[1~", START).empty());
  EXPECT_EQ(decoder.decisionDue(), START + KeyDecoder::ESCAPE_WAIT);
  EXPECT_EQ(decoder.decide(), Keys{functionKey(9)});
  EXPECT_FALSE(decoder.decisionDue().has_value());
}

TEST(KeyDecoderTiming, AnEscapeWithNothingAfterItInTimeIsTheEscapeKey) {
  struct TimedCase {
    const char* name;
    std::chrono::nanoseconds gap;
    Keys keys;
  };
  for (const TimedCase& c : std::vector<TimedCase>{
           {"together", 0ms, {altLetter('x')}},
           {"soon after", 10ms, {altLetter('x')}},
           {"just in time", KeyDecoder::ESCAPE_WAIT, {altLetter('x')}},
           {"just too late", KeyDecoder::ESCAPE_WAIT + 1ns, {ESCAPE_KEY, characterKey('x')}},
           {"much later", 400ms, {ESCAPE_KEY, characterKey('x')}},
       }) {
    KeyDecoder decoder;
    Keys keys = decoder.take("\x1b", START);
    const Keys after = decoder.take("x", START + c.gap);
    keys.insert(keys.end(), after.begin(), after.end());
    EXPECT_EQ(keys, c.keys) << c.name;
  }
}

TEST(KeyDecoderTiming, ASequenceSpreadOverReadsEachInTimeIsOneKey) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.take("\x1b[", START).empty());
  EXPECT_EQ(decoder.take("1;5A", START + 10ms), Keys{UP});

  TimePoint now = START;
  Keys keys;
  for (const char byte : std::string_view{"\x1b[1;5C"}) {
    now += 20ms;
    const Keys got = decoder.take(std::string(1, byte), now);
    keys.insert(keys.end(), got.begin(), got.end());
  }
  EXPECT_EQ(keys, Keys{extendedKey(scan::CTRL_RIGHT)});
}

TEST(KeyDecoderTiming, TheDecisionIsDueAWaitAfterTheLatestReadOfTheHeldBytes) {
  KeyDecoder decoder;
  EXPECT_FALSE(decoder.decisionDue().has_value());
  EXPECT_TRUE(decoder.take("\x1b[1", START).empty());
  EXPECT_EQ(decoder.decisionDue(), START + KeyDecoder::ESCAPE_WAIT);
  EXPECT_TRUE(decoder.take("", START + 20ms).empty());
  EXPECT_TRUE(decoder.take(";", START + 20ms).empty());
  EXPECT_EQ(decoder.decisionDue(), START + 20ms + KeyDecoder::ESCAPE_WAIT);
  EXPECT_TRUE(decoder.decide().empty());
  EXPECT_FALSE(decoder.decisionDue().has_value());
  EXPECT_EQ(decoder.take("5C", START + 30ms), (Keys{characterKey('5'), characterKey('C')}));

  // A late read decides first, then is read afresh.
  EXPECT_TRUE(decoder.take("\x1b[", START + 1s).empty());
  EXPECT_EQ(decoder.take("\x1b[B", START + 2s), (Keys{characterKey('['), DOWN}));
  EXPECT_FALSE(decoder.decisionDue().has_value());
}

TEST(KeyDecoderTiming, AStringOpenAtAPauseWasTypedUnlessLongerThanAnyoneTypesAtOnce) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.take("\x1b]0;a ti", START).empty());
  EXPECT_TRUE(decoder.take("tle", START + 20ms).empty());
  EXPECT_EQ(decoder.decisionDue(), START + 20ms + KeyDecoder::ESCAPE_WAIT);
  EXPECT_EQ(decoder.take("a", START + 100ms),
            joined(joined({characterKey(']')}, textKeys("0;a title")), {characterKey('a')}));
  EXPECT_FALSE(decoder.decisionDue().has_value());

  const std::string reply(KeyDecoder::LONGEST_TYPED_STRING, 'r');
  EXPECT_TRUE(decoder.take("\x1b]0;" + reply, START + 1s).empty());
  EXPECT_TRUE(decoder.take("goes on", START + 1s + 20ms).empty());
  EXPECT_EQ(decoder.take("a\x07", START + 2s), (Keys{characterKey('a'), characterKey(7)}));
  EXPECT_FALSE(decoder.decisionDue().has_value());
}

TEST(KeyDecoderTiming, InTheCLocaleACharacterCutShortByAPauseIsStillAKey) {
  KeyDecoder decoder({}, ASCII_ONLY);
  EXPECT_TRUE(decoder.take("\xc3", START).empty());
  EXPECT_EQ(decoder.take("\xa9", START + 10ms), Keys{characterKey(130)});
  EXPECT_TRUE(decoder.take("\xe9", START + 1s).empty());
  EXPECT_EQ(decoder.decisionDue(), START + 1s + KeyDecoder::ESCAPE_WAIT);
  EXPECT_EQ(decoder.decide(), Keys{NO_PC_KEY});
  EXPECT_EQ(decoder.take("\xe2\x82", START + 2s), Keys{});
  EXPECT_EQ(decoder.take("x", START + 3s), (Keys{NO_PC_KEY, characterKey('x')}));
  EXPECT_FALSE(decoder.decisionDue().has_value());
}

// What a terminal may send for one thing typed, and the keys it must give.
struct Event {
  std::string bytes;
  Keys keys;
  bool held = false;  // it ends in bytes held back until a decision
};

struct Typed {
  std::string bytes;
  std::optional<Key> key;
};

// Things typed or pressed that a decoder with these key strings knows.
struct Setting {
  const char* name;
  std::vector<KeyString> terminalKeys;
  CharacterSet characters;
  std::vector<Typed> typing;
  std::vector<Event> sequences;
};

std::vector<Event> commonSequences() {
  return {
      {"\x1b", {ESCAPE_KEY}, true},
      {"\x1b\x1b", {ESCAPE_KEY}, true},
      {"\x1b[", {characterKey('[')}, true},
      {"\x1bO", {altLetter('o')}, true},
      {"\x1b]", {characterKey(']')}, true},
      {"\x1b[1;", {}, true},
      {"\x1b]2;title", joined({characterKey(']')}, textKeys("2;title")), true},
      {"\x1bPab", {altLetter('p'), characterKey('a'), characterKey('b')}, true},
      {"\x1b[" + std::string(80, '9'), {}, true},
      {"\x1bx", {altLetter('x')}},
      {"\x1b"
       "7",
       {extendedKey(8)}},
      {"\x1b,", {characterKey(',')}},
      {"\x1b\x1b[B", {DOWN}},
      {"\x1b[A", {UP}},
      {"\x1bOD", {LEFT}},
      {"\x1b[1;5D", {extendedKey(scan::CTRL_LEFT)}},
      {"\x1b[6;5~", {extendedKey(scan::CTRL_PAGE_DOWN)}},
      {"\x1b[24~", {functionKey(12)}},
      {"\x1b[[C", {functionKey(3)}},
      {"\x1bOc", {extendedKey(scan::CTRL_RIGHT)}},
      {"\x1b[97;5u", {characterKey(1)}},
      {"\x1b[27;3;49~", {extendedKey(2)}},
      {"\x1b[I", {}},
      {"\x1b[?62;c", {}},
      {"\x1b[<0;5;5m", {}},
      {"\x1b[M#!!", {}},
      {"\x1b[9~", {NO_PC_KEY}},
      {"\x1b]0;title\x07", {}},
      {"\x1bPq#0;2;0;0;0\x1b\\", {}},
      {"\x1b]0;t\x1b[C",
       {characterKey(']'), characterKey('0'), characterKey(';'), characterKey('t'), RIGHT}},
      {"\x1b[3$", {DELETE}},
      {"\x1b[7$", {HOME}},
      {"\x1b[2\r", {ENTER}},
      {"\x1b[" + std::string(80, '1') + "~", {}},
  };
}

std::vector<Typed> commonTyping() {
  std::vector<Typed> typing = {
      {"\r", ENTER},
      {"\n", characterKey(10)},
      {"\t", characterKey(9)},
      {"\x7f", characterKey(8)},
      {std::string(1, '\0'), extendedKey(3)},
      {"\x03", characterKey(3)},
  };
  for (char c = ' '; c <= '~'; ++c) {
    typing.push_back({std::string(1, c), characterKey(static_cast<std::uint8_t>(c))});
  }
  return typing;
}

Setting utf8Setting() {
  Setting setting{"UTF-8", {}, {}, commonTyping(), commonSequences()};
  for (const Typed& t : std::vector<Typed>{{"\xc3\xa9", characterKey(130)},
                                           {"\xc2\xa3", characterKey(156)},
                                           {"\xe2\x96\x88", characterKey(219)},
                                           {"\xe2\x82\xac", NO_PC_KEY},
                                           {"\xf0\x9f\x98\x80", NO_PC_KEY},
                                           {"\x80", std::nullopt},
                                           {"\xc3q", characterKey('q')}}) {
    setting.typing.push_back(t);
  }
  return setting;
}

// Latin-1, where 0x80 to 0x9F are no characters, and a description with strings of its own.
Setting latinSetting() {
  CharacterSet latin1{.utf8 = false};
  for (int byte = 0xA0; byte <= 0xFF; ++byte) {
    latin1.singleByte[static_cast<std::size_t>(byte)] = static_cast<char32_t>(byte);
  }
  Setting setting{"Latin-1 with key strings",
                  {{"\x1bOw", HOME}, {"\x1b[2$", INSERT}},
                  latin1,
                  commonTyping(),
                  commonSequences()};
  for (const Typed& t : std::vector<Typed>{{"\xe9", characterKey(130)},
                                           {"\xa3", characterKey(156)},
                                           {"\xa4", NO_PC_KEY},
                                           {"\x85", NO_PC_KEY}}) {
    setting.typing.push_back(t);
  }
  for (const Event& e : std::vector<Event>{{"\x1bOw", {HOME}},
                                           {"\x1b[2$", {INSERT}},
                                           {"\x1b\xe9", {characterKey(130)}},
                                           {"\x1b[1\x81", {NO_PC_KEY}}}) {
    setting.sequences.push_back(e);
  }
  return setting;
}

// The C locale: UTF-8 from the terminal all the same, or a single-byte set.
Setting asciiSetting() {
  Setting setting{"C locale", {}, ASCII_ONLY, commonTyping(), commonSequences()};
  for (const Typed& t :
       std::vector<Typed>{{"\x85", NO_PC_KEY}, {"\xa4", NO_PC_KEY}, {"\xff", NO_PC_KEY}}) {
    setting.typing.push_back(t);
  }
  // A character's bytes come at once: a pause among them cuts it short.
  for (const Event& e : std::vector<Event>{{"\xc3\xa9", {characterKey(130)}},
                                           {"\xe2\x82\xac", {NO_PC_KEY}},
                                           {"\xe9", {NO_PC_KEY}, true},
                                           {"\x1b\xc3\xa9", {characterKey(130)}}}) {
    setting.sequences.push_back(e);
  }
  return setting;
}

std::vector<Setting> settings() {
  return {utf8Setting(), latinSetting(), asciiSetting()};
}

// Typing of one to eight characters: no Escape in it, so any pause may fall inside.
Event randomTyping(std::mt19937& random, const std::vector<Typed>& typing) {
  Event event;
  const int count = std::uniform_int_distribution<int>(1, 8)(random);
  for (int i = 0; i < count; ++i) {
    const Typed& t =
        typing[std::uniform_int_distribution<std::size_t>(0, typing.size() - 1)(random)];
    event.bytes += t.bytes;
    if (t.key) {
      event.keys.push_back(*t.key);
    }
  }
  return event;
}

// Feeds the streams of the catalogue's events in reads cut at random points, as a terminal
// would send them, sometimes deciding held bytes once their time is up as the back end does.
class StreamFeeder {
 public:
  StreamFeeder(const Setting& setting, std::mt19937& random)
      : decoder_(setting.terminalKeys, setting.characters), random_(random) {}

  void send(const Event& event, std::chrono::milliseconds pauseBefore, bool typing) {
    // Inside a sequence every read comes within the wait; typing may pause as long as it likes.
    const int longestGap = typing ? 1000 : 24;
    now_ += pauseBefore;
    std::size_t start = 0;
    while (start < event.bytes.size()) {
      const std::size_t length = std::uniform_int_distribution<std::size_t>(
          1, std::min<std::size_t>(4, event.bytes.size() - start))(random_);
      read(std::string_view{event.bytes}.substr(start, length));
      start += length;
      now_ += std::chrono::milliseconds(std::uniform_int_distribution<int>(0, longestGap)(random_));
    }
  }

  Keys finish() {
    const Keys decided = decoder_.decide();
    keys_.insert(keys_.end(), decided.begin(), decided.end());
    return keys_;
  }

  const KeyDecoder& decoder() const { return decoder_; }

 private:
  void read(std::string_view bytes) {
    const auto due = decoder_.decisionDue();
    if (due && *due < now_ && std::bernoulli_distribution(0.5)(random_)) {
      const Keys decided = decoder_.decide();
      keys_.insert(keys_.end(), decided.begin(), decided.end());
    }
    const Keys got = decoder_.take(bytes, now_);
    keys_.insert(keys_.end(), got.begin(), got.end());
  }

  KeyDecoder decoder_;
  std::mt19937& random_;
  TimePoint now_ = START;
  Keys keys_;
};

TEST(KeyDecoderStreams, RandomStreamsOfKeysSplitAnywhereGiveExactlyTheirKeys) {
  for (const Setting& setting : settings()) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
      SCOPED_TRACE(std::string(setting.name) + ", seed " + std::to_string(seed));
      std::mt19937 random(seed);
      StreamFeeder feeder(setting, random);
      Keys expected;
      bool lastHeld = false;
      for (int i = 0; i < 150; ++i) {
        const bool typing = std::bernoulli_distribution(0.4)(random);
        const Event event = typing ? randomTyping(random, setting.typing)
                                   : setting.sequences[std::uniform_int_distribution<std::size_t>(
                                         0, setting.sequences.size() - 1)(random)];
        // After bytes held back, anything that comes in time would join them.
        const int shortestPause = lastHeld ? 26 : 0;
        feeder.send(event,
                    std::chrono::milliseconds(
                        std::uniform_int_distribution<int>(shortestPause, 300)(random)),
                    typing);
        ASSERT_EQ(feeder.decoder().decisionDue().has_value(), event.held)
            << "after event " << i << " of " << event.bytes.size() << " bytes";
        expected.insert(expected.end(), event.keys.begin(), event.keys.end());
        lastHeld = event.held;
      }
      ASSERT_EQ(feeder.finish(), expected);
    }
  }
}

// Every key the decoder may give: a character, or a scan code the PC keyboard has.
bool isPcKey(Key key) {
  static const std::set<std::uint8_t> SCAN_CODES = [] {
    std::set<std::uint8_t> codes = {0,
                                    3,
                                    scan::SHIFT_TAB,
                                    scan::HOME,
                                    scan::UP,
                                    scan::PAGE_UP,
                                    scan::LEFT,
                                    scan::KEYPAD_CENTRE,
                                    scan::RIGHT,
                                    scan::END,
                                    scan::DOWN,
                                    scan::PAGE_DOWN,
                                    scan::INSERT,
                                    scan::DELETE,
                                    scan::F11,
                                    scan::F12,
                                    scan::CTRL_LEFT,
                                    scan::CTRL_RIGHT,
                                    scan::CTRL_END,
                                    scan::CTRL_PAGE_DOWN,
                                    scan::CTRL_HOME,
                                    scan::CTRL_PAGE_UP};
    for (int number = 1; number <= 10; ++number) {
      codes.insert(functionKey(number).scanCode);
      codes.insert(static_cast<std::uint8_t>(number + 1));  // Alt with the number row
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      codes.insert(altLetter(letter).scanCode);
    }
    return codes;
  }();
  return key.character != 0 ? key.scanCode == 0 : SCAN_CODES.contains(key.scanCode);
}

// Bytes most likely to meet the decoder's edges: sequence openers, parameters, finals, string
// ends and UTF-8 leads, among any byte at all.
std::string randomBytes(std::mt19937& random, std::size_t count) {
  constexpr std::string_view EDGES =
      "\x1b\x1b\x1b[[O]P_^X\\\x07;;:0159<?$ ~^@uMAZ\xc3\xe2\xf0\x80\xbf";
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::bernoulli_distribution(0.6)(random)) {
      bytes += EDGES[std::uniform_int_distribution<std::size_t>(0, EDGES.size() - 1)(random)];
    } else {
      bytes += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    }
  }
  return bytes;
}

TEST(KeyDecoderStreams, AnyBytesAtAnyPaceGiveSaneKeysAndThenLetTheNextKeyThrough) {
  for (const Setting& setting : settings()) {
    std::mt19937 random(2024);
    KeyDecoder decoder(setting.terminalKeys, setting.characters);
    TimePoint now = START;
    for (int round = 0; round < 150; ++round) {
      SCOPED_TRACE(std::string(setting.name) + ", round " + std::to_string(round));
      const std::string bytes = randomBytes(random, 1000);
      Keys keys;
      for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 16)(random);
        now += std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 40)(random));
        const Keys got = decoder.take(std::string_view{bytes}.substr(start, length), now);
        keys.insert(keys.end(), got.begin(), got.end());
        start += length;
      }
      const Keys decided = decoder.decide();
      keys.insert(keys.end(), decided.begin(), decided.end());
      EXPECT_LE(keys.size(), bytes.size());
      for (const Key key : keys) {
        ASSERT_TRUE(isPcKey(key)) << int{key.character} << "/" << int{key.scanCode};
      }
      ASSERT_FALSE(decoder.decisionDue().has_value());
      now += 1s;
      ASSERT_EQ(decoder.take("x\r", now), (Keys{characterKey('x'), ENTER}));
    }
  }
}

}  // namespace
}  // namespace zq
