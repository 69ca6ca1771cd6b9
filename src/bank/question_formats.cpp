// SPDX-License-Identifier: MIT
#include "bank/question_formats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "bank/aiken_format.h"
#include "bank/file_characters.h"
#include "bank/gift_format.h"
#include "bank/imported_checks.h"
#include "bank/question_file.h"

namespace zq {

namespace {

// The formats formatNamed searches; one left out of here could not be chosen by name.
constexpr std::array<QuestionFormat, 3> FORMATS = {QuestionFormat::quiz, QuestionFormat::gift,
                                                   QuestionFormat::aiken};

// The ending must be given in lower case, as only the text's characters are lowered: 'A.GIFT' ends
// with '.gift'. The size is compared first so that the start of the tail stays inside the text,
// and the cast keeps tolower defined for bytes from 0x80 up.
bool endsWithNoCase(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         std::equal(
             ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
             [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Any other ending gives nothing, which leaves formatOf to judge by the text.
std::optional<QuestionFormat> formatByName(std::string_view fileName) {
  if (endsWithNoCase(fileName, ".gift")) {
    return QuestionFormat::gift;
  }
  if (endsWithNoCase(fileName, ".aiken")) {
    return QuestionFormat::aiken;
  }
  return std::nullopt;
}

std::string_view trimmed(std::string_view line) {
  const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
  // With nothing but blanks the search gives npos, and adding 1 wraps it to 0, so the line below
  // returns an empty view. For ' A ' start is 1 and end is 2, which leaves 'A'.
  const std::size_t end = line.find_last_not_of(" \t") + 1;
  return line.substr(start, end > start ? end - start : 0);
}

// Takes exactly one capital letter after the colon, with blanks around it allowed: 'ANSWER: B' is
// a sign, 'ANSWER: b' and 'ANSWER: BC' are not.
bool isAikenAnswer(std::string_view line) {
  const std::string_view content = trimmed(line);
  if (!content.starts_with("ANSWER:")) {
    return false;
  }
  const std::string_view letter = trimmed(content.substr(7));
  return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
}

bool isGiftLine(std::string_view line) {
  const std::string_view content = trimmed(line);
  return content.starts_with("::") || content.starts_with("$CATEGORY:");
}

// The next brace of the kind that no backslash escapes, from `at`.
std::size_t unescaped(std::string_view text, char brace, std::size_t at) {
  for (at = text.find(brace, at); at != std::string_view::npos; at = text.find(brace, at + 1)) {
    // Backslashes right before the brace pair up as escaped backslashes, so only an odd one left
    // over escapes the brace: one backslash skips it, two do not.
    std::size_t backslashes = 0;
    while (backslashes < at && text[at - 1 - backslashes] == '\\') {
      ++backslashes;
    }
    if (backslashes % 2 == 0) {
      return at;
    }
  }
  return std::string_view::npos;
}

// The second word must be all capital letters, since the lower case form is computed from it.
// Lengths are compared too, so 'TR' does not equal 'TRUE'.
bool equalsInCapitals(std::string_view word, std::string_view capitals) {
  return std::equal(
      word.begin(), word.end(), capitals.begin(), capitals.end(),
      [](char c, char capital) { return c == capital || c == capital + ('a' - 'A'); });
}

// True or false in any case, as the reader takes it, perhaps with its feedback after a '#'.
bool isTrueOrFalse(std::string_view content) {
  const std::string_view word = trimmed(content.substr(0, content.find('#')));
  return equalsInCapitals(word, "T") || equalsInCapitals(word, "F") ||
         equalsInCapitals(word, "TRUE") || equalsInCapitals(word, "FALSE");
}

// Tells answers from braces in ordinary text: a '=' or '~' anywhere inside, a leading '#', or a
// true or false. Empty braces do not count.
bool isGiftAnswers(std::string_view inside) {
  const std::string_view content = trimmed(inside);
  return inside.find_first_of("=~") != std::string_view::npos || content.starts_with('#') ||
         isTrueOrFalse(content);
}

// Pairs each opening brace with the next unescaped closing one and goes on after it, so an opening
// brace inside a pair starts no pair of its own. A brace that is never closed ends the search, as
// no later one could be closed either.
bool hasGiftAnswers(std::string_view text) {
  for (std::size_t open = unescaped(text, '{', 0); open != std::string_view::npos;) {
    const std::size_t close = unescaped(text, '}', open + 1);
    if (close == std::string_view::npos) {
      return false;
    }
    if (isGiftAnswers(text.substr(open + 1, close - open - 1))) {
      return true;
    }
    open = unescaped(text, '{', close + 1);
  }
  return false;
}

// Which formats' signs the text has.
struct Signs {
  bool quizTitle = false;  // also the sign of a set with none left, as the missed file leaves it
  bool quizQuestion = false;
  bool quizOption = false;
  bool gift = false;
  bool aiken = false;

  std::vector<QuestionFormat> formats() const {
    std::vector<QuestionFormat> found;
    // Lines starting '# ' or '- ' also occur in other plain text, so a question and an option are
    // needed together, while a title is enough alone.
    if (quizTitle || (quizQuestion && quizOption)) {
      found.push_back(QuestionFormat::quiz);
    }
    if (gift) {
      found.push_back(QuestionFormat::gift);
    }
    if (aiken) {
      found.push_back(QuestionFormat::aiken);
    }
    return found;
  }
};

// Answers in braces are sought in the whole text, because they may run over several lines; the
// other signs are sought line by line. Every line is read even after a sign is found, so that a
// mix of formats shows. The quiz's own signs must stand at the very start of a line.
Signs signsOf(std::string_view text) {
  Signs signs;
  signs.gift = hasGiftAnswers(text);
  forEachLine(text, [&signs](std::string_view line, std::size_t /*number*/) {
    signs.quizTitle = signs.quizTitle || line.starts_with("title: ");
    signs.quizQuestion = signs.quizQuestion || line.starts_with("# ");
    signs.quizOption = signs.quizOption || line.starts_with("* ") || line.starts_with("- ");
    signs.gift = signs.gift || isGiftLine(line);
    signs.aiken = signs.aiken || isAikenAnswer(line);
    return true;
  });
  return signs;
}

std::string displayName(QuestionFormat format) {
  switch (format) {
    case QuestionFormat::quiz:
      return "the quiz's own";
    case QuestionFormat::gift:
      return "GIFT";
    case QuestionFormat::aiken:
      break;
  }
  return "Aiken";
}

// For a text with no format's signs or with several. With GIFT and Aiken found, the names read
// 'GIFT and Aiken' and the options '--format gift or --format aiken'; with three, a comma follows
// the first name.
std::string untoldProblem(const std::vector<QuestionFormat>& found) {
  if (found.empty()) {
    return "is in no format the quiz can tell: it has no 'title: ' line and no line starting "
           "'# ' with one starting '* ' or '- ' (the quiz's own), no answers in braces, "
           "'::name::' or '$CATEGORY:' "
           "(GIFT) and no line 'ANSWER: ' and a letter (Aiken); name its format with --format "
           "quiz, gift or aiken";
  }
  std::string names;
  std::string options;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::string_view separator = i == 0 ? "" : i + 1 == found.size() ? " and " : ", ";
    names += std::string(separator) + displayName(found[i]);
    options += std::string(i == 0 ? "" : " or ") + "--format " + std::string(nameOf(found[i]));
  }
  return "has the signs of more than one format (" + names +
         "), so its format cannot be told; "
         "name it with " +
         options;
}

// A count too large for int is reported as the largest int instead of wrapping.
int reported(std::size_t count) {
  return static_cast<int>(
      std::min(count, static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

// How many of the set's questions have a name, which the quiz's own format has no place for.
std::vector<std::string> namesNotHeld(const QuestionSet& set) {
  const auto names = static_cast<std::size_t>(
      std::count_if(set.questions.begin(), set.questions.end(),
                    [](const FileQuestion& question) { return !question.name.empty(); }));
  if (names == 0) {
    return {};
  }
  return {std::to_string(names) + (names == 1 ? " question name" : " question names")};
}

// A GIFT question is played only with its answers in braces: the file's '{' bound how many
// questions it gives.
std::size_t mostGiftQuestions(std::string_view text) {
  std::size_t braces = 0;
  // Escaped braces are counted as well, so the bound may be too high but not too low for the
  // braces in the text. Counting stops at the most questions a file may hold.
  for (std::size_t at = text.find('{');
       at != std::string_view::npos && braces < MAX_QUESTIONS_IN_A_FILE;
       at = text.find('{', at + 1)) {
    ++braces;
  }
  return braces;
}

// Each question admitted as soon as it is read, so that it is checked while its texts are fresh
// and a large file's questions are not all held twice.
FileReading readGiftAdmitted(std::string_view utf8Text) {
  ImportedAdmission admission(mostGiftQuestions(utf8Text));
  const QuestionTaker take = [&admission](ImportedQuestion&& question) {
    admission.admit(std::move(question));
  };
  // The reading is the argument of finish, so it is done before finish starts; the lambda refers
  // to the local admission, which outlives the call.
  return admission.finish(readCheckedGift(utf8Text, take));
}

}  // namespace

// The name must match exactly, in lower case; anything else gives nothing.
std::optional<QuestionFormat> formatNamed(std::string_view name) {
  const auto* found = std::find_if(FORMATS.begin(), FORMATS.end(), [name](QuestionFormat format) {
    return nameOf(format) == name;
  });
  return found == FORMATS.end() ? std::nullopt : std::optional(*found);
}

// formatNamed compares against these words and untoldProblem offers them to the user, so a changed
// name also changes what is accepted. The message for a text without signs spells them out by
// itself and must be kept in step.
std::string_view nameOf(QuestionFormat format) {
  switch (format) {
    case QuestionFormat::quiz:
      return "quiz";
    case QuestionFormat::gift:
      return "gift";
    case QuestionFormat::aiken:
      break;
  }
  return "aiken";
}

// A telling file name wins without a look at the text. Otherwise the text must show the signs of
// exactly one format.
std::optional<QuestionFormat> formatOf(std::string_view fileName, std::string_view text) {
  if (const std::optional<QuestionFormat> byName = formatByName(fileName)) {
    return byName;
  }
  const std::vector<QuestionFormat> found = signsOf(text).formats();
  return found.size() == 1 ? std::optional(found[0]) : std::nullopt;
}

FileReading readQuestions(std::string_view fileName, std::string_view text,
                          std::optional<QuestionFormat> forced) {
  FileReading reading;
  // The checks of the whole file and of its UTF-8 come before the format is sought, so a file that
  // fails them gets that error and not one about its format.
  reading.fileProblem = wholeFileProblem(text);
  if (!reading.fileProblem.empty()) {
    return reading;
  }
  if (std::optional<NotUtf8> notUtf8 = firstNotUtf8(text)) {
    reading.errors.push_back(
        {reported(notUtf8->line), reported(notUtf8->column), std::move(notUtf8->message)});
    return reading;
  }
  // A forced format overrides both the file's name and its signs.
  const std::optional<QuestionFormat> format = forced ? forced : formatOf(fileName, text);
  if (!format) {
    // Reached only when neither the caller nor the name gave a format, so the signs alone decide
    // which message fits.
    reading.fileProblem = untoldProblem(signsOf(text).formats());
    return reading;
  }
  switch (*format) {
    case QuestionFormat::quiz:
      return readQuestionFile(text);
    case QuestionFormat::gift:
      return readGiftAdmitted(text);
    case QuestionFormat::aiken:
      break;
  }
  // Unlike GIFT questions, which are admitted one by one, an Aiken file is read whole and then
  // admitted.
  return admitImported(readAiken(text));
}

// The result carries the text and, for the quiz's own format, a note of the question names it
// leaves out.
ExportedText writeQuestions(const QuestionSet& set, QuestionFormat format) {
  switch (format) {
    case QuestionFormat::quiz:
      return {writeQuestionFile(set), namesNotHeld(set)};
    case QuestionFormat::gift:
      return writeGift(set);
    case QuestionFormat::aiken:
      break;
  }
  return writeAiken(set);
}

}  // namespace zq
