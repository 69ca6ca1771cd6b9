// SPDX-License-Identifier: MIT
#include "bank/question_file_promises.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bank/question_file.h"
#include "bank/question_limits.h"
#include "bank/question_record.h"
#include "bank/row_layout.h"
#include "console/text_console.h"

namespace zq {
namespace {

bool isControlByte(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  return byte < 0x20 || byte == 0x7F;
}

// A byte of a text that the console would not show as its glyph.
bool isUnshown(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  return byte == 0 || TextConsole::isControlCode(byte);
}

// Whether the bytes from `at` are a lead byte and the continuation bytes it calls for.
bool isSequence(std::string_view input, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(input[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || input.size() - at < length) {
    return false;
  }
  return std::all_of(input.begin() + static_cast<std::ptrdiff_t>(at + 1),
                     input.begin() + static_cast<std::ptrdiff_t>(at + length),
                     [](char c) { return (static_cast<std::uint8_t>(c) & 0xC0U) == 0x80U; });
}

// The characters of a line: UTF-8 sequences, and any other byte on its own.
std::size_t characters(std::string_view line) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < line.size(); ++count) {
    const auto byte = static_cast<std::uint8_t>(line[at]);
    at += byte >= 0x80 && isSequence(line, at) ? (byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2) : 1;
  }
  return count;
}

// The characters of each line as the reader counts them: lines end in LF, or in CR in a file
// without LF; a CR before the LF and a byte-order mark at the start of a line do not count.
std::vector<std::size_t> charactersPerLine(std::string_view input) {
  const char lineEnd =
      input.find('\n') == std::string_view::npos && input.find('\r') != std::string_view::npos
          ? '\r'
          : '\n';
  std::vector<std::size_t> counts;
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = std::min(input.find(lineEnd, start), input.size());
    std::string_view line = input.substr(start, end - start);
    if (lineEnd == '\n' && line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    if (line.starts_with("\xEF\xBB\xBF")) {
      line.remove_prefix(3);
    }
    counts.push_back(characters(line));
    start = end + 1;
  }
  return counts;
}

std::string brokenErrorPromise(const FileReading& reading, std::string_view input) {
  if (!reading.fileProblem.empty() && (!reading.errors.empty() || reading.tooManyErrors)) {
    return "a whole-file problem comes with line errors";
  }
  if (reading.errors.size() > MAX_REPORTED_ERRORS ||
      (reading.tooManyErrors && reading.errors.size() != MAX_REPORTED_ERRORS)) {
    return "more errors than are reported, or too many said with room to spare";
  }
  const std::vector<std::size_t> lines = charactersPerLine(input);
  for (std::size_t i = 0; i < reading.errors.size(); ++i) {
    const FileError& error = reading.errors[i];
    const std::string name = "error " + std::to_string(i + 1) + " (" + error.message + ")";
    if (error.line < 1 || static_cast<std::size_t>(error.line) > lines.size() || error.column < 1 ||
        static_cast<std::size_t>(error.column) > lines[static_cast<std::size_t>(error.line - 1)]) {
      return name + " lies outside the input: line " + std::to_string(error.line) + ", column " +
             std::to_string(error.column);
    }
    if (i > 0 && std::pair(error.line, error.column) <
                     std::pair(reading.errors[i - 1].line, reading.errors[i - 1].column)) {
      return name + " comes before the error reported ahead of it";
    }
    if (error.message.empty() ||
        std::any_of(error.message.begin(), error.message.end(), isControlByte)) {
      return name + " has no message, or one with control bytes";
    }
  }
  return {};
}

// Non-empty, single spaces, nothing the console would take for a control code.
bool isScreenText(std::string_view text) {
  return !text.empty() && text.front() != ' ' && text.back() != ' ' &&
         text.find("  ") == std::string_view::npos &&
         std::none_of(text.begin(), text.end(), isUnshown);
}

bool fitsRows(std::string_view text, std::size_t most) {
  const LaidOutText laidOut = layOutForRows(text);
  return isScreenText(text) && !laidOut.wordLongerThanRow && laidOut.length <= most;
}

std::string brokenQuestionPromise(const FileQuestion& question) {
  if (!fitsRows(question.question, MAX_QUESTION_LENGTH)) {
    return "a question text breaks a limit: " + question.question;
  }
  if (!question.explanation.empty() && !fitsRows(question.explanation, MAX_EXPLANATION_LENGTH)) {
    return "an explanation breaks a limit: " + question.explanation;
  }
  if (!question.category.empty() &&
      (!isScreenText(question.category) || question.category.size() > MAX_CATEGORY_LENGTH)) {
    return "a category breaks a limit: " + question.category;
  }
  const auto count = static_cast<int>(question.options.size());
  if (count < 2 || count > MAX_OPTIONS || question.correctOption < 1 ||
      question.correctOption > count) {
    return "a question has " + std::to_string(count) + " options, the right one " +
           std::to_string(question.correctOption);
  }
  for (const std::string& option : question.options) {
    if (!isScreenText(option) || option.size() > MAX_OPTION_TEXT) {
      return "an option breaks a limit: " + option;
    }
  }
  const auto& feedback = question.feedback;
  if (!feedback.empty() && (feedback.size() != question.options.size() ||
                            std::all_of(feedback.begin(), feedback.end(),
                                        [](const std::string& text) { return text.empty(); }))) {
    return "a question's feedback is not one for each option, some of it given";
  }
  for (const std::string& text : feedback) {
    if (!text.empty() && (!isScreenText(text) || text.size() > MAX_FEEDBACK_TEXT)) {
      return "an option's feedback breaks a limit: " + text;
    }
  }
  return {};
}

std::string brokenSetPromise(const QuestionSet& set) {
  if (set.questions.empty()) {
    return "a set without questions reads well";
  }
  if (!set.title.empty() && (!isScreenText(set.title) || set.title.size() > ROW_WIDTH)) {
    return "the title breaks a limit: " + set.title;
  }
  for (const FileQuestion& question : set.questions) {
    if (std::string broken = brokenQuestionPromise(question); !broken.empty()) {
      return broken;
    }
  }
  const std::string written = writeQuestionFile(set);
  if (std::any_of(written.begin(), written.end(),
                  [](char c) { return c != '\n' && isControlByte(c); })) {
    return "the written file holds a control byte";
  }
  const FileReading again = readQuestionFile(written);
  if (!again.ok() || again.set != set) {
    return "the set read back from its written file differs";
  }
  return {};
}

}  // namespace

std::string brokenPromise(std::string_view input) {
  const FileReading reading = readQuestionFile(input);
  if (std::string broken = brokenErrorPromise(reading, input); !broken.empty()) {
    return broken;
  }
  return reading.ok() ? brokenSetPromise(reading.set) : std::string();
}

}  // namespace zq
