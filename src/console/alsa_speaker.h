// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace zq {

// Plays tones on an ALSA device from a thread of its own, so that sound never holds up the game
// or its end. The device is opened in the background; while it is not ready (still opening,
// failed, or stuck in a call that should have returned by now) the caller rings the terminal
// bell instead, and so it does for every tone taken that the device then lost by failing or
// sticking. A device that fails once stays failed. A thread stuck in the device is left behind
// when the speaker goes.
class AlsaSpeaker {
 public:
  explicit AlsaSpeaker(std::string device = "default");
  ~AlsaSpeaker();
  AlsaSpeaker(const AlsaSpeaker&) = delete;
  AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

  // False when the device cannot take the tone now, so another sound must stand in.
  bool play(int hertz, std::chrono::nanoseconds length);
  // How many of the tones taken have been lost since the last call, each told once: another
  // sound must stand in for them too.
  int takeLostTones();
  // When a tone taken is lost unless the device has answered by then (the caller asks again at
  // that time); empty while no tone is at stake.
  std::optional<std::chrono::steady_clock::time_point> lossDue();
  // Waits until the device has been opened, has failed or has been too long opening; true when
  // it is ready.
  bool waitUntilOpen();

  static constexpr int SAMPLE_RATE = 48000;

 private:
  struct Device;  // everything the thread uses, shared with it

  std::shared_ptr<Device> device_;
};

}  // namespace zq
