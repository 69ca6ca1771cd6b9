// SPDX-License-Identifier: MIT
// The real binary and the real terminal back end in a pseudo-terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace zq::e2e {
namespace {

struct KeyCase {
  const char* name;
  std::string sent;
  const char* shown;  // the key text's codes in hexadecimal
};

// Sends each case's bytes and expects its key alone on the probe's next line: a sequence that is
// no key leaves no line of its own. The probe's lines scroll at the bottom.
void expectEachKeyOnItsLine(PtySession& probe, const std::vector<KeyCase>& cases,
                            const std::string& terminal) {
  int row = 2;
  for (const KeyCase& c : cases) {
    probe.send(c.sent);
    EXPECT_TRUE(probe.waitForText(row, c.shown))
        << terminal << " " << c.name << " shows " << probe.rowText(row);
    probe.settle(std::chrono::milliseconds(50));
    EXPECT_EQ(probe.rowText(row), c.shown) << terminal << " " << c.name;
    EXPECT_EQ(probe.rowText(std::min(row + 1, 25)), "") << terminal << " " << c.name;
    row = std::min(row + 1, 24);
  }
}

class KeyProbe : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(probe.waitForText(1, "ready")); }
  void TearDown() override {
    probe.send("\x04");
    EXPECT_EQ(probe.waitForExit(), 0);
  }
  PtySession probe{KEY_PROBE_BINARY};
};

TEST_F(KeyProbe, TerminalSequencesBecomeThePcKeyTexts) {
  const std::vector<KeyCase> cases = {
      {"Up", "\x1bOA", "00 48"},
      {"Down", "\x1bOB", "00 50"},
      {"Right", "\x1bOC", "00 4D"},
      {"Left", "\x1bOD", "00 4B"},
      {"Home", "\x1bOH", "00 47"},
      {"End", "\x1bOF", "00 4F"},
      {"PageUp", "\x1b[5~", "00 49"},
      {"PageDown", "\x1b[6~", "00 51"},
      {"Insert", "\x1b[2~", "00 52"},
      {"Delete", "\x1b[3~", "00 53"},
      {"F1", "\x1bOP", "00 3B"},
      {"F5", "\x1b[15~", "00 3F"},
      {"F10", "\x1b[21~", "00 44"},
      {"F11", "\x1b[23~", "00 57"},
      {"F12", "\x1b[24~", "00 58"},
      {"Enter", "\r", "0D"},
      {"KeypadEnter", "\x1bOM", "0D"},
      {"Backspace", "\x7f", "08"},
      {"Tab", "\t", "09"},
      {"CtrlA", "\x01", "01"},
      {"CtrlS", "\x13", "13"},
      {"CtrlQ", "\x11", "11"},
      {"CtrlV", "\x16", "16"},
      {"CtrlBackslash", "\x1c", "1C"},
      {"Letter", "x", "78"},
      {"Capital", "X", "58"},
      {"AltX", "\x1bx", "00 2D"},
      {"Alt1",
       "\x1b"
       "1",
       "00 02"},
      {"EAcute", "\xc3\xa9", "82"},
      {"Pound", "\xc2\xa3", "9C"},
      {"Escape", "\x1b", "1B"},
  };
  expectEachKeyOnItsLine(probe, cases, "xterm-256color");
}

// The probe under each kind of terminal, in a UTF-8 locale.
class KeyProbeOnTerminal : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(probe.waitForText(1, "ready")); }
  void TearDown() override {
    probe.send("\x04");
    EXPECT_EQ(probe.waitForExit(), 0);
  }
  PtySession probe{KEY_PROBE_BINARY, {std::string("TERM=") + GetParam(), "LANG=C.UTF-8"}};
};

TEST_P(KeyProbeOnTerminal, CommonSequencesOfOtherTerminalsAreUnderstoodToo) {
  const std::vector<KeyCase> cases = {
      {"CsiUp", "\x1b[A", "00 48"},        {"CsiDown", "\x1b[B", "00 50"},
      {"CsiRight", "\x1b[C", "00 4D"},     {"CsiLeft", "\x1b[D", "00 4B"},
      {"Ss3Up", "\x1bOA", "00 48"},        {"CsiHome", "\x1b[H", "00 47"},
      {"CsiEnd", "\x1b[F", "00 4F"},       {"Vt220Home", "\x1b[1~", "00 47"},
      {"Vt220End", "\x1b[4~", "00 4F"},    {"RxvtHome", "\x1b[7~", "00 47"},
      {"RxvtEnd", "\x1b[8~", "00 4F"},     {"LinuxF1", "\x1b[[A", "00 3B"},
      {"LinuxF5", "\x1b[[E", "00 3F"},     {"RxvtF1", "\x1b[11~", "00 3B"},
      {"Ss3F1", "\x1bOP", "00 3B"},        {"F12", "\x1b[24~", "00 58"},
      {"KeypadEnter", "\x1bOM", "0D"},     {"KeypadPlus", "\x1bOk", "2B"},
      {"KeypadMinus", "\x1bOm", "2D"},     {"KeypadTimes", "\x1bOj", "2A"},
      {"KeypadCentre", "\x1b[G", "00 4C"}, {"PageDown", "\x1b[6~", "00 51"},
  };
  expectEachKeyOnItsLine(probe, cases, GetParam());
}

// Every complete sequence is one key or none; reports and strings are none, so the key typed
// after each of them is the next line.
TEST_P(KeyProbeOnTerminal, EverySequenceIsOneKeyOrNone) {
  const std::vector<KeyCase> cases = {
      {"CtrlUp", "\x1b[1;5A", "00 48"},
      {"ShiftUp", "\x1b[1;2A", "00 48"},
      {"CtrlLeft", "\x1b[1;5D", "00 73"},
      {"CtrlRight", "\x1b[1;5C", "00 74"},
      {"CtrlHome", "\x1b[1;5H", "00 77"},
      {"CtrlEnd", "\x1b[1;5F", "00 75"},
      {"CtrlPageUp", "\x1b[5;5~", "00 84"},
      {"CtrlPageDown", "\x1b[6;5~", "00 76"},
      {"ShiftF5", "\x1b[15;2~", "00 3F"},
      {"AltF1", "\x1b[1;3P", "00 3B"},
      {"F13", "\x1b[25~", "00 00"},
      {"CtrlJ", "\n", "0A"},
      {"FocusIn",
       "\x1b[I"
       "a",
       "61"},
      {"Paste", "\x1b[200~b\x1b[201~", "62"},
      {"ColourReport",
       "\x1b]11;rgb:0000/0000/0000\x07"
       "c",
       "63"},
      {"StatusString",
       "\x1bP1$r0m\x1b\\"
       "d",
       "64"},
      {"ApplicationString",
       "\x1b_x\x1b\\"
       "e",
       "65"},
  };
  expectEachKeyOnItsLine(probe, cases, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Terminals, KeyProbeOnTerminal,
                         ::testing::Values("xterm-256color", "screen", "tmux", "linux",
                                           "rxvt-unicode", "vt220"),
                         [](const auto& test) {
                           std::string name = test.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST_F(KeyProbe, AKeyWithoutAPcKeyIsStillAKeyAndABurstKeepsItsOrder) {
  probe.send(
      "\xe2\x82\xac"
      "a\x1bOB"
      "b\r");  // the euro sign has no code page 437 code
  ASSERT_TRUE(probe.waitForText(6, "0D"));
  EXPECT_EQ(probe.rowText(2), "00 00");
  EXPECT_EQ(probe.rowText(3), "61");
  EXPECT_EQ(probe.rowText(4), "00 50");
  EXPECT_EQ(probe.rowText(5), "62");
}

// Malformed UTF-8 in one burst: in a UTF-8 locale the bad bytes cost nothing but themselves; in
// the C locale, which has no characters beyond ASCII, each is a key the PC had not.
TEST(KeyProbeInput, MalformedBytesCostNoKeyAfterThem) {
  struct LocaleCase {
    const char* locale;
    std::vector<std::string> lines;
  };
  for (const LocaleCase& c :
       {LocaleCase{"LANG=C.UTF-8", {"61", "62", "63", "0D"}},
        LocaleCase{"LANG=C", {"00 00", "61", "00 00", "62", "00 00", "63", "00 00", "0D"}}}) {
    PtySession probe(KEY_PROBE_BINARY, {"TERM=xterm-256color", c.locale});
    ASSERT_TRUE(probe.waitForText(1, "ready")) << c.locale;
    probe.send(
        "\x80"
        "a\xc3"
        "b\xe2\x82"
        "c\xff\r");
    const int last = static_cast<int>(c.lines.size()) + 1;
    EXPECT_TRUE(probe.waitForText(last, "0D")) << c.locale;
    for (int row = 2; row <= last; ++row) {
      EXPECT_EQ(probe.rowText(row), c.lines[static_cast<std::size_t>(row - 2)]) << c.locale;
    }
    probe.send("\x04");
    EXPECT_EQ(probe.waitForExit(), 0) << c.locale;
  }
}

TEST_F(KeyProbe, ACharacterSplitBetweenTwoWritesArrivesWhole) {
  probe.send("\xc3");
  probe.settle();
  probe.send("\xa9");
  EXPECT_TRUE(probe.waitForText(2, "82")) << probe.rowText(2);
}

TEST_F(KeyProbe, CellsShowTheCgaColoursAndBlinkingCellsBlink) {
  probe.send("x");
  ASSERT_TRUE(probe.waitForText(2, "78"));
  const ShownCell key = probe.cell(2, 1);
  EXPECT_EQ(key.character, U'7');
  EXPECT_EQ(key.foreground, 227);               // yellow, FFFF55
  EXPECT_EQ(key.background, 19);                // blue, 0000AA
  EXPECT_EQ(probe.cell(1, 1).foreground, 248);  // light grey, AAAAAA
  EXPECT_EQ(probe.cell(1, 1).background, 16);
  EXPECT_TRUE(probe.waitFor([&] {
    const char32_t c = probe.cell(1, 1).character;
    return c == U' ' || c == 0;
  }));
  EXPECT_TRUE(probe.waitFor([&] { return probe.cell(1, 1).character == U'r'; }));
}

TEST(RealTerminal, XAtTheGateEndsOnTheScoreScreenLeftVisibleBelowTheCursor) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(throughOpening(quiz, "n"));
  EXPECT_FALSE(quiz.cursorVisible());
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
  EXPECT_FALSE(quiz.onAlternateScreen());
  EXPECT_TRUE(quiz.cursorVisible());
  // The last screen is drawn again on the normal screen from where the cursor was, and the
  // cursor waits below it.
  int title = 1;
  while (title < 25 && quiz.rowText(title) != std::string(34, ' ') + "Your Score") {
    ++title;
  }
  ASSERT_LE(title + 6, 25) << "no score screen after the exit";
  EXPECT_EQ(quiz.rowText(title + 2), std::string(36, ' ') + "0");
  EXPECT_EQ(quiz.rowText(title + 6).substr(6, 6), "Ground");
  EXPECT_EQ(quiz.cursorRow(), title + 7);
}

TEST(RealTerminal, WithoutATerminalSaysSoAndExitsWithOne) {
  const std::string command = std::string(QUIZ_BINARY) + " </dev/null 2>&1";
  FILE* output = popen(command.c_str(), "r");
  ASSERT_NE(output, nullptr);
  std::string said;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), output) != nullptr) {
    said += buffer.data();
  }
  const int status = pclose(output);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(said,
            "zephrolanic-quiz: the quiz needs a terminal on standard input and output, or --plain "
            "to play in lines\n");
}

TEST(RealTerminal, AnUnknownOrMissingTerminalTypeSaysSoAndExitsWithOne) {
  struct Case {
    std::vector<std::string> environment;
    const char* said;
  };
  const std::vector<Case> cases = {
      {{"TERM=no-such-terminal", "LANG=C.UTF-8"},
       "zephrolanic-quiz: the terminal type 'no-such-terminal' is not known here"},
      {{"LANG=C.UTF-8"}, "zephrolanic-quiz: TERM is not set, so the terminal's type is unknown"},
      {{"TERM=", "LANG=C.UTF-8"},
       "zephrolanic-quiz: TERM is not set, so the terminal's type is unknown"},
  };
  for (const Case& c : cases) {
    PtySession quiz(QUIZ_BINARY, c.environment);
    EXPECT_EQ(quiz.waitForExit(), 1) << c.said;
    EXPECT_EQ(quiz.rowText(1), c.said);
    EXPECT_EQ(quiz.rowText(2), "");
  }
}

TEST(RealTerminal, ACrashLeavesTheTerminalUsable) {
  PtySession probe(KEY_PROBE_BINARY);
  ASSERT_TRUE(probe.waitForText(1, "ready"));
  ASSERT_TRUE(probe.onAlternateScreen());
  probe.send("\x1d");  // the probe's crash key
  probe.waitForExit();
  EXPECT_TRUE(WIFSIGNALED(probe.waitStatus()));  // killed by its signal, not exited
  EXPECT_FALSE(probe.onAlternateScreen());
  EXPECT_TRUE(probe.cursorVisible());
}

// Under xterm, whose cursor keys differ in keypad transmit mode, the mode is set again on resume.
TEST(RealTerminal, CtrlZSuspendsToTheShellAndFgRepaints) {
  // A shell with job control runs the quiz, says when it stopped, and brings it back after a
  // line of input.
  const std::string script =
      std::string("set -m; ") + QUIZ_BINARY + "; echo SUSPENDED; read -r line; fg";
  PtySession shell("/bin/bash", {"TERM=xterm", "LANG=C.UTF-8"}, {"-c", script});
  ASSERT_TRUE(shell.waitForText(11, "Do you have a colour monitor? >>"));
  shell.send("\x1a");
  ASSERT_TRUE(shell.waitFor([&] { return screenShows(shell, "SUSPENDED"); }));
  EXPECT_FALSE(shell.onAlternateScreen());
  EXPECT_TRUE(shell.cursorVisible());
  shell.recordOutput();
  shell.send("\r");
  ASSERT_TRUE(shell.waitFor([&] { return shell.onAlternateScreen(); }));
  ASSERT_TRUE(shell.waitForText(11, "Do you have a colour monitor? >>"));
  EXPECT_FALSE(shell.cursorVisible());
  EXPECT_NE(shell.recordedOutput().find("\x1b[?1h\x1b="), std::string::npos);
  shell.send("y");
  ASSERT_TRUE(shell.waitForText(11, ">>y"));
  shell.send("\x03");
  EXPECT_EQ(shell.waitForExit(), 128 + SIGINT);
}

// A stop from outside (kill -STOP; or SIGTTOU) gives the terminal to the shell, which sets its own
// modes and writes over the screen; once continued, the quiz takes its modes back and repaints,
// so that its keys work as before.
TEST(RealTerminal, AfterAStopFromOutsideTheKeysWorkAndTheScreenIsRepainted) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(toFirstQuestion(quiz));
  const std::vector<std::string> question = screenRows(quiz);
  quiz.sendSignal(SIGSTOP);
  ASSERT_TRUE(quiz.waitUntilStopped());
  quiz.setShellModes();
  quiz.showWrittenByOthers("\x1b[H\x1b[2J[1]+  Stopped\r\n\x1b[?25h");
  ASSERT_TRUE(quiz.cursorVisible());
  quiz.sendSignal(SIGCONT);
  EXPECT_TRUE(quiz.waitFor([&] { return screenRows(quiz) == question; }));
  EXPECT_TRUE(quiz.waitFor([&] { return !quiz.cursorVisible(); }));
  quiz.send("\x1bOB");  // Down, as in keypad transmit mode
  EXPECT_TRUE(quiz.waitFor([&] { return highlightedOption(quiz) == 2; }));
  quiz.send("\r");
  EXPECT_TRUE(quiz.waitFor([&] { return !quiz.rowText(17).empty(); }));
  EXPECT_TRUE(quiz.rowText(17) == "Right." || quiz.rowText(17) == "Wrong.") << quiz.rowText(17);
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(RealTerminal, ClosingTheTerminalEndsTheQuizByItsHangUp) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(quiz.waitForText(11, "Do you have a colour monitor? >>"));
  EXPECT_EQ(quiz.closeTerminal(), 128 + SIGHUP);
  EXPECT_TRUE(WIFSIGNALED(quiz.waitStatus()));
}

// How a signal is given to the quiz: typed, when the terminal makes it from a key, else sent.
struct SignalCase {
  int signal;
  std::string typed;
};

std::string describe(const SignalCase& c) {
  return std::string(strsignal(c.signal)) + (c.typed.empty() ? " sent" : " typed");
}

void give(PtySession& quiz, const SignalCase& c) {
  if (c.typed.empty()) {
    quiz.sendSignal(c.signal);
  } else {
    quiz.send(c.typed);
  }
}

// The line discipline as the shell had it: lines, echo, CR as the end of a line.
bool shellModesBack(const PtySession& quiz) {
  const termios modes = quiz.modes();
  return (modes.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO) && (modes.c_iflag & ICRNL) != 0;
}

bool endedBy(const PtySession& quiz, int signal) {
  return WIFSIGNALED(quiz.waitStatus()) && WTERMSIG(quiz.waitStatus()) == signal;
}

// Every signal whose default action ends a program: the terminal is put back (its modes, the
// shell's screen, the cursor), and then the signal itself ends the quiz, as it would have
// without the quiz's handler, so that a shell loop running the quiz stops.
TEST(RealTerminal, EverySignalThatEndsTheQuizRestoresTheTerminalFirst) {
  const std::vector<SignalCase> cases = {
      {SIGINT, "\x03"}, {SIGINT, ""},    {SIGTERM, ""},  {SIGHUP, ""},  {SIGQUIT, ""},
      {SIGUSR1, ""},    {SIGUSR2, ""},   {SIGALRM, ""},  {SIGPIPE, ""}, {SIGXCPU, ""},
      {SIGXFSZ, ""},    {SIGVTALRM, ""}, {SIGPROF, ""},  {SIGIO, ""},   {SIGPWR, ""},
      {SIGSTKFLT, ""},  {SIGRTMIN, ""},  {SIGRTMAX, ""},
  };
  for (const SignalCase& c : cases) {
    PtySession quiz(QUIZ_BINARY);
    ASSERT_TRUE(quiz.waitFor([&] { return quiz.onAlternateScreen() && !quiz.cursorVisible(); }))
        << describe(c);
    give(quiz, c);
    EXPECT_EQ(quiz.waitForExit(), 128 + c.signal) << describe(c);
    EXPECT_TRUE(endedBy(quiz, c.signal)) << describe(c) << ": status " << quiz.waitStatus();
    EXPECT_FALSE(quiz.onAlternateScreen()) << describe(c);
    EXPECT_TRUE(quiz.cursorVisible()) << describe(c);
    EXPECT_TRUE(shellModesBack(quiz)) << describe(c);
  }
}

// Until its main thread waits in a write that the terminal does not take: nothing is read
// meanwhile, and every resize makes the quiz draw its whole screen again.
bool fillTheTerminal(PtySession& quiz) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int resize = 0; std::chrono::steady_clock::now() < giveUp; ++resize) {
    quiz.resize(resize % 2 == 0 ? 26 : 25, 80);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (quiz.waitsToWrite()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (quiz.waitsToWrite()) {
        return true;
      }
    }
  }
  return false;
}

// A terminal that has stopped reading (a stalled connection, Scroll Lock) keeps the quiz in a
// write; a signal still ends it, with the terminal's modes back, though the rest of the restore
// may be cut short.
TEST(RealTerminal, ASignalEndsTheQuizOnATerminalThatHasStoppedReading) {
  for (const SignalCase& c : {SignalCase{SIGINT, "\x03"}, SignalCase{SIGTERM, ""}}) {
    PtySession quiz(QUIZ_BINARY);
    ASSERT_TRUE(quiz.waitFor([&] { return quiz.onAlternateScreen(); })) << describe(c);
    ASSERT_TRUE(fillTheTerminal(quiz)) << describe(c);
    give(quiz, c);
    ASSERT_TRUE(quiz.endsUnread(std::chrono::seconds(10))) << describe(c);
    EXPECT_TRUE(endedBy(quiz, c.signal)) << describe(c) << ": status " << quiz.waitStatus();
    EXPECT_TRUE(shellModesBack(quiz)) << describe(c);
  }
}

}  // namespace
}  // namespace zq::e2e
