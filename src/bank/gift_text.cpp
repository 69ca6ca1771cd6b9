// SPDX-License-Identifier: MIT
#include "bank/gift_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "bank/html_text.h"

namespace zq::gift {

namespace {

bool isWhiteSpace(char c) {
  return WHITE_SPACE.find(c) != NONE;
}

bool isEscape(std::string_view text, std::size_t at) {
  return text[at] == '\\' && at + 1 < text.size() && ESCAPABLE.find(text[at + 1]) != NONE;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(WHITE_SPACE);
  if (first == NONE) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(WHITE_SPACE) == NONE;
}

std::size_t findUnescaped(std::string_view text, std::size_t from, std::string_view wanted) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (isEscape(text, at)) {
      ++at;
    } else if (wanted.find(text[at]) != NONE) {
      return at;
    }
  }
  return NONE;
}

std::size_t findUnescapedRun(std::string_view text, std::size_t from, std::string_view run) {
  for (std::size_t at = findUnescaped(text, from, run.substr(0, 1)); at != NONE;
       at = findUnescaped(text, at + 1, run.substr(0, 1))) {
    if (text.substr(at, run.size()) == run) {
      return at;
    }
  }
  return NONE;
}

std::string unescaped(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t at = 0; at < raw.size(); ++at) {
    if (isEscape(raw, at)) {
      out.push_back(raw[++at]);
    } else if (raw[at] == '\\' && at + 1 < raw.size() && raw[at + 1] == 'n') {
      out.push_back('\n');
      ++at;
    } else {
      out.push_back(raw[at]);
    }
  }
  return out;
}

std::string joinedWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool spaceDue = false;
  for (const char c : text) {
    if (isWhiteSpace(c)) {
      spaceDue = !out.empty();
    } else {
      if (spaceDue) {
        out.push_back(' ');
        spaceDue = false;
      }
      out.push_back(c);
    }
  }
  return out;
}

std::optional<TextFormat> takeFormatTag(std::string_view& raw) {
  const std::string_view text =
      raw.substr(std::min(raw.find_first_not_of(WHITE_SPACE), raw.size()));
  constexpr std::array<std::pair<std::string_view, TextFormat>, 4> TAGS = {{
      {"[html]", TextFormat::html},
      {"[moodle]", TextFormat::html},
      {"[plain]", TextFormat::plain},
      {"[markdown]", TextFormat::plain},
  }};
  for (const auto& [tag, format] : TAGS) {
    if (text.starts_with(tag)) {
      raw = text.substr(tag.size());
      return format;
    }
  }
  return std::nullopt;
}

std::string cleanText(std::string_view raw, TextFormat format) {
  if (const std::optional<TextFormat> tagged = takeFormatTag(raw)) {
    format = *tagged;
  }
  const bool escaped = raw.find('\\') != NONE;
  std::string text = escaped ? unescaped(raw) : std::string(raw);
  if (format == TextFormat::html && text.find_first_of("<&") != NONE) {
    text = htmlToText(text);
  }
  return joinedWhiteSpace(text);
}

// One question's lines with the comments taken out, and where each came from in the file.

}  // namespace zq::gift
