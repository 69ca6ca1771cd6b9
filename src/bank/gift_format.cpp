// SPDX-License-Identifier: MIT
#include "bank/gift_format.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "bank/file_characters.h"
#include "bank/gift_text.h"
#include "bank/question_file.h"

namespace zq {

namespace {

using gift::findUnescaped;
using gift::findUnescapedRun;
using gift::firstNotWhiteSpace;
using gift::isBlank;
using gift::NONE;
using gift::TextFormat;
using gift::trimmed;

constexpr std::string_view GAP = "_____";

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

class Block {
 public:
  void add(std::string_view line, std::size_t number) {
    lines_.push_back({text_.size(), number});
    text_.append(line);
    text_.push_back('\n');
  }
  void clear() {
    text_.clear();
    lines_.clear();
    cache_ = {};
  }
  bool empty() const { return lines_.empty(); }
  std::string_view text() const { return text_; }

  // The file position of a byte of the block. Columns are counted from the last position asked
  // for on the same line, so that a long line is counted once however many texts it holds.
  Position at(std::size_t offset) {
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), offset,
                                        [](std::size_t o, const Line& l) { return o < l.offset; });
    const Line& line = *(after - 1);
    if (cache_.line != line.number || cache_.offset > offset) {
      cache_ = {line.number, line.offset, 1};
    }
    for (std::size_t i = cache_.offset; i < offset; ++i) {
      cache_.column += (static_cast<unsigned char>(text_[i]) & 0xC0U) == 0x80U ? 0 : 1;
    }
    cache_.offset = offset;
    return {line.number, cache_.column};
  }

 private:
  struct Line {
    std::size_t offset;  // in the block
    std::size_t number;  // in the file
  };
  struct Counted {
    std::size_t line = 0;
    std::size_t offset = 0;
    std::size_t column = 0;
  };
  std::string text_;
  std::vector<Line> lines_;
  Counted cache_;
};

// A question the quiz cannot ask, and why: "is a numerical question, which the quiz cannot ask".
struct Skip {
  std::string why;
};

// What keeps the file from being read: a fault at a byte of the block.
struct Fault {
  std::size_t offset;
  std::string message;
};

using Outcome = std::variant<ImportedQuestion, Skip, Fault>;

Skip kindSkip(std::string_view kind) {
  return {"is " + std::string(kind) + ", which the quiz cannot ask"};
}

struct Answer {
  char marker = '=';  // '=' right, '~' wrong
  std::size_t at = 0;
  std::optional<std::string_view> weight;  // between the '%' signs
  std::size_t textBegin = 0;
  std::size_t textEnd = 0;
  std::size_t feedbackBegin = NONE;  // after the '#'
  std::size_t end = 0;
};

// More than a screen shows: enough for nearly every question without growing the list.
constexpr std::size_t MOST_ANSWERS_EXPECTED = 8;

enum class Credit { full, none, part };

Credit creditOf(const Answer& answer) {
  if (!answer.weight) {
    return answer.marker == '=' ? Credit::full : Credit::none;
  }
  const std::string_view weight = *answer.weight;
  if (weight.starts_with('-') || weight.find_first_not_of("0.") == NONE) {
    return Credit::none;
  }
  const std::size_t point = weight.find('.');
  const std::string_view whole = weight.substr(0, point);
  const std::string_view fraction = point == NONE ? std::string_view() : weight.substr(point + 1);
  const bool hundred = whole.substr(std::min(whole.find_first_not_of('0'), whole.size())) == "100";
  return hundred && fraction.find_first_not_of('0') == NONE ? Credit::full : Credit::part;
}

// A weight: '%', an optional '-', digits with an optional fraction, '%'.
std::optional<std::string_view> weightAt(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != '%') {
    return std::nullopt;
  }
  const std::size_t close = text.find('%', at + 1);
  if (close == NONE) {
    return std::nullopt;
  }
  const std::string_view weight = text.substr(at + 1, close - at - 1);
  const std::string_view number = weight.substr(weight.starts_with('-') ? 1 : 0);
  const std::size_t point = number.find('.');
  const std::string_view whole = number.substr(0, point);
  const std::string_view fraction =
      point == NONE ? std::string_view("0") : number.substr(point + 1);
  const bool digits = !whole.empty() && !fraction.empty() && whole.size() <= 9 &&
                      whole.find_first_not_of("0123456789") == NONE &&
                      fraction.find_first_not_of("0123456789") == NONE;
  return digits ? std::optional(weight) : std::nullopt;
}

class QuestionReader {
 public:
  QuestionReader(Block& block, std::string category) : block_(block), text_(block.text()) {
    question_.category = std::move(category);
  }

  Outcome read();

 private:
  std::optional<Fault> readName();
  Outcome readAnswers(std::size_t open, std::size_t close);
  Outcome readTrueFalse(std::size_t begin, std::size_t end, bool isTrue);
  Outcome readChoices(std::size_t begin, std::size_t end);
  std::variant<std::vector<Answer>, Fault> splitAnswers(std::size_t begin, std::size_t end) const;
  std::optional<Skip> choicesSkip(const std::vector<Answer>& answers) const;
  void readQuestionText(std::size_t open, std::size_t close);
  ImportedText importedText(std::size_t begin, std::size_t end);
  ImportedText importedText(std::string_view raw, std::size_t at);

  Block& block_;
  std::string_view text_;
  ImportedQuestion question_;
  TextFormat format_ = TextFormat::html;  // Moodle's default for GIFT text
  std::size_t at_ = 0;
};

Outcome QuestionReader::read() {
  at_ = firstNotWhiteSpace(text_);
  question_.line = reported(block_.at(at_).line);
  if (std::optional<Fault> fault = readName()) {
    return std::move(*fault);
  }
  std::string_view rest = text_.substr(at_);
  const std::size_t before = rest.size();
  if (const std::optional<TextFormat> format = gift::takeFormatTag(rest)) {
    format_ = *format;
  }
  at_ += before - rest.size();
  const std::size_t open = findUnescaped(text_, at_, "{}");
  if (open == NONE) {
    return kindSkip("a description (it has no answers in braces)");
  }
  if (text_[open] == '}') {
    return Fault{open, "'}' closes no answers; write \\} for a brace in the text"};
  }
  const std::size_t close = findUnescaped(text_, open + 1, "{}");
  if (close == NONE) {
    return Fault{open,
                 "the answers opened by '{' are not closed by '}' before the question ends "
                 "at a blank line"};
  }
  if (text_[close] == '{') {
    return Fault{close, "'{' inside the answers; write \\{ for a brace in the text"};
  }
  if (const std::size_t next = findUnescaped(text_, close + 1, "{}"); next != NONE) {
    return Fault{next, text_[next] == '{'
                           ? "a second set of answers in one question; put a blank line between "
                             "two questions, or write \\{ for a brace in the text"
                           : "'}' closes no answers; write \\} for a brace in the text"};
  }
  return readAnswers(open, close);
}

std::optional<Fault> QuestionReader::readName() {
  if (!text_.substr(at_).starts_with("::")) {
    return std::nullopt;
  }
  const std::size_t end = findUnescapedRun(text_, at_ + 2, "::");
  if (end == NONE) {
    return Fault{at_, "the name started by '::' has no '::' to end it"};
  }
  question_.name = gift::joinedWhiteSpace(gift::unescaped(text_.substr(at_ + 2, end - at_ - 2)));
  at_ = end + 2;
  return std::nullopt;
}

bool isTrueOrFalse(std::string_view word, bool& isTrue) {
  std::string upper(word);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  isTrue = upper == "T" || upper == "TRUE";
  return isTrue || upper == "F" || upper == "FALSE";
}

Outcome QuestionReader::readAnswers(std::size_t open, std::size_t close) {
  std::size_t end = findUnescapedRun(text_.substr(0, close), open + 1, "####");
  if (end != NONE) {
    question_.explanation = importedText(end + 4, close);
  } else {
    end = close;
  }
  const std::string_view body = text_.substr(open + 1, end - open - 1);
  const std::size_t first = firstNotWhiteSpace(body);
  if (first == NONE) {
    return kindSkip("an essay question (its answer is written, not chosen)");
  }
  if (body[first] == '#') {
    return kindSkip("a numerical question");
  }
  readQuestionText(open, close);
  if (question_.question.text.empty()) {
    return Skip{"has no question text"};
  }
  if (findUnescaped(body, 0, "=~") == NONE) {
    const std::size_t word = open + 1 + first;
    const std::size_t wordEnd = std::min(findUnescaped(text_.substr(0, end), word, "#"), end);
    bool isTrue = false;
    if (isTrueOrFalse(trimmed(text_.substr(word, wordEnd - word)), isTrue)) {
      return readTrueFalse(word, end, isTrue);
    }
    return kindSkip("a short-answer question (its answer is typed, not chosen)");
  }
  return readChoices(open + 1, end);
}

// The question text, with a gap where the answers stand when text follows them.
void QuestionReader::readQuestionText(std::size_t open, std::size_t close) {
  const std::string_view after = text_.substr(close + 1);
  if (isBlank(after)) {
    question_.question = importedText(at_, open);
    return;
  }
  const std::string_view before = text_.substr(at_, open - at_);
  std::string raw(before);
  raw += GAP;
  raw += after;
  question_.question = importedText(raw, isBlank(before) ? open : firstNotWhiteSpace(text_, at_));
}

Outcome QuestionReader::readTrueFalse(std::size_t begin, std::size_t end, bool isTrue) {
  const ImportedText option{"", reported(block_.at(begin).line), reported(block_.at(begin).column)};
  question_.options = {option, option};
  question_.options[0].text = "True";
  question_.options[1].text = "False";
  question_.correctOption = isTrue ? 1 : 2;
  const std::string_view part = text_.substr(0, end);
  const std::size_t wrong = findUnescaped(part, begin, "#");
  if (wrong == NONE) {
    return std::move(question_);
  }
  const std::size_t right = findUnescaped(part, wrong + 1, "#");
  if (right != NONE && findUnescaped(part, right + 1, "#") != NONE) {
    return Fault{findUnescaped(part, right + 1, "#"),
                 "a true/false answer has at most two feedbacks: '#' for a wrong answer, then '#' "
                 "for the right one; write \\# for the character"};
  }
  question_.feedback.resize(2);
  const std::size_t rightIndex = isTrue ? 0 : 1;
  question_.feedback[1 - rightIndex] = importedText(wrong + 1, std::min(right, end));
  if (right != NONE) {
    question_.feedback[rightIndex] = importedText(right + 1, end);
  }
  return std::move(question_);
}

std::variant<std::vector<Answer>, Fault> QuestionReader::splitAnswers(std::size_t begin,
                                                                      std::size_t end) const {
  const std::string_view part = text_.substr(0, end);
  const std::size_t first = findUnescaped(part, begin, "=~");
  if (!isBlank(part.substr(begin, first - begin))) {
    return Fault{firstNotWhiteSpace(part, begin),
                 "an answer starts with '=' for the right one or '~' for a wrong one"};
  }
  std::vector<Answer> answers;
  answers.reserve(MOST_ANSWERS_EXPECTED);
  for (std::size_t at = first; at != NONE;) {
    Answer& answer = answers.emplace_back();  // filled in place: a copy of it costs more
    answer.marker = part[at];
    answer.at = at;
    // One pass to the next answer for its '#' too; a weight, before the text, holds none.
    std::size_t hash = NONE;
    std::size_t next = findUnescaped(part, at + 1, "=~#");
    for (; next != NONE && part[next] == '#'; next = findUnescaped(part, next + 1, "=~#")) {
      if (hash != NONE) {
        return Fault{next,
                     "a second '#' in one answer: '#' starts its feedback once; write \\# "
                     "for the character"};
      }
      hash = next;
    }
    answer.end = std::min(next, end);
    const std::size_t weightAtMost = firstNotWhiteSpace(part, at + 1);
    answer.weight = weightAt(part.substr(0, answer.end), weightAtMost);
    answer.textBegin = answer.weight ? weightAtMost + answer.weight->size() + 2 : at + 1;
    answer.textEnd = std::min(hash, answer.end);
    answer.feedbackBegin = hash == NONE ? NONE : hash + 1;
    at = answer.end == end ? NONE : answer.end;
  }
  return answers;
}

std::optional<Skip> QuestionReader::choicesSkip(const std::vector<Answer>& answers) const {
  const auto count = [&](auto predicate) {
    return std::count_if(answers.begin(), answers.end(), predicate);
  };
  if (count([&](const Answer& a) {
        return text_.substr(a.textBegin, a.textEnd - a.textBegin).find("->") != NONE;
      }) > 0) {
    return kindSkip("a matching question");
  }
  if (count([](const Answer& a) { return a.marker == '~'; }) == 0) {
    return kindSkip("a short-answer question (its answer is typed, not chosen)");
  }
  const auto part = std::find_if(answers.begin(), answers.end(),
                                 [](const Answer& a) { return creditOf(a) == Credit::part; });
  const auto full = count([](const Answer& a) { return creditOf(a) == Credit::full; });
  if (part != answers.end() && full == 0) {
    return kindSkip("a multiple-answer question (its answers carry parts of the marks)");
  }
  if (part != answers.end()) {
    return Skip{"gives an answer " + std::string(*part->weight) +
                "% of the marks; the quiz counts an answer only right or wrong"};
  }
  if (full == 0) {
    return Skip{"has no right answer ('=' or %100%), and the quiz does not guess one"};
  }
  if (full > 1) {
    return Skip{"has " + std::to_string(full) + " right answers; the quiz asks for one"};
  }
  if (answers.size() == 1) {
    return Skip{"has only one answer to choose"};
  }
  return std::nullopt;
}

Outcome QuestionReader::readChoices(std::size_t begin, std::size_t end) {
  auto split = splitAnswers(begin, end);
  if (Fault* fault = std::get_if<Fault>(&split)) {
    return std::move(*fault);
  }
  const auto& answers = std::get<std::vector<Answer>>(split);
  if (std::optional<Skip> skip = choicesSkip(answers)) {
    return std::move(*skip);
  }
  const bool anyFeedback = std::any_of(answers.begin(), answers.end(),
                                       [](const Answer& a) { return a.feedbackBegin != NONE; });
  question_.options.reserve(answers.size());
  question_.feedback.reserve(anyFeedback ? answers.size() : 0);
  for (const Answer& answer : answers) {
    question_.options.push_back(importedText(answer.textBegin, answer.textEnd));
    if (question_.options.back().text.empty()) {
      return Fault{answer.at, std::string("the answer after '") + answer.marker + "' has no text"};
    }
    if (creditOf(answer) == Credit::full) {
      question_.correctOption = static_cast<int>(question_.options.size());
    }
    if (anyFeedback) {
      question_.feedback.push_back(
          answer.feedbackBegin == NONE
              ? ImportedText{"", question_.options.back().line, question_.options.back().column}
              : importedText(answer.feedbackBegin, answer.end));
    }
  }
  return std::move(question_);
}

// A text and where it starts: at its first character that is not white space.
ImportedText QuestionReader::importedText(std::size_t begin, std::size_t end) {
  const std::string_view raw = text_.substr(begin, end - begin);
  const std::size_t first = std::min(firstNotWhiteSpace(raw), raw.size());
  return importedText(raw, std::min(begin + first, text_.size() - 1));
}

ImportedText QuestionReader::importedText(std::string_view raw, std::size_t at) {
  const Position position = block_.at(at);
  return {gift::cleanText(raw, format_), reported(position.line), reported(position.column)};
}

// Moodle names the course's own categories from "$course$/"; the rest of the path is the
// category as the teacher sees it.
std::string categoryOf(std::string_view line) {
  std::string_view path = trimmed(line.substr(line.find(':') + 1));
  if (path.starts_with("$course$/")) {
    path.remove_prefix(std::string_view("$course$/").size());
  } else if (path == "$course$") {
    path = {};
  }
  return gift::joinedWhiteSpace(path);
}

class GiftReader {
 public:
  GiftReader() = default;
  explicit GiftReader(const QuestionTaker& take) : take_(&take) {}

  ImportedFile read(std::string_view text);
  ImportedFile readChecked(std::string_view utf8Text);

 private:
  void readLine(std::string_view line, std::size_t number);
  void readBlock();
  bool readingEnds() const { return full_ || file_.errors.size() > MAX_REPORTED_ERRORS; }

  const QuestionTaker* take_ = nullptr;  // none: the questions stay in the file
  ImportedFile file_;
  Block block_;
  std::string category_;
  std::size_t questions_ = 0;  // read, the skipped ones too
  bool full_ = false;
};

ImportedFile GiftReader::read(std::string_view text) {
  if (std::optional<NotUtf8> notUtf8 = firstNotUtf8(text)) {
    file_.errors.push_back(errorAt({notUtf8->line, notUtf8->column}, std::move(notUtf8->message)));
    return std::move(file_);
  }
  return readChecked(text);
}

ImportedFile GiftReader::readChecked(std::string_view text) {
  forEachLine(text, [this](std::string_view line, std::size_t number) {
    readLine(line, number);
    return !readingEnds();
  });
  if (!readingEnds()) {
    readBlock();
  }
  return std::move(file_);
}

void GiftReader::readLine(std::string_view line, std::size_t number) {
  const std::string_view content = trimmed(line);
  if (content.starts_with("//")) {
    return;
  }
  if (content.empty() || content.starts_with("$CATEGORY:")) {
    readBlock();
    if (!content.empty()) {
      category_ = categoryOf(content);
    }
    return;
  }
  block_.add(line, number);
}

void GiftReader::readBlock() {
  if (block_.empty()) {
    return;
  }
  const Position start = block_.at(firstNotWhiteSpace(block_.text()));
  if (questions_ == MAX_QUESTIONS_IN_A_FILE) {
    file_.errors.push_back(errorAt(start, "a question file holds at most " +
                                              std::to_string(MAX_QUESTIONS_IN_A_FILE) +
                                              " questions; put the rest in a file of their own"));
    full_ = true;
    return;
  }
  ++questions_;
  Outcome outcome = QuestionReader(block_, category_).read();
  if (auto* question = std::get_if<ImportedQuestion>(&outcome)) {
    auto& feedback = question->feedback;
    if (std::all_of(feedback.begin(), feedback.end(), [](auto& f) { return f.text.empty(); })) {
      feedback.clear();  // "#" and nothing after it gives none
    }
    if (take_ != nullptr) {
      (*take_)(std::move(*question));
    } else {
      file_.questions.push_back(std::move(*question));
    }
  } else if (auto* skip = std::get_if<Skip>(&outcome)) {
    file_.warnings.push_back(errorAt(
        start, "question at line " + std::to_string(start.line) + " " + skip->why + "; skipped"));
    ++file_.skippedQuestions;
  } else {
    auto& fault = std::get<Fault>(outcome);
    file_.errors.push_back(errorAt(block_.at(fault.offset), std::move(fault.message)));
  }
  block_.clear();
}

}  // namespace

ImportedFile readGift(std::string_view utf8Text) {
  return GiftReader().read(utf8Text);
}

ImportedFile readCheckedGift(std::string_view utf8Text, const QuestionTaker& take) {
  return GiftReader(take).readChecked(utf8Text);
}

}  // namespace zq
