// SPDX-License-Identifier: MIT
// The page's back end with a probe of the browser's progress store in place of the quiz: each
// load keeps two answers (the first question missed, the second right), at times that follow
// the answers already kept, and shows on the screen what the store then reads back, and its
// problem above it. The browser tests read them, and the store's records beside them.
#include <emscripten.h>

#include <array>
#include <cstdio>
#include <string>

#include "console/text_console.h"
#include "indexeddb_progress_store.h"
#include "web_terminal.h"

// clang-format off
EM_JS(void, zq_show_warnings, (const char* text, int size),
      { window.zqPage.showWarnings(HEAPU8.slice(text, text + size)); });
// clang-format on

namespace {

constexpr zq::UtcMillis SECOND = 1000;
// Not a short decimal, so that a number that loses a digit on its way shows.
constexpr double STABILITY = 3.1415926535897931;

std::string number(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.17g", value);
  return text.data();
}

zq::KeptAnswer answerTo(const std::string& key, zq::UtcMillis at, bool right) {
  return {.questionKey = key,
          .question = "Which é is " + key + "?",
          .options = {"one", "two ✈", "three"},
          .correctOption = 2,
          .answeredAt = at,
          .chosenOption = right ? 2 : 3,
          .right = right,
          .secondsTaken = 1.25};
}

}  // namespace

int main() {
  zq::WebTerminal terminal;
  zq::TextConsole console(terminal);
  zq::IndexedDbProgressStore store;
  console.clearScreen();
  const auto runs = static_cast<zq::UtcMillis>(store.answersSince(0).size() / 2);
  const zq::UtcMillis first = (2 * runs + 1) * SECOND;
  const zq::CardState card{.stability = STABILITY * static_cast<double>(runs + 1),
                           .difficulty = 6.5,
                           .due = first + zq::MILLIS_PER_DAY,
                           .lastReview = first,
                           .reps = static_cast<int>(runs + 1),
                           .lapses = static_cast<int>(runs)};
  const bool missedKept = store.record(answerTo("A", first, false), card);
  const bool rightKept = store.record(answerTo("B", first + SECOND, true), card);
  console.writeLine("kept: " + std::to_string(missedKept) + " " + std::to_string(rightKept));
  if (const auto a = store.card("A")) {
    console.writeLine("card A: " + number(a->stability) + " " + number(a->difficulty) + " " +
                      std::to_string(a->due) + " " + std::to_string(a->lastReview) + " " +
                      std::to_string(a->reps) + " " + std::to_string(a->lapses));
  } else {
    console.writeLine("card A: none");
  }
  console.writeLine("card C: " + std::string(store.card("C") ? "some" : "none"));
  for (const zq::AnswerMark& mark : store.answersSince(first + SECOND)) {
    console.writeLine("since: " + mark.questionKey + " " + std::to_string(mark.answeredAt) + " " +
                      (mark.right ? "right" : "wrong"));
  }
  for (const zq::MissCount& miss : store.missCounts()) {
    console.writeLine("misses: " + miss.questionKey + " " + std::to_string(miss.wrongAnswers));
  }
  console.writeLine("schedule: " + std::to_string(store.schedule().size()));
  // Above the screen, which its length could overflow.
  const std::string problem = store.problem();
  zq_show_warnings(problem.data(), static_cast<int>(problem.size()));
  console.writeLine("done");
  for (;;) {
    console.waitForKey();
    console.pollKey();
  }
}
