// SPDX-License-Identifier: MIT
#include "bank/question_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "bank/file_characters.h"
#include "bank/question_record.h"
#include "bank/row_layout.h"
#include "console/cp437.h"
#include "console/text_console.h"
#include "console/utf8.h"

namespace zq {

namespace {

constexpr std::size_t MAX_TITLE_LENGTH = ROW_WIDTH;
constexpr char STAND_IN = '?';  // in place of a character in error, so that lengths still count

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

enum class TextKind { title, question, option, explanation, discarded };

// Where a question's texts stand, and which lines may come next.
enum class Place { beforeQuestions, inQuestion, afterSeparator };

struct Run {
  std::size_t firstByte;
  Position from;
};

// Printable ASCII but the space: a byte that stands for itself on the screen.
bool isPlain(std::uint8_t byte) {
  return byte > ' ' && byte < 0x7F;
}

// Where a stretch of plain bytes and single spaces between them ends.
std::size_t endOfPlainStretch(std::string_view part, std::size_t at) {
  while (at < part.size()) {
    if (isPlain(byteAt(part, at))) {
      ++at;
    } else if (part[at] == ' ' && at + 1 < part.size() && isPlain(byteAt(part, at + 1))) {
      at += 2;
    } else {
      break;
    }
  }
  return at;
}

struct ScreenCharacter {
  char byte;
  std::size_t length;  // of its UTF-8 form
};

struct Limit {
  std::size_t most;
  std::string_view name;
};

// The first character of a text whose place in the layout lies at or beyond `limit`. A word's
// place depends only on the words before it, so the layout of the text up to the end of a word
// ends where that word ends in the layout of the whole.
std::size_t firstCharacterBeyond(std::string_view text, std::size_t limit) {
  std::vector<std::size_t> wordEnds;
  for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
    wordEnds.push_back(at);
  }
  wordEnds.push_back(text.size());
  auto laidOutEnd = [text](std::size_t end) { return layOutForRows(text.substr(0, end)).length; };
  const std::size_t end = *std::partition_point(
      wordEnds.begin(), wordEnds.end(), [&](std::size_t e) { return laidOutEnd(e) <= limit; });
  const std::size_t space = text.rfind(' ', end - 1);
  const std::size_t wordStart = space == std::string_view::npos ? 0 : space + 1;
  const std::size_t laidOutStart = laidOutEnd(end) - (end - wordStart);
  return wordStart + (limit > laidOutStart ? limit - laidOutStart : 0);
}

class QuestionFileReader {
 public:
  FileReading read(std::string_view text);

 private:
  bool hasEnoughErrors() const;
  void readLine(std::string_view line, std::size_t number);
  void reportTabs(std::string_view line, std::size_t number);
  void readTitle(std::string_view line, std::size_t number);
  void readMistakenMarker(std::string_view line, std::size_t number);
  void startText(char marker, std::string_view text, Position start);
  void startQuestion(std::size_t number);
  void startAnswerPart(TextKind kind, std::size_t number);
  void continueText(std::string_view line, std::size_t number);
  void separate(std::size_t number);

  void openText(TextKind kind, Position marker);
  void append(std::string_view part, Position start);
  void startKeeping(Position where);
  Position sourceOf(std::size_t byte) const;
  ScreenCharacter screenCharacter(std::string_view part, std::size_t at, Position where);
  void finishText();
  void checkLength(Limit limit);
  void checkLaidOut(Limit limit);
  void checkWords();
  void keepText();
  void finishQuestion();
  std::vector<FileError> questionProblems() const;

  void record(FileError error);
  void recordInText(FileError error);
  void recordInPlace(FileError error);
  void keepFirstErrorsOfText();

  FileReading reading_;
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
  TextKind kind_ = TextKind::discarded;
  Position marker_;
  bool rightOption_ = false;
  std::string bytes_;
  // Where the bytes came from: from the first byte of a run, one byte to a character of one line.
  std::vector<Run> runs_;
  bool spaceDue_ = false;
  bool runBroken_ = false;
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
  for (std::size_t start = 0; start < text.size() && !hasEnoughErrors();) {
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
bool QuestionFileReader::hasEnoughErrors() const {
  return place_ != Place::inQuestion && reading_.errors.size() > MAX_REPORTED_ERRORS;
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
  TextKind kind = TextKind::title;
  if (place_ != Place::beforeQuestions) {
    record(errorAt({number, 1}, "the 'title:' line must come before the first question"));
    kind = TextKind::discarded;
  } else if (titleLine_ != 0) {
    record(errorAt({number, 1}, "the title was already given on line " +
                                    std::to_string(titleLine_) + "; keep one 'title:' line"));
    kind = TextKind::discarded;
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
  if (hasEnoughErrors()) {
    return;  // reading stops here
  }
  switch (marker) {
    case '#':
      startQuestion(start.line);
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
  place_ = Place::inQuestion;
  ++questionNumber_;
  questionLine_ = number;
  firstErrorOfQuestion_ = reading_.errors.size();
  openText(TextKind::question, {number, 1});
}

void QuestionFileReader::startAnswerPart(TextKind kind, std::size_t number) {
  const std::string_view part = kind == TextKind::option ? "an option" : "an explanation";
  if (place_ == Place::beforeQuestions) {
    record(errorAt({number, 1}, std::string(part) +
                                    " before the first question; start a question with '# ' "
                                    "above it"));
    kind = TextKind::discarded;
  } else if (place_ == Place::afterSeparator) {
    record(errorAt({number, 1}, std::string(part) +
                                    " after '---' belongs to no question; start a question with "
                                    "'# ' above it"));
    kind = TextKind::discarded;
  } else if (kind == TextKind::explanation && hasExplanation_) {
    record(errorAt({number, 1}, "question " + std::to_string(questionNumber_) +
                                    " already has an explanation; give each question one '> '"));
    kind = TextKind::discarded;
  } else if (hasExplanation_) {
    record(errorAt({number, 1}, "an option after the explanation of question " +
                                    std::to_string(questionNumber_) +
                                    "; give the options before its '> ', or indent a line that "
                                    "continues the explanation"));
    kind = TextKind::discarded;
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

void QuestionFileReader::openText(TextKind kind, Position marker) {
  textOpen_ = true;
  kind_ = kind;
  marker_ = marker;
  rightOption_ = false;
  bytes_.clear();
  runs_.clear();
  textErrors_.clear();
}

// A line's part of the text: runs of spaces become one, a line break joins as one space, and
// the text is trimmed. Printable ASCII with single spaces, most of any text, goes in at once.
void QuestionFileReader::append(std::string_view part, Position start) {
  spaceDue_ = !bytes_.empty();
  runBroken_ = true;
  Position where = start;
  for (std::size_t at = 0; at < part.size();) {
    const std::uint8_t lead = byteAt(part, at);
    if (isPlain(lead)) {
      const std::size_t end = endOfPlainStretch(part, at);
      startKeeping(where);
      bytes_.append(part.substr(at, end - at));
      where.column += end - at;
      at = end;
    } else if (lead == ' ') {
      runBroken_ = runBroken_ || spaceDue_;  // a second space in a row is dropped
      spaceDue_ = !bytes_.empty();
      ++where.column;
      ++at;
    } else {
      const ScreenCharacter character = screenCharacter(part, at, where);
      startKeeping(where);
      bytes_.push_back(character.byte);
      ++where.column;
      at += character.length;
    }
  }
}

void QuestionFileReader::startKeeping(Position where) {
  if (spaceDue_) {
    bytes_.push_back(' ');
    spaceDue_ = false;
  }
  if (runBroken_) {
    runs_.push_back({bytes_.size(), where});
    runBroken_ = false;
  }
}

Position QuestionFileReader::sourceOf(std::size_t byte) const {
  if (bytes_[byte] == ' ') {
    ++byte;  // a space counts where the word after it starts; a text never ends in one
  }
  const auto run =
      std::prev(std::upper_bound(runs_.begin(), runs_.end(), byte,
                                 [](std::size_t b, const Run& r) { return b < r.firstByte; }));
  return {run->from.line, run->from.column + (byte - run->firstByte)};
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
  switch (kind_) {
    case TextKind::title:
      checkLength({MAX_TITLE_LENGTH, "the title"});
      break;
    case TextKind::option:
      checkLength({MAX_OPTION_TEXT, "the option"});
      break;
    case TextKind::question:
      checkLaidOut({MAX_QUESTION_LENGTH, "the question"});
      break;
    case TextKind::explanation:
      checkLaidOut({MAX_EXPLANATION_LENGTH, "the explanation"});
      break;
    case TextKind::discarded:
      break;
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
    case TextKind::explanation:
    case TextKind::discarded:
      break;
  }
  return "the explanation has no text; write it after '> '";
}

void QuestionFileReader::checkLength(Limit limit) {
  if (bytes_.empty()) {
    recordInText(errorAt(marker_, emptyTextMessage(kind_)));
  } else if (bytes_.size() > limit.most) {
    recordInText(errorAt(sourceOf(limit.most),
                         std::string(limit.name) + " is " + std::to_string(bytes_.size()) +
                             " characters long; at most " + std::to_string(limit.most) + " fit"));
  }
}

void QuestionFileReader::checkLaidOut(Limit limit) {
  if (bytes_.empty()) {
    recordInText(errorAt(marker_, emptyTextMessage(kind_)));
    return;
  }
  const LaidOutText laidOut = layOutForRows(bytes_);
  if (laidOut.wordLongerThanRow) {
    checkWords();
    return;  // the layout of an overlong word says nothing more
  }
  const std::size_t length = laidOut.length;
  if (length > limit.most) {
    recordInText(errorAt(sourceOf(firstCharacterBeyond(bytes_, limit.most)),
                         std::string(limit.name) + " is " + std::to_string(length) +
                             " characters once laid out on the screen; at most " +
                             std::to_string(limit.most) + " fit"));
  }
}

void QuestionFileReader::checkWords() {
  for (std::size_t start = 0; start < bytes_.size();) {
    const std::size_t end = std::min(bytes_.find(' ', start), bytes_.size());
    if (end - start > ROW_WIDTH) {
      recordInText(errorAt(sourceOf(start + ROW_WIDTH),
                           "a word of " + std::to_string(end - start) +
                               " characters is longer than a screen row of " +
                               std::to_string(ROW_WIDTH) + "; break it with a space"));
    }
    start = end + 1;
  }
}

void QuestionFileReader::keepText() {
  switch (kind_) {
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
    case TextKind::discarded:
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
