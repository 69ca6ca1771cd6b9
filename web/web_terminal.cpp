// SPDX-License-Identifier: MIT
#include "web_terminal.h"

#include <emscripten.h>

#include <chrono>

#include "console/cp437.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The page's key reports: bit 30 set for a typed character (its code point below), else the
// PC key's character in the low byte and its scan code in the next.
constexpr std::int32_t TYPED_CHARACTER = 1 << 30;
constexpr std::int32_t NO_REPORT = -1;

}  // namespace

// The page's side is in page.js (window.zqPage); these only call it. JavaScript, which
// clang-format would read as C++.
// clang-format off
EM_JS(void, zq_paint, (const std::uint32_t* cells, int rowMask),
      { window.zqPage.paint(HEAPU32.subarray(cells >> 2, (cells >> 2) + 2000), rowMask); });

EM_JS(int, zq_take_key, (), { return window.zqPage.takeKey(); });

EM_ASYNC_JS(int, zq_wait, (double deadline, int forKey),
            { return await window.zqPage.wait(deadline, forKey); });

EM_JS(void, zq_tone, (int hertz, double seconds), { window.zqPage.tone(hertz, seconds); });

EM_JS(int, zq_hundredths_since_midnight, (), {
  const now = new Date();
  const seconds = (now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds();
  return seconds * 100 + Math.floor(now.getMilliseconds() / 10);
});
// clang-format on

namespace zq {

Key pcKeyFromPage(std::int32_t report) {
  if ((report & TYPED_CHARACTER) != 0) {
    const auto character = static_cast<char32_t>(report & ~TYPED_CHARACTER);
    const std::optional<std::uint8_t> code = unicodeToCp437(character);
    return code ? characterKey(*code) : NO_PC_KEY;
  }
  return Key{static_cast<std::uint8_t>(report & 0xFF),
             static_cast<std::uint8_t>((report >> 8) & 0xFF)};
}

void WebTerminal::show(const ScreenGrid& grid, RowSet changed) {
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    if (!changed.test(static_cast<std::size_t>(row - 1))) {
      continue;
    }
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Cell& cell = grid.at(row, column);
      cells_[static_cast<std::size_t>((row - 1) * SCREEN_COLUMNS + column - 1)] =
          static_cast<std::uint32_t>(cp437ToUnicode(cell.code)) |
          static_cast<std::uint32_t>(cell.foreground & 15U) << 21U |
          static_cast<std::uint32_t>(cell.background & 7U) << 25U |
          (blinksVisibly(cell) ? 1U << 28U : 0U);
    }
  }
  // Painted with the next wait, sleep or sound: the browser shows nothing before the program
  // yields, and a burst of draws costs one paint.
  outdated_ |= changed;
}

void WebTerminal::flush() {
  if (outdated_.none()) {
    return;
  }
  zq_paint(cells_.data(), static_cast<int>(outdated_.to_ulong()));
  outdated_.reset();
}

bool WebTerminal::waitForKey(std::optional<TimePoint> deadline) {
  flush();
  const double until = deadline ? Milliseconds(deadline->time_since_epoch()).count() : -1.0;
  return zq_wait(until, 1) != 0;
}

std::optional<Key> WebTerminal::takeKey() {
  flush();
  const std::int32_t report = zq_take_key();
  if (report == NO_REPORT) {
    return std::nullopt;
  }
  return pcKeyFromPage(report);
}

void WebTerminal::startTone(int hertz, Clock::duration length) {
  flush();  // seen before it is heard
  zq_tone(hertz, std::chrono::duration<double>(length).count());
}

void WebTerminal::beep() {
  flush();
  zq_tone(800, 0.15);
}

TimePoint WebTerminal::now() {
  return TimePoint(std::chrono::duration_cast<Clock::duration>(Milliseconds(emscripten_get_now())));
}

void WebTerminal::sleepUntil(TimePoint time) {
  flush();
  // A deadline already passed (the logo's draws often are) costs no trip through the browser.
  if (time <= now()) {
    return;
  }
  zq_wait(Milliseconds(time.time_since_epoch()).count(), 0);
}

int WebTerminal::hundredthsSinceMidnight() {
  return zq_hundredths_since_midnight();
}

}  // namespace zq
