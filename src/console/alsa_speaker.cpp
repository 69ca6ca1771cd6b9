#include "console/alsa_speaker.h"

#include <dlfcn.h>

#include <csignal>
#include <cstdarg>

#include "console/square_wave.h"

namespace zq {

namespace {

constexpr std::int16_t AMPLITUDE = 6000;  // loud enough to hear, gentle on headphones
constexpr unsigned LATENCY_MICROSECONDS = 50'000;

// ALSA reports its troubles on standard error, which is the screen: say nothing.
extern "C" void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/,
                                int /*error*/, const char* /*format*/, ...) {}

}  // namespace

AlsaSpeaker::AlsaSpeaker(std::string device) : device_(std::move(device)) {
  // The thread leaves every signal to the game's own thread.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  thread_ = std::thread([this] { run(); });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

AlsaSpeaker::~AlsaSpeaker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  if (pcm_ != nullptr) {
    alsa_.close(pcm_);
  }
  // The library stays loaded: its configuration cache lives on in it until the process ends.
}

bool AlsaSpeaker::play(int hertz, std::chrono::nanoseconds length) {
  if (state_ == State::failed) {
    return false;
  }
  {
    const std::lock_guard lock(mutex_);
    tones_.push_back({hertz, length});
  }
  wake_.notify_one();
  return true;
}

bool AlsaSpeaker::waitUntilOpen() {
  while (state_ == State::opening) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return state_ == State::ready;
}

void AlsaSpeaker::run() {
  state_ = open() ? State::ready : State::failed;
  for (;;) {
    Tone tone{};
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tones_.empty(); });
      if (stopping_) {
        return;
      }
      tone = tones_.front();
      tones_.pop_front();
    }
    if (state_ == State::ready) {
      sound(tone);
    }
  }
}

template <typename Function>
bool find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

bool AlsaSpeaker::load() {
  alsa_.handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa_.handle == nullptr) {
    return false;
  }
  void* h = alsa_.handle;
  const bool found =
      find(h, "snd_lib_error_set_handler", alsa_.setErrorHandler) &&
      find(h, "snd_pcm_open", alsa_.open) && find(h, "snd_pcm_set_params", alsa_.setParams) &&
      find(h, "snd_pcm_prepare", alsa_.prepare) && find(h, "snd_pcm_writei", alsa_.write) &&
      find(h, "snd_pcm_recover", alsa_.recover) && find(h, "snd_pcm_drain", alsa_.drain) &&
      find(h, "snd_pcm_close", alsa_.close);
  if (found) {
    alsa_.setErrorHandler(ignoreAlsaError);
  }
  return found;
}

bool AlsaSpeaker::open() {
  if (!load()) {
    return false;
  }
  if (alsa_.open(&pcm_, device_.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) {
    pcm_ = nullptr;
    return false;
  }
  if (alsa_.setParams(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, SAMPLE_RATE, 1,
                      LATENCY_MICROSECONDS) < 0) {
    alsa_.close(pcm_);
    pcm_ = nullptr;
    return false;
  }
  return true;
}

void AlsaSpeaker::sound(const Tone& tone) {
  const std::vector<std::int16_t> samples =
      squareWave(tone.hertz, tone.length, SAMPLE_RATE, AMPLITUDE);
  alsa_.prepare(pcm_);
  std::size_t written = 0;
  while (written < samples.size()) {
    const snd_pcm_sframes_t frames =
        alsa_.write(pcm_, samples.data() + written, samples.size() - written);
    if (frames < 0) {
      if (alsa_.recover(pcm_, static_cast<int>(frames), 1) < 0) {
        return;
      }
      continue;
    }
    written += static_cast<std::size_t>(frames);
  }
  alsa_.drain(pcm_);
}

}  // namespace zq
