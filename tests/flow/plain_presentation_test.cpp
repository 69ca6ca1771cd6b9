// SPDX-License-Identifier: MIT
#include "flow/plain_presentation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "flow/start_up.h"
#include "support/own_set.h"
#include "support/plain_game.h"
#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;

// Tests the game played in plain lines of text, largely by comparing what it writes with the
// full-screen game or with exact expected text. A game runs through runQuiz with a
// PlainPresentation that reads its answers from one temporary file and writes to another, and the
// text is then cut at known marks such as the first question or the score. The full-screen side
// plays the same Game on a scripted terminal and notes the questions as they appear. A fixed seed
// makes the two comparable.
constexpr int QUESTION_ROW = 6;
constexpr int HELP_ROW = 23;

// unique_ptr calls this only for a pointer that is not null, so fclose never gets a null from a
// failed tmpfile.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File fileHolding(const std::string& text) {
  File file(std::tmpfile());
  std::fwrite(text.data(), 1, text.size(), file.get());
  // Without the rewind the game would start reading at the end of the text and find no answers.
  std::rewind(file.get());
  return file;
}

std::string textOf(std::FILE* file) {
  std::rewind(file);
  std::string text;
  // The byte stays an int until it has been compared with EOF. As a char, a byte of 0xFF could be
  // taken for the end of the file.
  for (int byte = std::fgetc(file); byte != EOF; byte = std::fgetc(file)) {
    text.push_back(static_cast<char>(byte));
  }
  return text;
}

Game seededGame(std::uint32_t seed, int questions) {
  Game game = testing::ownGame();
  game.seed = seed;
  game.questionLimit = questions;
  return game;
}

// The first row of every question's text as the full screen shows it, answered with Enter.
std::vector<std::string> fullScreenQuestions(const Game& game, std::string_view colourAnswer) {
  ScriptedConsole screen;
  std::vector<std::string> questions;
  // The terminal shows many frames for one question. A row counts as a question only while the
  // help row offers a selection, and only when it differs from the last one noted, so repeated
  // frames add nothing.
  screen.terminal.watch([&](const ScreenGrid& grid, TimePoint /*time*/) {
    const std::string row = rowText(grid, QUESTION_ROW);
    if (rowText(grid, HELP_ROW).find("to Select") != std::string::npos && !row.empty() &&
        (questions.empty() || questions.back() != row)) {
      questions.push_back(row);
    }
  });
  // The keys follow the game's course: the colour answer, a space for the information screen, then
  // for each question one key at the gate and Enter to answer.
  screen.terminal.type(std::string(colourAnswer) + " ");
  for (int question = 0; question < game.questionLimit; ++question) {
    screen.terminal.type("a\r");
  }
  // Two more keys take the game from the last answer to its end.
  screen.terminal.type("a ");
  QuizState state;
  runQuiz(screen.console, state, game);
  return questions;
}

// The line after every "Question N of M" of the plain game, each answered with 1.
std::vector<std::string> plainQuestions(const Game& game) {
  std::string answers;
  // One answer for each question in the limit. The plain game has no colour prompt or gates to
  // feed.
  for (int question = 0; question < game.questionLimit; ++question) {
    answers += "1\n";
  }
  return testing::plainQuestionLines(testing::plainTranscript(game, answers));
}

TEST(PlainPresentation, TheSameSeedAsksTheSameQuestionsInTheSameOrderAsTheFullScreen) {
  for (const std::uint32_t seed : {0U, 7U, 16777215U}) {
    const Game game = seededGame(seed, 12);
    const std::vector<std::string> plain = plainQuestions(game);
    EXPECT_EQ(plain.size(), 12U) << seed;
    EXPECT_EQ(plain, fullScreenQuestions(game, "y")) << seed;
    // The full screen is played with both colour answers, because the colours and the questions
    // are drawn from random numbers and the choice of colours must not shift the choice of
    // questions.
    EXPECT_EQ(plain, fullScreenQuestions(game, "n")) << seed;
  }
}

TEST(PlainPresentation, WrapsAtWordsWithinTheWidthAndNeverInsideOne) {
  struct Case {
    std::string_view text;
    std::size_t width;
    std::string_view lead;
    std::size_t indent;
    std::vector<std::string> lines;
  };
  // At width 7 "one two" fits exactly and "three" goes to the next line. A word longer than the
  // width stands alone and overruns it. The lead counts towards the first line's width: "  1.
  // alpha" is 10 characters, so "beta" follows after an indent of 5. Runs of spaces shrink to one,
  // and a text of spaces gives no line.
  const std::vector<Case> cases = {
      {"one two three", 80, "", 0, {"one two three"}},
      {"one two three", 7, "", 0, {"one two", "three"}},
      {"one   two    ", 80, "", 0, {"one two"}},
      {"a unbreakableword b", 5, "", 0, {"a", "unbreakableword", "b"}},
      {"1. alpha beta", 10, "  ", 5, {"  1. alpha", "     beta"}},
      {"   ", 80, "", 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrappedLines(c.text, c.width, c.lead, c.indent), c.lines) << c.text;
  }
}

// What the plain game writes before its first question, at `width`.
std::string openingAt(int width) {
  ScriptedConsole screen;
  // Leaving at the first question is enough, since only the text before it is wanted.
  const File input = fileHolding("x\n");
  const File output(std::tmpfile());
  // The presentation holds bare pointers to the two files, so they are declared before it and
  // closed after it is gone.
  PlainPresentation shown(screen.console, input.get(), output.get(), LineStyle{.width = width});
  QuizState state;
  runQuiz(screen.console, state, seededGame(7, 1), shown);
  const std::string text = textOf(output.get());
  return text.substr(0, text.find("\nQuestion 1 "));
}

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    // When no line end is left, find gives npos and min turns it into the size, so a last line
    // without one is kept. Blank lines are kept too: "a\n\nb" gives "a", "" and "b", which lets
    // the paragraph's end be found.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

TEST(PlainPresentation, TheInformationFlowsAsParagraphsAtAnyWidthAndKeepsItsReferencesApart) {
  const std::vector<std::string> wide = linesOf(openingAt(80));
  ASSERT_GT(wide.size(), 10U);
  EXPECT_EQ(wide[1].substr(0, 33), "The Zephrolanic Quiz MK 2 present");
  EXPECT_NE(std::find(wide.begin(), wide.end(),
                      "Langewiesche, W. (1944) Stick and Rudder, New York: McGraw-Hill"),
            wide.end());
  const std::string narrowText = openingAt(50);
  const std::vector<std::string> narrow = linesOf(narrowText);
  // The first paragraph fills each line with as many words as it can take.
  std::size_t line = 1;
  for (; !narrow[line + 1].empty(); ++line) {
    const std::string& next = narrow[line + 1];
    EXPECT_LE(narrow[line].size(), 50U) << narrow[line];
    // The line's length, a space and the next line's first word must come to more than 50.
    // Otherwise that word would have fitted and the line was broken too early.
    EXPECT_GT(narrow[line].size() + 1 + next.find(' '), 50U) << narrow[line] << " | " << next;
  }
  EXPECT_EQ(narrow[line].substr(narrow[line].size() - 10), "a program.");
  // Each reference begins a line of its own.
  for (const std::string_view reference :
       {"\n'Flight', London, Vol. 1", "\nLangewiesche, W. (1944)", "\nWolfe, T. (1979)"}) {
    EXPECT_NE(narrowText.find(reference), std::string::npos) << reference;
  }
}

// What the plain game writes from the first answer on, the set's one question answered with
// `answer`, at `width`.
std::string answeredAt(const QuestionSet& set, const std::string& answer, int width) {
  ScriptedConsole screen;
  const File input = fileHolding(answer + "\n");
  const File output(std::tmpfile());
  PlainPresentation shown(screen.console, input.get(), output.get(),
                          LineStyle{.width = width, .echoes = true});
  Game game;
  game.set = set;
  game.sourceNames = {"capitals.md"};
  QuizState state;
  runQuiz(screen.console, state, game, shown);
  const std::string text = textOf(output.get());
  const std::size_t answered = text.find("stop): ");
  return text.substr(answered, text.find("\nYour score") - answered);
}

TEST(PlainPresentation, TheChosenOptionsFeedbackFollowsTheVerdictWrappedWithIt) {
  // correctOption counts from 1, so 3 is Paris. The feedback runs parallel to the options, and an
  // empty entry means that the option has none.
  const FileQuestion capital = {
      .question = "Which city is the capital of France?",
      .options = {"Berlin", "Madrid", "Paris"},
      .correctOption = 3,
      .explanation = "",
      .feedback = {"Berlin is the capital of Germany.", "", "Paris stands on the Seine."},
  };
  FileQuestion explained = capital;
  explained.explanation = "Paris has been the capital for most of the last thousand years.";
  struct Case {
    const char* name;
    FileQuestion question;
    std::string answer;
    std::string written;
  };
  // The width is 40. The wrong verdict has 36 characters, so "Berlin" no longer fits and the
  // feedback wraps; the right one leaves room for its feedback on the same line. The explanation
  // begins a line of its own even though its first word would still fit after the 33 characters
  // before it.
  const std::vector<Case> cases = {
      {"wrong, with feedback and no explanation", capital, "1",
       "stop): 1\nWrong. The right answer is 3: Paris.\nBerlin is the capital of Germany.\n"},
      {"right, with feedback and an explanation", explained, "3",
       "stop): 3\nRight. Paris stands on the Seine.\nParis has been the capital for most of\nthe "
       "last thousand years.\n"},
      {"wrong, on an option without feedback", capital, "2",
       "stop): 2\nWrong. The right answer is 3: Paris.\n"},
  };
  for (const Case& c : cases) {
    const QuestionSet set = {.title = "Capitals", .questions = {c.question}};
    EXPECT_EQ(answeredAt(set, c.answer, 40), c.written) << c.name;
  }
}

}  // namespace
}  // namespace zq
