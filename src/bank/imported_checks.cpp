// SPDX-License-Identifier: MIT
#include "bank/imported_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bank/file_characters.h"
#include "bank/question_limits.h"
#include "bank/question_record.h"
#include "bank/row_layout.h"
#include "console/cp437.h"
#include "console/text_console.h"

namespace zq {

namespace {

// The kinds of stand-in a warning lists by name; the rest it only counts.
constexpr std::size_t LISTED_STAND_INS = 8;

struct Place {
  int line = 1;
  int column = 1;
};

struct StandIn {
  char32_t character;
  std::string bytes;      // UTF-8
  std::string_view text;  // what stands in for it
};

// The stand-ins that texts took: how many, which kinds in the order first met, and where.
class StandIns {
 public:
  std::size_t count = 0;
  std::vector<StandIn> kinds{};
  std::optional<Place> first{};

  void add(char32_t character, std::string_view bytes, std::string_view text) {
    ++count;
    addKind(character, bytes, text);
  }

  void merge(const StandIns& other) {
    count += other.count;
    first = first ? first : other.first;
    for (const StandIn& kind : other.kinds) {
      addKind(kind.character, kind.bytes, kind.text);
    }
  }

 private:
  void addKind(char32_t character, std::string_view bytes, std::string_view text) {
    const bool known = std::any_of(kinds.begin(), kinds.end(), [character](const StandIn& kind) {
      return kind.character == character;
    });
    if (!known) {
      kinds.push_back({character, std::string(bytes), text});
    }
  }
};

// A text as the screen shows it, single-spaced, or what in it the screen cannot show.
struct ScreenText {
  std::string bytes{};    // code page 437
  std::string refusal{};  // empty when it can be shown
};

// A reader gives white space as spaces; any other is no more than a space either.
bool isWhiteSpace(char32_t character) {
  return character == U' ' || character == U'\t' || character == U'\n' || character == U'\r';
}

void appendSpace(std::string& out) {
  if (!out.empty() && out.back() != ' ') {
    out.push_back(' ');
  }
}

// A stand-in's characters all show on the screen (the table's own test sees to it).
void appendStandIn(std::string& out, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const DecodedCharacter part = decodeAt(text, at).value_or(DecodedCharacter{U' ', 1});
    if (part.character == U' ') {
      appendSpace(out);
    } else {
      out.push_back(static_cast<char>(glyphCodeOf(part.character).value_or(' ')));
    }
    at += part.length;
  }
}

// An accented letter as editors that keep accents apart from their letters save it (macOS's
// among them): the plain letter, then the accent.
struct Composition {
  char letter;
  char32_t accent;
  char32_t composed;  // a letter of code page 437
};

constexpr std::array<Composition, 31> COMPOSITIONS = {{
    {'C', U'\u0327', U'\u00C7'}, {'u', U'\u0308', U'\u00FC'}, {'e', U'\u0301', U'\u00E9'},
    {'a', U'\u0302', U'\u00E2'}, {'a', U'\u0308', U'\u00E4'}, {'a', U'\u0300', U'\u00E0'},
    {'a', U'\u030A', U'\u00E5'}, {'c', U'\u0327', U'\u00E7'}, {'e', U'\u0302', U'\u00EA'},
    {'e', U'\u0308', U'\u00EB'}, {'e', U'\u0300', U'\u00E8'}, {'i', U'\u0308', U'\u00EF'},
    {'i', U'\u0302', U'\u00EE'}, {'i', U'\u0300', U'\u00EC'}, {'A', U'\u0308', U'\u00C4'},
    {'A', U'\u030A', U'\u00C5'}, {'E', U'\u0301', U'\u00C9'}, {'o', U'\u0302', U'\u00F4'},
    {'o', U'\u0308', U'\u00F6'}, {'o', U'\u0300', U'\u00F2'}, {'u', U'\u0302', U'\u00FB'},
    {'u', U'\u0300', U'\u00F9'}, {'y', U'\u0308', U'\u00FF'}, {'O', U'\u0308', U'\u00D6'},
    {'U', U'\u0308', U'\u00DC'}, {'a', U'\u0301', U'\u00E1'}, {'i', U'\u0301', U'\u00ED'},
    {'o', U'\u0301', U'\u00F3'}, {'u', U'\u0301', U'\u00FA'}, {'n', U'\u0303', U'\u00F1'},
    {'N', U'\u0303', U'\u00D1'},
}};

// Accents whose letter is their obvious stand-in, as A is for an A with a grave accent; other
// combining marks can change what a text says (a stroke through = makes it "not equal").
bool isDroppableAccent(char32_t mark) {
  return (mark >= U'\u0300' && mark <= U'\u030C') || mark == U'\u0323' || mark == U'\u0327' ||
         mark == U'\u0328';
}

bool isPlainLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// An accent after the plain letter it belongs to: the code page's accented letter where it has
// one, else the plain letter stands in. False where the mark is none of these.
bool takeAccent(std::string& out, char32_t mark, std::string_view bytes, StandIns& standIns) {
  if (out.empty() || !isPlainLetter(out.back()) || !isDroppableAccent(mark)) {
    return false;
  }
  const char letter = out.back();
  const auto* found = std::find_if(
      COMPOSITIONS.begin(), COMPOSITIONS.end(), [letter, mark](const Composition& composition) {
        return composition.letter == letter && composition.accent == mark;
      });
  if (found != COMPOSITIONS.end()) {
    out.back() = static_cast<char>(glyphCodeOf(found->composed).value_or(' '));
  } else {
    standIns.add(mark, bytes, "");
  }
  return true;
}

// Appends what shows the character; why nothing can, where nothing can.
std::string appendScreenCharacter(std::string& out, char32_t character, std::string_view bytes,
                                  StandIns& standIns) {
  if (isWhiteSpace(character)) {
    appendSpace(out);
    return {};
  }
  if (isControlCharacter(character)) {
    return "a control character (" + codePointName(character) + ")";
  }
  if (takeAccent(out, character, bytes, standIns)) {
    return {};
  }
  const std::optional<std::uint8_t> code = glyphCodeOf(character);
  if (code && !TextConsole::isControlCode(*code)) {
    out.push_back(static_cast<char>(*code));
    return {};
  }
  const std::optional<std::string_view> standIn = replacementFor(character);
  if (standIn) {
    standIns.add(character, bytes, *standIn);
    appendStandIn(out, *standIn);
    return {};
  }
  if (code) {
    return characterName(character, bytes) + ", code " + std::to_string(*code) +
           " of code page 437, which the screen acts on instead of showing it";
  }
  return characterName(character, bytes) + ", which the screen cannot show and has no stand-in for";
}

// Where a stretch of printable ASCII with single spaces inside ends, from a byte that is not a
// space: the screen shows such a stretch as it is, and most of any text is one.
std::size_t plainEnd(std::string_view utf8, std::size_t at) {
  for (; at < utf8.size(); ++at) {
    const char c = utf8[at];
    const bool doubleSpace = c == ' ' && at + 1 < utf8.size() && utf8[at + 1] == ' ';
    if (c < ' ' || c > '~' || doubleSpace) {
      return at;
    }
  }
  return at;
}

// Shown as it is: printable ASCII with single spaces between words, as most texts are.
bool showsAsItIs(std::string_view utf8) {
  return utf8.empty() ||
         (utf8.front() != ' ' && utf8.back() != ' ' && plainEnd(utf8, 0) == utf8.size());
}

ScreenText screenText(std::string utf8, StandIns& standIns) {
  if (showsAsItIs(utf8)) {
    return {std::move(utf8), {}};
  }
  ScreenText screen;
  screen.bytes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    if (utf8[at] == ' ') {
      appendSpace(screen.bytes);
      ++at;
      continue;
    }
    const std::size_t end = plainEnd(utf8, at);
    screen.bytes.append(utf8, at, end - at);
    at = end;
    if (at == utf8.size() || utf8[at] == ' ') {
      continue;
    }
    const std::optional<DecodedCharacter> decoded = decodeAt(utf8, at);
    if (!decoded) {
      screen.refusal = "bytes that are not UTF-8";
      return screen;
    }
    screen.refusal = appendScreenCharacter(screen.bytes, decoded->character,
                                           utf8.substr(at, decoded->length), standIns);
    if (!screen.refusal.empty()) {
      return screen;
    }
    at += decoded->length;
  }
  if (!screen.bytes.empty() && screen.bytes.back() == ' ') {
    screen.bytes.pop_back();
  }
  return screen;
}

// Why a question cannot be played as its file says, at the place of the fault.
using Refusal = std::optional<FileError>;

FileError skippedAt(Place place, std::string message) {
  return {place.line, place.column, std::move(message) + "; skipped"};
}

std::string questionName(const ImportedQuestion& question) {
  return "question at line " + std::to_string(question.line);
}

Place placeOf(const ImportedQuestion& question) {
  return {std::max(question.line, 1), 1};
}

Place placeOf(const ImportedText& text, const ImportedQuestion& question) {
  return text.line > 0 ? Place{text.line, std::max(text.column, 1)} : placeOf(question);
}

Refusal optionsRefusal(const ImportedQuestion& question) {
  const std::size_t options = question.options.size();
  std::string fault;
  if (options == 0) {
    fault = " has no options";
  } else if (options == 1) {
    fault = " has only 1 option; at least 2 are needed";
  } else if (options > static_cast<std::size_t>(MAX_OPTIONS)) {
    fault = " has " + std::to_string(options) + " options; at most " + std::to_string(MAX_OPTIONS) +
            " fit the screen";
  } else if (question.correctOption < 1 || question.correctOption > static_cast<int>(options)) {
    fault = " has no right option that can be told";
  } else if (!question.feedback.empty() && question.feedback.size() != options) {
    fault = " has feedback that belongs to no option";
  }
  return fault.empty() ? Refusal() : skippedAt(placeOf(question), questionName(question) + fault);
}

// What is checked of one text.
struct TextRule {
  std::string_view name;          // "the option"
  std::optional<TextKind> limit;  // none: no limit of the screen's
  bool required;
};

TextRule ruleOf(TextKind kind, bool required) {
  return {limitOf(kind).name, kind, required};
}

// A text within one row is laid out as it stands, and one that is not laid out is counted as it
// stands: only the others are measured word by word.
Refusal limitRefusal(TextKind kind, std::string_view shown, const ImportedText& text,
                     const ImportedQuestion& question) {
  const TextLimit limit = limitOf(kind);
  std::size_t length = shown.size();
  if (limit.laidOut && shown.size() > ROW_WIDTH) {
    const MeasuredText measured = measure(kind, shown);
    if (measured.longestWord > ROW_WIDTH) {
      return skippedAt(placeOf(text, question),
                       questionName(question) + ": " + wordTooLongMessage(measured.longestWord));
    }
    length = measured.length;
  }
  if (length > limit.most) {
    return skippedAt(placeOf(text, question),
                     questionName(question) + ": " + overLimitMessage(kind, length));
  }
  return std::nullopt;
}

// The text in the screen's code page into `out`, if it can be shown and keeps its limit; the
// imported text is spent, since most texts move across as they are. Its place is worked out
// only for a refusal or the first stand-in, which is cheaper in a file of many texts.
Refusal admitText(ImportedText& text, const TextRule& rule, const ImportedQuestion& question,
                  std::string& out, StandIns& standIns) {
  const std::size_t standInsBefore = standIns.count;
  ScreenText screen = screenText(std::move(text.text), standIns);
  if (!screen.refusal.empty()) {
    return skippedAt(
        placeOf(text, question),
        questionName(question) + ": " + std::string(rule.name) + " has " + screen.refusal);
  }
  if (rule.required && screen.bytes.empty()) {
    return skippedAt(placeOf(text, question),
                     questionName(question) + ": " + std::string(rule.name) + " has no text");
  }
  if (rule.limit) {
    if (Refusal refusal = limitRefusal(*rule.limit, screen.bytes, text, question)) {
      return refusal;
    }
  }
  if (standIns.count > standInsBefore && !standIns.first) {
    standIns.first = placeOf(text, question);
  }
  out = std::move(screen.bytes);
  return std::nullopt;
}

Refusal admitOptions(ImportedQuestion& question, FileQuestion& out, StandIns& standIns) {
  out.options.resize(question.options.size());
  out.feedback.resize(question.feedback.size());
  for (std::size_t i = 0; i < question.options.size(); ++i) {
    if (Refusal refusal = admitText(question.options[i], ruleOf(TextKind::option, true), question,
                                    out.options[i], standIns)) {
      return refusal;
    }
    if (i < question.feedback.size()) {
      if (Refusal refusal = admitText(question.feedback[i], ruleOf(TextKind::feedback, false),
                                      question, out.feedback[i], standIns)) {
        return refusal;
      }
    }
  }
  if (std::all_of(out.feedback.begin(), out.feedback.end(),
                  [](const std::string& feedback) { return feedback.empty(); })) {
    out.feedback.clear();  // as a question of any format without feedback has it
  }
  return std::nullopt;
}

Refusal admitQuestion(ImportedQuestion& question, FileQuestion& out, StandIns& standIns) {
  if (Refusal refusal = optionsRefusal(question)) {
    return refusal;
  }
  if (Refusal refusal = admitText(question.question, ruleOf(TextKind::question, true), question,
                                  out.question, standIns)) {
    return refusal;
  }
  if (Refusal refusal = admitOptions(question, out, standIns)) {
    return refusal;
  }
  out.correctOption = question.correctOption;
  if (Refusal refusal = admitText(question.explanation, ruleOf(TextKind::explanation, false),
                                  question, out.explanation, standIns)) {
    return refusal;
  }
  ImportedText category{std::move(question.category), question.line, 1};
  if (Refusal refusal = admitText(category, ruleOf(TextKind::category, false), question,
                                  out.category, standIns)) {
    return refusal;
  }
  ImportedText name{std::move(question.name), question.line, 1};
  return admitText(name, {"the name", std::nullopt, false}, question, out.name, standIns);
}

std::string listed(const StandIn& standIn) {
  const bool invisible = standIn.text == " " || !showsInAMessage(standIn.character);
  std::string shown = invisible ? codePointName(standIn.character) : standIn.bytes;
  if (standIn.text.empty()) {
    return shown + " left out";
  }
  return shown + " as " +
         (standIn.text == " " ? std::string("a space") : std::string(standIn.text));
}

FileError standInWarning(const StandIns& standIns) {
  const Place place = standIns.first.value_or(Place{});
  std::string message =
      std::to_string(standIns.count) +
      (standIns.count == 1 ? " character that the screen cannot show was replaced: "
                           : " characters that the screen cannot show were replaced: ");
  const std::size_t listedKinds = std::min(standIns.kinds.size(), LISTED_STAND_INS);
  for (std::size_t i = 0; i < listedKinds; ++i) {
    message += (i > 0 ? ", " : "") + listed(standIns.kinds[i]);
  }
  if (standIns.kinds.size() > listedKinds) {
    message += ", and " + std::to_string(standIns.kinds.size() - listedKinds) + " more";
  }
  return {place.line, place.column, std::move(message)};
}

void keepErrors(FileReading& reading, std::vector<FileError> errors) {
  reading.tooManyErrors = errors.size() > MAX_REPORTED_ERRORS;
  errors.resize(std::min(errors.size(), MAX_REPORTED_ERRORS));
  reading.errors = std::move(errors);
}

void keepWarnings(FileReading& reading, std::vector<FileError> warnings) {
  std::stable_sort(warnings.begin(), warnings.end(), [](const FileError& a, const FileError& b) {
    return std::pair(a.line, a.column) < std::pair(b.line, b.column);
  });
  reading.warningCount = warnings.size();
  warnings.resize(std::min(warnings.size(), MAX_REPORTED_WARNINGS));
  reading.warnings = std::move(warnings);
}

std::string noQuestionProblem(std::size_t skipped) {
  if (skipped == 0) {
    return "holds no questions";
  }
  return "holds no questions that the quiz can play: " +
         (skipped == 1 ? std::string("its only one was")
                       : "all " + std::to_string(skipped) + " were") +
         " skipped";
}

}  // namespace

struct ImportedAdmission::Admitted {
  QuestionSet set{};
  std::vector<FileError> refusals{};
  std::size_t refused = 0;
  StandIns standIns{};
};

ImportedAdmission::ImportedAdmission(std::size_t mostQuestions)
    : admitted_(std::make_unique<Admitted>()) {
  admitted_->set.questions.reserve(mostQuestions);
}
ImportedAdmission::ImportedAdmission(ImportedAdmission&&) noexcept = default;
ImportedAdmission& ImportedAdmission::operator=(ImportedAdmission&&) noexcept = default;
ImportedAdmission::~ImportedAdmission() = default;

void ImportedAdmission::admit(ImportedQuestion question) {
  StandIns own;
  FileQuestion admitted;
  if (Refusal refusal = admitQuestion(question, admitted, own)) {
    admitted_->refusals.push_back(std::move(*refusal));
    ++admitted_->refused;
    return;
  }
  admitted_->standIns.merge(own);
  admitted_->set.questions.push_back(std::move(admitted));
}

FileReading ImportedAdmission::finish(ImportedFile file) {
  FileReading reading;
  reading.skippedQuestions = file.skippedQuestions;
  std::vector<FileError> warnings = std::move(file.warnings);
  if (!file.errors.empty()) {
    keepErrors(reading, std::move(file.errors));
    keepWarnings(reading, std::move(warnings));
    return reading;
  }
  admitted_->set.questions.reserve(admitted_->set.questions.size() + file.questions.size());
  for (ImportedQuestion& question : file.questions) {
    admit(std::move(question));
    question = {};  // released as it is admitted, so that the file is not held twice
  }
  Admitted& admitted = *admitted_;
  reading.skippedQuestions += admitted.refused;
  warnings.insert(warnings.end(), std::make_move_iterator(admitted.refusals.begin()),
                  std::make_move_iterator(admitted.refusals.end()));
  if (admitted.standIns.count > 0) {
    warnings.push_back(standInWarning(admitted.standIns));
  }
  reading.set = std::move(admitted.set);
  if (reading.set.questions.empty()) {
    reading.fileProblem = noQuestionProblem(reading.skippedQuestions);
  }
  keepWarnings(reading, std::move(warnings));
  return reading;
}

FileReading admitImported(ImportedFile file) {
  return ImportedAdmission().finish(std::move(file));
}

}  // namespace zq
