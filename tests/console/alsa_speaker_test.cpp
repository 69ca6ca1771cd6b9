// SPDX-License-Identifier: MIT
#include "console/alsa_speaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "console/square_wave.h"
#include "support/scratch_fifo.h"

namespace zq {
namespace {

using std::chrono::microseconds;
using testing::FifoReader;
using testing::ScratchFifo;

constexpr microseconds TONE(54945);

// Looks again and again until the condition holds; false if it did not within the time.
bool eventually(const std::function<bool()>& condition) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= giveUp) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(SquareWave, HasTheAskedLengthAndFrequency) {
  struct Case {
    int hertz;
    double seconds;
  };
  for (const Case c : {Case{1046, 1 / 18.2}, Case{246, 1 / 18.2}, Case{440, 1.0}, Case{37, 0.5}}) {
    const auto length = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(c.seconds));
    const std::vector<std::int16_t> samples = squareWave(c.hertz, length, 48000, 1000);
    EXPECT_NEAR(static_cast<double>(samples.size()), c.seconds * 48000, 1.0) << c.hertz;
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      ASSERT_TRUE(samples[i] == 1000 || samples[i] == -1000);
      rises += samples[i - 1] < 0 && samples[i] > 0 ? 1 : 0;
    }
    // One rise per cycle after the first.
    EXPECT_NEAR(rises, c.hertz * c.seconds, 1.0) << c.hertz;
    EXPECT_EQ(samples.front(), 1000);
  }
}

TEST(AlsaSpeaker, PlaysOnAWorkingDevice) {
  // ALSA's null device takes the samples as a sound card would, without one.
  AlsaSpeaker speaker("null");
  ASSERT_TRUE(speaker.waitUntilOpen());
  EXPECT_TRUE(speaker.play(1046, microseconds(54945)));
  EXPECT_TRUE(speaker.play(246, microseconds(54945)));
}

TEST(AlsaSpeaker, SaysSoWhenNoDeviceOpens) {
  AlsaSpeaker speaker("hw:99,0");
  EXPECT_FALSE(speaker.waitUntilOpen());
  EXPECT_FALSE(speaker.play(1046, microseconds(54945)));
}

TEST(AlsaSpeaker, LeavesWithoutItsThreadWhenTheDeviceNeverOpens) {
  const ScratchFifo fifo;  // nobody reads it: the device's open waits for ever
  auto speaker = std::make_unique<AlsaSpeaker>(fifo.alsaDevice());
  EXPECT_FALSE(speaker->waitUntilOpen());
  EXPECT_FALSE(speaker->play(1046, TONE));
  speaker.reset();  // returns: a hang is the test's time-out
}

TEST(AlsaSpeaker, GivesWayWhileTheOpenIsStuckAndPlaysOnceItReturns) {
  const ScratchFifo fifo;
  AlsaSpeaker speaker(fifo.alsaDevice());
  EXPECT_FALSE(speaker.waitUntilOpen());
  EXPECT_FALSE(speaker.play(1046, TONE));
  FifoReader reader(fifo.path());  // the open returns
  reader.startDraining();
  ASSERT_TRUE(eventually([&] { return speaker.play(1046, TONE); }));
  const std::size_t toneBytes =
      squareWave(1046, TONE, AlsaSpeaker::SAMPLE_RATE, 1).size() * sizeof(std::int16_t);
  EXPECT_TRUE(eventually([&] { return reader.bytes() >= toneBytes; })) << reader.bytes();
  EXPECT_EQ(reader.bytes(), toneBytes);
}

TEST(AlsaSpeaker, GivesWayWhileAWriteIsStuckAndPlaysOnceItReturns) {
  const ScratchFifo fifo;
  FifoReader reader(fifo.path());  // open, but nothing read: the pipe fills
  AlsaSpeaker speaker(fifo.alsaDevice());
  ASSERT_TRUE(speaker.waitUntilOpen());
  // Tones until one has waited for room in the pipe for longer than a tone may.
  ASSERT_TRUE(eventually([&] { return !speaker.play(1046, TONE); }));
  reader.startDraining();
  EXPECT_TRUE(eventually([&] { return speaker.play(1046, TONE); }));
}

}  // namespace
}  // namespace zq
