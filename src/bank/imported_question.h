// SPDX-License-Identifier: MIT
#pragma once

// Questions as an imported format (GIFT, Aiken) gives them, before the checks that every format
// shares: texts in UTF-8 as the file means them (escapes undone, markup taken out), each with
// the place where it starts, so that a check can say where it failed.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "bank/question_set.h"

namespace zq {

struct ImportedText {
  std::string text{};  // UTF-8; white space runs as one space, trimmed; empty when absent
  int line = 0;        // 1-based, where the text starts
  int column = 0;      // 1-based, in characters
};

struct ImportedQuestion {
  int line = 0;  // where the question starts
  std::string name{};
  ImportedText question{};
  std::vector<ImportedText> options{};
  int correctOption = 0;                 // 1-based
  std::vector<ImportedText> feedback{};  // empty, or one for each option
  ImportedText explanation{};
  std::string category{};  // UTF-8
};

// What a reader gives each question to when its caller takes them one at a time.
using QuestionTaker = std::function<void(ImportedQuestion&&)>;

struct ImportedFile {
  std::vector<ImportedQuestion> questions{};
  std::vector<FileError> errors{};    // what keeps the file from being read at all
  std::vector<FileError> warnings{};  // each question the reader left out, at its line
  std::size_t skippedQuestions = 0;
};

}  // namespace zq
