// SPDX-License-Identifier: MIT
#include "bank/aiken_format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bank/aiken_promises.h"
#include "bank/built_in_set.h"
#include "bank/imported_checks.h"
#include "bank/question_record.h"
#include "console/text_console.h"

namespace zq {
namespace {

// Checks the Aiken reader and writer against tables of small files, random sets, the built-in set
// and a directory of case files. The tables give each expected text or report with its line and
// column, both counted from 1, and the expect helpers compare them with what readAiken returns.
// The round trips go through writeAiken, readAiken and admitImported, then compare the result with
// the part of the set that Aiken can hold. The case files are judged by the promises shared with
// the fuzzer.
struct ExpectedText {
  std::string text;
  int line;
  int column;
};

// The question's own line doubles as the line expected for the whole imported question, and
// correctOption counts from 1.
struct ExpectedQuestion {
  ExpectedText question;
  std::vector<ExpectedText> options;
  int correctOption;
};

// Uses EXPECT throughout, so one wrong text shows its line and column mismatches as well; the case
// name tells which table row failed.
void expectText(const std::string& name, const ImportedText& text, const ExpectedText& expected) {
  EXPECT_EQ(text.text, expected.text) << name;
  EXPECT_EQ(text.line, expected.line) << name << ": " << text.text;
  EXPECT_EQ(text.column, expected.column) << name << ": " << text.text;
}

TEST(Aiken, ReadsBothOptionStylesWhateverTheLineEndsAndBlankLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<ExpectedQuestion> questions;
  };
  // Columns refer to the line as it stands in the file, while texts have their runs of spaces and
  // tabs reduced to one space. In "  A)   The  wren" the letter is at column 3, the bracket at 4
  // and three spaces follow, so the text starts at column 8 and reads "The wren". The byte-order
  // mark takes no column, and blank lines still count as lines. "T. rex lived when?" looks like an
  // option line but, coming after an answer line, must open a new question.
  const std::vector<Case> cases = {
      {"full stops, a blank line between questions",
       "Which bird mimics car alarms?\nA. The wren\nB. The starling\nANSWER: B\n\n"
       "Which planet is the largest?\nA. Jupiter\nB. Mars\nC. Venus\nANSWER: A\n",
       {{{"Which bird mimics car alarms?", 1, 1}, {{"The wren", 2, 4}, {"The starling", 3, 4}}, 2},
        {{"Which planet is the largest?", 6, 1},
         {{"Jupiter", 7, 4}, {"Mars", 8, 4}, {"Venus", 9, 4}},
         1}}},
      {"brackets, a byte-order mark, CRLF, indents, tabs and runs of spaces, no blank line",
       "\xEF\xBB\xBFWhich   bird\tmimics car alarms?  \r\n  A)   The  wren\r\nB)\tThe starling\r\n"
       "\tANSWER:   B  \r\nT. rex lived when?\r\nA) Cretaceous\r\nB) Ice Age\r\nANSWER:A\r\n",
       {{{"Which bird mimics car alarms?", 1, 1}, {{"The wren", 2, 8}, {"The starling", 3, 4}}, 2},
        {{"T. rex lived when?", 5, 1}, {{"Cretaceous", 6, 4}, {"Ice Age", 7, 4}}, 1}}},
      {"CR line ends, and blank lines among the options",
       "Où est né Blériot?\r\rA. Cambrai\r\rB. Lille\rANSWER: A\r\r\r",
       {{{"Où est né Blériot?", 1, 1}, {{"Cambrai", 3, 4}, {"Lille", 5, 4}}, 1}}},
      {"six options and one, for the checks to skip",
       "Which?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nF. 6\nANSWER: F\n\nOnly?\nA. this\nANSWER: A\n",
       {{{"Which?", 1, 1},
         {{"1", 2, 4}, {"2", 3, 4}, {"3", 4, 4}, {"4", 5, 4}, {"5", 6, 4}, {"6", 7, 4}},
         6},
        {{"Only?", 10, 1}, {{"this", 11, 4}}, 1}}},
  };
  for (const Case& c : cases) {
    const ImportedFile file = readAiken(c.text);
    // The streamed part is evaluated only when the expectation fails, and then there is a first
    // error, so at(0) does not throw on a clean reading.
    EXPECT_TRUE(file.errors.empty()) << c.name << ": " << file.errors.at(0).message;
    EXPECT_TRUE(file.warnings.empty()) << c.name << ": " << file.warnings.at(0).message;
    // An ASSERT, because the loop below indexes the questions read by the expected count; a
    // shorter list would be read past its end.
    ASSERT_EQ(file.questions.size(), c.questions.size()) << c.name;
    for (std::size_t i = 0; i < c.questions.size(); ++i) {
      const ImportedQuestion& read = file.questions[i];
      const ExpectedQuestion& expected = c.questions[i];
      expectText(c.name, read.question, expected.question);
      EXPECT_EQ(read.line, expected.question.line) << c.name;
      // Guards the option indexing below in the same way.
      ASSERT_EQ(read.options.size(), expected.options.size()) << c.name;
      for (std::size_t j = 0; j < expected.options.size(); ++j) {
        expectText(c.name, read.options[j], expected.options[j]);
      }
      EXPECT_EQ(read.correctOption, expected.correctOption) << c.name;
      // The format has no place for explanations or feedback, so the reader must leave both empty.
      EXPECT_TRUE(read.explanation.text.empty() && read.feedback.empty()) << c.name;
    }
  }
}

// The position must match exactly, while the message is only searched for the given part, so its
// other wording can change without touching the tables.
struct ExpectedReport {
  int line;
  int column;
  std::string message;  // a part of it
};

void expectReports(const std::string& name, const std::vector<FileError>& reports,
                   const std::vector<ExpectedReport>& expected) {
  // A failed ASSERT returns from this helper only: the indexing below is skipped, and the caller
  // goes on to its next case.
  ASSERT_EQ(reports.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(reports[i].line, expected[i].line) << name << ": " << reports[i].message;
    EXPECT_EQ(reports[i].column, expected[i].column) << name << ": " << reports[i].message;
    EXPECT_NE(reports[i].message.find(expected[i].message), std::string::npos)
        << name << ": " << reports[i].message;
  }
}

// A complete, valid question of four lines. Put after a faulty one it shows that reading recovers;
// put before, it moves the fault down the file.
const std::string WREN = "Which bird is small?\nA. The wren\nB. The eagle\nANSWER: A\n";

TEST(Aiken, AMalformedQuestionIsAnErrorAtItsLineAndColumn) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<ExpectedReport> errors;
  };
  // Each case expects exactly one error, so the lines after the fault must not bring further
  // reports. The column points at the part to blame: in "  ANSWER:  b" the word fills columns 3 to
  // 9 and two spaces follow, so the lower-case letter is at 12. Where the answer is missing
  // altogether, the report falls back to the start of the word.
  const std::vector<Case> cases = {
      {"an answer line with no question",
       "ANSWER: A\n" + WREN,
       {{1, 1, "an 'ANSWER:' line with no question above it"}}},
      {"a question on two lines",
       "Which bird\nis small?\nA. The wren\nB. The eagle\nANSWER: A\n",
       {{2, 1, "a question is one line: this one is neither its option A"}}},
      {"options out of order",
       "Which?\nA. one\nC. two\nANSWER: A\n",
       {{3, 1, "option C where option B was due; options are lettered from A, in order"}}},
      {"an option without text",
       "Which?\nA. one\n  B.  \nANSWER: A\n",
       {{3, 3, "option B has no text"}}},
      {"a lower-case option letter",
       "Which?\nA. one\nb) two\nANSWER: A\n",
       {{3, 1,
         "neither option B ('B. ' or 'B) ') nor the 'ANSWER:' line; options are lettered in "
         "upper case"}}},
      {"a line after the options",
       WREN.substr(0, WREN.find("ANSWER")) + "Which is big?\n",
       {{4, 1, "this line is neither option C"}}},
      {"the answer word in lower case",
       "Which?\nA. one\nB. two\nAnswer: B\n",
       {{4, 1, "write 'ANSWER:' in capitals"}}},
      {"an answer in lower case",
       "Which?\nA. one\nB. two\n  ANSWER:  b\n",
       {{4, 12, "'ANSWER:' takes the right option's letter alone, in upper case"}}},
      {"two answers", "Which?\nA. one\nB. two\nANSWER: A, B\n", {{4, 9, "letter alone"}}},
      {"no answer after the word",
       "Which?\nA. one\nB. two\nANSWER:\n",
       {{4, 1, "'ANSWER:' names no option"}}},
      {"twenty-seven options",
       [] {
         std::string text = "Which?\n";
         for (char letter = 'A'; letter <= 'Z'; ++letter) {
           text += std::string(1, letter) + ". x\n";
         }
         return text + "A. y\nANSWER: A\n";
       }(),
       {{28, 1, "option A after option Z, the last letter"}}},
  };
  for (const Case& c : cases) {
    const ImportedFile file = readAiken(c.text);
    expectReports(c.name, file.errors, c.errors);
  }
}

TEST(Aiken, AQuestionWhoseRightOptionCannotBeToldIsSkippedWithAWarning) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<ExpectedReport> warnings;
    std::size_t played;
  };
  const std::vector<Case> cases = {
      {"an answer that names no option",
       "Which?\nA. one\nB. two\nC. three\nD. four\nANSWER: E\n\n" + WREN,
       {{6, 9,
         "question at line 1: 'ANSWER: E' names none of its options, A to D, so its right "
         "option cannot be told; skipped"}},
       1},
      {"no answer line before the next question",
       "Which?\nA. one\nB. two\n\n" + WREN,
       {{1, 1,
         "question at line 1 has no 'ANSWER:' line, so its right option cannot be told; "
         "skipped"}},
       1},
      {"no answer line at the end",
       WREN + "\nWhich?\nA. one\nB. two\n",
       {{6, 1, "question at line 6 has no 'ANSWER:' line"}},
       1},
      {"no options",
       "Which?\nANSWER: A\n" + WREN,
       {{1, 1, "question at line 1 has no options; skipped"}},
       1},
  };
  for (const Case& c : cases) {
    const ImportedFile file = readAiken(c.text);
    EXPECT_TRUE(file.errors.empty()) << c.name << ": " << file.errors.at(0).message;
    expectReports(c.name, file.warnings, c.warnings);
    // Each warning here stands for one skipped question, so the two counts must agree.
    EXPECT_EQ(file.skippedQuestions, c.warnings.size()) << c.name;
    EXPECT_EQ(file.questions.size(), c.played) << c.name;
  }
}

TEST(Aiken, ReadingStopsOnceThereAreMoreErrorsThanAreReported) {
  std::string text;
  // Each line is an error of its own, far more of them than the reader may collect.
  for (int i = 0; i < 1000; ++i) {
    text += "ANSWER: A\n";
  }
  const ImportedFile file = readAiken(text);
  // The reader keeps one error beyond the limit; that extra one is how the next step can tell that
  // there were more than it reports.
  EXPECT_EQ(file.errors.size(), MAX_REPORTED_ERRORS + 1);
  const FileReading reading = admitImported(file);
  // admitImported cuts the list back to the limit and turns the surplus into the flag.
  EXPECT_EQ(reading.errors.size(), MAX_REPORTED_ERRORS);
  EXPECT_TRUE(reading.tooManyErrors);
}

TEST(Aiken, WritesEachQuestionAsItsLinesAndSaysWhatItCouldNotHold) {
  QuestionSet set;
  set.title = "Birds";
  // The texts are in the screen's code page, so the bytes 0x82 and 0x01 must come out as the UTF-8
  // characters é and ☺. The third question would read back as an answer line, so it is left out of
  // the file and named among what is not held.
  set.questions = {
      {.question = "Which bird is small?",
       .options = {"The wren", "The eagle"},
       .correctOption = 1,
       .explanation = "Wrens weigh about 10 g.",
       .feedback = {"Yes.", "No, eagles are big."},
       .category = "birds/small",
       .name = "wren"},
      {.question = "Caf\x82 or th\x82?",
       .options = {"Caf\x82", "Th\x82", "\x01"},
       .correctOption = 3,
       .explanation = "",
       .feedback = {"", "Hot.", ""},
       .category = "birds/small"},
      {.question = "ANSWER: this",
       .options = {"a", "b"},
       .correctOption = 2,
       .explanation = "Left out.",
       .category = "other"},
  };
  const ExportedText exported = writeAiken(set);
  EXPECT_EQ(exported.text,
            "Which bird is small?\nA. The wren\nB. The eagle\nANSWER: A\n\n"
            "Café or thé?\nA. Café\nB. Thé\nC. ☺\nANSWER: C\n");
  // Only what the written questions lose is counted: the left-out question's explanation and its
  // category "other" do not appear. Empty feedback is not counted, which gives 2 + 1 = 3 texts,
  // and the category shared by both written questions counts once.
  EXPECT_EQ(
      exported.notHeld,
      (std::vector<std::string>{"1 title", "1 explanation", "3 feedback texts", "1 category",
                                "1 question name", "1 question whose text starts with 'ANSWER:'"}));
  // An empty title and an empty explanation are no loss, so neither is listed.
  EXPECT_EQ(writeAiken({.title = "", .questions = {set.questions[1]}}).notHeld,
            (std::vector<std::string>{"1 feedback text", "1 category"}));
}

// A text of random words in any byte the screen shows as a glyph, at most `most` + 1 bytes long.
std::string randomText(std::mt19937& random, std::size_t most) {
  std::vector<char> glyphs;
  // Zero is left out as well as the control codes, and the space too, since it only separates
  // words here.
  for (int code = 1; code <= 255; ++code) {
    if (code != ' ' && !TextConsole::isControlCode(static_cast<std::uint8_t>(code))) {
      glyphs.push_back(static_cast<char>(code));
    }
  }
  std::uniform_int_distribution<std::size_t> glyph(0, glyphs.size() - 1);
  std::uniform_int_distribution<std::size_t> wordLength(1, 12);
  const std::size_t length = std::uniform_int_distribution<std::size_t>(1, most)(random);
  std::string text;
  // Each pass adds a separator and then a word cut off at the length, so there are no leading or
  // double spaces, which the reader would change. A length of at least 1 means at least one glyph
  // is written.
  while (text.size() < length) {
    text += text.empty() ? "" : " ";
    for (std::size_t i = wordLength(random); i > 0 && text.size() < length; --i) {
      text.push_back(glyphs[glyph(random)]);
    }
  }
  // The separator may take the last place and leave no room for a word. With a length of 5 and a
  // first word of 4, the space makes 5 and the "x" makes 6, hence the one byte beyond `most`.
  return text.back() == ' ' ? text + "x" : text;
}

// What Aiken holds of a set: its questions, their options and their right answers.
QuestionSet aikenPart(const QuestionSet& set) {
  // Title, feedback, category and name are not copied, so comparing with this also shows that the
  // reader makes none of them up.
  QuestionSet part;
  for (const FileQuestion& question : set.questions) {
    part.questions.push_back({.question = question.question,
                              .options = question.options,
                              .correctOption = question.correctOption,
                              .explanation = ""});
  }
  return part;
}

// Writes, reads and checks the set in one go, so a difference may come from any of the three
// steps.
FileReading readBack(const QuestionSet& set) {
  return admitImported(readAiken(writeAiken(set).text));
}

TEST(Aiken, EverySetReadsBackFromItsAikenAsTheSameQuestions) {
  // A fixed seed, so that a failing set comes up again on the next run.
  std::mt19937 random(1919);
  for (int i = 0; i < 300; ++i) {
    QuestionSet set;
    // The count is drawn once, in the loop's initialiser, and then runs down to zero.
    for (int q = std::uniform_int_distribution<int>(1, 6)(random); q > 0; --q) {
      FileQuestion question{.question = randomText(random, 100),
                            .options = {},
                            .correctOption = 0,
                            .explanation = ""};
      for (int j = std::uniform_int_distribution<int>(2, MAX_OPTIONS)(random); j > 0; --j) {
        // With the possible extra byte an option is at most 74 bytes long.
        question.options.push_back(randomText(random, 73));
      }
      // Drawn after the options, since their number is its upper bound.
      question.correctOption =
          std::uniform_int_distribution<int>(1, static_cast<int>(question.options.size()))(random);
      // Given although Aiken cannot hold it, so the comparison also proves that it does not leak
      // into the question or its options.
      question.explanation = randomText(random, 100);
      set.questions.push_back(question);
    }
    const FileReading reading = readBack(set);
    // Stops at the first set that fails and prints the written file, which is what is needed to
    // repeat the reading by hand.
    ASSERT_TRUE(reading.ok()) << writeAiken(set).text;
    ASSERT_EQ(reading.set, aikenPart(set)) << writeAiken(set).text;
    ASSERT_EQ(reading.warningCount, 0U) << writeAiken(set).text;
  }
}

TEST(Aiken, TheBuiltInSetReadsBackAsItsQuestionsWithTheirRightAnswers) {
  const QuestionSet& builtIn = builtInSet();
  const FileReading reading = readBack(builtIn);
  ASSERT_TRUE(reading.ok()) << reading.fileProblem;
  EXPECT_EQ(reading.set.questions.size(), static_cast<std::size_t>(QUESTION_COUNT));
  EXPECT_EQ(reading.set, aikenPart(builtIn));
  // The title and the explanations must be the only losses; a new kind of text in the built-in
  // set, or another explanation, changes this list.
  EXPECT_EQ(writeAiken(builtIn).notHeld, (std::vector<std::string>{"1 title", "121 explanations"}));
}

TEST(AikenCases, EachKeepsTheReadersPromises) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AIKEN_CASES)) {
    // Binary mode keeps CR and LF as they are in the file; a translated line end would test a
    // different input.
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(brokenAikenPromise(text.str()), "") << entry.path();
    ++files;
  }
  // Without this an empty directory would pass with nothing checked.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zq
