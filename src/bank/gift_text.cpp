// SPDX-License-Identifier: MIT
#include "bank/gift_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "bank/html_text.h"

namespace zq::gift {

namespace {

constexpr std::array<bool, 256> markOf(std::string_view characters) {
  std::array<bool, 256> marks{};
  for (const char c : characters) {
    marks[static_cast<unsigned char>(c)] = true;
  }
  return marks;
}

// The bytes that may escape, or be escaped; a lookup, as every byte of a file is asked.
constexpr std::array<bool, 256> ESCAPE_MARKS = markOf(ESCAPABLE);

// isWhiteSpace as a lookup, for the loops that ask it of every byte of a text.
constexpr std::array<bool, 256> WHITE_SPACE_MARKS = markOf(" \t\n\v\f\r");

bool isWhiteSpaceByte(char c) {
  return WHITE_SPACE_MARKS[static_cast<unsigned char>(c)];
}

bool isEscapable(char c) {
  return ESCAPE_MARKS[static_cast<unsigned char>(c)];
}

bool isEscape(std::string_view text, std::size_t at) {
  return text[at] == '\\' && at + 1 < text.size() && isEscapable(text[at + 1]);
}

bool isWanted(char c, std::string_view wanted) {
  return std::any_of(wanted.begin(), wanted.end(), [c](char w) { return w == c; });
}

std::size_t lastNotWhiteSpace(std::string_view text) {
  for (std::size_t at = text.size(); at > 0; --at) {
    if (!isWhiteSpace(text[at - 1])) {
      return at - 1;
    }
  }
  return NONE;
}

}  // namespace

std::size_t firstNotWhiteSpace(std::string_view text, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (!isWhiteSpace(text[at])) {
      return at;
    }
  }
  return NONE;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = firstNotWhiteSpace(text);
  if (first == NONE) {
    return {};
  }
  return text.substr(first, lastNotWhiteSpace(text) - first + 1);
}

bool isBlank(std::string_view text) {
  return firstNotWhiteSpace(text) == NONE;
}

// Every wanted character is one that a backslash escapes: the others are passed at a glance.
std::size_t findUnescaped(std::string_view text, std::size_t from, std::string_view wanted) {
  for (std::size_t at = from; at < text.size(); ++at) {
    const char c = text[at];
    if (!isEscapable(c)) {
      continue;
    }
    if (c == '\\') {
      at += at + 1 < text.size() && isEscapable(text[at + 1]) ? 1 : 0;
    } else if (isWanted(c, wanted)) {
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
  for (std::size_t at = 0; at < raw.size();) {
    const std::size_t slash = std::min(raw.find('\\', at), raw.size());
    out.append(raw.substr(at, slash - at));
    if (slash == raw.size()) {
      break;
    }
    if (isEscape(raw, slash)) {
      out.push_back(raw[slash + 1]);
      at = slash + 2;
    } else if (slash + 1 < raw.size() && raw[slash + 1] == 'n') {
      out.push_back('\n');
      at = slash + 2;
    } else {
      out.push_back('\\');
      at = slash + 1;
    }
  }
  return out;
}

// One pass into a buffer of the text's size, which the joined text never outgrows; written
// through a pointer of its own, which the compiler need not reload after every byte.
std::string joinedWhiteSpace(std::string_view text) {
  std::string out(text.size(), '\0');
  char* const begin = out.data();
  char* end = begin;
  bool spaceBefore = false;
  for (const char c : text) {
    if (isWhiteSpaceByte(c)) {
      spaceBefore = end != begin;
      continue;
    }
    if (spaceBefore) {
      *end++ = ' ';
      spaceBefore = false;
    }
    *end++ = c;
  }
  out.resize(static_cast<std::size_t>(end - begin));
  return out;
}

std::optional<TextFormat> takeFormatTag(std::string_view& raw) {
  static constexpr std::array<std::pair<std::string_view, TextFormat>, 4> TAGS = {{
      {"[html]", TextFormat::html},
      {"[moodle]", TextFormat::html},
      {"[plain]", TextFormat::plain},
      {"[markdown]", TextFormat::plain},
  }};
  const std::string_view text = raw.substr(std::min(firstNotWhiteSpace(raw), raw.size()));
  if (!text.starts_with('[')) {
    return std::nullopt;  // as nearly every text: no tag to look for
  }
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
  // Most texts have neither escapes nor markup: they are joined straight from the file.
  std::string plain;
  std::string_view text = raw;
  if (text.find('\\') != NONE) {
    plain = unescaped(text);
    text = plain;
  }
  std::string shown;
  if (format == TextFormat::html && (text.find('<') != NONE || text.find('&') != NONE)) {
    shown = htmlToText(text);
    text = shown;
  }
  return joinedWhiteSpace(text);
}

}  // namespace zq::gift
