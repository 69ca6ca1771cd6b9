// SPDX-License-Identifier: MIT
// Random input through the real binary: whole games from random key streams, and the key
// decoder fed random bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "e2e/pty_session.h"

namespace zq::e2e {
namespace {

// Bytes as terminals send them: keys, escape sequences, UTF-8 and noise. Never Ctrl-C or
// Ctrl-Z, which leave; rarely X.
std::string randomInput(std::mt19937& random, std::size_t keys, bool allowQuit) {
  static const std::vector<std::string> common = {
      "\r",   "\r",      "\r",     "\x1bOA",   "\x1bOB",   "\x1b[A", "\x1b[B", "1",
      "2",    "3",       "4",      "5",        "0",        "9",      " ",      "n",
      "\x1b", "\x1b[5~", "\x1bOP", "\x1b[24~", "\xc3\xa9", "\x7f",   "\t"};
  std::string input;
  std::uniform_int_distribution<std::size_t> pick(0, common.size() - 1);
  std::uniform_int_distribution<int> byte(1, 255);
  std::uniform_int_distribution<int> chance(0, 999);
  for (std::size_t i = 0; i < keys; ++i) {
    const int roll = chance(random);
    if (roll < 850) {
      input += common[pick(random)];
    } else if (roll < 998 || !allowQuit) {
      char c = static_cast<char>(byte(random));
      if (c == '\x03' || c == '\x1a' || c == '\x04' || c == 'x' || c == 'X') {
        c = 'q';
      }
      input += c;
    } else {
      input += 'x';
    }
  }
  return input;
}

// Writes the input in bursts, as a fast typist or a paste would.
void sendInBursts(PtySession& session, std::mt19937& random, const std::string& input) {
  std::uniform_int_distribution<std::size_t> length(1, 64);
  for (std::size_t at = 0; at < input.size();) {
    const std::size_t n = std::min(length(random), input.size() - at);
    session.send(input.substr(at, n));
    at += n;
    session.settle(std::chrono::milliseconds(2));
  }
}

int numberOn(const std::string& row) {
  return std::stoi(row);
}

TEST(Stress, RandomKeyStreamsThroughTheRealBinaryEndOnTheScoreScreen) {
  for (const unsigned seed : {11U, 12U, 13U}) {
    std::mt19937 random(seed);
    PtySession quiz(QUIZ_BINARY,
                    {"TERM=xterm-256color", "LANG=C.UTF-8", "ALSA_CONFIG_PATH=/nonexistent"});
    ASSERT_TRUE(quiz.waitFor([&] { return quiz.onAlternateScreen(); }));
    sendInBursts(quiz, random, randomInput(random, 1500, seed == 13U));
    // Then leave from wherever the game is; a long stream may have ended it already.
    for (int i = 0; i < 8 && !quiz.closed(); ++i) {
      quiz.send("x");
      quiz.settle(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(quiz.waitForExit(), 0) << "seed " << seed;
    // The score screen stays on the terminal after the end.
    int title = 1;
    while (title < 19 && quiz.rowText(title).find("Your Score") == std::string::npos) {
      ++title;
    }
    ASSERT_LT(title, 19) << "seed " << seed << ": no score screen";
    const int score = numberOn(quiz.rowText(title + 2));
    const int asked = numberOn(quiz.rowText(title + 4));
    EXPECT_LE(0, score) << "seed " << seed;
    EXPECT_LE(score, asked) << "seed " << seed;
    EXPECT_LE(asked, 121) << "seed " << seed;
  }
}

TEST(Stress, TheKeyDecoderSurvivesRandomBytes) {
  std::mt19937 random(21);
  PtySession probe(KEY_PROBE_BINARY);
  ASSERT_TRUE(probe.waitForText(1, "ready"));
  std::uniform_int_distribution<int> byte(0, 255);
  std::string noise;
  for (int i = 0; i < 20000; ++i) {
    const char c = static_cast<char>(byte(random));
    noise += c == '\x03' || c == '\x1a' || c == '\x04' || c == '\x1d' ? '\x1b' : c;
  }
  sendInBursts(probe, random, noise);
  // As a person would, after a moment: the noise may have left a sequence open, which the
  // moment ends.
  probe.readFor(std::chrono::milliseconds(100));
  probe.send("\x04");
  EXPECT_EQ(probe.waitForExit(), 0);
}

}  // namespace
}  // namespace zq::e2e
