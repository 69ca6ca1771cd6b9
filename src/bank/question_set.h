// SPDX-License-Identifier: MIT
#pragma once

// A set of questions as every format gives it and every writer takes it, and what reading one
// found wrong with it.

#include <cstddef>
#include <string>
#include <vector>

namespace zq {

// A question as a file gives it: texts in code page 437 bytes, one line each, single spaces.
struct FileQuestion {
  std::string question;
  std::vector<std::string> options;  // 2 to 5
  int correctOption = 0;             // 1-based
  std::string explanation;           // empty when the file gives none
  // What the verdict row adds when an option is chosen: empty, or one for each option (an
  // option without feedback has an empty one).
  std::vector<std::string> feedback{};
  std::string category{};  // the last category named above it ("a/b/c"), or empty
  std::string name{};      // a name of its own (GIFT's ::name::), or empty
  bool operator==(const FileQuestion&) const = default;
};

struct QuestionSet {
  std::string title;  // code page 437 bytes; empty when the file names none
  std::vector<FileQuestion> questions;
  bool operator==(const QuestionSet&) const = default;
};

// An error or a warning.
struct FileError {
  int line;    // 1-based
  int column;  // 1-based, in characters (not bytes), after a byte-order mark that starts the line
  std::string message;
};

inline constexpr std::size_t MAX_REPORTED_ERRORS = 20;
inline constexpr std::size_t MAX_REPORTED_WARNINGS = 20;

struct FileReading {
  QuestionSet set;                // meaningful only when ok()
  std::string fileProblem;        // a whole-file problem ("is empty", ...), or empty
  std::vector<FileError> errors;  // at most MAX_REPORTED_ERRORS, in file order
  bool tooManyErrors = false;     // more were found than reported
  // What was read but left out or changed: at most MAX_REPORTED_WARNINGS, in file order, and
  // how many there were in all.
  std::vector<FileError> warnings{};
  std::size_t warningCount = 0;
  std::size_t skippedQuestions = 0;  // left out of the set, each with a warning
  bool ok() const { return fileProblem.empty() && errors.empty(); }
};

}  // namespace zq
