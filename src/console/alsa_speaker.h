#pragma once

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace zq {

// Plays tones on an ALSA device from a thread of its own, so that a tone never holds up the
// game. The device is opened in the background; until it is ready, or if it never is, the
// caller rings the terminal bell instead.
class AlsaSpeaker {
 public:
  explicit AlsaSpeaker(std::string device = "default");
  ~AlsaSpeaker();
  AlsaSpeaker(const AlsaSpeaker&) = delete;
  AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

  // False when no device could be opened, so another sound must stand in.
  bool play(int hertz, std::chrono::nanoseconds length);
  // Waits until the device has been opened or has failed; true when it is ready.
  bool waitUntilOpen();

  static constexpr int SAMPLE_RATE = 48000;

 private:
  struct Tone {
    int hertz;
    std::chrono::nanoseconds length;
  };
  enum class State { opening, ready, failed };

  // The parts of ALSA's library the speaker uses, loaded only when it starts, so that the
  // quiz starts without it and runs where it is not installed.
  struct Library {
    void* handle = nullptr;
    decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
    decltype(&snd_pcm_open) open = nullptr;
    decltype(&snd_pcm_set_params) setParams = nullptr;
    decltype(&snd_pcm_prepare) prepare = nullptr;
    decltype(&snd_pcm_writei) write = nullptr;
    decltype(&snd_pcm_recover) recover = nullptr;
    decltype(&snd_pcm_drain) drain = nullptr;
    decltype(&snd_pcm_close) close = nullptr;
  };

  void run();
  bool load();
  bool open();
  void sound(const Tone& tone);

  std::string device_;
  Library alsa_;
  snd_pcm_t* pcm_ = nullptr;
  std::atomic<State> state_{State::opening};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Tone> tones_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace zq
