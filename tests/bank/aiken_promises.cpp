// SPDX-License-Identifier: MIT
#include "bank/aiken_promises.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "bank/aiken_format.h"
#include "bank/file_characters.h"
#include "bank/imported_checks.h"
#include "bank/question_limits.h"
#include "bank/question_record.h"
#include "console/text_console.h"

namespace zq {
namespace {

// Tests what must hold for any input given to the Aiken reader and returns the first broken
// promise as text, or an empty string when all hold. The input is read and admitted; then the
// limits, positions, order and messages of the reports are checked. If the reading succeeded, its
// questions are checked against the limits and the set is written out and read back. The tests run
// in this order because later ones build on earlier ones, such as the round trip relying on
// questions without extras.
bool isControlByte(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  return byte < 0x20 || byte == 0x7F;
}

// The characters of a line: its UTF-8 characters, and every other byte on its own.
std::size_t characters(std::string_view line) {
  std::size_t count = 0;
  // A byte that does not decode counts as one character of length 1, so the loop moves on whatever
  // the input holds.
  for (std::size_t at = 0; at < line.size(); ++count) {
    at += decodeAt(line, at).value_or(DecodedCharacter{U'?', 1}).length;
  }
  return count;
}

// The characters of each line: lines end in LF, or in CR in a file without LF; a CR before the
// LF and a byte-order mark at the start of a line take no column.
std::vector<std::size_t> charactersPerLine(std::string_view input) {
  std::vector<std::size_t> counts;
  forEachLine(input, [&](std::string_view line, std::size_t /*number*/) {
    counts.push_back(characters(line));
    return true;
  });
  return counts;
}

std::string brokenReportPromise(const std::vector<FileError>& reports, std::string_view kind,
                                const std::vector<std::size_t>& lines) {
  // The name numbers reports from 1 and quotes the message, so the broken one can be found in the
  // output.
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const FileError& report = reports[i];
    const std::string name =
        std::string(kind) + " " + std::to_string(i + 1) + " (" + report.message + ")";
    // The line is checked before it serves as an index into the counts. A report must point at an
    // existing character, so an empty line, with a count of 0, can hold none.
    if (report.line < 1 || static_cast<std::size_t>(report.line) > lines.size() ||
        report.column < 1 ||
        static_cast<std::size_t>(report.column) >
            lines[static_cast<std::size_t>(report.line - 1)]) {
      return name + " lies outside the input";
    }
    // Pairs compare by line first and then by column; two reports at the same place are allowed.
    if (i > 0 && std::pair(report.line, report.column) <
                     std::pair(reports[i - 1].line, reports[i - 1].column)) {
      return name + " comes before the one reported ahead of it";
    }
    if (report.message.empty() ||
        std::any_of(report.message.begin(), report.message.end(), isControlByte)) {
      return name + " has no message, or one with control bytes";
    }
  }
  return {};
}

std::string brokenReadingPromise(const FileReading& reading, std::string_view input) {
  // The flag may be set only when the list is full, as otherwise there was still room for the
  // errors it hides.
  if (reading.errors.size() > MAX_REPORTED_ERRORS ||
      (reading.tooManyErrors && reading.errors.size() != MAX_REPORTED_ERRORS)) {
    return "more errors than are reported, or too many said with room to spare";
  }
  // warningCount is the total and the list is only its reported part. The total may be larger only
  // when the list is full, and never smaller.
  if (reading.warnings.size() > MAX_REPORTED_WARNINGS ||
      reading.warningCount < reading.warnings.size() ||
      (reading.warningCount > reading.warnings.size() &&
       reading.warnings.size() != MAX_REPORTED_WARNINGS)) {
    return "more warnings than are reported, or a count that is not theirs";
  }
  if (!reading.fileProblem.empty() && !reading.errors.empty()) {
    return "a whole-file problem comes with line errors";
  }
  // Counted from the raw input and not from the reader's results, so wrong positions cannot
  // confirm themselves.
  const std::vector<std::size_t> lines = charactersPerLine(input);
  if (std::string broken = brokenReportPromise(reading.errors, "error", lines); !broken.empty()) {
    return broken;
  }
  return brokenReportPromise(reading.warnings, "warning", lines);
}

// Non-empty, single spaces, nothing the console would take for a control code.
bool isScreenText(std::string_view text) {
  return !text.empty() && text.front() != ' ' && text.back() != ' ' &&
         text.find("  ") == std::string_view::npos &&
         std::none_of(text.begin(), text.end(), [](char c) {
           const auto byte = static_cast<std::uint8_t>(c);
           return byte == 0 || TextConsole::isControlCode(byte);
         });
}

// The length limit holds for every kind of text, but the longest word matters only for kinds that
// are laid out in rows, where it must fit on one.
bool keepsLimit(TextKind kind, std::string_view text) {
  const MeasuredText measured = measure(kind, text);
  return isScreenText(text) && measured.length <= limitOf(kind).most &&
         (!limitOf(kind).laidOut || measured.longestWord <= ROW_WIDTH);
}

std::string brokenQuestionPromise(const FileQuestion& question) {
  const auto count = static_cast<int>(question.options.size());
  // The right option counts from 1, so it may equal the number of options.
  if (count < 2 || count > MAX_OPTIONS || question.correctOption < 1 ||
      question.correctOption > count) {
    return "a question has " + std::to_string(count) + " options, the right one " +
           std::to_string(question.correctOption);
  }
  if (!keepsLimit(TextKind::question, question.question)) {
    return "a question text breaks a limit: " + question.question;
  }
  if (!std::all_of(question.options.begin(), question.options.end(), [](const std::string& option) {
        return keepsLimit(TextKind::option, option);
      })) {
    return "an option breaks a limit";
  }
  // Aiken has no place for these, so anything found here was made up on the way.
  if (!question.explanation.empty() || !question.feedback.empty() || !question.category.empty() ||
      !question.name.empty()) {
    return "an Aiken question has more than its question, options and answer";
  }
  return {};
}

std::string brokenSetPromise(const QuestionSet& set) {
  // A file with nothing to play must be refused, and the format has no title to give.
  if (set.questions.empty() || !set.title.empty()) {
    return "a set without questions, or with a title, reads well";
  }
  for (const FileQuestion& question : set.questions) {
    if (std::string broken = brokenQuestionPromise(question); !broken.empty()) {
      return broken;
    }
  }
  const ExportedText written = writeAiken(set);
  if (std::any_of(written.text.begin(), written.text.end(),
                  [](char c) { return c != '\n' && isControlByte(c); })) {
    return "the written file holds a control byte";
  }
  // A question that reads as an answer line once its stand-ins are in is said not to be held.
  QuestionSet held;
  // Works out separately which questions the writer must leave out, so its own account can be
  // compared with this one.
  std::copy_if(
      set.questions.begin(), set.questions.end(), std::back_inserter(held.questions),
      [](const FileQuestion& question) { return !question.question.starts_with("ANSWER:"); });
  // The questions are already known to have no explanation, feedback, category or name, and the
  // set no title. The only possible loss is a left-out question, so the list must be empty exactly
  // when none was left out.
  if (written.notHeld.empty() != (held.questions.size() == set.questions.size())) {
    return "what the written file does not hold is not said";
  }
  // With every question left out there is nothing to read back, and a file without questions is
  // not meant to read well.
  if (held.questions.empty()) {
    return {};
  }
  const FileReading again = admitImported(readAiken(written.text));
  // Warnings count as a failure too, since the writer's own output should give the reader nothing
  // to remark on.
  if (!again.ok() || again.set != held || again.warningCount != 0) {
    return "the set read back from its written file differs";
  }
  return {};
}

}  // namespace

std::string brokenAikenPromise(std::string_view input) {
  const ImportedFile file = readAiken(input);
  // One error beyond the limit is allowed, as it shows that there were more; any further one means
  // that reading did not stop.
  if (file.errors.size() > MAX_REPORTED_ERRORS + 1) {
    return "the reader went on after more errors than are reported";
  }
  const FileReading reading = admitImported(file);
  if (std::string broken = brokenReadingPromise(reading, input); !broken.empty()) {
    return broken;
  }
  // A refused input has only the promises about its reports to keep, as there is no set to write
  // out.
  return reading.ok() ? brokenSetPromise(reading.set) : std::string();
}

}  // namespace zq
