// SPDX-License-Identifier: MIT
#include <cstdint>
#include <string>
#include <string_view>

#include "bank/gift_format.h"  // the writer's half
#include "bank/gift_text.h"
#include "bank/html_text.h"
#include "console/cp437.h"

namespace zq {

namespace {

using gift::ESCAPABLE;
using gift::NONE;

char32_t unicodeOf(char byte) {
  return cp437ToUnicode(static_cast<std::uint8_t>(byte));
}

void appendUnicode(std::string& out, std::string_view cp437) {
  for (const char byte : cp437) {
    appendCharacter(out, unicodeOf(byte));
  }
}

// A name: GIFT's special characters escaped.
void appendName(std::string& out, std::string_view cp437) {
  for (const char byte : cp437) {
    const char32_t character = unicodeOf(byte);
    if (character < 0x80 && ESCAPABLE.find(static_cast<char>(character)) != NONE) {
      out.push_back('\\');
    }
    appendCharacter(out, character);
  }
}

// A text as HTML: '&', '<' and '>' as references ("->" would otherwise make a matching answer),
// a '[' or '%' that starts it as one too (it would be taken for a format tag or a weight), and
// GIFT's special characters escaped, those of the references included.
void appendText(std::string& out, std::string_view cp437) {
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    const char32_t character = unicodeOf(cp437[i]);
    if (character == U'&') {
      out += "&amp;";
    } else if (character == U'<') {
      out += "&lt;";
    } else if (character == U'>') {
      out += "&gt;";
    } else if (character == U'[' && i == 0) {
      out += "&\\#91;";
    } else if (character == U'%' && i == 0) {
      out += "&\\#37;";
    } else {
      appendName(out, cp437.substr(i, 1));
    }
  }
}

void appendQuestion(std::string& out, const FileQuestion& question) {
  if (!question.name.empty()) {
    out += "::";
    appendName(out, question.name);
    out += "::";
  }
  out += "[html]";
  appendText(out, question.question);
  out += "{\n";
  for (std::size_t i = 0; i < question.options.size(); ++i) {
    out += static_cast<int>(i + 1) == question.correctOption ? '=' : '~';
    appendText(out, question.options[i]);
    if (i < question.feedback.size() && !question.feedback[i].empty()) {
      out += '#';
      appendText(out, question.feedback[i]);
    }
    out += '\n';
  }
  if (!question.explanation.empty()) {
    out += "####";
    appendText(out, question.explanation);
    out += '\n';
  }
  out += "}\n\n";
}

}  // namespace

ExportedText writeGift(const QuestionSet& set) {
  ExportedText exported;
  std::string& out = exported.text;
  if (!set.title.empty()) {
    out += "// ";
    appendUnicode(out, set.title);
    out += "\n\n";
  }
  std::string category;
  for (const FileQuestion& question : set.questions) {
    if (question.category != category) {
      category = question.category;
      // In the course's own categories, as Moodle writes them; the reader takes "$course$/" off
      // once, so a category that starts with it comes back whole.
      out += category.empty() ? "$CATEGORY:" : "$CATEGORY: $course$/";
      appendUnicode(out, category);
      out += "\n\n";
    }
    appendQuestion(out, question);
  }
  return exported;
}

}  // namespace zq
