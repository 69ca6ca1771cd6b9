// SPDX-License-Identifier: MIT
#pragma once

// The lines of a question file, told apart by how they start.

#include <cstddef>
#include <string>
#include <string_view>

namespace zq {

enum class Marker { question, wrongOption, rightOption, explanation, feedback };

enum class LineKind {
  ignored,
  tabsOnly,
  separator,
  title,
  category,
  marker,
  mistakenMarker,
  continuation
};

struct FileLine {
  LineKind kind = LineKind::continuation;
  Marker marker = Marker::question;  // of a marker line
  std::size_t textAt = 0;            // where the text after its marker or word starts
};

FileLine classifyLine(std::string_view line);

// What a line that starts with a marker's character, but is no marker, was most likely meant to
// be: it is read as that, so that the lines after it fall where they were meant to.
enum class MeantAs { marker, separator, heading };

struct MistakenMarker {
  MeantAs meantAs = MeantAs::marker;
  std::size_t column = 0;  // of the mistake
  std::string message;
  Marker marker = Marker::question;  // when meant as a marker
  std::size_t textAt = 0;            // where its text starts then
};

MistakenMarker mistakenMarker(std::string_view line);

}  // namespace zq
