// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_console.h"
#include "flow/presentation.h"

namespace zq {

// How the lines are written.
struct LineStyle {
  int width = 80;       // columns a line may fill
  bool unicode = true;  // UTF-8, else ASCII stand-ins for the code page's other characters
  bool echoes = false;  // the answers read are written back: the input is no terminal's
};

// The game as lines appended to an output, the answers read a line at a time: nothing is
// drawn over, so a screen reader, a braille display or a pipe can follow it. The console is
// kept for the random numbers and the tones, and its screen colours are drawn as the full
// screen draws them, so that a seed gives the same questions in the same order.
class PlainPresentation final : public Presentation, public TurnPresentation {
 public:
  PlainPresentation(TextConsole& console, std::FILE* input, std::FILE* output, LineStyle style)
      : console_(console), input_(input), output_(output), style_(style) {}

  void prepare() override {}
  void showOpening(QuizState& state, std::span<const InfoLine> lines) override;
  // No wait between questions.
  GateResult gate(QuizState& /*state*/) override { return GateResult::goOn; }
  TurnPresentation& turn() override { return *this; }
  void showScore(QuizState& state) override;

  void showQuestion(QuizState& state, const QuestionRecord& record, int roundLength) override;
  std::optional<int> chosenOption(QuizState& state, const QuestionRecord& record) override;
  void showVerdict(QuizState& state, const QuestionRecord& record, int chosen, bool right) override;
  void showExplanation(const QuestionRecord& record) override;

 private:
  // The code page's text in words wrapped to the width, after the lead on the first line and
  // indented on the others.
  void putWrapped(std::string_view text, std::string_view lead = {}, std::size_t indent = 0);
  void put(std::string_view codePageText);
  std::optional<std::string> nextLine();

  TextConsole& console_;
  std::FILE* input_;
  std::FILE* output_;
  LineStyle style_;
};

// The words of a text as lines of at most `width` columns, the first after `lead` and the
// others indented by `indent`; a word longer than a line stands on a line of its own, whole.
std::vector<std::string> wrappedLines(std::string_view text, std::size_t width,
                                      std::string_view lead = {}, std::size_t indent = 0);

}  // namespace zq
