// The model's hot paths, without a terminal: what a write costs before any output.
#include <benchmark/benchmark.h>

#include <string>

#include "console/terminal.h"
#include "console/text_console.h"

namespace {

class NullTerminal final : public zq::Terminal {
 public:
  void show(const zq::ScreenGrid& grid, zq::RowSet changed) override {
    benchmark::DoNotOptimize(&grid);
    benchmark::DoNotOptimize(changed);
  }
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

}  // namespace

BENCHMARK_MAIN();
