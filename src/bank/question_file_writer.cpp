// SPDX-License-Identifier: MIT
#include "bank/question_file.h"

#include <cstdint>
#include <string>

#include "console/cp437.h"
#include "console/utf8.h"

namespace zq {

namespace {

// Each byte of the text is one code page 437 character. Printable ASCII is copied as it is, and
// any other byte is turned into Unicode and written as UTF-8: 0x82, an 'é', becomes the two bytes
// C3 A9.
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

// Used only to reserve memory. The added numbers cover markers and line ends: 'title: ' is 7
// characters, 8 with its newline. Category lines and characters that grow in UTF-8 are not
// counted, so the text may still outgrow it.
std::size_t writtenSizeGuess(const QuestionSet& set) {
  std::size_t size = set.title.size() + 8;
  for (const FileQuestion& question : set.questions) {
    size += question.question.size() + question.explanation.size() + 12;
    for (const std::string& option : question.options) {
      size += option.size() + 3;
    }
    for (const std::string& feedback : question.feedback) {
      size += feedback.size() + 4;
    }
  }
  return size;
}

void appendOptions(std::string& out, const FileQuestion& question) {
  for (std::size_t j = 0; j < question.options.size(); ++j) {
    // correctOption counts from 1, so the option at j = 0 is right when it is 1.
    const bool right = static_cast<int>(j + 1) == question.correctOption;
    appendLine(out, right ? "* " : "- ", question.options[j]);
    // The feedback list may be shorter than the options. An empty entry gets no line, as the
    // reader reports a '>> ' without text as an error.
    if (j < question.feedback.size() && !question.feedback[j].empty()) {
      appendLine(out, ">> ", question.feedback[j]);
    }
  }
}

}  // namespace

std::string writeQuestionFile(const QuestionSet& set) {
  std::string out;
  out.reserve(writtenSizeGuess(set));
  if (!set.title.empty()) {
    appendLine(out, "title: ", set.title);
  }
  // Starts empty, so questions before the first category get no category line. It views strings
  // inside the set, which stays unchanged here.
  std::string_view category;
  for (std::size_t i = 0; i < set.questions.size(); ++i) {
    const FileQuestion& question = set.questions[i];
    // Goes between questions only: the reader refuses a '---' before the first one.
    if (i > 0) {
      out += "---\n";
    }
    if (question.category != category) {
      // A category line without text ends the one above.
      appendLine(out, question.category.empty() ? "category:" : "category: ", question.category);
      category = question.category;
    }
    appendLine(out, "# ", question.question);
    appendOptions(out, question);
    // Comes after the options, since the reader refuses an option that follows the explanation.
    if (!question.explanation.empty()) {
      appendLine(out, "> ", question.explanation);
    }
  }
  return out;
}

}  // namespace zq
