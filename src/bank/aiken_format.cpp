// SPDX-License-Identifier: MIT
#include "bank/aiken_format.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bank/file_characters.h"
#include "bank/question_file.h"
#include "console/cp437.h"
#include "console/utf8.h"

namespace zq {

namespace {

constexpr std::string_view ANSWER = "ANSWER:";
constexpr int LETTERS = 26;

bool isBlankCharacter(char c) {
  return c == ' ' || c == '\t';
}

// Of the white space that starts a line or a text: a character is a byte.
int columnsIn(std::string_view blanks) {
  return static_cast<int>(std::min<std::size_t>(blanks.size(), std::numeric_limits<int>::max()));
}

// Runs of spaces and tabs as one space, trimmed.
std::string singleSpaced(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool spaceDue = false;
  for (const char c : text) {
    if (isBlankCharacter(c)) {
      spaceDue = !out.empty();
    } else {
      if (spaceDue) {
        out.push_back(' ');
        spaceDue = false;
      }
      out.push_back(c);
    }
  }
  return out;
}

char letterOf(std::size_t option) {
  return static_cast<char>('A' + option);
}

std::string lettersUpTo(std::size_t options) {
  return options == 1 ? "A" : std::string("A to ") + letterOf(options - 1);
}

enum class LineKind { blank, option, answer, other };

// A line with the white space around it taken off, and what it is.
struct AikenLine {
  LineKind kind = LineKind::blank;
  std::string_view content;  // from its first character that is not white space
  int column = 1;            // of the content
  int number = 0;
};

AikenLine classify(std::string_view line, int number) {
  const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
  const std::size_t end = line.find_last_not_of(" \t") + 1;
  AikenLine classified{LineKind::other, line.substr(start, end - std::min(start, end)),
                       columnsIn(line.substr(0, start)) + 1, number};
  const std::string_view content = classified.content;
  if (content.empty()) {
    classified.kind = LineKind::blank;
  } else if (content.starts_with(ANSWER)) {
    classified.kind = LineKind::answer;
  } else if (content.size() >= 2 && content[0] >= 'A' && content[0] <= 'Z' &&
             (content[1] == '.' || content[1] == ')') &&
             (content.size() == 2 || isBlankCharacter(content[2]))) {
    classified.kind = LineKind::option;
  }
  return classified;
}

class AikenReader {
 public:
  ImportedFile read(std::string_view text);

 private:
  bool readingEnds() const { return full_ || file_.errors.size() > MAX_REPORTED_ERRORS; }
  void readLine(const AikenLine& line);
  void startQuestion(const AikenLine& line);
  void readOption(const AikenLine& line);
  void readAnswer(const AikenLine& line);
  void readStrayLine(const AikenLine& line);
  void skipQuestion(int line, int column, std::string why);
  void error(const AikenLine& line, int column, std::string message);

  ImportedFile file_;
  std::optional<ImportedQuestion> question_;
  bool blankSinceQuestion_ = false;  // a blank line since the question's last line
  std::size_t questions_ = 0;
  bool full_ = false;
};

ImportedFile AikenReader::read(std::string_view text) {
  forEachLine(text, [this](std::string_view line, std::size_t number) {
    readLine(classify(line, static_cast<int>(number)));
    return !readingEnds();
  });
  if (question_ && !readingEnds()) {
    skipQuestion(question_->line, 1, " has no 'ANSWER:' line, so its right option cannot be told");
  }
  return std::move(file_);
}

void AikenReader::readLine(const AikenLine& line) {
  if (line.kind == LineKind::blank) {
    blankSinceQuestion_ = question_.has_value();
  } else if (!question_) {
    if (line.kind == LineKind::answer) {
      error(line, line.column,
            "an 'ANSWER:' line with no question above it; a question is one line, then its "
            "options, then its 'ANSWER:' line");
    } else {
      startQuestion(line);
    }
  } else if (line.kind == LineKind::option) {
    readOption(line);
  } else if (line.kind == LineKind::answer) {
    readAnswer(line);
  } else {
    readStrayLine(line);
  }
}

void AikenReader::startQuestion(const AikenLine& line) {
  if (questions_ == MAX_QUESTIONS_IN_A_FILE) {
    error(line, line.column,
          "a question file holds at most " + std::to_string(MAX_QUESTIONS_IN_A_FILE) +
              " questions; put the rest in a file of their own");
    full_ = true;
    return;
  }
  ++questions_;
  question_ = ImportedQuestion{};
  question_->line = line.number;
  question_->question = {singleSpaced(line.content), line.number, line.column};
  blankSinceQuestion_ = false;
}

void AikenReader::readOption(const AikenLine& line) {
  const std::size_t count = question_->options.size();
  const char letter = line.content[0];
  if (count == LETTERS) {
    error(line, line.column,
          std::string("option ") + letter +
              " after option Z, the last letter; end the question with its 'ANSWER:' line");
    return;
  }
  if (letter != letterOf(count)) {
    error(line, line.column,
          std::string("option ") + letter + " where option " + letterOf(count) +
              " was due; options are lettered from A, in order, and end with the 'ANSWER:' line");
    return;
  }
  const std::string_view rest = line.content.substr(2);
  const std::size_t textStart = std::min(rest.find_first_not_of(" \t"), rest.size());
  if (textStart == rest.size()) {
    error(line, line.column, std::string("option ") + letter + " has no text");
    return;
  }
  question_->options.push_back(
      {singleSpaced(rest), line.number, line.column + 2 + columnsIn(rest.substr(0, textStart))});
  blankSinceQuestion_ = false;
}

void AikenReader::readAnswer(const AikenLine& line) {
  const std::string_view rest = line.content.substr(ANSWER.size());
  const std::size_t at = std::min(rest.find_first_not_of(" \t"), rest.size());
  const std::string_view given = rest.substr(at);
  const int column = line.column + static_cast<int>(ANSWER.size()) + columnsIn(rest.substr(0, at));
  const std::size_t options = question_->options.size();
  if (given.empty()) {
    error(line, line.column, "'ANSWER:' names no option; give the right option's letter after it");
  } else if (given.size() != 1 || given[0] < 'A' || given[0] > 'Z') {
    error(line, column, "'ANSWER:' takes the right option's letter alone, in upper case");
  } else if (options == 0) {
    skipQuestion(question_->line, 1, " has no options");
  } else if (static_cast<std::size_t>(given[0] - 'A') >= options) {
    skipQuestion(line.number, column,
                 ": 'ANSWER: " + std::string(given) + "' names none of its options, " +
                     lettersUpTo(options) + ", so its right option cannot be told");
  } else {
    question_->correctOption = given[0] - 'A' + 1;
    file_.questions.push_back(std::move(*question_));
  }
  question_.reset();
}

// A line that is neither an option nor the answer, inside a question.
void AikenReader::readStrayLine(const AikenLine& line) {
  if (blankSinceQuestion_) {
    // A question without its answer line, and the next one after it.
    skipQuestion(question_->line, 1, " has no 'ANSWER:' line, so its right option cannot be told");
    startQuestion(line);
    return;
  }
  const std::size_t options = question_->options.size();
  std::string message =
      options == 0
          ? "a question is one line: this one is neither its option A ('A. ' or 'A) ') nor its "
            "'ANSWER:' line"
          : std::string("this line is neither option ") + letterOf(options) + " ('" +
                letterOf(options) + ". ' or '" + letterOf(options) + ") ') nor the 'ANSWER:' line";
  const char first = line.content[0];
  if (first >= 'a' && first <= 'z' && line.content.size() > 1 &&
      (line.content[1] == '.' || line.content[1] == ')')) {
    message += "; options are lettered in upper case";
  } else if (line.content.size() >= ANSWER.size() &&
             std::equal(ANSWER.begin(), ANSWER.end(), line.content.begin(),
                        [](char a, char b) { return a == (b >= 'a' && b <= 'z' ? b - 32 : b); })) {
    message += "; write 'ANSWER:' in capitals";
  }
  error(line, line.column, std::move(message));
}

void AikenReader::skipQuestion(int line, int column, std::string why) {
  file_.warnings.push_back(
      {line, column, "question at line " + std::to_string(question_->line) + why + "; skipped"});
  ++file_.skippedQuestions;
  question_.reset();
}

void AikenReader::error(const AikenLine& line, int column, std::string message) {
  file_.errors.push_back({line.number, column, std::move(message)});
}

// The screen's code page 437 text in UTF-8.
void appendText(std::string& out, std::string_view cp437) {
  for (const char byte : cp437) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code >= 0x20 && code < 0x7F) {
      out.push_back(byte);
    } else {
      appendUtf8(out, cp437ToUnicode(code));
    }
  }
}

void appendQuestion(std::string& out, const FileQuestion& question) {
  appendText(out, question.question);
  out.push_back('\n');
  for (std::size_t j = 0; j < question.options.size(); ++j) {
    out += letterOf(j);
    out += ". ";
    appendText(out, question.options[j]);
    out.push_back('\n');
  }
  out += "ANSWER: ";
  out += letterOf(static_cast<std::size_t>(std::max(question.correctOption, 1) - 1));
  out += "\n";
}

// What a set holds that Aiken cannot, each with its count.
struct NotHeld {
  std::size_t titles = 0;
  std::size_t explanations = 0;
  std::size_t feedback = 0;
  std::set<std::string> categories{};
  std::size_t names = 0;
  std::size_t questions = 0;

  void count(const FileQuestion& question) {
    explanations += question.explanation.empty() ? 0 : 1;
    feedback += static_cast<std::size_t>(
        std::count_if(question.feedback.begin(), question.feedback.end(),
                      [](const std::string& text) { return !text.empty(); }));
    if (!question.category.empty()) {
      categories.insert(question.category);
    }
    names += question.name.empty() ? 0 : 1;
  }

  std::vector<std::string> said() const {
    std::vector<std::string> out;
    auto say = [&out](std::size_t count, std::string_view one, std::string_view many) {
      if (count > 0) {
        out.push_back(std::to_string(count) + " " + std::string(count == 1 ? one : many));
      }
    };
    say(titles, "title", "titles");
    say(explanations, "explanation", "explanations");
    say(feedback, "feedback text", "feedback texts");
    say(categories.size(), "category", "categories");
    say(names, "question name", "question names");
    say(questions, "question whose text starts with 'ANSWER:'",
        "questions whose text starts with 'ANSWER:'");
    return out;
  }
};

bool readsAsAnswer(std::string_view question) {
  return question.starts_with(ANSWER);
}

}  // namespace

ImportedFile readAiken(std::string_view utf8Text) {
  return AikenReader().read(utf8Text);
}

ExportedText writeAiken(const QuestionSet& set) {
  ExportedText exported;
  NotHeld notHeld;
  notHeld.titles = set.title.empty() ? 0 : 1;
  for (const FileQuestion& question : set.questions) {
    if (readsAsAnswer(question.question)) {
      ++notHeld.questions;
      continue;
    }
    notHeld.count(question);
    if (!exported.text.empty()) {
      exported.text.push_back('\n');
    }
    appendQuestion(exported.text, question);
  }
  exported.notHeld = notHeld.said();
  return exported;
}

}  // namespace zq
