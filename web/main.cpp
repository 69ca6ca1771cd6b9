// SPDX-License-Identifier: MIT
#include <emscripten.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "bank/built_in_set.h"
#include "bank/file_report.h"
#include "bank/question_formats.h"
#include "console/text_console.h"
#include "flow/command_line.h"
#include "flow/game.h"
#include "flow/player_progress.h"
#include "flow/start_up.h"
#include "indexeddb_progress_store.h"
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
// The page address's options as the terminal program's arguments.
EM_JS(int, zq_argument_count, (), { return window.zqPage.arguments().length; });
EM_JS(int, zq_argument_size, (int at), { return window.zqPage.arguments()[at].length; });
EM_JS(void, zq_argument_copy, (int at, char* to),
      { HEAPU8.set(window.zqPage.arguments()[at], to); });
EM_JS(int, zq_less_motion, (), { return window.zqPage.lessMotion() ? 1 : 0; });
EM_JS(void, zq_show_errors, (const char* text, int size),
      { window.zqPage.showErrors(HEAPU8.slice(text, text + size)); });
EM_JS(void, zq_show_warnings, (const char* text, int size),
      { window.zqPage.showWarnings(HEAPU8.slice(text, text + size)); });
EM_JS(void, zq_nothing_to_review, (const char* text, int size),
      { window.zqPage.nothingToReview(HEAPU8.slice(text, text + size)); });
EM_JS(double, zq_date_now, (), { return Date.now(); });
// The moment's year, month, day, hour and minute in the browser's time zone.
EM_JS(void, zq_local_time, (double time, int* to), {
  const local = new Date(time);
  HEAP32.set([local.getFullYear(), local.getMonth() + 1, local.getDate(), local.getHours(),
              local.getMinutes()], to >> 2);
});
// clang-format on

namespace {

constexpr int NAME = 0;
constexpr int TEXT = 1;

std::string sourcePart(int part) {
  std::string bytes(static_cast<std::size_t>(zq_source_part_size(part)), '\0');
  zq_source_part_copy(part, bytes.data());
  return bytes;
}

std::string argument(int at) {
  std::string bytes(static_cast<std::size_t>(zq_argument_size(at)), '\0');
  zq_argument_copy(at, bytes.data());
  return bytes;
}

void showErrors(const std::string& report) {
  zq_show_errors(report.data(), static_cast<int>(report.size()));
}

// The seed, count and review the page's address gives, read as the terminal program reads -s,
// -n and -r; a mistake is reported in its words and plays nothing.
std::optional<zq::CommandLine> commandLineOfAddress() {
  std::vector<std::string> arguments{"zephrolanic-quiz"};
  for (int at = 0; at < zq_argument_count(); ++at) {
    arguments.push_back(argument(at));
  }
  std::vector<char*> argv;
  for (std::string& each : arguments) {
    argv.push_back(each.data());
  }
  argv.push_back(nullptr);
  const auto parsed = zq::parseCommandLine(static_cast<int>(arguments.size()), argv.data());
  if (const auto* mistake = std::get_if<zq::CommandLineMistake>(&parsed)) {
    showErrors("zephrolanic-quiz: " + mistake->message);
    return std::nullopt;
  }
  return std::get<zq::CommandLine>(parsed);
}

zq::LocalTime localTimeOf(zq::UtcMillis time) {
  std::array<int, 5> parts{};
  zq_local_time(static_cast<double>(time), parts.data());
  return {
      .year = parts[0], .month = parts[1], .day = parts[2], .hour = parts[3], .minute = parts[4]};
}

// The answers kept in the browser, on the browser's clocks.
zq::ProgressAccess browserProgress(zq::WebTerminal& terminal) {
  return {.open = [](const std::optional<std::string>& /*file*/)
              -> std::optional<zq::ProgressStoreOpening> {
            return std::make_unique<zq::IndexedDbProgressStore>();
          },
          .now = [] { return static_cast<zq::UtcMillis>(zq_date_now()); },
          .localTime = localTimeOf,
          .hundredthsSinceMidnight = [&terminal] { return terminal.hundredthsSinceMidnight(); }};
}

void sayNothingToReview(std::string line) {
  while (!line.empty() && line.back() == '\n') {
    line.pop_back();
  }
  zq_nothing_to_review(line.data(), static_cast<int>(line.size()));
}

}  // namespace

int main() {
  const std::optional<zq::CommandLine> line = commandLineOfAddress();
  if (!line) {
    return 0;
  }
  zq::Game game;
  game.questionLimit = line->questionLimit.value_or(game.questionLimit);
  game.seed = line->seed;
  game.stillLogo = zq_less_motion() != 0;
  const int source = zq_source_ready();
  if (source < 0) {
    return 0;
  }
  if (source > 0) {
    const std::string name = sourcePart(NAME);
    zq::FileReading reading = zq::readQuestions(name, sourcePart(TEXT), std::nullopt);
    const std::string report = zq::fileReport(name, reading);
    if (!reading.ok()) {
      showErrors(report);
      return 0;
    }
    if (!report.empty()) {
      zq_show_warnings(report.data(), static_cast<int>(report.size()));
    }
    game.set = std::move(reading.set);
    game.sourceNames = {name};
  } else {
    game.set = zq::builtInSet();
  }
  zq::WebTerminal terminal;
  const zq::ProgressAccess access = browserProgress(terminal);
  zq::RunProgress progress(access, std::nullopt);
  game.keepAnswer = progress.keeper();
  if (line->review) {
    if (std::optional<std::string> nothing =
            zq::makeReview(game, progress.store(), line->questionLimit, access)) {
      sayNothingToReview(*nothing);
      return 0;
    }
  }
  zq::TextConsole console(terminal);
  zq::QuizState state;
  zq::runQuiz(console, state, game);
  zq_finished();
  return 0;
}
