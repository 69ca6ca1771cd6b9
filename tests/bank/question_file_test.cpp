// SPDX-License-Identifier: MIT
#include "bank/question_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bank/question_file_promises.h"
#include "bank/question_record.h"
#include "console/cp437.h"
#include "console/text_console.h"
#include "console/utf8.h"

namespace zq {
namespace {

const std::string STARLING =
    "# Which bird is famous for mimicking car alarms?\n"
    "- The wren\n"
    "* The starling\n"
    "> Starlings copy many sounds around them, car alarms and phones included.\n";

const FileQuestion STARLING_READ = {
    .question = "Which bird is famous for mimicking car alarms?",
    .options = {"The wren", "The starling"},
    .correctOption = 2,
    .explanation = "Starlings copy many sounds around them, car alarms and phones included.",
};

const std::string EVEN_QUESTION = "# Which number is even?\n";
const std::string EVEN_EXPLANATION = "> Eight is two times four.\n";

std::string letters(std::size_t count, char letter) {
  return std::string(count, letter);
}

TEST(QuestionFile, ReadsEveryFormOfAGoodFile) {
  struct Case {
    const char* name;
    std::string text;
    QuestionSet set;
  };
  const std::vector<Case> cases = {
      {"one question, no title", STARLING, {.title = "", .questions = {STARLING_READ}}},
      {"byte-order mark, CRLF, comments, blank lines, continuations, runs of spaces, separators",
       "\xEF\xBB\xBF; Birds, for a quick round\r\n"
       "title:   Birds of   the British Isles  \r\n"
       "\r\n"
       "#   Which bird is famous for\r\n"
       "    mimicking   car alarms?\r\n"
       "- The wren\r\n"
       "; the options keep the order they are written in\r\n"
       "* The starling\r\n"
       "> Starlings copy many sounds around them,\r\n"
       "car alarms and phones included.\r\n"
       "---   \r\n"
       "   \r\n"
       "# Which planet is the largest in the Solar System?\r\n"
       "* Jupiter\r\n"
       "- Mars\r\n"
       "> Jupiter has more than twice the mass of all the other planets together.\r\n"
       "---\r\n"
       "---\r",
       {.title = "Birds of the British Isles",
        .questions = {STARLING_READ,
                      {.question = "Which planet is the largest in the Solar System?",
                       .options = {"Jupiter", "Mars"},
                       .correctOption = 1,
                       .explanation = "Jupiter has more than twice the mass of all the other "
                                      "planets together."}}}},
      {"indented lines that start with a marker's character continue the text",
       "# Which temperature reads the same\n  -40 in both scales?\n  # Celsius and Fahrenheit\n"
       "- Kelvin\n  * and Celsius\n* Celsius\n  - and Fahrenheit\n> At -40 they meet:\n"
       "  > -40 °C is -40 °F.\n  ---\n",
       {.title = "",
        .questions = {{.question = "Which temperature reads the same -40 in both scales? # Celsius "
                                   "and Fahrenheit",
                       .options = {"Kelvin * and Celsius", "Celsius - and Fahrenheit"},
                       .correctOption = 2,
                       .explanation = "At -40 they meet: > -40 \xF8"
                                      "C is -40 \xF8"
                                      "F. ---"}}}},
      {"CR line ends, and the byte-order marks of files joined by cat at the start of lines",
       "\xEF\xBB\xBF# Which bird is famous for mimicking car alarms?\r- The wren\r"
       "* The starling\r\xEF\xBB\xBF> Starlings copy many sounds around them,\r"
       "  car alarms and phones included.\r\xEF\xBB\xBF\r",
       {.title = "", .questions = {STARLING_READ}}},
      {"accented letters, signs and Greek become their code page 437 bytes, without separators",
       "# Who first flew an airplane across the English Channel?\n"
       "- Roland Garros\n"
       "* Louis Blériot\n"
       "> Blériot flew from near Calais to Dover in 1909 and won the Daily Mail's £1,000.\n"
       "# At sea level, water boils at about...\n"
       "* 100 °C\n"
       "- 100 °F\n"
       "> At standard pressure water boils at 100 °C, which is 212 °F.\n"
       "# Which letter names the ratio of a circle's circumference to its diameter?\n"
       "- Σ\n"
       "* π\n"
       "> π is about 3.14159; Σ stands for a sum.\n",
       {.title = "",
        .questions = {{.question = "Who first flew an airplane across the English Channel?",
                       .options = {"Roland Garros", "Louis Bl\x82riot"},
                       .correctOption = 2,
                       .explanation = "Bl\x82riot flew from near Calais to Dover in 1909 and won "
                                      "the Daily Mail's \x9C"
                                      "1,000."},
                      {.question = "At sea level, water boils at about...",
                       .options = {"100 \xF8"
                                   "C",
                                   "100 \xF8"
                                   "F"},
                       .correctOption = 1,
                       .explanation = "At standard pressure water boils at 100 \xF8"
                                      "C, which is 212 \xF8"
                                      "F."},
                      {.question = "Which letter names the ratio of a circle's circumference to "
                                   "its diameter?",
                       .options = {"\xE4", "\xE3"},
                       .correctOption = 2,
                       .explanation = "\xE3 is about 3.14159; \xE4 stands for a sum."}}}},
      {"every text at its longest: 80, 74, 240 and 240 once laid out, a word of a whole row",
       "title: " + letters(80, 't') + "\n# " + letters(80, 'a') + " " + letters(80, 'b') + "\n  " +
           letters(80, 'c') + "\n- " + letters(74, 'o') + "\n* -5\n> " + letters(80, 'e') + " " +
           letters(80, 'f') + " " + letters(77, 'g') + " hh\n",
       {.title = letters(80, 't'),
        .questions = {{.question =
                           letters(80, 'a') + " " + letters(80, 'b') + " " + letters(80, 'c'),
                       .options = {letters(74, 'o'), "-5"},
                       .correctOption = 2,
                       .explanation = letters(80, 'e') + " " + letters(80, 'f') + " " +
                                      letters(77, 'g') + " hh"}}}},
      {"options' feedback, categories before and between questions, no explanations",
       "title: Capitals and planets\n"
       "category: Geography/Europe\n"
       "# Which city is the capital of France?\n"
       "- Berlin\n"
       ">> Berlin is the capital\n"
       "   of Germany.\n"
       "* Paris\n"
       "- Madrid\n"
       ">>   Madrid is the capital of Spain.  \n"
       "# Which river flows through Paris?\n"
       "* The Seine\n"
       "- The Thames\n"
       "category:   Astronomy  \n"
       "# Which planet is the largest in the Solar System?\n"
       "* Jupiter\n"
       ">> It has more than twice the mass of all the other planets together.\n"
       "- Mars\n"
       "> Jupiter is a gas giant.\n"
       "---\n"
       "category:\n" +
           STARLING,
       {.title = "Capitals and planets",
        .questions = {{.question = "Which city is the capital of France?",
                       .options = {"Berlin", "Paris", "Madrid"},
                       .correctOption = 2,
                       .explanation = "",
                       .feedback = {"Berlin is the capital of Germany.", "",
                                    "Madrid is the capital of Spain."},
                       .category = "Geography/Europe"},
                      {.question = "Which river flows through Paris?",
                       .options = {"The Seine", "The Thames"},
                       .correctOption = 1,
                       .explanation = "",
                       .category = "Geography/Europe"},
                      {.question = "Which planet is the largest in the Solar System?",
                       .options = {"Jupiter", "Mars"},
                       .correctOption = 1,
                       .explanation = "Jupiter is a gas giant.",
                       .feedback = {"It has more than twice the mass of all the other planets "
                                    "together.",
                                    ""},
                       .category = "Astronomy"},
                      STARLING_READ}}},
  };
  for (const Case& c : cases) {
    const FileReading reading = readQuestionFile(c.text);
    EXPECT_TRUE(reading.ok()) << c.name << ": " << reading.fileProblem
                              << (reading.errors.empty() ? "" : reading.errors[0].message);
    EXPECT_EQ(reading.set, c.set) << c.name;
  }
}

struct ExpectedError {
  int line;
  int column;
  std::string part;  // of the message
};

void expectErrors(const std::string& name, const FileReading& reading,
                  const std::vector<ExpectedError>& expected) {
  EXPECT_TRUE(reading.fileProblem.empty()) << name << ": " << reading.fileProblem;
  ASSERT_EQ(reading.errors.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const FileError& error = reading.errors[i];
    EXPECT_EQ(error.line, expected[i].line) << name << ": " << error.message;
    EXPECT_EQ(error.column, expected[i].column) << name << ": " << error.message;
    EXPECT_NE(error.message.find(expected[i].part), std::string::npos)
        << name << ": " << error.message;
  }
}

TEST(QuestionFile, ReportsEachErrorAtItsLineAndColumnSayingWhatWouldBeRight) {
  const std::string nearlyStarling = STARLING.substr(0, STARLING.find("> "));
  struct Case {
    const char* name;
    std::string text;
    std::vector<ExpectedError> errors;
  };
  const std::vector<Case> cases = {
      {"a stray line before the first question",
       "Birds\n" + STARLING,
       {{1, 1,
         "only a 'title:' line, a 'category:' line or a comment may come before the first "
         "question"}}},
      {"a separator before the first question", "---\n" + STARLING, {{1, 1, "only a 'title:'"}}},
      {"a second title",
       "title: Birds\ntitle: More birds\n" + STARLING,
       {{2, 1, "the title was already given on line 1"}}},
      {"a title after a question", STARLING + "title: Birds\n", {{5, 1, "before the first"}}},
      {"a title too long",
       "title: " + letters(81, 't') + "\n" + STARLING,
       {{1, 88, "the title is 81 characters long; at most 80 fit"}}},
      {"an empty title", "title:   \n" + STARLING, {{1, 1, "the title has no text"}}},
      {"an option before any question",
       "- The wren\n  and more\n" + STARLING,
       {{1, 1, "an option before the first question; start a question with '# '"}}},
      {"an explanation after a separator",
       STARLING + "---\n> Wrens are small.\n",
       {{6, 1, "an explanation after '---' belongs to no question"}}},
      {"a line after a separator",
       STARLING + "---\nWhich bird sings at dawn?\n",
       {{6, 1, "after '---' the next question must start with '# '"}}},
      {"six options",
       EVEN_QUESTION + "- 1\n- 3\n- 5\n- 7\n- 9\n* 8\n" + EVEN_EXPLANATION,
       {{1, 1, "question 1 has 6 options; at most 5 fit the screen"}}},
      {"one option", EVEN_QUESTION + "* 8\n" + EVEN_EXPLANATION, {{1, 1, "has only 1 option"}}},
      {"no options", EVEN_QUESTION + EVEN_EXPLANATION, {{1, 1, "question 1 has no options"}}},
      {"no right option",
       EVEN_QUESTION + "- 1\n- 3\n> Neither is.\n",
       {{1, 1, "question 1 has no right option; mark one with '* '"}}},
      {"two right options",
       EVEN_QUESTION + "* 2\n* 8\n- 3\n> Both 2 and 8 are.\n",
       {{1, 1, "question 1 has 2 right options; mark only one with '* '"}}},
      {"a second explanation, with its continuation",
       STARLING + "> Wrens are small.\n  and brown.\n",
       {{5, 1, "question 1 already has an explanation"}}},
      {"empty texts",
       "#\n- \n* The starling\n>   \n",
       {{1, 1, "the question has no text"},
        {2, 1, "the option has no text"},
        {4, 1, "the explanation has no text"}}},
      {"an option too long, past its continuation line's start",
       "# Which is longer?\n- " + letters(60, 'a') + "\n  " + letters(20, 'b') +
           "\n* Short\n> The first.\n",
       {{3, 16, "the option is 81 characters long; at most 74 fit"}}},
      {"a question too long once a word is pushed to the next row",
       "# " + letters(80, 'a') + "\n  " + letters(80, 'b') + "\n  " + letters(78, 'c') +
           " dd\n- x\n* y\n> z\n",
       {{3, 82, "the question is 242 characters once laid out on the screen; at most 240 fit"}}},
      {"an explanation too long, its last word pushed past the end by the row's padding",
       nearlyStarling + "> " + letters(80, 'e') + " " + letters(80, 'f') + " " + letters(78, 'g') +
           " hh\n",
       {{4, 244, "the explanation is 242 characters once laid out"}}},
      {"a word longer than a row",
       nearlyStarling + "> " + letters(81, 'w') + "\n",
       {{4, 83, "a word of 81 characters is longer than a screen row of 80"}}},
      {"a tab in a question",
       "# Which bird\tis it?\n- A\n* B\n> C\n",
       {{1, 13, "a tab at column 13; use spaces"}}},
      {"a line of tabs and spaces inside a text",
       nearlyStarling + "> Starlings copy\n\t  \t\n  car alarms.\n",
       {{5, 1, "a tab at column 1"}, {5, 4, "a tab at column 4"}}},
      {"control characters: escape, delete, next line, a carriage return inside a line",
       "# Which bird\x1b[0m?\n- The\x7fwren\n- The\xC2\x85robin\n* The\rstarling\n> C\n",
       {{1, 13, "a control character (U+001B)"},
        {2, 6, "a control character (U+007F)"},
        {3, 6, "a control character (U+0085)"},
        {4, 6, "a carriage return at column 6 that ends no line"}}},
      {"characters without a glyph, counted as characters after accented ones",
       "# Prices in Zürich are in francs, not in €\n"
       "* The starling’s song copies car alarms\n"
       "- The wren 🐦\tsings\n"
       "> The\u200Bwren is small.\n",
       {{1, 42, "character U+20AC '€' has no glyph on the quiz's screen; use EUR instead"},
        {2, 15, "character U+2019 '’' has no glyph on the quiz's screen; use the plain ' instead"},
        {3, 12,
         "character U+1F426 '🐦' has no glyph on the quiz's screen; use plain letters, digits and "
         "punctuation or an accented letter of code page 437"},
        {3, 13, "a tab at column 13"},
        {4, 6, "character U+200B has no glyph"}}},
      {"the obvious stand-in of a character without a glyph",
       "# À Œuvre – “Ærø” … Łódź × ĳs ©\n- ‹a›\n* b\n> c\n",
       {{1, 3, "character U+00C0 'À' has no glyph on the quiz's screen; use A instead"},
        {1, 5, "'Œ' has no glyph on the quiz's screen; use OE instead"},
        {1, 11, "'–' has no glyph on the quiz's screen; use the plain - instead"},
        {1, 13, "'“' has no glyph on the quiz's screen; use the plain \" instead"},
        {1, 16, "'ø' has no glyph on the quiz's screen; use plain letters"},
        {1, 17, "'”' has no glyph on the quiz's screen; use the plain \" instead"},
        {1, 19, "'…' has no glyph on the quiz's screen; use three full stops instead"},
        {1, 21, "'Ł' has no glyph on the quiz's screen; use L instead"},
        {1, 24, "'ź' has no glyph on the quiz's screen; use z instead"},
        {1, 26, "'×' has no glyph on the quiz's screen; use x instead"},
        {1, 28, "'ĳ' has no glyph on the quiz's screen; use ij instead"},
        {1, 31, "'©' has no glyph on the quiz's screen; use (c) instead"},
        {2, 3, "'‹' has no glyph on the quiz's screen; use the plain < instead"},
        {2, 5, "'›' has no glyph"}}},
      {"a byte-order mark inside a line, and columns counted after one that starts a line",
       "# Which bird\xEF\xBB\xBF is it?\n- A\n* B\n> C\n\xEF\xBB\xBF# Which\tbird?\n- a\n* b\n> "
       "c\n",
       {{1, 13, "a byte-order mark (U+FEFF) inside a line, as joined files can leave; remove it"},
        {5, 8, "a tab at column 8"}}},
      {"symbols of the code page that the screen acts on",
       "# Which • is ♪ or ▲?\n- a\n* b\n> c\n",
       {{1, 9,
         "character U+2022 '•' is code 7 of code page 437, which the quiz's screen acts on instead "
         "of showing it; use ∙ instead"},
        {1, 14,
         "character U+266A '♪' is code 13 of code page 437, which the quiz's screen acts on "
         "instead of showing it; use ♫ instead"},
        {1, 19,
         "character U+25B2 '▲' is code 30 of code page 437, which the quiz's screen acts "
         "on instead of showing it; use another character"}}},
      {"a marker without its space, read as the marker it was meant to be",
       STARLING + "#Which bird is the smallest?\n-The wren\n*The goldcrest\n>Goldcrests are.\n",
       {{5, 2, "'#' starts a question only when a space follows it; indent a line that continues"},
        {6, 2, "'-' gives a wrong option only when a space follows it"},
        {7, 2, "'*' gives the right option only when a space follows it"},
        {8, 2, "'>' starts the explanation only when a space follows it"}}},
      {"Markdown's rules and headings",
       "## Birds\n" + STARLING + "-----\n" + STARLING + "***\n" + STARLING + "--- next\n" +
           STARLING,
       {{1, 2, "a question starts with one '#' and a space; write a heading as a comment"},
        {6, 1, "a line of 5 dashes does not separate questions; only '---' does"},
        {11, 1, "a line of 3 stars does not separate questions"},
        {16, 4, "'---' separates questions only on a line of its own"}}},
      {"a heading inside a text, with a tab in the text after it",
       "# Which bird\n##\n  \tsings?\n- A\n* B\n> C\n",
       {{2, 2, "a question starts with one '#'"}, {3, 3, "a tab at column 3"}}},
      {"a list inside an explanation",
       nearlyStarling + "> Starlings copy\n- car alarms\n  and phones\n* and other birds\n",
       {{5, 1, "an option after the explanation of question 1; give the options before its '> '"},
        {7, 1, "an option after the explanation of question 1"}}},
      {"the question's own errors first, then its lines' in file order",
       "# Which bird is famous for mimicking car alarms?\n- " + letters(80, 'a') +
           "\n  b\tb\n- The starling\n",
       {{1, 1, "question 1 has no right option"},
        {2, 77, "the option is 84 characters long"},
        {3, 4, "a tab at column 4"}}},
      {"feedback before any option, after the explanation, and a second for one option",
       EVEN_QUESTION +
           ">> Even numbers end in 0, 2, 4, 6 or 8.\n- 3\n>> Three is odd.\n"
           ">> So is five.\n  and seven\n* 8\n" +
           EVEN_EXPLANATION + ">> Eight is.\n",
       {{2, 1, "feedback belongs right after its option; put the '>> ' line below the option's"},
        {5, 1, "option 1 of question 1 already has feedback; give each option one '>> '"},
        {9, 1, "feedback belongs right after its option"}}},
      {"feedback outside a question, and after an option left out",
       ">> Wrens are small.\n" + STARLING +
           "- The robin\n>> Robins sing in winter.\n---\n"
           ">> Wrens are loud.\n",
       {{1, 1, "feedback before the first question; start a question with '# '"},
        {6, 1, "an option after the explanation of question 1"},
        {9, 1, "feedback after '---' belongs to no question"}}},
      {"feedback too long, past its continuation line's start",
       EVEN_QUESTION + "- 3\n>> " + letters(60, 'a') + "\n   " + letters(13, 'b') + "\n* 8\n",
       {{4, 16, "the feedback is 74 characters long; at most 73 fit"}}},
      {"empty feedback, and '>>' without its space, read as feedback",
       EVEN_QUESTION + "- 3\n>>\n- 5\n>>Five is odd.\n- 7\n>>> Seven is odd.\n* 8\n",
       {{3, 1, "the feedback has no text; write it after '>> '"},
        {5, 3,
         "'>>' gives the feedback of the option above it only when a space follows it; indent a "
         "line that continues"},
        {7, 3, "'>>' gives the feedback of the option above it only when a space follows it"}}},
      {"a category too long",
       "category: " + letters(81, 'c') + "\n" + STARLING,
       {{1, 91, "the category is 81 characters long; at most 80 fit"}}},
      {"a category line inside a question ends it",
       EVEN_QUESTION + "category: Numbers\n- 3\n* 8\n",
       {{1, 1, "question 1 has no options"},
        {3, 1, "an option after a 'category:' line belongs to no question"},
        {4, 1, "an option after a 'category:' line"}}},
      {"a line after a category line",
       STARLING + "category: Birds\nWhich bird sings at dawn?\n",
       {{6, 1, "after a 'category:' line the next question must start with '# '"}}},
  };
  for (const Case& c : cases) {
    expectErrors(c.name, readQuestionFile(c.text), c.errors);
  }
}

TEST(QuestionFile, EveryCodeTheScreenShowsAsAGlyphIsReadAsThatCodeAndOnlyTheControlCodesRefused) {
  std::vector<int> refused;
  for (int code = 1; code <= 255; ++code) {
    if (code == ' ') {
      continue;
    }
    std::string glyph;
    appendUtf8(glyph, cp437ToUnicode(static_cast<std::uint8_t>(code)));
    const FileReading reading = readQuestionFile("# Is " + glyph + " shown?\n- a\n* b\n> c\n");
    if (!reading.ok()) {
      refused.push_back(code);
    } else {
      EXPECT_EQ(reading.set.questions[0].question,
                "Is " + std::string(1, static_cast<char>(code)) + " shown?")
          << "code " << code;
    }
  }
  EXPECT_EQ(refused, (std::vector<int>{7, 9, 10, 11, 12, 13, 28, 29, 30, 31}));
}

// Text of the ASCII characters given, in UTF-16 of either byte order, its mark first or not.
std::string utf16(std::string_view ascii, bool bigEndian, bool mark) {
  std::string text = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (const char c : ascii) {
    text += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return text;
}

TEST(QuestionFile, WholeFileProblemsComeAloneWithoutLineErrors) {
  const std::string utf16Problem =
      "is UTF-16 text (what Windows editors save as \"Unicode\"), not UTF-8; save it as UTF-8";
  struct Case {
    const char* name;
    std::string text;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"zero bytes", "", "is empty"},
      {"blank and comment lines", "\n   \r\n; nothing yet\n", "holds no questions"},
      {"a byte-order mark alone", "\xEF\xBB\xBF", "holds no questions"},
      {"a title alone", "title: Birds\n", "holds no questions"},
      {"a NUL byte, before bytes that are not UTF-8", STARLING + '\0' + "\xFF",
       "is a binary file, not a question file"},
      {"NUL bytes in both halves of the byte pairs", std::string("\0\0\x01\0\0\0\0\x02", 8),
       "is a binary file, not a question file"},
      {"UTF-16, little-endian, with its mark", utf16(STARLING, false, true), utf16Problem},
      {"UTF-16, big-endian, with its mark", utf16(STARLING, true, true), utf16Problem},
      {"UTF-16, little-endian, without a mark", utf16(STARLING, false, false), utf16Problem},
      {"UTF-16, big-endian, without a mark", utf16(STARLING, true, false), utf16Problem},
      {"UTF-32 with its mark", std::string("\xFF\xFE\0\0#\0\0\0", 8),
       "is UTF-32 text, not UTF-8; save it as UTF-8"},
  };
  for (const Case& c : cases) {
    const FileReading reading = readQuestionFile(c.text);
    EXPECT_EQ(reading.fileProblem, c.problem) << c.name;
    EXPECT_TRUE(reading.errors.empty()) << c.name;
    EXPECT_FALSE(reading.ok()) << c.name;
  }
}

TEST(QuestionFile, TextThatIsNotUtf8IsOneErrorAtItsFirstSuchByteSayingWhatItLooksLike) {
  const std::string latin = "this looks like Latin-1 or Windows-1252 text";
  const std::string advice = ", not UTF-8; save the file as UTF-8";
  const std::string mixed = "a byte that is not UTF-8 (0xE9) in a file that is UTF-8 elsewhere";
  struct Case {
    const char* name;
    std::string text;
    ExpectedError error;
  };
  const std::vector<Case> cases = {
      {"Latin-1",
       STARLING + "# Caf\xE9 au lait?\n- \xE0 la carte\n",
       {5, 6, latin + " ('é' here)" + advice}},
      {"Windows-1252's quotation mark", "# It\x92s\n", {1, 5, latin + " ('’' here)" + advice}},
      {"a blank of Latin-1, not shown", "#\xA0x\n", {1, 2, latin + advice}},
      {"a byte neither encoding has",
       "# \x81\n",
       {1, 3, "this is not UTF-8 text (byte 0x81); save the file as UTF-8"}},
      {"a lead byte cut short", "# Caf\xC3\n", {1, 6, latin + " ('Ã' here)"}},
      {"an overlong form", STARLING + "# \xC0\xAF", {5, 3, latin}},
      {"a surrogate", "# \xED\xA0\x80", {1, 3, latin}},
      {"a stray byte after accented letters", "# é\n# \xC3\xA9t\xE9\n", {2, 5, mixed}},
      {"a stray byte before accented letters", "# t\xE9\n# é\n", {1, 4, mixed}},
      {"after a byte-order mark", "\xEF\xBB\xBF# \xE9", {1, 3, mixed}},
      {"after a joined file's byte-order mark", "# a\n\xEF\xBB\xBF# b\xE9\n", {2, 4, mixed}},
      {"with CR line ends", "# a\r- b\r* c\xE9\r", {3, 4, latin}},
  };
  for (const Case& c : cases) {
    const FileReading reading = readQuestionFile(c.text);
    expectErrors(c.name, reading, {c.error});
    EXPECT_FALSE(reading.ok()) << c.name;
  }
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) {
    all += text;
  }
  return all;
}

TEST(QuestionFile, ReportsTheFirstTwentyErrorsInFileOrderAndSaysWhenThereWereMore) {
  const std::string unanswered = EVEN_QUESTION + "- 3\n- 8\n";
  const FileReading twenty = readQuestionFile(repeated(unanswered, 20));
  EXPECT_EQ(twenty.errors.size(), MAX_REPORTED_ERRORS);
  EXPECT_FALSE(twenty.tooManyErrors);

  const FileReading more = readQuestionFile(repeated(unanswered, 21));
  ASSERT_EQ(more.errors.size(), MAX_REPORTED_ERRORS);
  EXPECT_TRUE(more.tooManyErrors);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(more.errors[static_cast<std::size_t>(i)].line, 1 + 3 * i);
  }

  // The question's own errors, found at its end, still come before those of its lines.
  const FileReading crowded =
      readQuestionFile(EVEN_QUESTION + repeated("- \t3\n", 25) + "- 8\n" + STARLING);
  ASSERT_EQ(crowded.errors.size(), MAX_REPORTED_ERRORS);
  EXPECT_TRUE(crowded.tooManyErrors);
  EXPECT_NE(crowded.errors[0].message.find("question 1 has 26 options"), std::string::npos);
  EXPECT_NE(crowded.errors[1].message.find("question 1 has no right option"), std::string::npos);
  EXPECT_EQ(crowded.errors[2].line, 2);
  EXPECT_EQ(crowded.errors[19].line, 19);
  EXPECT_EQ(crowded.errors[19].column, 3);

  // So does a text's length, checked at its end, before the characters that follow the limit.
  const FileReading longOption =
      readQuestionFile(EVEN_QUESTION + "- " + letters(60, 'a') + " " + letters(20, 'b') +
                       repeated("\t", 25) + "\n* 8\n" + EVEN_EXPLANATION);
  ASSERT_EQ(longOption.errors.size(), MAX_REPORTED_ERRORS);
  EXPECT_TRUE(longOption.tooManyErrors);
  EXPECT_EQ(longOption.errors[0].column, 77);
  EXPECT_NE(longOption.errors[0].message.find("the option is 106 characters long"),
            std::string::npos);
  EXPECT_EQ(longOption.errors[1].column, 84);
  EXPECT_EQ(longOption.errors[19].column, 102);
}

TEST(QuestionFile, AFileHoldsAtMostItsLimitOfQuestionsAndReadingEndsAtTheNext) {
  const std::string smallest = "# a\n- b\n* c\n> d\n";
  const auto most = static_cast<int>(MAX_QUESTIONS_IN_A_FILE);
  const FileReading full = readQuestionFile(repeated(smallest, most));
  EXPECT_TRUE(full.ok());
  EXPECT_EQ(full.set.questions.size(), MAX_QUESTIONS_IN_A_FILE);

  const FileReading over = readQuestionFile(repeated(smallest, most + 2) + "# \t\n");
  expectErrors("two more", over,
               {{4 * most + 1, 1,
                 "a question file holds at most " + std::to_string(most) +
                     " questions; put the rest in a file of their own"}});
}

TEST(QuestionFile, WritesTheFormatItReadsInUtf8) {
  const QuestionSet set = {
      .title = "Birds of the British Isles",
      .questions = {STARLING_READ,
                    {.question = "Who first flew across the English Channel?",
                     .options = {"Louis Bl\x82riot", "Roland Garros"},
                     .correctOption = 1,
                     .explanation = "He flew from near Calais to Dover in 1909."}},
  };
  EXPECT_EQ(writeQuestionFile(set), "title: Birds of the British Isles\n" + STARLING +
                                        "---\n"
                                        "# Who first flew across the English Channel?\n"
                                        "* Louis Blériot\n"
                                        "- Roland Garros\n"
                                        "> He flew from near Calais to Dover in 1909.\n");
}

TEST(QuestionFile, WritesFeedbackUnderItsOptionAndACategoryLineWhereTheCategoryChanges) {
  FileQuestion starling = STARLING_READ;
  starling.feedback = {"Wrens sing loudly, but only their own song.", ""};
  const QuestionSet set = {
      .title = "",
      .questions = {{.question = "Which city is the capital of France?",
                     .options = {"Paris", "Z\x81rich"},
                     .correctOption = 1,
                     .explanation = "",
                     .feedback = {"", "Z\x81rich is no capital."},
                     .category = "Geography"},
                    {.question = "Which river flows through Paris?",
                     .options = {"The Seine", "The Thames"},
                     .correctOption = 1,
                     .explanation = "",
                     .category = "Geography"},
                    starling},
  };
  EXPECT_EQ(writeQuestionFile(set),
            "category: Geography\n"
            "# Which city is the capital of France?\n"
            "* Paris\n"
            "- Zürich\n"
            ">> Zürich is no capital.\n"
            "---\n"
            "# Which river flows through Paris?\n"
            "* The Seine\n"
            "- The Thames\n"
            "---\n"
            "category:\n"
            "# Which bird is famous for mimicking car alarms?\n"
            "- The wren\n"
            ">> Wrens sing loudly, but only their own song.\n"
            "* The starling\n"
            "> Starlings copy many sounds around them, car alarms and phones included.\n");
}

// A text of random words in any byte the screen shows as a glyph, `most` bytes at the longest.
std::string randomText(std::mt19937& random, std::size_t most) {
  std::vector<char> glyphs;
  for (int code = 1; code <= 255; ++code) {
    if (code != ' ' && !TextConsole::isControlCode(static_cast<std::uint8_t>(code))) {
      glyphs.push_back(static_cast<char>(code));
    }
  }
  std::uniform_int_distribution<std::size_t> glyph(0, glyphs.size() - 1);
  std::uniform_int_distribution<std::size_t> wordLength(1, 12);
  std::uniform_int_distribution<std::size_t> textLength(1, most);
  const std::size_t length = textLength(random);
  std::string text;
  while (text.size() < length) {
    if (!text.empty()) {
      text.push_back(' ');
    }
    for (std::size_t i = wordLength(random); i > 0 && text.size() < length; --i) {
      text.push_back(glyphs[glyph(random)]);
    }
  }
  return text.back() == ' ' ? text + "x" : text;
}

QuestionSet randomSet(std::mt19937& random) {
  std::uniform_int_distribution<int> questions(1, 6);
  std::uniform_int_distribution<int> options(2, MAX_OPTIONS);
  QuestionSet set;
  if (random() % 2 == 0) {
    set.title = randomText(random, 79);
  }
  for (int i = questions(random); i > 0; --i) {
    FileQuestion question;
    question.question = randomText(random, 100);
    for (int j = options(random); j > 0; --j) {
      question.options.push_back(randomText(random, 73));
    }
    question.correctOption =
        std::uniform_int_distribution<int>(1, static_cast<int>(question.options.size()))(random);
    if (random() % 4 != 0) {
      question.explanation = randomText(random, 150);
    }
    if (random() % 2 == 0) {
      for (std::size_t j = 0; j < question.options.size(); ++j) {
        question.feedback.push_back(random() % 2 == 0 ? randomText(random, 72) : "");
      }
      question.feedback[random() % question.options.size()] = randomText(random, 72);
    }
    if (random() % 3 == 0) {
      question.category = randomText(random, 79);
    } else if (!set.questions.empty()) {
      question.category = set.questions.back().category;
    }
    set.questions.push_back(question);
  }
  return set;
}

TEST(QuestionFile, EverySetComesBackFromItsWrittenFile) {
  std::mt19937 random(1903);
  for (int i = 0; i < 300; ++i) {
    const QuestionSet set = randomSet(random);
    const FileReading reading = readQuestionFile(writeQuestionFile(set));
    ASSERT_TRUE(reading.ok()) << writeQuestionFile(set)
                              << (reading.errors.empty() ? "" : reading.errors[0].message);
    ASSERT_EQ(reading.set, set) << writeQuestionFile(set);
  }
}

TEST(QuestionFileCases, EachKeepsTheReadersPromises) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(QUESTION_FILE_CASES)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(brokenPromise(text.str()), "") << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zq
