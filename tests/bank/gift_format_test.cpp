// SPDX-License-Identifier: MIT
#include "bank/gift_format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bank/built_in_set.h"
#include "bank/gift_promises.h"
#include "bank/html_text.h"
#include "bank/imported_checks.h"
#include "bank/question_record.h"
#include "console/cp437.h"
#include "console/text_console.h"

namespace zq {
namespace {

// A file's questions, one line each, then its warnings and errors:
//   [category] ::name:: question | ~wrong #feedback | =right | #### explanation
std::string summary(const ImportedFile& file) {
  std::string out;
  for (const ImportedQuestion& question : file.questions) {
    if (!question.category.empty()) {
      out += "[" + question.category + "] ";
    }
    if (!question.name.empty()) {
      out += "::" + question.name + ":: ";
    }
    out += question.question.text;
    for (std::size_t i = 0; i < question.options.size(); ++i) {
      // correctOption counts from 1 and the index from 0, so option 0 is the right one when
      // correctOption is 1.
      out += static_cast<int>(i + 1) == question.correctOption ? " | =" : " | ~";
      out += question.options[i].text;
      // The feedback list may be shorter than the options, or empty when the question has none, so
      // the index is checked before it is used. An empty feedback prints nothing.
      if (i < question.feedback.size() && !question.feedback[i].text.empty()) {
        out += " #" + question.feedback[i].text;
      }
    }
    if (!question.explanation.text.empty()) {
      out += " | #### " + question.explanation.text;
    }
    out += "\n";
  }
  // Warnings come before errors whatever their lines, so an expected summary lists them in two
  // runs, not merged by position.
  for (const FileError& warning : file.warnings) {
    out += "warning " + std::to_string(warning.line) + ":" + std::to_string(warning.column) + " " +
           warning.message + "\n";
  }
  for (const FileError& error : file.errors) {
    out += "error " + std::to_string(error.line) + ":" + std::to_string(error.column) + " " +
           error.message + "\n";
  }
  return out;
}

struct Case {
  const char* name;
  std::string gift;
  std::string read;  // its summary
};

// Compares whole summaries, so an unexpected question, warning or error fails a case as surely as
// a missing one.
void expectSummaries(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const ImportedFile file = readGift(c.gift);
    EXPECT_EQ(summary(file), c.read) << c.name;
    // Leaving out a question gives exactly one warning here, and a question with an error is not
    // counted as skipped: in the cases with errors alone both numbers are 0.
    EXPECT_EQ(file.skippedQuestions, file.warnings.size()) << c.name;
  }
}

TEST(GiftFormat, ReadsEachKindOfQuestionItCanAsk) {
  // In a true/false question the first feedback belongs to the wrong answer, the second to the
  // right one: {TRUE#No: they do.#Yes.} puts "No: they do." on False and "Yes." on True. The
  // options still come as True, then False, whichever is right. A category holds until the next
  // $CATEGORY line, and $course$ alone clears it. Where text follows the answers, five underscores
  // mark the gap.
  expectSummaries({
      {"multiple choice", "Who's buried in Grant's tomb?{~Grant ~Jefferson =no one}",
       "Who's buried in Grant's tomb? | ~Grant | ~Jefferson | =no one\n"},
      {"answers on lines of their own, questions between comments and blank lines",
       "// first\n"
       "Japanese characters originally came from what country? {\n"
       "    ~India\n"
       "    =China\n"
       "    ~Korea\n"
       "}\n"
       "  // between\n"
       "\n"
       " \t \n"
       "::Kanji::Which is a kanji?{=\xE6\xBC\xA2 ~\xE3\x81\x82}\n",
       "Japanese characters originally came from what country? | ~India | =China | ~Korea\n"
       "::Kanji:: Which is a kanji? | =\xE6\xBC\xA2 | ~\xE3\x81\x82\n"},
      {"a name, feedback and the general feedback",
       "::Q2:: What's between orange and green in the spectrum?\n"
       "{ =yellow # right; good! ~red # wrong, it's yellow ~blue\n"
       "####Yellow lies between them. }",
       "::Q2:: What's between orange and green in the spectrum? | =yellow #right; good! | ~red "
       "#wrong, it's yellow | ~blue | #### Yellow lies between them.\n"},
      {"missing words: the gap where the answers stand",
       "Grant is {~buried =entombed ~living} in Grant's tomb.\n\n"
       "The Moon is made of {=rock ~cheese}.\n\n"
       "{=Paris ~Lyon} is the capital of France.",
       "Grant is _____ in Grant's tomb. | ~buried | =entombed | ~living\n"
       "The Moon is made of _____. | =rock | ~cheese\n"
       "_____ is the capital of France. | =Paris | ~Lyon\n"},
      {"true and false, their feedback for the wrong answer first",
       "The sun rises in the east.{T}\n\n"
       "Grant is buried in Grant's tomb.{FALSE#No one is buried there.}\n\n"
       "Two and two make four.{TRUE#No: they do.#Yes.}\n\n"
       "The Moon is a planet.{F#It is a moon.#Right, it is not.####It goes round the Earth.}\n\n"
       "Water is wet.{ true }\n\n"
       "Fire is cold.{f}",
       "The sun rises in the east. | =True | ~False\n"
       "Grant is buried in Grant's tomb. | ~True #No one is buried there. | =False\n"
       "Two and two make four. | =True #Yes. | ~False #No: they do.\n"
       "The Moon is a planet. | ~True #It is a moon. | =False #Right, it is not. | #### It goes "
       "round the Earth.\n"
       "Water is wet. | =True | ~False\n"
       "Fire is cold. | ~True | =False\n"},
      {"weights: one answer of 100%, the others none or less",
       "Pick a.{~%-50%b =%100%a ~c}\n\n"
       "Pick d.{~%0%c ~%100.0%d}",
       "Pick a. | ~b | =a | ~c\nPick d. | ~c | =d\n"},
      {"categories apply to the questions after them, $course$ left out",
       "$CATEGORY: $course$/Geography/Europe\n\n"
       "Capital of France?{=Paris ~Lyon}\n\n"
       "$CATEGORY:   Science /  Physics \n"
       "Unit of force?{=newton ~joule}\n\n"
       "$CATEGORY: $course$\n\n"
       "Capital of Peru?{=Lima ~Cusco}",
       "[Geography/Europe] Capital of France? | =Paris | ~Lyon\n"
       "[Science / Physics] Unit of force? | =newton | ~joule\n"
       "Capital of Peru? | =Lima | ~Cusco\n"},
      {"CRLF line ends and byte-order marks",
       "\xEF\xBB\xBFWhat?\r\n{=a\r\n~b}\r\n\r\n\xEF\xBB\xBFWhy?{=c ~d}\r\n",
       "What? | =a | ~b\nWhy? | =c | ~d\n"},
      {"lines that end in CR alone", "What?\r{=a\r~b}\r\rWhy?{=c ~d}",
       "What? | =a | ~b\nWhy? | =c | ~d\n"},
  });
}

TEST(GiftFormat, UndoesEachEscape) {
  // An escape is settled before the character can act as syntax: in ~o\#p#q\#r the first and third
  // '#' are text and the second starts the feedback. Two \n in a row still give a single space,
  // because runs of white space shrink to one.
  expectSummaries({
      {"the special characters",
       "a\\~b \\#c \\{d\\} e\\:f g\\\\h i\\=j{=k\\=l\\~m \\{n\\} ~o\\#p#q\\#r ####s\\}t}",
       "a~b #c {d} e:f g\\h i=j | =k=l~m {n} | ~o#p #q#r | #### s}t\n"},
      {"\\n breaks a line, which the screen shows as a space", "one\\ntwo{=three\\n\\nfour ~five}",
       "one two | =three four | ~five\n"},
      {"a backslash before any other character is itself", "C:\\path \\x{=\\a ~b}",
       "C:\\path \\x | =\\a | ~b\n"},
      {"an escaped backslash does not escape what follows", "a\\\\{=b ~c}", "a\\ | =b | ~c\n"},
      {"escaped colons make no name", "\\::not a name\\::{=a ~b}", "::not a name:: | =a | ~b\n"},
  });
}

TEST(GiftFormat, ReadsHtmlAsTheTextItShows) {
  // GIFT escapes are undone before HTML is decoded: &\#33; inside the answers becomes &#33; and
  // then '!'. Decoded text is not searched for tags again, so &lt;b&gt; stays as <b>. The
  // question's format passes to its answers, but a format on one answer holds for that answer
  // alone: after [html]<b>b</b>, the next answer <c> is plain again.
  expectSummaries({
      {"HTML by default: tags dropped, breaks as spaces, references decoded",
       "<p>Which <b>city</b> is<br>the capital?</p><p>Caf&eacute; &amp; cr&#232;me &#x2014; "
       "&lt;b&gt;</p>{=<i>Paris</i> ~Lyon&nbsp;&lt;3 ~Nice&\\#33;}",
       "Which city is the capital? Caf\xC3\xA9 & cr\xC3\xA8me \xE2\x80\x94 <b> | =Paris | "
       "~Lyon\xC2\xA0<3 | ~Nice!\n"},
      {"[html] and [moodle] alike; comments, scripts and styles dropped",
       "[html]a<!-- hidden -->b<script>c</script>d<STYLE>e</style>f{=g ~h}\n\n"
       "[moodle]x<br/>y{=z ~w}",
       "abdf | =g | ~h\nx y | =z | ~w\n"},
      {"what is not a tag or a reference stays as written",
       "1 < 2 & 3 > 2, a<b &bogus; &#xD800; &#99999999; &amp{=x ~y}",
       "1 < 2 & 3 > 2, a<b &bogus; &#xD800; &#99999999; &amp | =x | ~y\n"},
      {"[plain] and [markdown] keep every character, for the answers too",
       "::n::[plain]<b>bold</b> &amp;{=<i> ~&lt;}\n\n"
       "[markdown]*a* &amp; <b>{=x ~y}",
       "::n:: <b>bold</b> &amp; | =<i> | ~&lt;\n*a* &amp; <b> | =x | ~y\n"},
      {"a text may carry a format of its own", "[plain]<a>{=[html]<b>b</b> ~<c>}",
       "<a> | =b | ~<c>\n"},
      {"characters beyond the first plane", "&#x1F426;?{=a ~b}", "\xF0\x9F\x90\xA6? | =a | ~b\n"},
  });
}

TEST(GiftFormat, LeavesOutWhatTheQuizCannotAskWithAWarningAtItsLine) {
  // The one question that can be asked comes last, which shows that reading goes on after every
  // skip. A warning points at the first character of the question, not of its line: "Tell us." is
  // indented by two spaces and is reported at 9:3. Weights need care: two answers of 50% make a
  // multiple-answer question, while 25% beside an '=' answer is reported as a partial mark.
  expectSummaries({
      {"each kind",
       "Born?{#1822:5}\n\n"
       "Who?{=no one =nobody}\n\n"
       "Two plus two is {four}.\n\n"
       "Match.{=a -> 1 =b -> 2 =c -> 3}\n\n"
       "  Tell us.{}\n\n"
       "How are you? {####We hope you are well.}\n\n"
       "Just a description.\n\n"
       "Who lies there? {~No one ~%50%Grant ~%50%Grant's wife}\n\n"
       "From?{~Jerusalem ~%25%Bethlehem =Nazareth}\n\n"
       "Which?{~a ~b}\n\n"
       "Which two?{=a =b ~c}\n\n"
       "::name only:: {=a ~b}\n\n"
       "Only?{~%100%a}\n\n"
       "Kept?{=yes ~no}",
       "Kept? | =yes | ~no\n"
       "warning 1:1 question at line 1 is a numerical question, which the quiz cannot ask; "
       "skipped\n"
       "warning 3:1 question at line 3 is a short-answer question (its answer is typed, not "
       "chosen), which the quiz cannot ask; skipped\n"
       "warning 5:1 question at line 5 is a short-answer question (its answer is typed, not "
       "chosen), which the quiz cannot ask; skipped\n"
       "warning 7:1 question at line 7 is a matching question, which the quiz cannot ask; "
       "skipped\n"
       "warning 9:3 question at line 9 is an essay question (its answer is written, not chosen), "
       "which the quiz cannot ask; skipped\n"
       "warning 11:1 question at line 11 is an essay question (its answer is written, not "
       "chosen), which the quiz cannot ask; skipped\n"
       "warning 13:1 question at line 13 is a description (it has no answers in braces), which "
       "the quiz cannot ask; skipped\n"
       "warning 15:1 question at line 15 is a multiple-answer question (its answers carry parts "
       "of the marks), which the quiz cannot ask; skipped\n"
       "warning 17:1 question at line 17 gives an answer 25% of the marks; the quiz counts an "
       "answer only right or wrong; skipped\n"
       "warning 19:1 question at line 19 has no right answer ('=' or %100%), and the quiz does "
       "not guess one; skipped\n"
       "warning 21:1 question at line 21 has 2 right answers; the quiz asks for one; skipped\n"
       "warning 23:1 question at line 23 has no question text; skipped\n"
       "warning 25:1 question at line 25 has only one answer to choose; skipped\n"},
  });
}

TEST(GiftFormat, ReportsEachFaultAtItsLineAndColumn) {
  // Columns count characters, not bytes: in the third case two letters take two bytes each, yet
  // the brace after three letters is at column 4. A question with an error gives no question, but
  // a blank line lets the reader start afresh, so "Next?" is still read in the first case. A
  // comment line does not separate questions, which is why "Two?" runs into "One?".
  expectSummaries({
      {"answers never closed",
       "Good?{=a ~b}\n\nCapital of France? {\n=Paris\n~Lyon\n\nNext?{=c ~d}",
       "Good? | =a | ~b\nNext? | =c | ~d\n"
       "error 3:20 the answers opened by '{' are not closed by '}' before the question ends at a "
       "blank line\n"},
      {"a name never ended", "::Name: Which?{=a ~b}",
       "error 1:1 the name started by '::' has no '::' to end it\n"},
      {"a brace that closes nothing", "\xC3\x89t\xC3\xA9} Which?{=a ~b}",
       "error 1:4 '}' closes no answers; write \\} for a brace in the text\n"},
      {"a brace inside the answers", "Which?{=a {b} ~c}",
       "error 1:11 '{' inside the answers; write \\{ for a brace in the text\n"},
      {"two questions without a blank line between them", "One?{=a ~b}\n// two\nTwo?{=c ~d}",
       "error 3:5 a second set of answers in one question; put a blank line between two "
       "questions, or write \\{ for a brace in the text\n"},
      {"a closing brace after the answers", "One?{=a ~b} and }",
       "error 1:17 '}' closes no answers; write \\} for a brace in the text\n"},
      {"text before the first answer", "Which?{\n  first =a ~b}",
       "error 2:3 an answer starts with '=' for the right one or '~' for a wrong one\n"},
      {"an answer without text", "Which?{=a ~ #why}",
       "error 1:11 the answer after '~' has no text\n"},
      {"an answer whose HTML shows nothing", "Which?{=<b> </b> ~c}",
       "error 1:8 the answer after '=' has no text\n"},
      {"two feedbacks for one answer", "Which?{=a#one#two ~b}",
       "error 1:14 a second '#' in one answer: '#' starts its feedback once; write \\# for the "
       "character\n"},
      {"three feedbacks for true or false", "True?{T#one#two#three}",
       "error 1:16 a true/false answer has at most two feedbacks: '#' for a wrong answer, then "
       "'#' for the right one; write \\# for the character\n"},
      {"not UTF-8", "Which?{=caf\xE9 ~b}",
       "error 1:12 this looks like Latin-1 or Windows-1252 text ('\xC3\xA9' here), not UTF-8; "
       "save the file as UTF-8\n"},
  });
}

TEST(GiftFormat, PlacesEachTextWhereItStarts) {
  // Accented letters, a comment, a category, a name and indents are there to shift the positions:
  // a count of bytes, or one that forgets a prefix, would give other columns than those below.
  const ImportedFile file = readGift(
      "// \xC3\xA9\n"
      "$CATEGORY: places\n"
      "::n::O\xC3\xB9 est {\n"
      "  ~Lyon#non\n"
      "  =Paris\n"
      "####Capitale\n"
      "}\n"
      "\n"
      "  \xC3\x89t\xC3\xA9 ou pas?{T#faux}\n");
  // Fatal, since the checks below index both questions; the summary shows what was read instead.
  ASSERT_EQ(file.questions.size(), 2U) << summary(file);
  const auto where = [](const ImportedText& text) {
    return std::to_string(text.line) + ":" + std::to_string(text.column);
  };
  const ImportedQuestion& first = file.questions[0];
  EXPECT_EQ(first.line, 3);
  // The text starts after "::n::", five characters, so at column 6.
  EXPECT_EQ(where(first.question), "3:6");
  EXPECT_EQ(where(first.options[0]), "4:4");
  // Two spaces, '~', four letters and '#' fill columns 1 to 8, so the feedback starts at 9.
  EXPECT_EQ(where(first.feedback[0]), "4:9");
  EXPECT_EQ(where(first.options[1]), "5:4");
  EXPECT_EQ(where(first.feedback[1]), "5:4");  // none: where its option is
  // The four '#' are not part of the explanation, which starts after them at column 5.
  EXPECT_EQ(where(first.explanation), "6:5");
  const ImportedQuestion& second = file.questions[1];
  EXPECT_EQ(second.line, 9);
  EXPECT_EQ(where(second.question), "9:3");
  // False is not written in the file, so this option is placed at the 'T' that stands for the
  // answers, column 15.
  EXPECT_EQ(where(second.options[1]), "9:15");
  // The answer is T, so the single feedback goes with the wrong option, False, which is the
  // second.
  EXPECT_EQ(where(second.feedback[1]), "9:17");
}

TEST(GiftFormat, StopsAfterOneErrorMoreThanIsReported) {
  std::string gift;
  for (int i = 0; i < 40; ++i) {
    // The answers are left open and a blank line ends the question, so each round adds one error
    // and two lines.
    gift += "Broken?{=a\n\n";
  }
  const ImportedFile file = readGift(gift);
  // The one error beyond the limit lets the report know that there are more than it shows, without
  // reading the rest of a badly broken file.
  EXPECT_EQ(file.errors.size(), MAX_REPORTED_ERRORS + 1);
  EXPECT_EQ(file.errors.back().line, 41);
}

TEST(HtmlText, DecodesEveryNamedCharacterOfLatin1) {
  // HTML 4 names the characters from U+00A0 to U+00FF in this order.
  const std::vector<std::string> names = {
      "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
      "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
      "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
      "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
      "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
      "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
      "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
      "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
      "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
      "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
      "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
  // U+00A0 to U+00FF are 96 characters. The index of a name gives its character, so one name too
  // few or too many would shift those after it.
  ASSERT_EQ(names.size(), 96U);
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string expected;
    // For example, "eacute" is at index 73, and 0xA0 + 73 is 0xE9, the code of that letter.
    appendCharacter(expected, static_cast<char32_t>(0xA0 + i));
    EXPECT_EQ(htmlToText("&" + names[i] + ";"), expected) << names[i];
    // The same character by number, in decimal: the first one is &#160;.
    EXPECT_EQ(htmlToText("&#" + std::to_string(0xA0 + i) + ";"), expected) << names[i];
  }
  // Some names from outside Latin-1, typographic marks above all, which the list above does not
  // reach.
  EXPECT_EQ(htmlToText("&rsquo;&ldquo;&rdquo;&ndash;&mdash;&hellip;&oelig;&euro;"),
            "\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\x93\xE2\x80\x94\xE2\x80\xA6\xC5\x93"
            "\xE2\x82\xAC");
}

// A set holds its texts as one code page 437 byte per character, while the reader gives UTF-8, so
// the two can be compared only after this conversion: byte 0x82 becomes C3 A9.
std::string utf8Of(std::string_view cp437) {
  std::string out;
  for (const char byte : cp437) {
    appendCharacter(out, cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  }
  return out;
}

// A list of empty texts counts as no feedback, the same as an empty list, because GIFT has no way
// to tell the two apart.
bool hasFeedback(const FileQuestion& question) {
  return std::any_of(question.feedback.begin(), question.feedback.end(),
                     [](const std::string& text) { return !text.empty(); });
}

// The imported file holds the set's questions, texts as UTF-8.
void expectSameQuestions(const QuestionSet& set, const ImportedFile& file,
                         const std::string& gift) {
  // These checks are fatal because the loop indexes both lists by the set's size. A fatal failure
  // leaves only this helper, not the test that called it.
  ASSERT_TRUE(file.errors.empty()) << summary(file) << gift;
  ASSERT_TRUE(file.warnings.empty()) << summary(file) << gift;
  ASSERT_EQ(file.questions.size(), set.questions.size()) << gift;
  for (std::size_t i = 0; i < set.questions.size(); ++i) {
    const FileQuestion& expected = set.questions[i];
    const ImportedQuestion& read = file.questions[i];
    EXPECT_EQ(read.question.text, utf8Of(expected.question)) << gift;
    ASSERT_EQ(read.options.size(), expected.options.size()) << gift;
    for (std::size_t j = 0; j < expected.options.size(); ++j) {
      EXPECT_EQ(read.options[j].text, utf8Of(expected.options[j])) << gift;
      // A set with feedback must hold one entry per option, empty ones included, or this index
      // would run past the list.
      const std::string feedback = hasFeedback(expected) ? expected.feedback[j] : "";
      // The reader leaves the whole list empty when no option has feedback, and that has to count
      // as an empty text for every option.
      EXPECT_EQ(read.feedback.empty() ? "" : read.feedback[j].text, utf8Of(feedback)) << gift;
    }
    // Not implied by the texts compared above: a list of empty entries would match those, but here
    // the list itself must be empty.
    EXPECT_EQ(read.feedback.empty(), !hasFeedback(expected)) << gift;
    EXPECT_EQ(read.correctOption, expected.correctOption) << gift;
    EXPECT_EQ(read.explanation.text, utf8Of(expected.explanation)) << gift;
    EXPECT_EQ(read.category, utf8Of(expected.category)) << gift;
    EXPECT_EQ(read.name, utf8Of(expected.name)) << gift;
  }
}

TEST(GiftFormat, WritesTheTitleAsACommentAndEscapesWhatGiftWould) {
  // Nearly every text starts with or holds something that GIFT or HTML would act on: a format tag,
  // a weight, an arrow, a hash, braces, a name's colons and a backslash before a letter.
  const QuestionSet set = {
      .title = "Symbols: {a} = ~b",
      .questions = {{.question = "[plain] Is 2 > 1 & 1 < 2? {x} = ~y #z :w \\v",
                     .options = {"%50%half", "a -> b", "#hash", "[html]"},
                     .correctOption = 2,
                     .explanation = "#### four",
                     .feedback = {"", "=right", "", "~"},
                     .category = "Maths/Signs",
                     .name = "::n::"}},
  };
  const ExportedText exported = writeGift(set);
  // Two layers of escapes are at work. A leading '[' is first written as the reference &#91;, so
  // that it is not taken for a format, and the '#' in it is then escaped for GIFT, giving &\#91;.
  // The '%' of "%50%half" becomes &\#37; in the same way, or it would read as a weight. The empty
  // feedback of the third option leaves no '#' at all.
  EXPECT_EQ(exported.text,
            "// Symbols: {a} = ~b\n\n"
            "$CATEGORY: $course$/Maths/Signs\n\n"
            "::\\:\\:n\\:\\:::[html]&\\#91;plain] Is 2 &gt; 1 &amp; 1 &lt; 2? \\{x\\} \\= \\~y "
            "\\#z \\:w \\\\v{\n"
            "~&\\#37;50%half\n"
            "=a -&gt; b#\\=right\n"
            "~\\#hash\n"
            "~&\\#91;html]#\\~\n"
            "####\\#\\#\\#\\# four\n"
            "}\n\n");
  // Nothing in this set is reported as lost, and reading the text back confirms it.
  EXPECT_TRUE(exported.notHeld.empty());
  expectSameQuestions(set, readGift(exported.text), exported.text);
}

// A text of random words in any byte the screen shows as a glyph, GIFT's own characters many.
std::string randomText(std::mt19937& random, std::size_t most) {
  std::vector<char> glyphs;
  // Code 0 is left out, and so is the space, which is put in below between words, where it cannot
  // double or lead the text.
  for (int code = 1; code <= 255; ++code) {
    if (code != ' ' && !TextConsole::isControlCode(static_cast<std::uint8_t>(code))) {
      glyphs.push_back(static_cast<char>(code));
    }
  }
  // Eight more copies of each of these 15 characters add 120 entries to at most 254 others, so
  // about a third of the draws or more are characters that matter to GIFT or HTML.
  for (const char c : std::string_view("~=#{}:\\&<>[%-/$")) {
    glyphs.insert(glyphs.end(), 8, c);
  }
  // The distribution includes both its ends, hence the size less one.
  std::uniform_int_distribution<std::size_t> glyph(0, glyphs.size() - 1);
  std::uniform_int_distribution<std::size_t> wordLength(1, 12);
  // At least 1, so a text from here is not empty; callers that want an empty one choose it
  // themselves.
  std::uniform_int_distribution<std::size_t> textLength(1, most);
  const std::size_t length = textLength(random);
  std::string text;
  while (text.size() < length) {
    // A space goes in only before a further word, so there is no space at the start and no two in
    // a row. The reader would shrink or trim such spaces, and the text would not come back the
    // same.
    if (!text.empty()) {
      text.push_back(' ');
    }
    for (std::size_t i = wordLength(random); i > 0 && text.size() < length; --i) {
      text.push_back(glyphs[glyph(random)]);
    }
  }
  // The length can run out just after a space, and a space at the end would be trimmed by the
  // reader. The added letter can make the text one byte longer than most, so the sizes that
  // randomSet passes must leave room for it.
  return text.back() == ' ' ? text + "x" : text;
}

QuestionSet randomSet(std::mt19937& random) {
  std::uniform_int_distribution<int> questions(1, 6);
  std::uniform_int_distribution<int> options(2, MAX_OPTIONS);
  // Empty in about half of the calls, so that texts which may be missing are tested both ways.
  const auto sometimes = [&random](std::size_t most) {
    return random() % 2 == 0 ? randomText(random, most) : std::string();
  };
  QuestionSet set;
  set.title = sometimes(79);
  // Kept outside the loop so that it carries over from question to question, as a $CATEGORY line
  // does.
  std::string category;
  for (int i = questions(random); i > 0; --i) {
    FileQuestion question;
    question.question = randomText(random, 100);
    for (int j = options(random); j > 0; --j) {
      question.options.push_back(randomText(random, 73));
    }
    // From 1 to the number of options, both included, as correctOption counts from 1.
    question.correctOption =
        std::uniform_int_distribution<int>(1, static_cast<int>(question.options.size()))(random);
    question.explanation = sometimes(150);
    // The list has an entry for each option or none at all. The entries may all turn out empty, a
    // case that expectAdmittedAsTheSame has to even out.
    if (random() % 2 == 0) {
      for (std::size_t j = 0; j < question.options.size(); ++j) {
        question.feedback.push_back(sometimes(60));
      }
    }
    // About one question in three starts a new category; the others keep the current one, which is
    // empty until the first change.
    if (random() % 3 == 0) {
      category = randomText(random, 30);
    }
    question.category = category;
    question.name = sometimes(20);
    set.questions.push_back(question);
  }
  return set;
}

// What the shared checks admit of a set's GIFT: the same questions, an option list of empty
// feedback being no feedback.
void expectAdmittedAsTheSame(const QuestionSet& set, const std::string& gift) {
  // Goes one step further than expectSameQuestions: the questions also pass the checks after
  // reading, so their texts are compared as a set holds them, without utf8Of.
  const FileReading reading = admitImported(readGift(gift));
  ASSERT_TRUE(reading.ok()) << gift;
  // A warning would mean that something was skipped or changed on the way, even if the set could
  // still be used.
  EXPECT_EQ(reading.warningCount, 0U) << gift;
  std::vector<FileQuestion> expected = set.questions;
  for (FileQuestion& question : expected) {
    // Lists that hold nothing but empty texts come back as empty lists, so they are cleared in a
    // copy before the comparison.
    if (!hasFeedback(question)) {
      question.feedback.clear();
    }
  }
  // Only the questions are compared: GIFT carries the title as a mere comment.
  EXPECT_EQ(reading.set.questions, expected) << gift;
}

TEST(GiftFormat, EverySetComesBackFromItsGift) {
  // The fixed seed gives the same numbers in every run, so a failing set can be made again. The
  // distributions may still differ from one standard library to another.
  std::mt19937 random(1909);
  for (int i = 0; i < 300; ++i) {
    const QuestionSet set = randomSet(random);
    const ExportedText exported = writeGift(set);
    expectSameQuestions(set, readGift(exported.text), exported.text);
    expectAdmittedAsTheSame(set, exported.text);
    // The helpers return to this loop after a failure. Without this check, one fault could print
    // the GIFT text of many of the 300 sets.
    if (HasFatalFailure() || HasNonfatalFailure()) {
      return;
    }
  }
}

TEST(GiftFormat, TheBuiltInSetComesBackFromItsGift) {
  const QuestionSet& set = builtInSet();
  // An empty or short set would pass the checks below with little or nothing compared.
  ASSERT_EQ(set.questions.size(), static_cast<std::size_t>(QUESTION_COUNT));
  const ExportedText exported = writeGift(set);
  expectSameQuestions(set, readGift(exported.text), exported.text);
  expectAdmittedAsTheSame(set, exported.text);
}

TEST(GiftCases, EachKeepsTheReadersPromises) {
  int files = 0;
  // GIFT_CASES is a path that the build has to define. A folder that does not exist makes the
  // iterator throw, which fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(GIFT_CASES)) {
    // Binary mode keeps CR and LF as they are in the file, since line ends are part of what the
    // reader has to handle.
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // An empty result means that no promise is broken; otherwise the failure shows the first
    // broken one and the path of its file.
    EXPECT_EQ(brokenGiftPromise(text.str()), "") << entry.path();
    ++files;
  }
  // An empty folder would otherwise pass without a single file read.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zq
