// SPDX-License-Identifier: MIT
#include "turn/question_screen.h"

#include <algorithm>

#include "state/screen_colour.h"

namespace zq {

namespace {

namespace glyph {
constexpr char TOP_LEFT = '\xDA';
constexpr char TOP_RIGHT = '\xBF';
constexpr char BOTTOM_LEFT = '\xC0';
constexpr char BOTTOM_RIGHT = '\xD9';
constexpr char HORIZONTAL = '\xC4';
constexpr char VERTICAL = '\xB3';
constexpr char UP_ARROW = '\x18';
constexpr char DOWN_ARROW = '\x19';
constexpr char LEFT_POINTER = '\x11';
}  // namespace glyph

constexpr int QUESTION_ROW = 6;
constexpr int BOX_TOP_ROW = 10;
constexpr int HELP_ROW = 23;
constexpr int HELP_COLUMN = 5;

void drawBorder(TextConsole& console, int row, int leftColumn, int width, char left, char right) {
  console.moveCursor(row, leftColumn);
  console.writeText(std::string(1, left));
  console.writeText(std::string(static_cast<std::size_t>(width), glyph::HORIZONTAL));
  console.writeLine(std::string(1, right));
}

void drawBox(TextConsole& console, const OptionBox& box, int optionCount) {
  drawBorder(console, BOX_TOP_ROW, box.leftColumn(), box.boxWidth, glyph::TOP_LEFT,
             glyph::TOP_RIGHT);
  const std::string side(1, glyph::VERTICAL);
  for (int i = 1; i <= optionCount; ++i) {
    console.moveCursor(BOX_TOP_ROW + i, box.leftColumn());
    console.writeText(side);
    console.writeText(std::string(static_cast<std::size_t>(box.boxWidth), ' '));
    console.writeLine(side);
  }
  drawBorder(console, BOX_TOP_ROW + optionCount + 1, box.leftColumn(), box.boxWidth,
             glyph::BOTTOM_LEFT, glyph::BOTTOM_RIGHT);
}

}  // namespace

OptionBox optionBoxFor(const QuestionRecord& record) {
  int width = 0;
  for (int j = 1; j <= record.optionCount; ++j) {
    width = std::max(width,
                     static_cast<int>(record.options[static_cast<std::size_t>(j)].view().size()));
  }
  width += width % 2;
  return {width, 41 - width / 2};
}

std::string helpLine(int optionCount) {
  const std::string count = TextConsole::numberText(optionCount);
  std::string line = "([";
  line += glyph::UP_ARROW;
  line += "], [";
  line += glyph::DOWN_ARROW;
  line += "] or [1] to [";
  line += count.back();
  line += "] to Select, [";
  line += glyph::LEFT_POINTER;
  line += glyph::HORIZONTAL;
  line += glyph::BOTTOM_RIGHT;
  line += "] to confirm choice, [X] to exit)";
  return line;
}

OptionBox drawQuestionScreen(TextConsole& console, QuizState& state, const QuestionRecord& record) {
  pickScreenColour(console, state, ColourForm::monitorAware);
  console.moveCursor(QUESTION_ROW, 1);
  console.writeLine(view(record.questionText));
  console.moveCursor(HELP_ROW, HELP_COLUMN);
  console.writeLine(helpLine(record.optionCount));
  const OptionBox box = optionBoxFor(record);
  drawBox(console, box, record.optionCount);
  for (int j = 1; j <= record.optionCount; ++j) {
    drawOption(console, record, box.optionColumn, j);
  }
  return box;
}

void drawOption(TextConsole& console, const QuestionRecord& record, int optionColumn, int k) {
  console.moveCursor(BOX_TOP_ROW + k, optionColumn);
  console.writeLine(record.options[static_cast<std::size_t>(k)].view());
}

}  // namespace zq
