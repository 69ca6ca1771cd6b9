// SPDX-License-Identifier: MIT
#include "bank/question_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bank/file_characters.h"
#include "bank/question_limits.h"
#include "bank/question_record.h"
#include "bank/row_layout.h"
#include "console/cp437.h"
#include "console/text_console.h"
#include "console/utf8.h"

namespace zq {

namespace {

constexpr char STAND_IN = '?';  // in place of a character in error, so that lengths still count
// More characters than any text within its limit has: a longer text's characters need not be
// kept, only counted.
constexpr std::size_t KEPT_MOST = std::size_t{2} * TEXT_FIELD_WIDTH;

std::uint8_t byteAt(std::string_view text, std::size_t at) {
  return static_cast<std::uint8_t>(text[at]);
}

// Counted in size_t so that no input, however long its lines, can overflow the count.
struct Position {
  std::size_t line = 0;
  std::size_t column = 0;
};

int reported(std::size_t count) {
  constexpr auto MOST = static_cast<std::size_t>(std::numeric_limits<int>::max());
  return static_cast<int>(std::min(count, MOST));
}

FileError errorAt(Position at, std::string message) {
  return {reported(at.line), reported(at.column), std::move(message)};
}

bool isBlank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

bool isSpacesAndTabs(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool isSeparator(std::string_view line) {
  return line.starts_with("---") && isBlank(line.substr(3));
}

bool startsWithWord(std::string_view line, std::string_view word) {
  return line.starts_with(word) && (line.size() == word.size() || line[word.size()] == ' ');
}

// '# ' a question, '- ' a wrong option, '* ' the right one, '> ' the explanation.
bool startsWithMarker(std::string_view line) {
  return std::string_view("#-*>").find(line.front()) != std::string_view::npos &&
         (line.size() == 1 || line[1] == ' ');
}

// What a line that starts with a marker's character, but is no marker, was most likely meant to
// be: it is read as that, so that the lines after it fall where they were meant to.
enum class MeantAs { marker, separator, heading };

struct MistakenMarker {
  MeantAs meantAs;
  std::size_t column;  // of the mistake
  std::string message;
};

MistakenMarker mistakenMarker(std::string_view line) {
  const char first = line.front();
  const std::string_view trimmed = line.substr(0, line.find_last_not_of(' ') + 1);
  if ((first == '-' || first == '*') &&
      trimmed.find_first_not_of(first) == std::string_view::npos) {
    return {MeantAs::separator, 1,
            "a line of " + std::to_string(trimmed.size()) + (first == '-' ? " dashes" : " stars") +
                " does not separate questions; only '---' does"};
  }
  if (line.starts_with("---")) {
    return {MeantAs::separator, 4, "'---' separates questions only on a line of its own"};
  }
  if (line.starts_with("##")) {
    return {MeantAs::heading, 2,
            "a question starts with one '#' and a space; write a heading as a comment, after ';'"};
  }
  std::string_view meaning;
  switch (first) {
    case '#':
      meaning = "'#' starts a question";
      break;
    case '-':
      meaning = "'-' gives a wrong option";
      break;
    case '*':
      meaning = "'*' gives the right option";
      break;
    default:
      meaning = "'>' starts the explanation";
      break;
  }
  return {MeantAs::marker, 2,
          std::string(meaning) +
              " only when a space follows it; indent a line that continues the text above"};
}

bool startsLikeMarker(std::string_view line) {
  return std::string_view("#-*>").find(line.front()) != std::string_view::npos;
}

// A text read only for its errors, belonging to no question.
constexpr std::optional<TextKind> DISCARDED = std::nullopt;

constexpr TextLimit NO_LIMIT = {std::numeric_limits<std::size_t>::max(), false, "the text"};

// Where a question's texts stand, and which lines may come next.
enum class Place { beforeQuestions, inQuestion, afterSeparator };

// Printable ASCII but the space: a byte that stands for itself on the screen.
bool isPlain(std::uint8_t byte) {
  return byte > ' ' && byte < 0x7F;
}

// Where a stretch of plain bytes, the characters of one word, ends.
std::size_t endOfPlainBytes(std::string_view part, std::size_t at) {
  while (at < part.size() && isPlain(byteAt(part, at))) {
    ++at;
  }
  return at;
}

struct ScreenCharacter {
  char byte;
  std::size_t length;  // of its UTF-8 form
};

class QuestionFileReader {
 public:
  FileReading read(std::string_view text);

 private:
  bool readingEnds() const;
  void readLine(std::string_view line, std::size_t number);
  void reportTabs(std::string_view line, std::size_t number);
  void readTitle(std::string_view line, std::size_t number);
  void readMistakenMarker(std::string_view line, std::size_t number);
  void startText(char marker, std::string_view text, Position start);
  void startQuestion(std::size_t number);
  void startAnswerPart(std::optional<TextKind> kind, std::size_t number);
  void continueText(std::string_view line, std::size_t number);
  void separate(std::size_t number);

  void openText(std::optional<TextKind> kind, Position marker);
  void append(std::string_view part, Position start);
  void keep(std::string_view characters, Position where);
  void count(std::string_view characters, Position where);
  void endWord();
  ScreenCharacter screenCharacter(std::string_view part, std::size_t at, Position where);
  void finishText();
  void checkLimit();
  void keepText();
  void finishQuestion();
  std::vector<FileError> questionProblems() const;

  void record(FileError error);
  void recordInText(FileError error);
  void recordInPlace(FileError error);
  void keepFirstErrorsOfText();

  FileReading reading_;
  bool full_ = false;  // it holds as many questions as a file may
  Place place_ = Place::beforeQuestions;
  std::size_t titleLine_ = 0;

  FileQuestion question_;
  std::size_t questionNumber_ = 0;
  std::size_t questionLine_ = 0;
  int rightOptions_ = 0;
  bool hasExplanation_ = false;
  std::size_t firstErrorOfQuestion_ = 0;

  // The text being read, reused from one text to the next.
  bool textOpen_ = false;
  std::optional<TextKind> kind_;
  Position marker_;
  bool rightOption_ = false;
  TextLimit limit_{};
  std::string bytes_;       // the first KEPT_MOST characters
  std::size_t length_ = 0;  // of the whole text, one space between words
  bool spaceDue_ = false;
  Position wordStart_;  // a word's characters follow one another in a line
  std::size_t wordLength_ = 0;
  RowLayout layout_;
  std::optional<Position> beyondLimit_;  // the first character past the limit
  std::vector<FileError> textErrors_;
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
  const char lineEnd = lineEndOf(text);
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size() && !readingEnds();) {
    const std::size_t end = std::min(text.find(lineEnd, start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (lineEnd == '\n' && line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    // Not only the first line's: files joined by cat keep the marks of all but the first.
    if (line.starts_with(BYTE_ORDER_MARK)) {
      line.remove_prefix(BYTE_ORDER_MARK.size());
    }
    readLine(line, ++number);
    start = end + 1;
  }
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
  if (isBlank(line) || line.front() == ';') {
    return;
  }
  if (isSpacesAndTabs(line)) {
    reportTabs(line, number);
  } else if (isSeparator(line)) {
    separate(number);
  } else if (startsWithWord(line, "title:")) {
    readTitle(line, number);
  } else if (startsWithMarker(line)) {
    startText(line.front(), line.substr(std::min<std::size_t>(2, line.size())), {number, 3});
  } else if (startsLikeMarker(line)) {
    readMistakenMarker(line, number);
  } else {
    continueText(line, number);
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
      startText(line.front(), line.substr(1), {number, 2});
      break;
  }
  recordInPlace(errorAt({number, mistake.column}, std::move(mistake.message)));
}

void QuestionFileReader::readTitle(std::string_view line, std::size_t number) {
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
  openText(kind, {number, 1});
  constexpr std::size_t WORD = std::string_view("title:").size();
  append(line.substr(WORD), {number, WORD + 1});
  finishText();  // a title is one line: what follows it continues nothing
}

// The text after a marker, which starts at `start`.
void QuestionFileReader::startText(char marker, std::string_view text, Position start) {
  if (marker == '#') {
    finishQuestion();
  } else {
    finishText();
  }
  if (readingEnds()) {
    return;  // reading stops here
  }
  switch (marker) {
    case '#':
      startQuestion(start.line);
      if (full_) {
        return;
      }
      break;
    case '>':
      startAnswerPart(TextKind::explanation, start.line);
      break;
    default:
      startAnswerPart(TextKind::option, start.line);
      rightOption_ = marker == '*';
      break;
  }
  append(text, start);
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
  openText(TextKind::question, {number, 1});
}

void QuestionFileReader::startAnswerPart(std::optional<TextKind> kind, std::size_t number) {
  const std::string_view part = kind == TextKind::option ? "an option" : "an explanation";
  if (place_ == Place::beforeQuestions) {
    record(errorAt({number, 1}, std::string(part) +
                                    " before the first question; start a question with '# ' "
                                    "above it"));
    kind = DISCARDED;
  } else if (place_ == Place::afterSeparator) {
    record(errorAt({number, 1}, std::string(part) +
                                    " after '---' belongs to no question; start a question with "
                                    "'# ' above it"));
    kind = DISCARDED;
  } else if (kind == TextKind::explanation && hasExplanation_) {
    record(errorAt({number, 1}, "question " + std::to_string(questionNumber_) +
                                    " already has an explanation; give each question one '> '"));
    kind = DISCARDED;
  } else if (hasExplanation_) {
    record(errorAt({number, 1}, "an option after the explanation of question " +
                                    std::to_string(questionNumber_) +
                                    "; give the options before its '> ', or indent a line that "
                                    "continues the explanation"));
    kind = DISCARDED;
  }
  openText(kind, {number, 1});
}

void QuestionFileReader::continueText(std::string_view line, std::size_t number) {
  if (textOpen_) {
    append(line, {number, 1});
    return;
  }
  if (place_ == Place::afterSeparator) {
    record(errorAt({number, 1}, "after '---' the next question must start with '# '"));
  } else {
    record(errorAt({number, 1},
                   "only a 'title:' line or a comment may come before the first question, which "
                   "starts with '# '"));
  }
}

void QuestionFileReader::separate(std::size_t number) {
  finishText();
  if (place_ == Place::beforeQuestions) {
    record(errorAt({number, 1},
                   "only a 'title:' line or a comment may come before the first question, which "
                   "starts with '# '"));
    return;
  }
  finishQuestion();
  place_ = Place::afterSeparator;
}

void QuestionFileReader::openText(std::optional<TextKind> kind, Position marker) {
  textOpen_ = true;
  kind_ = kind;
  limit_ = kind ? limitOf(*kind) : NO_LIMIT;
  marker_ = marker;
  rightOption_ = false;
  bytes_.clear();
  length_ = 0;
  spaceDue_ = false;
  wordLength_ = 0;
  layout_ = {};
  beyondLimit_.reset();
  textErrors_.clear();
}

// A line's part of the text: runs of spaces become one, a line break joins as one space, and
// the text is trimmed. Printable ASCII, most of any word, goes in a stretch at a time.
void QuestionFileReader::append(std::string_view part, Position start) {
  spaceDue_ = length_ > 0;
  Position where = start;
  for (std::size_t at = 0; at < part.size();) {
    const std::uint8_t lead = byteAt(part, at);
    if (lead == ' ') {
      spaceDue_ = length_ > 0;
      ++where.column;
      ++at;
    } else if (isPlain(lead)) {
      const std::size_t end = endOfPlainBytes(part, at);
      keep(part.substr(at, end - at), where);
      where.column += end - at;
      at = end;
    } else {
      const ScreenCharacter character = screenCharacter(part, at, where);
      keep({&character.byte, 1}, where);
      ++where.column;
      at += character.length;
    }
  }
}

// Characters of a word, which start at `where`.
void QuestionFileReader::keep(std::string_view characters, Position where) {
  if (spaceDue_) {
    endWord();
    count(" ", where);  // a space counts where the word after it starts
    spaceDue_ = false;
  }
  if (wordLength_ == 0) {
    wordStart_ = where;
  }
  wordLength_ += characters.size();
  count(characters, where);
}

void QuestionFileReader::count(std::string_view characters, Position where) {
  if (!limit_.laidOut && !beyondLimit_ && length_ + characters.size() > limit_.most) {
    beyondLimit_ = Position{where.line, where.column + (limit_.most - length_)};
  }
  bytes_.append(characters.substr(0, KEPT_MOST - std::min(bytes_.size(), KEPT_MOST)));
  length_ += characters.size();
}

// A word's place in the layout, known once the word is whole.
void QuestionFileReader::endWord() {
  if (wordLength_ == 0) {
    return;
  }
  const std::size_t start = layout_.place(wordLength_);
  if (limit_.laidOut && wordLength_ > ROW_WIDTH) {
    recordInText(
        errorAt({wordStart_.line, wordStart_.column + ROW_WIDTH}, wordTooLongMessage(wordLength_)));
  } else if (limit_.laidOut && !beyondLimit_ && start + wordLength_ > limit_.most) {
    beyondLimit_ = Position{wordStart_.line,
                            wordStart_.column + (limit_.most > start ? limit_.most - start : 0)};
  }
  wordLength_ = 0;
}

// A character beyond printable ASCII: its code page 437 byte, or the stand-in and an error.
ScreenCharacter QuestionFileReader::screenCharacter(std::string_view part, std::size_t at,
                                                    Position where) {
  const DecodedCharacter decoded = decodeAt(part, at).value_or(DecodedCharacter{U'\uFFFD', 1});
  const char32_t character = decoded.character;
  if (isControlCharacter(character)) {
    recordInText(errorAt(where, controlMessage(character, where.column)));
    return {STAND_IN, decoded.length};
  }
  const std::string_view bytes = part.substr(at, decoded.length);
  const std::optional<std::uint8_t> code = glyphCodeOf(character);
  if (!code) {
    recordInText(errorAt(where, noGlyphMessage(character, bytes)));
    return {STAND_IN, decoded.length};
  }
  if (TextConsole::isControlCode(*code)) {
    recordInText(errorAt(where, controlCodeMessage(character, bytes, *code)));
    return {STAND_IN, decoded.length};
  }
  return {static_cast<char>(*code), decoded.length};
}

void QuestionFileReader::finishText() {
  if (!textOpen_) {
    return;
  }
  textOpen_ = false;
  endWord();
  if (kind_) {
    checkLimit();
  }
  keepFirstErrorsOfText();
  for (FileError& error : textErrors_) {
    record(std::move(error));
  }
  keepText();
}

std::string emptyTextMessage(TextKind kind) {
  switch (kind) {
    case TextKind::title:
      return "the title has no text; write it after 'title: ', or leave the line out";
    case TextKind::question:
      return "the question has no text; write it after '# '";
    case TextKind::option:
      return "the option has no text; write it after '- ', or '* ' for the right one";
    case TextKind::feedback:
      return "the feedback has no text; write it after '>> '";
    case TextKind::category:
      return "the category has no text";
    case TextKind::explanation:
      break;
  }
  return "the explanation has no text; write it after '> '";
}

// The layout of an overlong word says nothing more: its own error is enough.
void QuestionFileReader::checkLimit() {
  if (length_ == 0) {
    recordInText(errorAt(marker_, emptyTextMessage(*kind_)));
  } else if (!limit_.laidOut && length_ > limit_.most) {
    recordInText(errorAt(*beyondLimit_, overLimitMessage(*kind_, length_)));
  } else if (limit_.laidOut && !layout_.wordLongerThanRow && layout_.length > limit_.most) {
    recordInText(errorAt(*beyondLimit_, overLimitMessage(*kind_, layout_.length)));
  }
}

void QuestionFileReader::keepText() {
  if (!kind_) {
    return;
  }
  switch (*kind_) {
    case TextKind::title:
      reading_.set.title = bytes_;
      break;
    case TextKind::question:
      question_.question = bytes_;
      break;
    case TextKind::option:
      question_.options.push_back(bytes_);
      if (rightOption_) {
        ++rightOptions_;
        question_.correctOption = static_cast<int>(question_.options.size());
      }
      break;
    case TextKind::explanation:
      question_.explanation = bytes_;
      hasExplanation_ = true;
      break;
    case TextKind::feedback:
    case TextKind::category:
      break;
  }
}

void QuestionFileReader::finishQuestion() {
  finishText();
  if (place_ != Place::inQuestion) {
    return;
  }
  place_ = Place::afterSeparator;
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
  const bool sound = options >= 2 && options <= static_cast<std::size_t>(MAX_OPTIONS) &&
                     rightOptions_ == 1 && hasExplanation_;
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
  if (!hasExplanation_) {
    add(name + " has no explanation; add one with '> '");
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

// A text's errors are found out of order: those of its characters as they are read, those of its
// length at its end.
void QuestionFileReader::recordInText(FileError error) {
  textErrors_.push_back(std::move(error));
  if (textErrors_.size() > 2 * (MAX_REPORTED_ERRORS + 1)) {
    keepFirstErrorsOfText();
  }
}

// In file order with the errors of the text around it, if one is open.
void QuestionFileReader::recordInPlace(FileError error) {
  if (textOpen_) {
    recordInText(std::move(error));
  } else {
    record(std::move(error));
  }
}

void QuestionFileReader::keepFirstErrorsOfText() {
  std::stable_sort(textErrors_.begin(), textErrors_.end(), [](const auto& a, const auto& b) {
    return std::pair(a.line, a.column) < std::pair(b.line, b.column);
  });
  textErrors_.resize(std::min(textErrors_.size(), MAX_REPORTED_ERRORS + 1));
}

void appendLine(std::string& out, std::string_view marker, std::string_view cp437) {
  out += marker;
  for (const char byte : cp437) {
    const auto code = static_cast<std::uint8_t>(byte);
    if (code >= 0x20 && code < 0x7F) {
      out.push_back(byte);
    } else {
      appendUtf8(out, cp437ToUnicode(code));
    }
  }
  out.push_back('\n');
}

std::size_t writtenSizeGuess(const QuestionSet& set) {
  std::size_t size = set.title.size() + 8;
  for (const FileQuestion& question : set.questions) {
    size += question.question.size() + question.explanation.size() + 12;
    for (const std::string& option : question.options) {
      size += option.size() + 3;
    }
  }
  return size;
}

}  // namespace

FileReading readQuestionFile(std::string_view text) {
  return QuestionFileReader().read(text);
}

std::string writeQuestionFile(const QuestionSet& set) {
  std::string out;
  out.reserve(writtenSizeGuess(set));
  if (!set.title.empty()) {
    appendLine(out, "title: ", set.title);
  }
  for (std::size_t i = 0; i < set.questions.size(); ++i) {
    const FileQuestion& question = set.questions[i];
    if (i > 0) {
      out += "---\n";
    }
    appendLine(out, "# ", question.question);
    for (std::size_t j = 0; j < question.options.size(); ++j) {
      const bool right = static_cast<int>(j + 1) == question.correctOption;
      appendLine(out, right ? "* " : "- ", question.options[j]);
    }
    appendLine(out, "> ", question.explanation);
  }
  return out;
}

}  // namespace zq
