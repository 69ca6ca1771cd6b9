// SPDX-License-Identifier: MIT
#include <emscripten.h>

#include <string>
#include <utility>

#include "bank/built_in_set.h"
#include "bank/file_report.h"
#include "bank/question_file.h"
#include "console/text_console.h"
#include "flow/game.h"
#include "flow/start_up.h"
#include "state/quiz_state.h"
#include "web_terminal.h"

// The page's side is in page.js (window.zqPage). JavaScript, which clang-format would read
// as C++.
// clang-format off
EM_JS(void, zq_finished, (), { window.zqPage.finished(); });

// Once the page has the questions: 1 for the player's file (its name and text then come in
// bytes), 0 for the quiz's own set, -1 when the page could not get the file and said why.
EM_ASYNC_JS(int, zq_source_ready, (), { return await window.zqPage.sourceReady(); });
EM_JS(int, zq_source_part_size, (int part), { return window.zqPage.sourcePart(part).length; });
EM_JS(void, zq_source_part_copy, (int part, char* to),
      { HEAPU8.set(window.zqPage.sourcePart(part), to); });
EM_JS(void, zq_show_errors, (const char* text, int size),
      { window.zqPage.showErrors(HEAPU8.slice(text, text + size)); });
// clang-format on

namespace {

constexpr int NAME = 0;
constexpr int TEXT = 1;

std::string sourcePart(int part) {
  std::string bytes(static_cast<std::size_t>(zq_source_part_size(part)), '\0');
  zq_source_part_copy(part, bytes.data());
  return bytes;
}

}  // namespace

int main() {
  zq::Game game;
  const int source = zq_source_ready();
  if (source < 0) {
    return 0;
  }
  if (source > 0) {
    const std::string name = sourcePart(NAME);
    zq::FileReading reading = zq::readQuestionFile(sourcePart(TEXT));
    if (!reading.ok()) {
      const std::string report = zq::fileReport(name, reading);
      zq_show_errors(report.data(), static_cast<int>(report.size()));
      return 0;
    }
    game.set = std::move(reading.set);
    game.sourceNames = {name};
  } else {
    game.set = zq::builtInSet();
  }
  zq::WebTerminal terminal;
  zq::TextConsole console(terminal);
  zq::QuizState state;
  zq::runQuiz(console, state, game);
  zq_finished();
  return 0;
}
