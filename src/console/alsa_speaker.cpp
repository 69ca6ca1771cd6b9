// SPDX-License-Identifier: MIT
#include "console/alsa_speaker.h"

#ifndef ZQ_WITHOUT_ALSA

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <condition_variable>
#include <csignal>
#include <cstdarg>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "console/square_wave.h"
#include "console/terminal_signals.h"

namespace zq {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int16_t AMPLITUDE = 6000;  // loud enough to hear, gentle on headphones
constexpr unsigned LATENCY_MICROSECONDS = 50'000;
// An open takes milliseconds, a sound server's a few hundred at worst: past this it is stuck.
constexpr auto OPEN_LIMIT = std::chrono::seconds(1);
// A tone's writes and drain last the tone and the device's buffer: this much later, it is stuck.
constexpr auto TONE_OVERRUN_LIMIT = std::chrono::milliseconds(250);
// A thread that is not stuck ends at once; the program's end does not wait for one that is.
constexpr auto STOP_PATIENCE = std::chrono::milliseconds(200);

// ALSA reports its troubles on standard error, which is the screen: say nothing.
extern "C" void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/,
                                int /*error*/, const char* /*format*/, ...) {}

template <typename Function>
bool find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

struct AlsaSpeaker::Device {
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
    decltype(&snd_pcm_nonblock) nonblock = nullptr;
    decltype(&snd_pcm_set_params) setParams = nullptr;
    decltype(&snd_pcm_prepare) prepare = nullptr;
    decltype(&snd_pcm_writei) write = nullptr;
    decltype(&snd_pcm_recover) recover = nullptr;
    decltype(&snd_pcm_drain) drain = nullptr;
    decltype(&snd_pcm_close) close = nullptr;
    decltype(&snd_config_update_free_global) freeConfiguration = nullptr;
  };

  // The thread opens the device as soon as it starts.
  explicit Device(std::string deviceName)
      : name(std::move(deviceName)), callDeadline(Clock::now() + OPEN_LIMIT) {}

  void run();
  bool load();
  void unload();
  bool open();
  void playTones();
  bool sound(const Tone& tone);
  void finishTone(bool played);
  void loseTones();
  bool stuck(Clock::time_point now) const { return now >= callDeadline; }

  // The thread's alone.
  const std::string name;
  Library alsa;
  snd_pcm_t* pcm = nullptr;

  // Shared, under the mutex.
  std::mutex mutex;
  std::condition_variable wake;     // a tone, or the speaker's end
  std::condition_variable changed;  // the open's outcome, or the thread's end
  State state = State::opening;
  // For the device call under way or about to start; never, with none.
  Clock::time_point callDeadline;
  std::deque<Tone> tones;  // taken, not yet begun
  bool sounding = false;   // a tone's calls are under way
  bool soundingLost = false;
  int lost = 0;  // tones taken that will not sound, not yet told
  bool stopping = false;
  bool finished = false;
};

AlsaSpeaker::AlsaSpeaker(std::string device)
    : device_(std::make_shared<Device>(std::move(device))) {
  // The thread leaves signals to the game's own thread.
  const HelperThreadSignals signals;
  // Detached, as it may outlive the speaker: it holds its own share of the device.
  std::thread([device = device_] { device->run(); }).detach();
}

AlsaSpeaker::~AlsaSpeaker() {
  Device& device = *device_;
  std::unique_lock lock(device.mutex);
  device.stopping = true;
  device.wake.notify_one();
  // A thread stuck in the device is left to end with the process.
  device.changed.wait_for(lock, STOP_PATIENCE, [&] { return device.finished; });
}

bool AlsaSpeaker::play(int hertz, std::chrono::nanoseconds length) {
  Device& device = *device_;
  {
    const std::lock_guard lock(device.mutex);
    const Clock::time_point now = Clock::now();
    if (device.state != Device::State::ready || device.stuck(now)) {
      return false;
    }
    if (!device.sounding && device.tones.empty()) {
      device.callDeadline = now + length + TONE_OVERRUN_LIMIT;  // the thread starts it at once
    }
    device.tones.push_back({hertz, length});
  }
  device.wake.notify_one();
  return true;
}

int AlsaSpeaker::takeLostTones() {
  Device& device = *device_;
  const std::lock_guard lock(device.mutex);
  if ((device.sounding || !device.tones.empty()) && device.stuck(Clock::now())) {
    device.loseTones();
  }
  return std::exchange(device.lost, 0);
}

std::optional<std::chrono::steady_clock::time_point> AlsaSpeaker::lossDue() {
  Device& device = *device_;
  const std::lock_guard lock(device.mutex);
  if (device.lost > 0) {
    return Clock::now();
  }
  if (device.soundingLost || (!device.sounding && device.tones.empty())) {
    return std::nullopt;
  }
  return device.callDeadline;
}

bool AlsaSpeaker::waitUntilOpen() {
  Device& device = *device_;
  std::unique_lock lock(device.mutex);
  if (device.state == Device::State::opening) {
    const Clock::time_point openDeadline = device.callDeadline;
    device.changed.wait_until(lock, openDeadline,
                              [&] { return device.state != Device::State::opening; });
  }
  return device.state == Device::State::ready;
}

void AlsaSpeaker::Device::run() {
  const bool opened = open();
  {
    const std::lock_guard lock(mutex);
    state = opened ? State::ready : State::failed;
    callDeadline = Clock::time_point::max();
  }
  changed.notify_all();
  if (opened) {
    playTones();
    alsa.close(pcm);
  }
  {
    const std::lock_guard lock(mutex);
    finished = true;
  }
  changed.notify_all();
}

bool AlsaSpeaker::Device::load() {
  alsa.handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa.handle == nullptr) {
    return false;
  }
  void* h = alsa.handle;
  const bool found =
      find(h, "snd_lib_error_set_handler", alsa.setErrorHandler) &&
      find(h, "snd_pcm_open", alsa.open) && find(h, "snd_pcm_nonblock", alsa.nonblock) &&
      find(h, "snd_pcm_set_params", alsa.setParams) && find(h, "snd_pcm_prepare", alsa.prepare) &&
      find(h, "snd_pcm_writei", alsa.write) && find(h, "snd_pcm_recover", alsa.recover) &&
      find(h, "snd_pcm_drain", alsa.drain) && find(h, "snd_pcm_close", alsa.close) &&
      find(h, "snd_config_update_free_global", alsa.freeConfiguration);
  if (found) {
    alsa.setErrorHandler(ignoreAlsaError);
  }
  return found;
}

// With no device open, nothing of the library is in use, and its code, its configuration and
// what it loaded would stay in memory for nothing. ALSA counts the holders of its configuration,
// so an open under way in another speaker keeps its own hold on it.
void AlsaSpeaker::Device::unload() {
  if (alsa.freeConfiguration != nullptr) {
    alsa.freeConfiguration();
  }
  if (alsa.handle != nullptr) {
    dlclose(alsa.handle);
  }
  alsa = Library{};
}

bool AlsaSpeaker::Device::open() {
  if (!load()) {
    unload();
    return false;
  }
  // Without waiting, so that a device another program holds fails at once.
  if (alsa.open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    pcm = nullptr;
    unload();
    return false;
  }
  // The writes may wait for the device: they are on this thread.
  if (alsa.nonblock(pcm, 0) < 0 ||
      alsa.setParams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, SAMPLE_RATE, 1,
                     LATENCY_MICROSECONDS) < 0) {
    alsa.close(pcm);
    pcm = nullptr;
    unload();
    return false;
  }
  return true;
}

void AlsaSpeaker::Device::playTones() {
  for (;;) {
    Tone tone{};
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return stopping || !tones.empty(); });
      if (stopping) {
        return;
      }
      tone = tones.front();
      tones.pop_front();
      sounding = true;
      soundingLost = false;
      callDeadline = Clock::now() + tone.length + TONE_OVERRUN_LIMIT;
    }
    const bool played = sound(tone);
    const std::lock_guard lock(mutex);
    finishTone(played);
    if (state == State::failed) {
      return;
    }
  }
}

// A device that failed stays failed, and the tones that waited for one that stuck are too late
// for their screens now: the bell stands in for them.
void AlsaSpeaker::Device::finishTone(bool played) {
  const Clock::time_point now = Clock::now();
  if (!played) {
    state = State::failed;
  }
  if (!played || stuck(now)) {
    loseTones();
  }
  sounding = false;
  callDeadline =
      tones.empty() ? Clock::time_point::max() : now + tones.front().length + TONE_OVERRUN_LIMIT;
}

// The tone under way, if not told already, and every tone waiting.
void AlsaSpeaker::Device::loseTones() {
  if (sounding && !soundingLost) {
    soundingLost = true;
    ++lost;
  }
  lost += static_cast<int>(tones.size());
  tones.clear();
}

// False when the device has failed: it takes no more samples and cannot be brought back.
bool AlsaSpeaker::Device::sound(const Tone& tone) {
  const std::vector<std::int16_t> samples =
      squareWave(tone.hertz, tone.length, SAMPLE_RATE, AMPLITUDE);
  alsa.prepare(pcm);
  std::size_t written = 0;
  while (written < samples.size()) {
    const snd_pcm_sframes_t frames =
        alsa.write(pcm, samples.data() + written, samples.size() - written);
    if (frames < 0) {
      if (alsa.recover(pcm, static_cast<int>(frames), 1) < 0) {
        return false;
      }
      continue;
    }
    written += static_cast<std::size_t>(frames);
  }
  alsa.drain(pcm);
  return true;
}

}  // namespace zq

#else

namespace zq {

// Built without ALSA's headers: no device ever opens, so the terminal's bell always stands in.
struct AlsaSpeaker::Device {};

AlsaSpeaker::AlsaSpeaker(std::string /*device*/) {}

AlsaSpeaker::~AlsaSpeaker() = default;

bool AlsaSpeaker::play(int /*hertz*/, std::chrono::nanoseconds /*length*/) {
  return false;
}

int AlsaSpeaker::takeLostTones() {
  return 0;
}

std::optional<std::chrono::steady_clock::time_point> AlsaSpeaker::lossDue() {
  return std::nullopt;
}

bool AlsaSpeaker::waitUntilOpen() {
  return false;
}

}  // namespace zq

#endif
