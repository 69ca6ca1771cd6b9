// SPDX-License-Identifier: MIT
// The real binary with ALSA's default device writing to a FIFO, in a scratch home of its own.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"
#include "support/scratch_fifo.h"

namespace zq::e2e {
namespace {

using testing::FifoReader;
using testing::ScratchFifo;

class SoundDevice : public ::testing::Test {
 protected:
  SoundDevice() { writeSamplesTo(fifo.path()); }
  // ALSA's default device then writes its samples to the file.
  void writeSamplesTo(const std::string& file) const {
    fifo.folder().write(".asoundrc", "pcm.!default {\n  type file\n  slave.pcm null\n  file \"" +
                                         file + "\"\n  format raw\n}\n");
  }
  std::vector<std::string> environment() const {
    return {"TERM=xterm-256color", "LANG=C.UTF-8", "HOME=" + fifo.folder().path("")};
  }

  ScratchFifo fifo;
};

// Through the opening to the first question, answered with Enter; false if a screen did not
// come.
bool answerTheFirstQuestion(PtySession& quiz) {
  if (!throughOpening(quiz, "y")) {
    return false;
  }
  quiz.send("n");
  if (!quiz.waitFor([&] { return questionAwaitsAnswer(quiz); })) {
    return false;
  }
  quiz.send("\r");
  return quiz.waitFor([&] { return !quiz.rowText(17).empty(); });
}

bool verdictShown(const PtySession& quiz) {
  return quiz.rowText(17) == "Right." || quiz.rowText(17) == "Wrong.";
}

TEST_F(SoundDevice, AStuckDeviceGivesTheBellAndTheGameStillEnds) {
  PtySession quiz(QUIZ_BINARY, environment());  // nobody reads the FIFO: the open never returns
  ASSERT_TRUE(answerTheFirstQuestion(quiz));
  EXPECT_TRUE(quiz.waitFor([&] { return quiz.bells() == 1; }));
  EXPECT_TRUE(verdictShown(quiz)) << quiz.rowText(17);
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
}

TEST_F(SoundDevice, CtrlCAndExitSignalsEndWithAStuckDeviceAndRestoreTheTerminal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    PtySession quiz(QUIZ_BINARY, environment());
    ASSERT_TRUE(answerTheFirstQuestion(quiz)) << signal;
    quiz.send("n");
    ASSERT_TRUE(quiz.waitFor([&] { return questionAwaitsAnswer(quiz); })) << signal;
    if (signal == SIGINT) {
      quiz.send("\x03");  // as the terminal's Ctrl-C
    } else {
      quiz.sendSignal(signal);
    }
    EXPECT_EQ(quiz.waitForExit(), 128 + signal);
    EXPECT_FALSE(quiz.onAlternateScreen()) << signal;
    EXPECT_TRUE(quiz.cursorVisible()) << signal;
  }
}

// One bell for each verdict's tone, as each verdict comes, and no more by the end.
void expectABellForEachOfTwoVerdicts(const std::vector<std::string>& environment) {
  PtySession quiz(QUIZ_BINARY, environment);
  ASSERT_TRUE(answerTheFirstQuestion(quiz));
  EXPECT_TRUE(quiz.waitFor([&] { return quiz.bells() == 1; })) << quiz.bells();
  ASSERT_TRUE(answerNextQuestion(quiz, "n"));
  EXPECT_TRUE(verdictShown(quiz)) << quiz.rowText(17);
  EXPECT_TRUE(quiz.waitFor([&] { return quiz.bells() == 2; })) << quiz.bells();
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
  EXPECT_EQ(quiz.bells(), 2);
}

TEST_F(SoundDevice, ADeviceThatFailsAfterOpeningGivesTheBellForItsFirstToneAndEveryOneAfter) {
  writeSamplesTo("/dev/full");  // opens, but every write fails, and so does recovery
  expectABellForEachOfTwoVerdicts(environment());
}

TEST_F(SoundDevice, ADeviceThatSticksInATonesWritesGivesTheBellForThatToneAndWhileStuck) {
  FifoReader reader(fifo.path());
  // Full, so the first tone's write sticks before it has written anything. One that had written
  // part would return short when the leak checker stops every thread at the end, and ALSA's file
  // device aborts the process on a short write.
  reader.fill(0);
  expectABellForEachOfTwoVerdicts(environment());
}

TEST_F(SoundDevice, AWorkingDeviceGetsTheToneInsteadOfTheBell) {
  FifoReader reader(fifo.path());
  reader.startDraining();
  PtySession quiz(QUIZ_BINARY, environment());
  ASSERT_TRUE(answerTheFirstQuestion(quiz));
  EXPECT_TRUE(verdictShown(quiz)) << quiz.rowText(17);
  EXPECT_TRUE(quiz.waitFor([&] { return reader.bytes() > 0; }));
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
  EXPECT_EQ(quiz.bells(), 0);
}

}  // namespace
}  // namespace zq::e2e
