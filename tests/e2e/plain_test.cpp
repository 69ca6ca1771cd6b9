// SPDX-License-Identifier: MIT
// The game in plain lines, through a pipe and on a dumb terminal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/piped_run.h"
#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"
#include "support/scratch_folder.h"

namespace zq::e2e {
namespace {

using testing::ScratchFolder;

// Plays whole games from scripted input and checks what the binary prints: by pipe through
// runWithoutTerminal, and once on a dumb terminal through PtySession. Expected lines are looked
// for in their order by missingLine, unwanted text by countOf. This small question file serves the
// tests that need a known set: its right choice is the second, and its accents and quotation marks
// show whether the output is in UTF-8 or ASCII.
const std::string CAFE =
    "title: Un café\n"
    "# Which drink does the French word «café» name?\n"
    "- Tea\n"
    "* Coffee\n"
    "- Milk\n"
    "> «Café» is French for coffee, and for a place that serves it.\n";

// The newlines are dropped, and a last line without one still counts: "a\nb" and "a\nb\n" both
// give two lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Where the lines expected stand among the transcript's, in their order: empty when all do.
std::string missingLine(const std::string& transcript, const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = linesOf(transcript);
  auto at = lines.begin();
  for (const std::string& line : expected) {
    // The search goes on from the last match, so a line that stands only before it counts as
    // missing.
    at = std::find(at, lines.end(), line);
    if (at == lines.end()) {
      return line;
    }
    // Stepping past the match makes a line expected twice need two lines in the transcript, as the
    // repeated prompts of the invalid-line case do.
    ++at;
  }
  return {};
}

// Each search starts one character after the last match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The key lines must match whole lines, trailing spaces included, and stand in the order given; an
// absent line may not occur even as part of a line.
struct ScriptedGame {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::vector<std::string> keyLines;
  std::vector<std::string> absentLines;
  // Only the ASCII case replaces this: under LANG=C it expects "Un cafe" and <cafe> where UTF-8
  // gives "Un café" and «café».
  std::vector<std::string> environment = {"LANG=C.UTF-8"};
};

TEST(PlainGame, ScriptedGamesGiveTheirTranscriptsKeyLines) {
  const ScratchFolder folder;
  const std::string cafe = folder.write("cafe.md", CAFE);
  // The transcript shows the answers too, although a pipe echoes nothing. In the invalid-line case
  // the empty line, 5 and "four" each leave a bare prompt, and " 4 " is then taken as 4, which
  // makes the four prompts listed. Where the input stops short or gives X, the question then open
  // is left out of the score: 1 of 1, though three were asked for.
  const std::vector<ScriptedGame> games = {
      {"right",
       {"--plain", "-s", "7", "-n", "1"},
       "4\n",
       {"The Zephrolanic Quiz MK 2", "Question 1 of 1",
        "The 1903 Wright Flyer carried its elevator...",
        "  4. In front of the wings, in a canard layout", "Your answer (1-4, or X to stop): 4",
        "Right.", "Your score: 1 of 1, 100%. Ground, triv player, firmly grounded, permission to"},
       {}},
      {"wrong",
       {"--plain", "-s", "7", "-n", "2"},
       "2\n4\n",
       {"Your answer (1-4, or X to stop): 2",
        "Wrong. The right answer is 4: In front of the wings, in a canard layout.",
        "Question 2 of 2", "Your answer (1-4, or X to stop): 4",
        "Wrong. The right answer is 3: Burning extra fuel in the exhaust behind the",
        "Your score: 0 of 2, 0%. Ground, triv player, firmly grounded, permission to wimp"},
       {"Right."}},
      {"X stops, the question not counted",
       {"--plain", "-s", "7", "-n", "3"},
       "4\nX\n1\n",
       {"Question 2 of 3", "Your answer (1-4, or X to stop): X",
        "Your score: 1 of 1, 100%. Ground, triv player, firmly grounded, permission to"},
       {"Question 3 of 3"}},
      {"the end of input stops",
       {"--plain", "-s", "7", "-n", "3"},
       "4\n",
       {"Question 2 of 3",
        "Your score: 1 of 1, 100%. Ground, triv player, firmly grounded, permission to"},
       {"Question 3 of 3"}},
      {"an invalid line asks again",
       {"--plain", "-s", "7", "-n", "1"},
       "\n5\nfour\n 4 \n",
       {"Your answer (1-4, or X to stop): ", "Your answer (1-4, or X to stop): ",
        "Your answer (1-4, or X to stop): ", "Your answer (1-4, or X to stop): 4", "Right.",
        "Your score: 1 of 1, 100%. Ground, triv player, firmly grounded, permission to"},
       {}},
      {"a player's file in UTF-8",
       {"--plain", "-q", cafe},
       "2\n",
       {"Un café", "1 question, from:", cafe, "Question 1 of 1",
        "Which drink does the French word «café» name?", "  2. Coffee", "Right.",
        "«Café» is French for coffee, and for a place that serves it."},
       {"Any key brings the first question; X here or at any question shows the score."}},
      {"a player's file in ASCII",
       {"--plain", "-q", cafe},
       "1\n",
       {"Un cafe", "Which drink does the French word <cafe> name?",
        "Wrong. The right answer is 2: Coffee."},
       {},
       {"LANG=C"}},
  };
  for (const ScriptedGame& game : games) {
    const Outcome outcome =
        runWithoutTerminal(game.arguments, game.input, nullptr, nullptr, game.environment);
    EXPECT_EQ(outcome.status, 0) << game.name << outcome.errors;
    EXPECT_EQ(outcome.errors, "") << game.name;
    EXPECT_EQ(missingLine(outcome.out, game.keyLines), "") << game.name << ":\n" << outcome.out;
    for (const std::string& absent : game.absentLines) {
      EXPECT_EQ(countOf(outcome.out, absent), 0U) << game.name << ": " << absent;
    }
    // Plain output holds no escape byte, and so no terminal control sequences.
    EXPECT_EQ(outcome.out.find('\x1b'), std::string::npos) << game.name;
  }
}

// Answering 3, Milk, misses the one question, whose text must then stand in the file named by -m
// with its accents and quotation marks as written.
TEST(PlainGame, TheQuestionsMissedGoToTheirFile) {
  const ScratchFolder folder;
  const std::string cafe = folder.write("cafe.md", CAFE);
  const std::string missed = folder.path("missed.md");
  const Outcome outcome = runWithoutTerminal({"--plain", "-q", cafe, "-m", missed}, "3\n");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(missingLine(outcome.out, {"Wrong. The right answer is 2: Coffee."}), "");
  EXPECT_NE(folder.read("missed.md").find("# Which drink does the French word «café» name?"),
            std::string::npos)
      << folder.read("missed.md");
}

// Whatever precedes it, a line holding just 4 must still be taken as the right answer; without one
// the game ends with nothing counted, 0 of 0.
TEST(PlainGame, AnyBytesOnInputGiveThePromptAgainOrTheEnd) {
  struct Case {
    const char* name;
    std::string input;
    std::string score;
  };
  const std::string right = "Your score: 1 of 1, 100%.";
  const std::string none = "Your score: 0 of 0, 0%.";
  // The first case gives its length, 7, because a string built from the literal alone would stop
  // at the leading zero byte and be empty.
  const std::vector<Case> cases = {
      {"binary", std::string("\0\x01\x7f\xff\n4\n", 7), right},
      {"invalid UTF-8", "\xc3\x28\xa0\xa1\n4\n", right},
      {"a line of a megabyte", std::string(1 << 20, '4') + "\n4\n", right},
      {"no newline at the end", "4", right},
      {"nothing valid and no newline", "\xfe\xff\x02", none},
      {"nothing at all", "", none},
  };
  for (const Case& c : cases) {
    const Outcome outcome = runWithoutTerminal({"--plain", "-s", "7", "-n", "1"}, c.input);
    EXPECT_EQ(outcome.status, 0) << c.name << outcome.errors;
    EXPECT_NE(outcome.out.find(c.score), std::string::npos) << c.name << ":\n" << outcome.out;
    EXPECT_EQ(outcome.out.back(), '\n') << c.name;
  }
}

// On TERM=dumb the game must choose lines without --plain and tell the player so. The prompt
// offers 1-3 because the file's question has three choices.
TEST(PlainGame, ADumbTerminalPlaysInLinesAndSaysSo) {
  const ScratchFolder folder;
  PtySession quiz(QUIZ_BINARY, {"TERM=dumb"}, {"-q", folder.write("cafe.md", CAFE)});
  ASSERT_TRUE(quiz.waitFor([&] { return screenShows(quiz, "Your answer (1-3, or X to stop):"); }))
      << screenRows(quiz).front();
  EXPECT_TRUE(screenShows(quiz, "played in lines"));
  // The Return key sends a carriage return, which the terminal's line discipline turns into the
  // newline that ends the line.
  quiz.send("2\r");
  ASSERT_TRUE(quiz.waitFor([&] { return screenShows(quiz, "Your score: 1 of 1, 100%."); }));
  EXPECT_EQ(quiz.waitForExit(), 0);
}

}  // namespace
}  // namespace zq::e2e
