// SPDX-License-Identifier: MIT
#include "bank/imported_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zq {
namespace {

// A question at `line`, its options on the lines below it, the first of them right.
ImportedQuestion questionAt(int line, std::string text,
                            std::vector<std::string> options = {"Yes", "No"}) {
  ImportedQuestion question;
  question.line = line;
  question.question = {std::move(text), line, 1};
  for (std::string& option : options) {
    const int optionLine = line + 1 + static_cast<int>(question.options.size());
    question.options.push_back({std::move(option), optionLine, 4});
  }
  // Set even when options is empty, so a test of a missing or wrong right option has to change it
  // itself.
  question.correctOption = 1;
  return question;
}

ImportedFile fileOf(std::vector<ImportedQuestion> questions) {
  ImportedFile file;
  file.questions = std::move(questions);
  return file;
}

std::string letters(std::size_t count, char letter = 'a') {
  // The parentheses choose the constructor that repeats a letter; braces would ask for a list of
  // single characters.
  return std::string(count, letter);
}

TEST(ImportedChecks, EachStandInTakesThePlaceOfItsCharacterAndIsCounted) {
  struct Case {
    std::string text;      // UTF-8
    std::string screen;    // code page 437
    std::string replaced;  // the warning's list, or empty where nothing was replaced
  };
  // Each replaced character is listed once, in the order of first appearance, and at most eight
  // are named. The row of À to Ï replaces 4 + 3 + 4 = 11 letters, so 8 are named and "3 more"
  // follow; the next row has exactly 8 and needs no such ending. An accent written apart is joined
  // to its letter where code page 437 has the pair, and left out with the plain letter kept where
  // it does not, as for A with U+0300.
  const std::vector<Case> cases = {
      {"It’s", "It's", "’ as '"},
      {"‘a’", "'a'", "‘ as ', ’ as '"},
      {"“a” „b“", "\"a\" \"b\"", "“ as \", ” as \", „ as \""},
      {"1–2—3", "1-2-3", "– as -, — as -"},
      {"Wait…", "Wait...", "… as ..."},
      {"ÀÁÂÃ ÈÊË ÌÍÎÏ", "AAAA EEE IIII",
       "À as A, Á as A, Â as A, Ã as A, È as E, Ê as E, Ë as E, "
       "Ì as I, and 3 more"},
      {"ÒÓÔÕ ÙÚÛ Ý", "OOOO UUU Y",
       "Ò as O, Ó as O, Ô as O, Õ as O, Ù as U, Ú as U, Û as U, Ý as Y"},
      {"Œuvre, cœur", "OEuvre, coeur", "Œ as OE, œ as oe"},
      {"a\u2009b \u2003 c\u202F", "a b c",
       "U+2009 as a space, U+2003 as a space, U+202F as a space"},
      {"in\u00ADcred\u200Bible", "incredible", "U+00AD left out, U+200B left out"},
      {"10 \u03BCm, 5 \u2126", "10 \xE6m, 5 \xEA", "\u03BC as \u00B5, \u2126 as \u03A9"},
      {"• one", "\xF9 one", "• as ∙"},
      {"A\u0300 bient\u00F4t, Dvor\u030Ca\u0301k", "A bient\x93t, Dvor\xA0k",
       "U+0300 left out, U+030C left out"},
      // Code page 437 has these, also with their accents apart: nothing is replaced.
      {"Ble\u0301riot, Zu\u0308rich, N\u0303, c\u0327a",
       "Bl\x82riot, Z\x81rich, \xA5, \x87"
       "a",
       ""},
      {"Café à Zürich, Æsop", "", ""},
      {"é è ê à â ç É Ä Ö Ü Å Æ Ç Ñ",
       "\x82 \x8A \x88 \x85 \x83 \x87 \x90 \x8E \x99 \x9A \x8F \x92 "
       "\x80 \xA5",
       ""},
      {"100\u00A0km", "100\xFFkm", ""},
  };
  for (const Case& c : cases) {
    const FileReading reading = admitImported(fileOf({questionAt(3, c.text)}));
    ASSERT_TRUE(reading.ok()) << c.text << ": " << reading.fileProblem;
    // An empty screen text means that the case asks only for the absence of warnings, not for
    // particular bytes.
    if (!c.screen.empty()) {
      EXPECT_EQ(reading.set.questions.at(0).question, c.screen) << c.text;
    }
    if (c.replaced.empty()) {
      EXPECT_EQ(reading.warningCount, 0U) << c.text;
      continue;
    }
    ASSERT_EQ(reading.warnings.size(), 1U) << c.text;
    EXPECT_EQ(reading.warnings[0].line, 3) << c.text;
    // The search stops at "w" because the message goes on with "was replaced" for one character
    // and "were replaced" for several.
    EXPECT_NE(reading.warnings[0].message.find("screen cannot show w"), std::string::npos);
    // The colon and space ahead of the list make sure that the list is complete from its first
    // entry, not just its tail.
    EXPECT_TRUE(reading.warnings[0].message.ends_with(": " + c.replaced))
        << c.text << ": " << reading.warnings[0].message;
  }
}

TEST(ImportedChecks, OneWarningAFileCountsTheStandInsOfThePlayedQuestionsAtTheFirst) {
  ImportedQuestion first = questionAt(1, "Plain");
  first.explanation = {"It’s a “test” – really", 4, 3};
  // The emoji gets this question skipped, so its ’ must not be counted.
  ImportedQuestion skipped = questionAt(10, "Don’t 🐦");
  // Adds four more, Œ, two ’ and the … of the feedback, which makes the 8 of the message. The ’ is
  // counted three times in all but listed once.
  ImportedQuestion last = questionAt(20, "Œuvre", {"l’un", "l’autre"});
  last.feedback = {{"Oui…", 21, 9}, {"", 0, 0}};
  const FileReading reading = admitImported(fileOf({first, skipped, last}));
  ASSERT_TRUE(reading.ok());
  ASSERT_EQ(reading.warnings.size(), 2U);
  EXPECT_EQ(reading.warnings[0].line, 4);
  EXPECT_EQ(reading.warnings[0].column, 3);
  EXPECT_EQ(reading.warnings[0].message,
            "8 characters that the screen cannot show were replaced: ’ as ', “ as \", ” as \", "
            "– as -, Œ as OE, … as ...");
  EXPECT_EQ(reading.warnings[1].line, 10);
  // Index 1 is the third question given, since the skipped one leaves no gap in the set.
  EXPECT_EQ(reading.set.questions.at(1).options, (std::vector<std::string>{"l'un", "l'autre"}));
  EXPECT_EQ(reading.set.questions.at(1).feedback, (std::vector<std::string>{"Oui...", ""}));
  // A question without feedback keeps an empty list; it does not get one empty text for each
  // option.
  EXPECT_TRUE(reading.set.questions.at(0).feedback.empty());

  const FileReading once = admitImported(fileOf({questionAt(7, "It’s")}));
  ASSERT_EQ(once.warnings.size(), 1U);
  EXPECT_EQ(once.warnings[0].message,
            "1 character that the screen cannot show was replaced: ’ as '");
}

// A question that must be skipped, with the position and the whole message of the single warning
// it must cause. The name appears only when an expectation fails.
struct ExpectedSkip {
  const char* name;
  ImportedQuestion question;
  int line;
  int column;
  std::string message;
};

// Puts a playable question ahead of the one under test. Without it nothing would be left to play,
// and the reading would fail with a file problem instead of giving a warning.
void expectSkip(const ExpectedSkip& c) {
  const FileReading reading =
      admitImported(fileOf({questionAt(1, "A question to play"), c.question}));
  ASSERT_TRUE(reading.ok()) << c.name << ": " << reading.fileProblem;
  EXPECT_EQ(reading.set.questions.size(), 1U) << c.name;
  EXPECT_EQ(reading.skippedQuestions, 1U) << c.name;
  ASSERT_EQ(reading.warnings.size(), 1U) << c.name;
  EXPECT_EQ(reading.warnings[0].line, c.line) << c.name;
  EXPECT_EQ(reading.warnings[0].column, c.column) << c.name;
  EXPECT_EQ(reading.warnings[0].message, c.message) << c.name;
}

// Changes its own copy and returns it, so a case can alter one field of a question inside the
// table's initializer.
ImportedQuestion with(ImportedQuestion question, auto change) {
  change(question);
  return question;
}

TEST(ImportedChecks, AQuestionWithACharacterThatCannotBeShownIsSkippedAtItsText) {
  // The warning stands at the text at fault where that has a position of its own: 41, 4 for the
  // first option, 44, 2 for the explanation. A name or category has none, so it is reported at the
  // question, 40, 1. Only the first bad character is told: 水 appears in the message, 火 does not.
  const std::vector<ExpectedSkip> cases = {
      {"an emoji in the question", questionAt(40, "Which bird is this? 🐦"), 40, 1,
       "question at line 40: the question has character U+1F426 '🐦', which the screen cannot "
       "show and has no stand-in for; skipped"},
      {"Chinese in an option", questionAt(40, "Which is water?", {"水", "火"}), 41, 4,
       "question at line 40: the option has character U+6C34 '水', which the screen cannot show "
       "and has no stand-in for; skipped"},
      {"a symbol the screen acts on, in the explanation",
       with(questionAt(40, "Up?"),
            [](ImportedQuestion& q) {
              // This character does have a code in code page 437, unlike the emoji, but the screen
              // acts on that code, so it gets a message of its own.
              q.explanation = {"Yes ▲", 44, 2};
            }),
       44, 2,
       "question at line 40: the explanation has character U+25B2 '▲', code 30 of code page "
       "437, which the screen acts on instead of showing it; skipped"},
      {"a control character in a feedback",
       with(questionAt(40, "Red?"),
            [](ImportedQuestion& q) {
              q.feedback = {{"\x1B[31mRed", 41, 9}, {"", 0, 0}};
            }),
       41, 9, "question at line 40: the feedback has a control character (U+001B); skipped"},
      {"bytes that are not UTF-8 in the category",
       with(questionAt(40, "Hot?"), [](ImportedQuestion& q) { q.category = "Caf\xE9"; }), 40, 1,
       "question at line 40: the category has bytes that are not UTF-8; skipped"},
      {"a mark that would change what the text says", questionAt(40, "Is 1 =\u0338 2?"), 40, 1,
       "question at line 40: the question has character U+0338, which the screen cannot show and "
       "has no stand-in for; skipped"},
      {"an accent on no letter", questionAt(40, "Which \u0301?"), 40, 1,
       "question at line 40: the question has character U+0301, which the screen cannot show and "
       "has no stand-in for; skipped"},
      {"a direction override in the name, not quoted",
       with(questionAt(40, "Left?"), [](ImportedQuestion& q) { q.name = "a\u202Eb"; }), 40, 1,
       "question at line 40: the name has character U+202E, which the screen cannot show and "
       "has no stand-in for; skipped"},
  };
  for (const ExpectedSkip& c : cases) {
    expectSkip(c);
  }
}

TEST(ImportedChecks, AQuestionThatBreaksALimitIsSkippedSayingWhichAndByHowMuch) {
  // Most cases go just past one limit: 75 over 74, 241 over 240, 81 over 80. Lengths of questions
  // and explanations are measured after layout. In the case of 242, the third row holds 78
  // letters, and " dd" would make 81, so "dd" moves to a fourth row: 3 * 80 + 2 = 242. The word
  // too long for a row has 82 characters because its question mark belongs to it.
  const std::vector<ExpectedSkip> cases = {
      {"seven options", questionAt(40, "Which?", {"1", "2", "3", "4", "5", "6", "7"}), 40, 1,
       "question at line 40 has 7 options; at most 5 fit the screen; skipped"},
      {"one option", questionAt(40, "Which?", {"1"}), 40, 1,
       "question at line 40 has only 1 option; at least 2 are needed; skipped"},
      {"no options", questionAt(40, "Which?", {}), 40, 1,
       "question at line 40 has no options; skipped"},
      {"a right option that is none of them",
       with(questionAt(40, "Which?"), [](ImportedQuestion& q) { q.correctOption = 3; }), 40, 1,
       "question at line 40 has no right option that can be told; skipped"},
      {"an option of 75 characters", questionAt(40, "Which?", {"short", letters(75)}), 42, 4,
       "question at line 40: the option is 75 characters long; at most 74 fit; skipped"},
      {"a question of 242 once laid out",
       questionAt(40, letters(80) + " " + letters(80) + " " + letters(78) + " dd"), 40, 1,
       "question at line 40: the question is 242 characters once laid out on the screen; at "
       "most 240 fit; skipped"},
      {"a word longer than a row", questionAt(40, "Which " + letters(81) + "?"), 40, 1,
       "question at line 40: a word of 82 characters is longer than a screen row of 80; break "
       "it with a space; skipped"},
      {"an explanation of 241",
       with(questionAt(40, "Which?"),
            [](ImportedQuestion& q) {
              // Each word of 80 fills a row, so the space after it takes no room in the layout,
              // and "b" starts a fourth row: 240 + 1 = 241.
              q.explanation = {letters(80) + " " + letters(80) + " " + letters(80) + " b", 45, 1};
            }),
       45, 1,
       "question at line 40: the explanation is 241 characters once laid out on the screen; at "
       "most 240 fit; skipped"},
      {"a feedback of 74 characters",
       with(questionAt(40, "Which?"),
            [](ImportedQuestion& q) {
              // The feedback at fault is the second, so its own position must be reported, not
              // that of the empty one before it.
              q.feedback = {{"", 0, 0}, {letters(74), 42, 10}};
            }),
       42, 10, "question at line 40: the feedback is 74 characters long; at most 73 fit; skipped"},
      {"a category of 81 characters",
       with(questionAt(40, "Which?"), [](ImportedQuestion& q) { q.category = letters(81); }), 40, 1,
       "question at line 40: the category is 81 characters long; at most 80 fit; skipped"},
      {"an option left empty once its invisible hyphen is left out",
       questionAt(40, "Which?", {"\u00AD", "b"}), 41, 4,
       "question at line 40: the option has no text; skipped"},
      {"feedback for two options of three",
       with(questionAt(40, "Which?", {"a", "b", "c"}),
            [](ImportedQuestion& q) {
              // Neither no feedback nor one for each of the three options, so the whole question
              // is refused and the warning stands at the question.
              q.feedback = {{"x", 41, 6}, {"y", 42, 6}};
            }),
       40, 1, "question at line 40 has feedback that belongs to no option; skipped"},
  };
  for (const ExpectedSkip& c : cases) {
    expectSkip(c);
  }
}

TEST(ImportedChecks, EveryTextAtItsLimitIsPlayedSingleSpaced) {
  // The text is 246 characters as given, with spaces at both ends, a double space and a tab.
  // Joined by single spaces it fills three rows of 80 exactly, which is the limit of 240.
  ImportedQuestion question =
      questionAt(1, " " + letters(80) + "  " + letters(80) + " \t" + letters(80) + " ",
                 {letters(74), "b", "c", "d", "e"});
  question.correctOption = 5;
  // The third row is 77 letters, a space and "hh", which makes 80; one letter more would push "hh"
  // to a fourth row.
  question.explanation = {letters(80) + " " + letters(80) + " " + letters(77) + " hh", 9, 3};
  // Four empty feedbacks are needed beside the one at its limit, because the list must have one
  // for each of the five options.
  question.feedback = {{letters(73), 2, 80}, {}, {}, {}, {}};
  question.category = letters(80);
  const FileReading reading = admitImported(fileOf({question}));
  ASSERT_TRUE(reading.ok()) << reading.fileProblem;
  // The message is built only when the assertion fails, so at(0) is not reached while there are no
  // warnings.
  ASSERT_EQ(reading.warningCount, 0U) << reading.warnings.at(0).message;
  const FileQuestion& admitted = reading.set.questions.at(0);
  EXPECT_EQ(admitted.question, letters(80) + " " + letters(80) + " " + letters(80));
  EXPECT_EQ(admitted.options.at(0), letters(74));
  EXPECT_EQ(admitted.correctOption, 5);
  // The text keeps its single spaces and is not padded to rows, so it is 242 characters long
  // although it takes 240 on the screen.
  EXPECT_EQ(admitted.explanation.size(), 80U + 1 + 80 + 1 + 77 + 3);
  EXPECT_EQ(admitted.feedback, (std::vector<std::string>{letters(73), "", "", "", ""}));
  EXPECT_EQ(admitted.category, letters(80));
}

TEST(ImportedChecks, WarningsComeInFileOrderAtMostTwentyAndAllAreCounted) {
  ImportedFile file;
  file.questions.push_back(questionAt(1, "It’s played"));
  for (int i = 0; i < 30; ++i) {
    file.questions.push_back(questionAt(10 + 10 * i, "Too few", {"1"}));
  }
  file.warnings = {{5, 1, "a reader's warning"}, {15, 1, "another"}};
  file.skippedQuestions = 2;
  const FileReading reading = admitImported(file);
  ASSERT_TRUE(reading.ok());
  EXPECT_EQ(reading.warningCount, 33U);
  EXPECT_EQ(reading.skippedQuestions, 32U);
  ASSERT_EQ(reading.warnings.size(), MAX_REPORTED_WARNINGS);
  EXPECT_EQ(reading.warnings[0].line, 1);  // the count of stand-ins, at its text
  EXPECT_EQ(reading.warnings[1].message, "a reader's warning");
  EXPECT_EQ(reading.warnings[2].line, 10);
  EXPECT_EQ(reading.warnings[3].message, "another");
  // Strictly rising lines can be asked for because no two warnings of this file share a line.
  for (std::size_t i = 1; i < reading.warnings.size(); ++i) {
    EXPECT_LT(reading.warnings[i - 1].line, reading.warnings[i].line);
  }
}

TEST(ImportedChecks, AReadersErrorsAreTheFilesAndAFileWithNothingToPlayIsAProblem) {
  ImportedFile broken = fileOf({questionAt(1, "Fine")});
  // More errors than are reported, so the list must be cut and tooManyErrors set. The one question
  // is fine, so it is the reader's errors that refuse the file.
  for (int i = 0; i < 25; ++i) {
    broken.errors.push_back({i + 2, 1, "wrong"});
  }
  broken.warnings = {{1, 1, "a warning"}};
  const FileReading errors = admitImported(broken);
  EXPECT_FALSE(errors.ok());
  EXPECT_EQ(errors.errors.size(), MAX_REPORTED_ERRORS);
  EXPECT_TRUE(errors.tooManyErrors);
  EXPECT_EQ(errors.warningCount, 1U);

  struct Case {
    ImportedFile file;
    std::string problem;
  };
  // No question reaches the checks here, yet the problem must speak of one skipped, which can come
  // only from the reader's count.
  ImportedFile skippedByReader;
  skippedByReader.skippedQuestions = 1;
  skippedByReader.warnings = {{3, 1, "a kind the quiz cannot ask"}};
  const std::vector<Case> cases = {
      {ImportedFile{}, "holds no questions"},
      {skippedByReader, "holds no questions that the quiz can play: its only one was skipped"},
      {fileOf({questionAt(1, "?", {}), questionAt(5, "🐦")}),
       "holds no questions that the quiz can play: all 2 were skipped"},
  };
  for (const Case& c : cases) {
    const FileReading reading = admitImported(c.file);
    EXPECT_EQ(reading.fileProblem, c.problem);
    EXPECT_TRUE(reading.errors.empty());
    // Each question in these cases is skipped with one warning of its own, on top of the reader's:
    // 0, 1 and 2 in the order of the table.
    EXPECT_EQ(reading.warningCount, c.file.warnings.size() + c.file.questions.size());
  }
}

}  // namespace
}  // namespace zq
