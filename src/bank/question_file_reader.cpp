// SPDX-License-Identifier: MIT
#include "bank/question_file.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bank/file_characters.h"
#include "bank/question_file_lines.h"
#include "bank/question_file_text.h"
#include "bank/question_record.h"

namespace zq {

namespace {

// A text read only for its errors, belonging to no question.
constexpr std::optional<TextKind> DISCARDED = std::nullopt;

// Where a question's texts stand, and which lines may come next.
enum class Place { beforeQuestions, inQuestion, afterSeparator };

constexpr std::string_view BEFORE_QUESTIONS =
    "only a 'title:' line, a 'category:' line or a comment may come before the first question, "
    "which starts with '# '";

class QuestionFileReader {
 public:
  FileReading read(std::string_view text);

 private:
  bool readingEnds() const;
  void readLine(std::string_view line, std::size_t number);
  void reportTabs(std::string_view line, std::size_t number);
  void readTitle(std::string_view line, std::size_t textAt, std::size_t number);
  void readCategory(std::string_view line, std::size_t textAt, std::size_t number);
  void readMistakenMarker(std::string_view line, std::size_t number);
  void startText(Marker marker, std::string_view text, Position start);
  void startQuestion(std::size_t number);
  void startAnswerPart(TextKind meant, std::size_t number);
  std::optional<TextKind> placedPart(TextKind kind, std::size_t number);
  void startFeedback(std::size_t number);
  std::optional<TextKind> placedFeedback(std::size_t number);
  void continueText(std::string_view line, std::size_t number);
  void separate(std::size_t number);

  void finishText();
  void keepText();
  void keepOption();
  void finishQuestion();
  std::vector<FileError> questionProblems() const;

  void record(FileError error);
  void recordInPlace(FileError error);

  FileReading reading_;
  bool full_ = false;  // it holds as many questions as a file may
  Place place_ = Place::beforeQuestions;
  std::string_view separatedBy_;  // the line that ended the question above
  std::size_t titleLine_ = 0;
  std::string category_;  // of the questions from here on

  FileQuestion question_;
  std::size_t questionNumber_ = 0;
  std::size_t questionLine_ = 0;
  int rightOptions_ = 0;
  bool hasExplanation_ = false;
  // The part read last, as it was meant, and whether it was kept: feedback follows its option.
  TextKind lastPart_ = TextKind::question;
  bool lastPartKept_ = false;
  std::size_t firstErrorOfQuestion_ = 0;

  FileText text_;  // the text being read, reused from one text to the next
  bool rightOption_ = false;
};

FileReading QuestionFileReader::read(std::string_view text) {
  reading_.fileProblem = wholeFileProblem(text);
  if (!reading_.fileProblem.empty()) {
    return std::move(reading_);
  }
  if (std::optional<NotUtf8> notUtf8 = firstNotUtf8(text)) {
    reading_.errors.push_back(
        errorAt({notUtf8->line, notUtf8->column}, std::move(notUtf8->message)));
    return std::move(reading_);
  }
  forEachLine(text, [this](std::string_view line, std::size_t number) {
    readLine(line, number);
    return !readingEnds();
  });
  finishQuestion();
  if (reading_.errors.size() > MAX_REPORTED_ERRORS) {
    reading_.errors.resize(MAX_REPORTED_ERRORS);
    reading_.tooManyErrors = true;
  }
  if (reading_.errors.empty() && reading_.set.questions.empty()) {
    reading_.fileProblem = "holds no questions";
  }
  return std::move(reading_);
}

// Between questions, every error still to come lies after those already found, so reading can
// stop once there are more than can be reported. Within a question it cannot: the question's own
// errors, known at its end, come before those of its lines.
bool QuestionFileReader::readingEnds() const {
  return full_ || (place_ != Place::inQuestion && reading_.errors.size() > MAX_REPORTED_ERRORS);
}

void QuestionFileReader::readLine(std::string_view line, std::size_t number) {
  const FileLine kind = classifyLine(line);
  switch (kind.kind) {
    case LineKind::ignored:
      break;
    case LineKind::tabsOnly:
      reportTabs(line, number);
      break;
    case LineKind::separator:
      separate(number);
      break;
    case LineKind::title:
      readTitle(line, kind.textAt, number);
      break;
    case LineKind::category:
      readCategory(line, kind.textAt, number);
      break;
    case LineKind::marker:
      startText(kind.marker, line.substr(std::min(kind.textAt, line.size())),
                {number, kind.textAt + 1});
      break;
    case LineKind::mistakenMarker:
      readMistakenMarker(line, number);
      break;
    case LineKind::continuation:
      continueText(line, number);
      break;
  }
}

// A line that looks blank but holds tabs: only the tabs are wrong.
void QuestionFileReader::reportTabs(std::string_view line, std::size_t number) {
  for (std::size_t at = line.find('\t'); at != std::string_view::npos;
       at = line.find('\t', at + 1)) {
    recordInPlace(errorAt({number, at + 1}, controlMessage(U'\t', at + 1)));
  }
}

void QuestionFileReader::readMistakenMarker(std::string_view line, std::size_t number) {
  MistakenMarker mistake = mistakenMarker(line);
  switch (mistake.meantAs) {
    case MeantAs::separator:
      finishQuestion();
      break;
    case MeantAs::heading:
      break;  // read as a comment
    case MeantAs::marker:
      startText(mistake.marker, line.substr(mistake.textAt), {number, mistake.textAt + 1});
      break;
  }
  recordInPlace(errorAt({number, mistake.column}, std::move(mistake.message)));
}

void QuestionFileReader::readTitle(std::string_view line, std::size_t textAt, std::size_t number) {
  finishText();
  std::optional<TextKind> kind = TextKind::title;
  if (place_ != Place::beforeQuestions) {
    record(errorAt({number, 1}, "the 'title:' line must come before the first question"));
    kind = DISCARDED;
  } else if (titleLine_ != 0) {
    record(errorAt({number, 1}, "the title was already given on line " +
                                    std::to_string(titleLine_) + "; keep one 'title:' line"));
    kind = DISCARDED;
  } else {
    titleLine_ = number;
  }
  text_.open(kind, {number, 1});
  text_.append(line.substr(textAt), {number, textAt + 1});
  finishText();  // a title is one line: what follows it continues nothing
}

// A category line ends the question above it, like '---', and names the category of the
// questions after it; one with no text leaves them without.
void QuestionFileReader::readCategory(std::string_view line, std::size_t textAt,
                                      std::size_t number) {
  finishQuestion();
  if (place_ == Place::afterSeparator) {
    separatedBy_ = "a 'category:' line";
  }
  text_.open(TextKind::category, {number, 1});
  text_.append(line.substr(textAt), {number, textAt + 1});
  finishText();
}

// The text after a marker, which starts at `start`.
void QuestionFileReader::startText(Marker marker, std::string_view text, Position start) {
  if (marker == Marker::question) {
    finishQuestion();
  } else {
    finishText();
  }
  if (readingEnds()) {
    return;  // reading stops here
  }
  switch (marker) {
    case Marker::question:
      startQuestion(start.line);
      if (full_) {
        return;
      }
      break;
    case Marker::explanation:
      startAnswerPart(TextKind::explanation, start.line);
      break;
    case Marker::wrongOption:
    case Marker::rightOption:
      startAnswerPart(TextKind::option, start.line);
      rightOption_ = marker == Marker::rightOption;
      break;
    case Marker::feedback:
      startFeedback(start.line);
      break;
  }
  text_.append(text, start);
}

void QuestionFileReader::startQuestion(std::size_t number) {
  if (questionNumber_ == MAX_QUESTIONS_IN_A_FILE) {
    record(errorAt({number, 1}, "a question file holds at most " +
                                    std::to_string(MAX_QUESTIONS_IN_A_FILE) +
                                    " questions; put the rest in a file of their own"));
    full_ = true;
    return;
  }
  place_ = Place::inQuestion;
  ++questionNumber_;
  questionLine_ = number;
  firstErrorOfQuestion_ = reading_.errors.size();
  question_.category = category_;
  lastPart_ = TextKind::question;
  lastPartKept_ = true;
  text_.open(TextKind::question, {number, 1});
}

// The kind of a part after a marker, or none where no question takes it.
std::optional<TextKind> QuestionFileReader::placedPart(TextKind kind, std::size_t number) {
  const std::string_view part = kind == TextKind::option        ? "an option"
                                : kind == TextKind::explanation ? "an explanation"
                                                                : "feedback";
  if (place_ == Place::beforeQuestions) {
    record(errorAt({number, 1}, std::string(part) +
                                    " before the first question; start a question with '# ' "
                                    "above it"));
    return DISCARDED;
  }
  if (place_ == Place::afterSeparator) {
    record(errorAt({number, 1}, std::string(part) + " after " + std::string(separatedBy_) +
                                    " belongs to no question; start a question with '# ' above "
                                    "it"));
    return DISCARDED;
  }
  return kind;
}

void QuestionFileReader::startAnswerPart(TextKind meant, std::size_t number) {
  std::optional<TextKind> kind = placedPart(meant, number);
  if (kind && meant == TextKind::explanation && hasExplanation_) {
    record(errorAt({number, 1}, "question " + std::to_string(questionNumber_) +
                                    " already has an explanation; give each question one '> '"));
    kind = DISCARDED;
  } else if (kind && hasExplanation_) {
    record(errorAt({number, 1}, "an option after the explanation of question " +
                                    std::to_string(questionNumber_) +
                                    "; give the options before its '> ', or indent a line that "
                                    "continues the explanation"));
    kind = DISCARDED;
  }
  lastPart_ = meant;
  lastPartKept_ = kind.has_value();
  rightOption_ = false;
  text_.open(kind, {number, 1});
}

// Feedback belongs to the option right above it. After an option or feedback left out for its
// own error it is left out too, without another.
std::optional<TextKind> QuestionFileReader::placedFeedback(std::size_t number) {
  const bool afterOwnPart = lastPart_ == TextKind::option || lastPart_ == TextKind::feedback;
  if (afterOwnPart && !lastPartKept_) {
    return DISCARDED;
  }
  if (lastPart_ == TextKind::option) {
    return TextKind::feedback;
  }
  if (lastPart_ == TextKind::feedback) {
    record(errorAt({number, 1}, "option " + std::to_string(question_.options.size()) +
                                    " of question " + std::to_string(questionNumber_) +
                                    " already has feedback; give each option one '>> '"));
  } else {
    record(errorAt({number, 1},
                   "feedback belongs right after its option; put the '>> ' line "
                   "below the option's '- ' or '* ' line"));
  }
  return DISCARDED;
}

void QuestionFileReader::startFeedback(std::size_t number) {
  std::optional<TextKind> kind = placedPart(TextKind::feedback, number);
  if (kind) {
    kind = placedFeedback(number);
    lastPart_ = TextKind::feedback;
    lastPartKept_ = kind.has_value();
  }
  text_.open(kind, {number, 1});
}

void QuestionFileReader::continueText(std::string_view line, std::size_t number) {
  if (text_.isOpen()) {
    text_.append(line, {number, 1});
    return;
  }
  if (place_ == Place::afterSeparator) {
    record(errorAt({number, 1}, "after " + std::string(separatedBy_) +
                                    " the next question must start with '# '"));
  } else {
    record(errorAt({number, 1}, std::string(BEFORE_QUESTIONS)));
  }
}

void QuestionFileReader::separate(std::size_t number) {
  finishText();
  if (place_ == Place::beforeQuestions) {
    record(errorAt({number, 1}, std::string(BEFORE_QUESTIONS)));
    return;
  }
  finishQuestion();
  place_ = Place::afterSeparator;
  separatedBy_ = "'---'";
}

void QuestionFileReader::finishText() {
  if (!text_.isOpen()) {
    return;
  }
  for (FileError& error : text_.close()) {
    record(std::move(error));
  }
  keepText();
}

void QuestionFileReader::keepText() {
  if (!text_.kind()) {
    return;
  }
  switch (*text_.kind()) {
    case TextKind::title:
      reading_.set.title = text_.bytes();
      break;
    case TextKind::question:
      question_.question = text_.bytes();
      break;
    case TextKind::option:
      keepOption();
      break;
    case TextKind::explanation:
      question_.explanation = text_.bytes();
      hasExplanation_ = true;
      break;
    case TextKind::feedback:
      question_.feedback.resize(question_.options.size());
      question_.feedback.back() = text_.bytes();
      break;
    case TextKind::category:
      category_ = text_.bytes();
      break;
  }
}

void QuestionFileReader::keepOption() {
  question_.options.push_back(text_.bytes());
  if (rightOption_) {
    ++rightOptions_;
    question_.correctOption = static_cast<int>(question_.options.size());
  }
}

void QuestionFileReader::finishQuestion() {
  finishText();
  if (place_ != Place::inQuestion) {
    return;
  }
  place_ = Place::afterSeparator;
  separatedBy_ = "'---'";  // unless the line that ends it says otherwise
  if (!question_.feedback.empty()) {
    question_.feedback.resize(question_.options.size());  // for the options after the last
  }
  std::vector<FileError> problems = questionProblems();
  auto& errors = reading_.errors;
  errors.insert(errors.begin() + static_cast<std::ptrdiff_t>(firstErrorOfQuestion_),
                std::make_move_iterator(problems.begin()), std::make_move_iterator(problems.end()));
  if (errors.size() > MAX_REPORTED_ERRORS + 1) {
    errors.resize(MAX_REPORTED_ERRORS + 1);
  }
  reading_.set.questions.push_back(std::move(question_));
  question_ = {};
  rightOptions_ = 0;
  hasExplanation_ = false;
}

// What is wrong with the question as a whole, at its '# ' line.
std::vector<FileError> QuestionFileReader::questionProblems() const {
  const std::size_t options = question_.options.size();
  const bool sound =
      options >= 2 && options <= static_cast<std::size_t>(MAX_OPTIONS) && rightOptions_ == 1;
  if (sound) {
    return {};
  }
  const std::string name = "question " + std::to_string(questionNumber_);
  std::vector<FileError> problems;
  auto add = [&](std::string message) {
    problems.push_back(errorAt({questionLine_, 1}, std::move(message)));
  };
  if (options == 0) {
    add(name + " has no options; give it 2 to " + std::to_string(MAX_OPTIONS) +
        ", the right one marked with '* '");
  } else if (options == 1) {
    add(name + " has only 1 option; give it 2 to " + std::to_string(MAX_OPTIONS));
  } else if (options > static_cast<std::size_t>(MAX_OPTIONS)) {
    add(name + " has " + std::to_string(options) + " options; at most " +
        std::to_string(MAX_OPTIONS) + " fit the screen");
  }
  if (options > 0 && rightOptions_ == 0) {
    add(name + " has no right option; mark one with '* '");
  } else if (rightOptions_ > 1) {
    add(name + " has " + std::to_string(rightOptions_) + " right options; mark only one with '* '");
  }
  return problems;
}

// Keeps one more than are reported, to know that there were more. Called with no text open,
// whose errors would come before this one.
void QuestionFileReader::record(FileError error) {
  if (reading_.errors.size() <= MAX_REPORTED_ERRORS) {
    reading_.errors.push_back(std::move(error));
  }
}

// In file order with the errors of the text around it, if one is open.
void QuestionFileReader::recordInPlace(FileError error) {
  if (text_.isOpen()) {
    text_.addError(std::move(error));
  } else {
    record(std::move(error));
  }
}

}  // namespace

FileReading readQuestionFile(std::string_view text) {
  return QuestionFileReader().read(text);
}

}  // namespace zq
