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

// Takes the lost tones as they are told until there are as many as expected; false if there
// were never so many, or more.
bool toldLost(AlsaSpeaker& speaker, int expected) {
  int lost = 0;
  return eventually([&] {
           lost += speaker.takeLostTones();
           return lost >= expected;
         }) &&
         lost == expected;
}

TEST(AlsaSpeaker, ADeviceThatFailsAfterOpeningTellsOfTheToneItLostAndTakesNoMore) {
  AlsaSpeaker speaker(
      "file:'/dev/full',raw");  // opens, but every write fails, and so does recovery
  ASSERT_TRUE(speaker.waitUntilOpen());
  ASSERT_TRUE(speaker.play(1046, TONE));
  EXPECT_TRUE(speaker.lossDue().has_value());
  EXPECT_TRUE(toldLost(speaker, 1));
  EXPECT_FALSE(speaker.play(246, TONE));
  EXPECT_FALSE(speaker.lossDue().has_value());
  EXPECT_EQ(speaker.takeLostTones(), 0);
}

TEST(AlsaSpeaker, ADeviceThatSticksTellsOfEveryToneItHeldAndPlaysOnceItReturns) {
  struct Case {
    const char* name;
    std::size_t room;  // what the device takes before it sticks
    int tones;         // played one after the other, the first into the sticking device
  };
  for (const Case& c : {Case{"as a tone begins", 0, 1}, Case{"mid-tone", 4096, 1},
                        Case{"with a tone taken just before it was found stuck", 4096, 2}}) {
    const ScratchFifo fifo;
    FifoReader reader(fifo.path());
    reader.fill(c.room);
    AlsaSpeaker speaker(fifo.alsaDevice());
    ASSERT_TRUE(speaker.waitUntilOpen()) << c.name;
    for (int i = 0; i < c.tones; ++i) {
      ASSERT_TRUE(speaker.play(1046, TONE)) << c.name;
    }
    EXPECT_TRUE(speaker.lossDue().has_value()) << c.name;
    EXPECT_TRUE(toldLost(speaker, c.tones)) << c.name;
    EXPECT_FALSE(speaker.lossDue().has_value()) << c.name;
    EXPECT_FALSE(speaker.play(1046, TONE)) << c.name;
    reader.startDraining();
    EXPECT_TRUE(eventually([&] { return speaker.play(246, TONE); })) << c.name;
    EXPECT_EQ(speaker.takeLostTones(), 0) << c.name;
  }
}

}  // namespace
}  // namespace zq
