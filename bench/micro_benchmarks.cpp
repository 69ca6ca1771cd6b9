// SPDX-License-Identifier: MIT
// The model's hot paths, without a terminal: what a write costs before any output, and what
// reading a player's question file costs.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "bank/question_file.h"
#include "bank/question_formats.h"
#include "console/terminal.h"
#include "console/text_console.h"

namespace {

class NullTerminal final : public zq::Terminal {
 public:
  void show(const zq::ScreenGrid& grid, zq::RowSet changed) override {
    benchmark::DoNotOptimize(&grid);
    benchmark::DoNotOptimize(changed);
  }
  void setAttention(std::optional<zq::ScreenPlace>) override {}
  bool waitForKey(std::optional<zq::TimePoint>) override { return true; }
  std::optional<zq::Key> takeKey() override { return zq::characterKey('a'); }
  void startTone(int, zq::Clock::duration) override {}
  void beep() override {}
  zq::TimePoint now() override { return {}; }
  void sleepUntil(zq::TimePoint) override {}
  int hundredthsSinceMidnight() override { return 0; }
};

void writeLineOf240Characters(benchmark::State& state) {
  NullTerminal terminal;
  zq::TextConsole console(terminal);
  const std::string field(240, 'q');
  int colour = 2;
  for (auto _ : state) {
    console.setColour(colour = colour == 15 ? 2 : colour + 1);  // a real change every time
    console.moveCursor(6, 1);
    console.writeLine(field);
  }
}
BENCHMARK(writeLineOf240Characters);

void clearScreen(benchmark::State& state) {
  NullTerminal terminal;
  zq::TextConsole console(terminal);
  int colour = 0;
  for (auto _ : state) {
    console.setColour(7, colour = (colour + 1) % 8);
    console.clearScreen();
  }
}
BENCHMARK(clearScreen);

// A player's file of `count` questions of three kinds: a title, comments, continuation lines,
// accented letters and separators.
std::string questionFile(std::int64_t count) {
  constexpr std::array<std::string_view, 3> QUESTIONS = {
      "# Which bird is famous for mimicking car alarms, phone ringtones\n"
      "  and the songs of other birds?\n"
      "- The wren\n* The starling\n- The robin\n- The blackbird\n"
      "> Starlings copy many sounds around them, car alarms and phones included,\n"
      "  and weave them into their own song.\n",
      "# Louis Blériot first flew across the English Channel in 1909. Where did he land?\n"
      "- Calais\n* Dover\n- Brighton\n"
      "> His Blériot XI took about 37 minutes from near Calais, and the flight won him\n"
      "  the Daily Mail's prize of £1,000.\n",
      "# At sea level, water boils at about...\n"
      "* 100 °C\n- 100 °F\n- 0 °C\n"
      "> At standard atmospheric pressure water boils at 100 °C, which is 212 °F;\n"
      "  higher up it boils at a lower temperature.\n",
  };
  std::string file = "title: Three things worth knowing\n";
  for (std::int64_t i = 0; i < count; ++i) {
    file += "; question " + std::to_string(i + 1) + "\n";
    file += QUESTIONS[static_cast<std::size_t>(i) % QUESTIONS.size()];
    file += "---\n";
  }
  return file;
}

void readQuestionFile(benchmark::State& state) {
  const std::string file = questionFile(state.range(0));
  for (auto _ : state) {
    zq::FileReading reading = zq::readQuestionFile(file);
    benchmark::DoNotOptimize(reading);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(readQuestionFile)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A GIFT file of `count` questions of four kinds, like the three above: names, feedback and the
// general feedback, HTML with references, a missing word, true/false with its feedback, a
// comment before each question and a category every hundred.
std::string giftFile(std::int64_t count) {
  constexpr std::array<std::string_view, 4> QUESTIONS = {
      "::Starling::Which bird is famous for mimicking car alarms, phone ringtones\n"
      "and the songs of other birds? {\n"
      "~The wren#The wren has a loud song of its own.\n"
      "=The starling#Yes.\n~The robin\n~The blackbird\n"
      "####Starlings copy many sounds around them, car alarms and phones included,\n"
      "and weave them into their own song.\n}\n",
      "[html]Louis Bl&eacute;riot first flew across the English Channel in <b>1909</b>. Where did "
      "he land?{\n~Calais =Dover ~Brighton\n"
      "####His Bl&eacute;riot XI took about 37 minutes from near Calais, and the flight won him<br>"
      "the <i>Daily Mail</i>'s prize of &pound;1,000.}\n",
      "At sea level, water boils at about {=100 °C ~100 °F ~0 °C}.\n",
      "High up a mountain, water boils at a lower temperature than at sea level.\n"
      "{T#Air pressure is lower there, so it boils sooner.#Right.}\n",
  };
  std::string file = "// Four things worth knowing\n\n";
  for (std::int64_t i = 0; i < count; ++i) {
    if (i % 100 == 0) {
      file += "$CATEGORY: $course$/Knowledge/Part " + std::to_string(i / 100 + 1) + "\n\n";
    }
    file += "// question " + std::to_string(i + 1) + "\n";
    file += QUESTIONS[static_cast<std::size_t>(i) % QUESTIONS.size()];
    file += "\n";
  }
  return file;
}

// Reading a GIFT file as -q and --check do: the whole-file and encoding checks, the reader and
// the checks every imported format shares.
void readAndCheckGift(benchmark::State& state) {
  const std::string file = giftFile(state.range(0));
  for (auto _ : state) {
    zq::FileReading reading = zq::readQuestions("bank.gift", file, std::nullopt);
    benchmark::DoNotOptimize(reading);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(readAndCheckGift)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
