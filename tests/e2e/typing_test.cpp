// SPDX-License-Identifier: MIT
// Keys as people type them and as terminals send them, through the real binary.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace zq::e2e {
namespace {

using std::chrono::milliseconds;

TEST(Typing, KeysTypedDuringTheTitleCardKeepTheirOwnTiming) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(quiz.waitForText(10, "The Zephrolanic Quiz MK 2"));
  // Escape, and a letter a moment later: two keys, not Alt with the letter.
  quiz.send("\x1b");
  quiz.readFor(milliseconds(400));
  quiz.send("y");
  // The prompt takes the Escape and the information screen the letter, which shows it with no
  // other key. As one Alt key, the information screen would still be waiting.
  EXPECT_TRUE(quiz.waitForText(23, "...and, for programming advice"));
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(Typing, CtrlDownAtAQuestionMovesTheBarOneOption) {
  PtySession quiz(QUIZ_BINARY, {"TERM=screen", "LANG=C.UTF-8"});
  ASSERT_TRUE(toFirstQuestion(quiz));
  quiz.send("\x1b[1;5B");
  EXPECT_TRUE(quiz.waitFor([&] { return highlightedOption(quiz) == 2; }))
      << "the bar is on " << highlightedOption(quiz);
  quiz.settle(milliseconds(100));
  EXPECT_EQ(highlightedOption(quiz), 2);
  EXPECT_EQ(quiz.rowText(17), "");
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(Typing, CtrlJAtAQuestionIsNotEnter) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(toFirstQuestion(quiz));
  quiz.send("\n");
  quiz.readFor(milliseconds(300));
  EXPECT_EQ(quiz.rowText(17), "");
  quiz.send("\r");
  EXPECT_TRUE(
      quiz.waitFor([&] { return quiz.rowText(17) == "Right." || quiz.rowText(17) == "Wrong."; }));
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(Typing, AKeyWithoutAPcKeyStillEndsTheScoreScreen) {
  struct KeyCase {
    const char* name;
    const char* locale;
    std::string sent;
  };
  const std::vector<KeyCase> cases = {
      {"Euro", "LANG=C.UTF-8", "\xe2\x82\xac"},
      {"ShiftUp", "LANG=C.UTF-8", "\x1b[1;2A"},
      // The C locale has no character beyond ASCII, whatever the terminal sends.
      {"Latin1EAcuteInTheCLocale", "LANG=C", "\xe9"},
      {"Utf8EAcuteInTheCLocale", "LANG=C", "\xc3\xa9"},
      {"Utf8EuroInTheCLocale", "LANG=C", "\xe2\x82\xac"},
  };
  for (const KeyCase& c : cases) {
    PtySession quiz(QUIZ_BINARY, {"TERM=xterm-256color", c.locale});
    ASSERT_TRUE(throughOpening(quiz, "n")) << c.name;
    quiz.send("X");
    ASSERT_TRUE(quiz.waitForText(9, "Your Score")) << c.name;
    quiz.send(c.sent);
    EXPECT_EQ(quiz.waitForExit(), 0) << c.name;
  }
}

// What the key probe shows for keys sent in one write: each key on a line of its own, as the
// hexadecimal codes of its key text.
struct ProbeCase {
  const char* name;
  const char* terminal;
  std::string sent;
  std::vector<std::string> lines;
};

TEST(Typing, ShiftedEditingKeysAndAltWithAStringOpenerLeaveTheKeysAfterThemTheirOwn) {
  const std::vector<ProbeCase> cases = {
      {"RxvtShiftDeleteThenALetter", "TERM=rxvt", "\x1b[3$x", {"00 53", "78"}},
      {"RxvtShiftInsertThenADigit", "TERM=rxvt", "\x1b[2$5", {"00 52", "35"}},
      {"RxvtShiftPageDownThenEnter", "TERM=rxvt", "\x1b[6$\r", {"00 51", "0D"}},
      {"UrxvtShiftInsertThenALetter", "TERM=rxvt-unicode", "\x1b[2$A", {"00 52", "41"}},
      {"UrxvtShiftF11ThenUp", "TERM=rxvt-unicode", "\x1b[23$\x1b[A", {"00 57", "00 48"}},
      // Its shifted Delete would otherwise be read as F1.
      {"IrisShiftDelete", "TERM=iris-ansi", "\x1b[P", {"00 53"}},
      {"AltPThenLetters", "TERM=xterm-256color", "\x1bPab", {"00 19", "61", "62"}},
      {"AltBracketThenLetters", "TERM=xterm-256color", "\x1b]0;x", {"5D", "30", "3B", "78"}},
      {"AltUnderscoreThenEnter", "TERM=xterm-256color", "\x1b_\r", {"5F", "0D"}},
  };
  for (const ProbeCase& c : cases) {
    PtySession probe(KEY_PROBE_BINARY, {c.terminal, "LANG=C.UTF-8"});
    ASSERT_TRUE(probe.waitForText(1, "ready")) << c.name;
    probe.send(c.sent);
    const int last = static_cast<int>(c.lines.size()) + 1;
    EXPECT_TRUE(probe.waitForText(last, c.lines.back())) << c.name << " " << probe.rowText(last);
    probe.settle(milliseconds(100));
    for (int row = 2; row <= last + 1; ++row) {
      const std::size_t line = static_cast<std::size_t>(row - 2);
      EXPECT_EQ(probe.rowText(row), line < c.lines.size() ? c.lines[line] : "")
          << c.name << " row " << row;
    }
    probe.send("\x04");
    EXPECT_EQ(probe.waitForExit(), 0) << c.name;
  }
}

}  // namespace
}  // namespace zq::e2e
