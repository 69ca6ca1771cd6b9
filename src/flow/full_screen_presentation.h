// SPDX-License-Identifier: MIT
#pragma once

#include "console/text_console.h"
#include "flow/presentation.h"
#include "turn/full_screen_turn.h"

namespace zq {

// How the full screen's opening goes: from the logo, bouncing or at rest, or from the colour
// prompt.
struct FullScreenOpening {
  bool skipped = false;
  bool stillLogo = false;
};

// The game on the console's 80 by 25 screen, key by key.
class FullScreenPresentation final : public Presentation {
 public:
  explicit FullScreenPresentation(TextConsole& console, FullScreenOpening opening = {})
      : console_(console), turn_(console), opening_(opening) {}

  void prepare() override;
  void showOpening(QuizState& state, std::span<const InfoLine> lines) override;
  GateResult gate(QuizState& state) override;
  TurnPresentation& turn() override { return turn_; }
  void showScore(QuizState& state) override;

 private:
  TextConsole& console_;
  FullScreenTurn turn_;
  FullScreenOpening opening_;
};

}  // namespace zq
