// SPDX-License-Identifier: MIT
#include "bank/gift_promises.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "bank/file_characters.h"
#include "bank/gift_format.h"
#include "bank/imported_checks.h"
#include "console/cp437.h"
#include "console/text_console.h"

namespace zq {
namespace {

// UTF-8 characters, and any other byte on its own.
std::size_t characters(std::string_view line) {
  std::size_t count = 0;
  // A byte that decodeAt does not take still moves the position by one and counts as one
  // character, so the loop ends for any input.
  for (std::size_t at = 0; at < line.size(); ++count) {
    const std::optional<DecodedCharacter> decoded = decodeAt(line, at);
    at += decoded ? decoded->length : 1;
  }
  return count;
}

// The characters of each line as the reader counts them: lines end in LF, or in CR in a file
// without LF; a CR before the LF and a byte-order mark at the start of a line do not count.
std::vector<std::size_t> charactersPerLine(std::string_view input) {
  std::vector<std::size_t> counts;
  forEachLine(input, [&counts](std::string_view line, std::size_t /*number*/) {
    counts.push_back(characters(line));
    return true;
  });
  return counts;
}

bool inside(const std::vector<std::size_t>& lines, int line, int column) {
  return line >= 1 && static_cast<std::size_t>(line) <= lines.size() && column >= 1 &&
         static_cast<std::size_t>(column) <= lines[static_cast<std::size_t>(line - 1)];
}

// Tests each report by itself and against the one ahead of it, and describes the first that fails.
// An empty result means that all passed, which is also the answer for no reports.
std::string brokenReportPromise(const std::vector<FileError>& reports, std::string_view kind,
                                const std::vector<std::size_t>& lines) {
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const FileError& report = reports[i];
    const std::string name =
        std::string(kind) + " " + std::to_string(i + 1) + " (" + report.message + ")";
    if (!inside(lines, report.line, report.column)) {
      return name + " lies outside the input: line " + std::to_string(report.line) + ", column " +
             std::to_string(report.column);
    }
    // Pairs compare the line first and the column second. Two reports at the same place pass, as
    // do (3, 9) and then (4, 1), but (3, 4) after (3, 5) fails.
    if (i > 0 && std::pair(report.line, report.column) <
                     std::pair(reports[i - 1].line, reports[i - 1].column)) {
      return name + " comes before the one reported ahead of it";
    }
    // The cast matters where char is signed: the bytes of a UTF-8 character from 0x80 up would be
    // negative there and would pass for control bytes.
    if (report.message.empty() ||
        std::any_of(report.message.begin(), report.message.end(),
                    [](char c) { return static_cast<std::uint8_t>(c) < 0x20; })) {
      return name + " has no message, or one with control bytes";
    }
  }
  return {};
}

bool isUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<DecodedCharacter> decoded = decodeAt(text, at);
    if (!decoded) {
      return false;
    }
    at += decoded->length;
  }
  return true;
}

// UTF-8, white space only as single spaces between words.
bool isJoinedText(std::string_view text) {
  const bool otherWhiteSpace = text.find_first_of("\t\n\r\v\f") != std::string_view::npos;
  // An empty text passes, which an explanation, a feedback, a name or a category left out relies
  // on.
  return isUtf8(text) && !otherWhiteSpace && !text.starts_with(' ') && !text.ends_with(' ') &&
         text.find("  ") == std::string_view::npos;
}

std::string brokenTextPromise(const ImportedText& text, std::string_view kind,
                              const std::vector<std::size_t>& lines) {
  if (!isJoinedText(text.text)) {
    return std::string(kind) + " is not UTF-8 with single spaces: " + text.text;
  }
  // Only a text that has characters must have a place in the input; the line and column of an
  // empty one are not looked at.
  if (!text.text.empty() && !inside(lines, text.line, text.column)) {
    return std::string(kind) + " starts outside the input: " + text.text;
  }
  return {};
}

// Tests the counts first, then that the required texts are there, then the form and place of each
// text. The lines are those of charactersPerLine for the same input.
std::string brokenQuestionPromise(const ImportedQuestion& question,
                                  const std::vector<std::size_t>& lines) {
  const auto count = static_cast<int>(question.options.size());
  // The right option counts from 1, so with 3 options it may be 1 to 3. Feedback is all or
  // nothing: 3 options go with 0 or 3 feedbacks, empty ones included, and 2 would break the
  // promise.
  if (count < 2 || question.correctOption < 1 || question.correctOption > count ||
      (!question.feedback.empty() && question.feedback.size() != question.options.size())) {
    return "a question has " + std::to_string(count) + " options, the right one " +
           std::to_string(question.correctOption) + ", and " +
           std::to_string(question.feedback.size()) + " feedbacks";
  }
  if (question.question.text.empty() ||
      std::any_of(question.options.begin(), question.options.end(),
                  [](const ImportedText& option) { return option.text.empty(); })) {
    return "a question or an option has no text";
  }
  // Pointers save copying the texts; they stay good because the question outlives this list and is
  // not changed meanwhile.
  std::vector<std::pair<const ImportedText*, std::string_view>> texts = {
      {&question.question, "a question text"}, {&question.explanation, "an explanation"}};
  for (const ImportedText& option : question.options) {
    texts.emplace_back(&option, "an option");
  }
  for (const ImportedText& feedback : question.feedback) {
    texts.emplace_back(&feedback, "a feedback");
  }
  for (const auto& [text, kind] : texts) {
    if (std::string broken = brokenTextPromise(*text, kind, lines); !broken.empty()) {
      return broken;
    }
  }
  // The name and the category are plain strings without a line and column, so their form is all
  // there is to test.
  if (!isJoinedText(question.name) || !isJoinedText(question.category)) {
    return "a name or a category is not UTF-8 with single spaces";
  }
  return {};
}

// The code page 437 bytes of a text, if the screen shows each of its characters.
std::optional<std::string> cp437Of(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const DecodedCharacter decoded = *decodeAt(utf8, at);
    const std::optional<std::uint8_t> code = glyphCodeOf(decoded.character);
    // Having a code is not enough: code 0 and the codes the console acts on are refused too. One
    // such character gives up the whole text, not just itself.
    if (!code || *code == 0 || TextConsole::isControlCode(*code)) {
      return std::nullopt;
    }
    out.push_back(static_cast<char>(*code));
    at += decoded.length;
  }
  return out;
}

// Converts all texts of a question or gives none, since a question shown in part could not be
// compared. Lines and columns are not carried over: the written GIFT may place the same question
// elsewhere.
std::optional<FileQuestion> shownQuestion(const ImportedQuestion& imported) {
  const auto text = [](const ImportedText& t) { return cp437Of(t.text); };
  FileQuestion question;
  std::optional<std::string> part = text(imported.question);
  if (!part) {
    return std::nullopt;
  }
  question.question = *part;
  for (const ImportedText& option : imported.options) {
    // The assignment inside the condition is meant: part takes the next converted text, and the
    // test asks whether there was one.
    if (!(part = text(option))) {
      return std::nullopt;
    }
    question.options.push_back(*part);
  }
  for (const ImportedText& feedback : imported.feedback) {
    if (!(part = text(feedback))) {
      return std::nullopt;
    }
    question.feedback.push_back(*part);
  }
  question.correctOption = imported.correctOption;
  const std::optional<std::string> explanation = text(imported.explanation);
  const std::optional<std::string> name = cp437Of(imported.name);
  const std::optional<std::string> category = cp437Of(imported.category);
  // A text left out converts to an empty string, not to nothing, so a missing explanation, name or
  // category does not drop the question.
  if (!explanation || !name || !category) {
    return std::nullopt;
  }
  question.explanation = *explanation;
  question.name = *name;
  question.category = *category;
  return question;
}

// The questions the screen can show, as a set.
QuestionSet shownSet(const ImportedFile& file) {
  // Keeps the order of the file and leaves the title unset, so two sets made here can differ only
  // through their questions.
  QuestionSet set;
  for (const ImportedQuestion& imported : file.questions) {
    if (std::optional<FileQuestion> question = shownQuestion(imported)) {
      set.questions.push_back(std::move(*question));
    }
  }
  return set;
}

// Questions that the screen cannot show are dropped before the writing, so they are not missed
// afterwards. One lost, added or changed on the way back makes the sets unequal.
std::string brokenRoundTripPromise(const ImportedFile& file) {
  const QuestionSet set = shownSet(file);
  const ExportedText written = writeGift(set);
  const QuestionSet again = shownSet(readGift(written.text));
  if (again != set) {
    return "the questions read back from their written GIFT differ";
  }
  return {};
}

// What the shared checks admit comes back from its GIFT through them as the same questions.
std::string brokenAdmittedPromise(const ImportedFile& file) {
  const FileReading reading = admitImported(file);
  // A file that the checks refuse has no admitted questions to compare, so there is nothing to
  // break.
  if (!reading.ok()) {
    return {};
  }
  const FileReading again = admitImported(readGift(writeGift(reading.set).text));
  // The second reading must be admitted as well, and ok() is asked before its questions are
  // compared. Titles and warnings are left out of the comparison.
  if (!again.ok() || again.set.questions != reading.set.questions) {
    return "the admitted questions read back from their written GIFT differ";
  }
  return {};
}

}  // namespace

std::string brokenGiftPromise(std::string_view input) {
  const ImportedFile file = readGift(input);
  const std::vector<std::size_t> lines = charactersPerLine(input);
  if (file.errors.size() > MAX_REPORTED_ERRORS + 1) {
    return "more errors kept than one past those reported";
  }
  if (file.warnings.size() != file.skippedQuestions) {
    return "the warnings do not count the questions left out";
  }
  // The kind becomes part of the message, so a broken promise reads "error 1 (...)" or "warning 1
  // (...)". Errors and warnings are ordered separately, not against each other.
  for (const auto& [reports, kind] :
       {std::pair(&file.errors, "error"), std::pair(&file.warnings, "warning")}) {
    if (std::string broken = brokenReportPromise(*reports, kind, lines); !broken.empty()) {
      return broken;
    }
  }
  // Must run before the round trips: cp437Of uses each decoded character without asking whether
  // there is one, and this loop establishes that the texts are UTF-8.
  for (const ImportedQuestion& question : file.questions) {
    if (std::string broken = brokenQuestionPromise(question, lines); !broken.empty()) {
      return broken;
    }
  }
  // The round trips are asked only of a file read without errors; the promises tested above hold
  // with errors too.
  if (!file.errors.empty()) {
    return {};
  }
  if (std::string broken = brokenRoundTripPromise(file); !broken.empty()) {
    return broken;
  }
  return brokenAdmittedPromise(file);
}

}  // namespace zq
