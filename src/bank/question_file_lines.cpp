// SPDX-License-Identifier: MIT
#include "bank/question_file_lines.h"

#include <optional>

namespace zq {

namespace {

// Sorts the lines of a question file by how they begin, one line at a time, with no state kept
// between calls. classifyLine runs its tests in a fixed order and gives the kind of line and,
// where there is one, its marker and the start of its text. A line it finds to be a mistaken
// marker can then go to mistakenMarker, which picks a likely reading and words the error.
constexpr std::string_view MARKER_CHARACTERS = "#-*>";

bool isBlank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

bool isSpacesAndTabs(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool isSeparator(std::string_view line) {
  return line.starts_with("---") && isBlank(line.substr(3));
}

// The word must end the line or have a space after it: 'title:' and 'title: Birds' match,
// 'title:Birds' does not.
bool startsWithWord(std::string_view line, std::string_view word) {
  return line.starts_with(word) && (line.size() == word.size() || line[word.size()] == ' ');
}

// Any character but '#', '-' and '*' gives explanation, so check first that it is a marker's.
Marker markerOf(char first) {
  switch (first) {
    case '#':
      return Marker::question;
    case '-':
      return Marker::wrongOption;
    case '*':
      return Marker::rightOption;
    default:
      return Marker::explanation;
  }
}

// '# ' a question, '- ' a wrong option, '* ' the right one, '> ' the explanation, '>> ' the
// feedback of the option above.
std::optional<Marker> markerAtStart(std::string_view line) {
  if (startsWithWord(line, ">>")) {
    return Marker::feedback;
  }
  if (MARKER_CHARACTERS.find(line.front()) == std::string_view::npos ||
      (line.size() > 1 && line[1] != ' ')) {
    return std::nullopt;
  }
  return markerOf(line.front());
}

std::string_view meaningOf(Marker marker) {
  switch (marker) {
    case Marker::question:
      return "'#' starts a question";
    case Marker::wrongOption:
      return "'-' gives a wrong option";
    case Marker::rightOption:
      return "'*' gives the right option";
    case Marker::feedback:
      return "'>>' gives the feedback of the option above it";
    case Marker::explanation:
      break;
  }
  return "'>' starts the explanation";
}

}  // namespace

FileLine classifyLine(std::string_view line) {
  // An empty line counts as blank, so front() has a character to read here and in the tests below.
  if (isBlank(line) || line.front() == ';') {
    return {LineKind::ignored};
  }
  if (isSpacesAndTabs(line)) {
    return {LineKind::tabsOnly};
  }
  // Must precede the marker tests: '---' has no space after its first dash and would end as a
  // mistaken marker.
  if (isSeparator(line)) {
    return {LineKind::separator};
  }
  if (startsWithWord(line, "title:")) {
    return {LineKind::title, Marker::question, std::string_view("title:").size()};
  }
  if (startsWithWord(line, "category:")) {
    return {LineKind::category, Marker::question, std::string_view("category:").size()};
  }
  if (const std::optional<Marker> marker = markerAtStart(line)) {
    // Just past the marker and its space, which for a bare marker is beyond the line's end: '#'
    // has length 1 but gives 2, so clamp it before substr.
    return {LineKind::marker, *marker, marker == Marker::feedback ? 3U : 2U};
  }
  if (MARKER_CHARACTERS.find(line.front()) != std::string_view::npos) {
    return {LineKind::mistakenMarker};
  }
  return {LineKind::continuation};
}

MistakenMarker mistakenMarker(std::string_view line) {
  const char first = line.front();
  const std::string_view trimmed = line.substr(0, line.find_last_not_of(' ') + 1);
  // Tested before the '---' prefix, so that '-----' is reported whole at column 1, and only
  // something like '--- x' at column 4.
  if ((first == '-' || first == '*') &&
      trimmed.find_first_not_of(first) == std::string_view::npos) {
    return {MeantAs::separator, 1,
            "a line of " + std::to_string(trimmed.size()) + (first == '-' ? " dashes" : " stars") +
                " does not separate questions; only '---' does"};
  }
  if (line.starts_with("---")) {
    return {MeantAs::separator, 4, "'---' separates questions only on a line of its own"};
  }
  if (line.starts_with("##")) {
    return {MeantAs::heading, 2,
            "a question starts with one '#' and a space; write a heading as a comment, after ';'"};
  }
  const Marker marker = line.starts_with(">>") ? Marker::feedback : markerOf(first);
  const std::size_t textAt = marker == Marker::feedback ? 2 : 1;
  // textAt counts from 0 and columns from 1: '#x' has its text at 1 and its mistake in column 2,
  // '>>x' at 2 and 3.
  return {MeantAs::marker, textAt + 1,
          std::string(meaningOf(marker)) +
              " only when a space follows it; indent a line that continues the text above",
          marker, textAt};
}

}  // namespace zq
