// SPDX-License-Identifier: MIT
#include "bank/question_file.h"

#include <cstdint>
#include <string>

#include "console/cp437.h"
#include "console/utf8.h"

namespace zq {

namespace {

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
