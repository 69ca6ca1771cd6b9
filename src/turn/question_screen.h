// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "bank/question_record.h"
#include "console/text_console.h"
#include "state/quiz_state.h"

namespace zq {

// The box the options stand in, centred on the 80 columns.
struct OptionBox {
  int boxWidth;      // inner width: the longest labelled option, made even
  int optionColumn;  // where every option starts, the first column inside the box

  int leftColumn() const { return optionColumn - 1; }
  int rightColumn() const { return optionColumn + boxWidth; }
};

OptionBox optionBoxFor(const QuestionRecord& record);

// The help line of row 23, in the screen's code page.
std::string helpLine(int optionCount);

// Draws the question, the help line and the option box in a new random colour.
OptionBox drawQuestionScreen(TextConsole& console, QuizState& state, const QuestionRecord& record);

// Option k on its row inside the box, in the current colours.
void drawOption(TextConsole& console, const QuestionRecord& record, int optionColumn, int k);

}  // namespace zq
