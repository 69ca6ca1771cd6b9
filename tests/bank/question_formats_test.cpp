// SPDX-License-Identifier: MIT
#include "bank/question_formats.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bank/aiken_format.h"
#include "bank/built_in_set.h"
#include "bank/gift_format.h"
#include "bank/question_file.h"

namespace zq {
namespace {

// Checks how the format of a question file is settled and what follows from it. A format may be
// forced; otherwise the file's name or the signs in its contents tell it, and the reading yields
// questions, errors and a warning count, or a problem of the whole file. The three texts below
// hold one question in each format, and the tests use them alone or joined, so that one case can
// carry the signs of several formats. The last tests go the other way, from a set to text, and
// take the built-in set through the full round trip.
constexpr std::optional<QuestionFormat> NONE = std::nullopt;

// The starling is the right answer in each text: '*' marks it here, '=' in the GIFT text and the
// letter B in the Aiken one.
const std::string QUIZ =
    "# Which bird mimics car alarms?\n- The wren\n* The starling\n> It copies.\n";
const std::string GIFT = "Which bird mimics car alarms? {~The wren =The starling}\n";
const std::string AIKEN =
    "Which bird mimics car alarms?\nA. The wren\nB. The starling\nANSWER: B\n";

TEST(QuestionFormats, EachIsNamedByItsWordAndNoOther) {
  for (const QuestionFormat format :
       {QuestionFormat::quiz, QuestionFormat::gift, QuestionFormat::aiken}) {
    EXPECT_EQ(formatNamed(nameOf(format)), format) << nameOf(format);
  }
  EXPECT_EQ(formatNamed("gift"), QuestionFormat::gift);
  // The word must match exactly: upper case, a trailing blank or an empty name finds no format.
  for (const char* name : {"", "GIFT", "moodle", "aiken ", "md"}) {
    EXPECT_EQ(formatNamed(name), NONE) << name;
  }
}

TEST(QuestionFormats, TheNameTellsTheFormatElseTheContentsSigns) {
  struct Case {
    const char* fileName;
    std::string text;
    std::optional<QuestionFormat> format;
  };
  // The first three cases set the name against the contents. 'bank.gift' wins over quiz text, and
  // 'BANK.Aiken' does so in mixed case, but 'bank.gift.txt' does not end in a format's word, so
  // its Aiken text decides. Names such as 'birds' and '-' tell nothing and leave it to the signs,
  // which a byte order mark, CRLF line ends or blanks around the answer's letter do not hide.
  const std::vector<Case> cases = {
      {"bank.gift", QUIZ, QuestionFormat::gift},
      {"BANK.Aiken", QUIZ, QuestionFormat::aiken},
      {"bank.gift.txt", AIKEN, QuestionFormat::aiken},
      {"-", QUIZ, QuestionFormat::quiz},
      {"birds.txt", "\xEF\xBB\xBF# Which?\r\n- a\r\n- b\r\n", QuestionFormat::quiz},
      {"birds.txt", GIFT, QuestionFormat::gift},
      {"missed.md", "title: Missed: Birds\n; none is left to practise.\n", QuestionFormat::quiz},
      {"birds", "// birds\n::Wren:: Is the wren small?\n{\nT\n}\n", QuestionFormat::gift},
      {"birds", "$CATEGORY: birds/small\n", QuestionFormat::gift},
      {"birds", "When was the wren named? {#1758}\n", QuestionFormat::gift},
      {"birds", "Is the wren small? { TRUE }", QuestionFormat::gift},
      {"birds", "Is the wren small? {true}", QuestionFormat::gift},
      {"birds", "Is the wren large? { f #It is one of the smallest birds.}", QuestionFormat::gift},
      {"birds", AIKEN, QuestionFormat::aiken},
      {"birds", "Which?\nA) a\nB) b\n  ANSWER:  A  \n", QuestionFormat::aiken},
      {"birds", "Which?\r\nA. a\r\nB. b\r\nANSWER: B\r\n", QuestionFormat::aiken},
      // No signs, or those of more than one format.
      {"birds", "Which bird mimics car alarms? The starling.\n", NONE},
      {"birds", "# Which?\n> Only a question and its explanation.\n", NONE},
      {"birds", "Braces written as text: \\{=x\\} and {not answers}\n", NONE},
      {"birds", "A word in braces that is not true or false: {tree}\n", NONE},
      {"birds", "Which?\nA. a\nANSWER: ab\n", NONE},
      {"birds", QUIZ + "ANSWER: A\n", NONE},
      {"birds", GIFT + AIKEN, NONE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatOf(c.fileName, c.text), c.format) << c.fileName << ": " << c.text;
  }
}

TEST(QuestionFormats, AFileWhoseFormatCannotBeToldNamesTheFormatsTriedAndTheOption) {
  struct Case {
    std::string text;
    std::string problem;  // a part of it
  };
  // No format takes precedence when signs clash: one 'ANSWER: ' line added to the quiz text is
  // enough to leave the format untold, and the message then names the two formats found, not GIFT.
  const std::vector<Case> cases = {
      {"Just some words.\n",
       "is in no format the quiz can tell: it has no 'title: ' line and no line starting '# ' "
       "with one starting '* ' or '- ' (the quiz's own), no answers in braces, '::name::' or "
       "'$CATEGORY:' (GIFT) and no line 'ANSWER: ' and a letter (Aiken); name its format with "
       "--format quiz, gift or aiken"},
      {QUIZ + "ANSWER: A\n",
       "has the signs of more than one format (the quiz's own and Aiken), so its format cannot "
       "be told; name it with --format quiz or --format aiken"},
      {QUIZ + GIFT + AIKEN, "(the quiz's own, GIFT and Aiken)"},
  };
  for (const Case& c : cases) {
    const FileReading reading = readQuestions("birds.txt", c.text, std::nullopt);
    EXPECT_NE(reading.fileProblem.find(c.problem), std::string::npos) << reading.fileProblem;
    // An untold format is a problem of the whole file, so no errors of single lines come with it.
    EXPECT_TRUE(reading.errors.empty());
    // Once a format is forced the signs no longer matter, so the same texts must bring no
    // complaint about the format.
    EXPECT_EQ(readQuestions("birds.txt", c.text, QuestionFormat::quiz).fileProblem.find("format"),
              std::string::npos);
  }
}

TEST(QuestionFormats, WholeFileProblemsAndTextThatIsNotUtf8ComeFirstInEveryFormat) {
  // The lengths 14 and 12 count the zero bytes too, which keeps them in the text.
  const std::vector<std::string> texts = {
      "",
      std::string("#\0 \0W\0h\0i\0c\0h\0", 14),
      "\xFF\xFE\0\0#\0\0\0",
      std::string("ab\0cdefgh\0ij", 12),
      "# Caf\xE9?\n- a\n* b\n> c\n",
      AIKEN + "\xC3\xA9\xE9\n",
  };
  for (const std::string& text : texts) {
    // The quiz reader's result is the yardstick. The file's name says GIFT and each format is
    // forced in turn, yet the outcome must stay the same, so these checks cannot depend on the
    // format chosen.
    const FileReading quiz = readQuestionFile(text);
    for (const std::optional<QuestionFormat> forced :
         {NONE, std::optional(QuestionFormat::quiz), std::optional(QuestionFormat::gift),
          std::optional(QuestionFormat::aiken)}) {
      const FileReading reading = readQuestions("birds.gift", text, forced);
      EXPECT_FALSE(quiz.ok()) << text;
      EXPECT_EQ(reading.fileProblem, quiz.fileProblem) << text;
      ASSERT_EQ(reading.errors.size(), quiz.errors.size()) << text;
      // With one error at most, comparing errors[0] covers them all; the equal sizes asserted
      // before make that index valid in both lists.
      ASSERT_LE(quiz.errors.size(), 1U);
      if (!quiz.errors.empty()) {
        EXPECT_EQ(reading.errors[0].line, quiz.errors[0].line) << text;
        EXPECT_EQ(reading.errors[0].column, quiz.errors[0].column) << text;
        EXPECT_EQ(reading.errors[0].message, quiz.errors[0].message) << text;
      }
    }
  }
}

TEST(QuestionFormats, EachFormatIsReadByItsReaderAndTheSharedChecks) {
  struct Case {
    const char* fileName;
    std::string text;
    std::optional<QuestionFormat> forced;
    std::vector<std::string> options;  // of the one question read
    std::size_t warnings;
  };
  // Typographic apostrophes come back as plain ones, and the two in one question count as a single
  // warning. The fourth case forces Aiken on a file named '.gift', so the option outranks the
  // name. In the last, the question with six options is left out with a warning while the reading
  // still succeeds, hence one question.
  const std::vector<Case> cases = {
      {"birds.txt", QUIZ, NONE, {"The wren", "The starling"}, 0},
      {"birds.gift", GIFT, NONE, {"The wren", "The starling"}, 0},
      {"birds", "Who? {~l’un =l’autre}\n", NONE, {"l'un", "l'autre"}, 1},
      {"birds.gift",
       "Which?\nA) l’un\nB) l’autre\nANSWER: A\n",
       QuestionFormat::aiken,
       {"l'un", "l'autre"},
       1},
      {"birds.aiken",
       AIKEN + "\nWhich?\nA. 1\nB. 2\nC. 3\nD. 4\nE. 5\nF. 6\nANSWER: A\n",
       NONE,
       {"The wren", "The starling"},
       1},
  };
  for (const Case& c : cases) {
    const FileReading reading = readQuestions(c.fileName, c.text, c.forced);
    ASSERT_TRUE(reading.ok()) << c.text << reading.fileProblem;
    ASSERT_EQ(reading.set.questions.size(), 1U) << c.text;
    EXPECT_EQ(reading.set.questions[0].options, c.options) << c.text;
    EXPECT_EQ(reading.warningCount, c.warnings) << c.text;
  }
}

TEST(QuestionFormats, TheBuiltInSetWrittenInEachFormatIsToldAndReadBackWithItsRightAnswers) {
  const QuestionSet& builtIn = builtInSet();
  for (const QuestionFormat format :
       {QuestionFormat::quiz, QuestionFormat::gift, QuestionFormat::aiken}) {
    const ExportedText exported = writeQuestions(builtIn, format);
    // The name '-' tells no format, so the written text alone must carry the signs of its own
    // format and of no other.
    EXPECT_EQ(formatOf("-", exported.text), format) << nameOf(format);
    const FileReading reading = readQuestions("-", exported.text, std::nullopt);
    ASSERT_TRUE(reading.ok()) << nameOf(format) << ": " << reading.fileProblem;
    // One index walks both sets below, so their counts must agree first; the questions must also
    // keep their order.
    ASSERT_EQ(reading.set.questions.size(), builtIn.questions.size()) << nameOf(format);
    for (std::size_t i = 0; i < builtIn.questions.size(); ++i) {
      const FileQuestion& read = reading.set.questions[i];
      const FileQuestion& original = builtIn.questions[i];
      EXPECT_EQ(read.question, original.question) << nameOf(format);
      EXPECT_EQ(read.options, original.options) << nameOf(format);
      EXPECT_EQ(read.correctOption, original.correctOption) << nameOf(format);
    }
  }
}

TEST(QuestionFormats, EachFormatIsWrittenByItsWriterAndTheQuizFormatSaysItHoldsNoNames) {
  // This is a copy, so the names given here do not reach the built-in set, which is written again
  // at the end. Index 5 needs at least six questions.
  QuestionSet set = builtInSet();
  set.questions[0].name = "first";
  set.questions[5].name = "sixth";
  EXPECT_EQ(writeQuestions(set, QuestionFormat::aiken).text, writeAiken(set).text);
  EXPECT_EQ(writeQuestions(set, QuestionFormat::gift).text, writeGift(set).text);
  const ExportedText quiz = writeQuestions(set, QuestionFormat::quiz);
  EXPECT_EQ(quiz.text, writeQuestionFile(set));
  // What the format cannot hold is summed up by kind: two names make one entry with their count,
  // and a set without names makes none.
  EXPECT_EQ(quiz.notHeld, (std::vector<std::string>{"2 question names"}));
  EXPECT_TRUE(writeQuestions(builtInSet(), QuestionFormat::quiz).notHeld.empty());
}

}  // namespace
}  // namespace zq
