#include "console/alsa_speaker.h"

#include <gtest/gtest.h>

#include <chrono>

#include "console/square_wave.h"

namespace zq {
namespace {

using std::chrono::microseconds;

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

}  // namespace
}  // namespace zq
