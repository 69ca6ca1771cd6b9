#include "console/alsa_speaker.h"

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
  snd_lib_error_set_handler(ignoreAlsaError);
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
    snd_pcm_close(pcm_);
  }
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

bool AlsaSpeaker::open() {
  if (snd_pcm_open(&pcm_, device_.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) {
    pcm_ = nullptr;
    return false;
  }
  if (snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, SAMPLE_RATE, 1,
                         LATENCY_MICROSECONDS) < 0) {
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
    return false;
  }
  return true;
}

void AlsaSpeaker::sound(const Tone& tone) {
  const std::vector<std::int16_t> samples =
      squareWave(tone.hertz, tone.length, SAMPLE_RATE, AMPLITUDE);
  snd_pcm_prepare(pcm_);
  std::size_t written = 0;
  while (written < samples.size()) {
    const snd_pcm_sframes_t frames =
        snd_pcm_writei(pcm_, samples.data() + written, samples.size() - written);
    if (frames < 0) {
      if (snd_pcm_recover(pcm_, static_cast<int>(frames), 1) < 0) {
        return;
      }
      continue;
    }
    written += static_cast<std::size_t>(frames);
  }
  snd_pcm_drain(pcm_);
}

}  // namespace zq
