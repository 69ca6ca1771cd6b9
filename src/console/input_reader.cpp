// SPDX-License-Identifier: MIT
#include "console/input_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "console/terminal_signals.h"

namespace zq {

namespace {

constexpr std::size_t READ_SIZE = 4096;

void closeBoth(std::array<int, 2>& pipe) {
  for (int& fd : pipe) {
    if (fd >= 0) {
      close(fd);
      fd = -1;
    }
  }
}

}  // namespace

InputReader::InputReader(int input) : input_(input) {
  if (pipe2(ready_.data(), O_CLOEXEC | O_NONBLOCK) != 0 ||
      pipe2(stop_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    ended_ = true;  // no way to hand bytes over: behave as a terminal that is gone
    return;
  }
  // Signals are the game thread's to handle; but a read from the background must stop the
  // program as job control expects, which the kernel does only where SIGTTIN is not blocked
  // (otherwise the read fails as if the terminal were gone).
  const HelperThreadSignals signals({SIGTTIN});
  thread_ = std::thread([this] { run(); });
}

InputReader::~InputReader() {
  stop();
  closeBoth(ready_);
  closeBoth(stop_);
}

void InputReader::stop() {
  if (!thread_.joinable()) {
    return;
  }
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(stop_[1], &byte, 1);
  thread_.join();
}

std::vector<InputChunk> InputReader::take() {
  std::array<char, 64> bytes{};
  while (read(ready_[0], bytes.data(), bytes.size()) > 0) {
  }
  const std::lock_guard lock(mutex_);
  return std::exchange(chunks_, {});
}

bool InputReader::ended() {
  const std::lock_guard lock(mutex_);
  return ended_;
}

void InputReader::run() {
  for (;;) {
    std::array<pollfd, 2> waits = {{{input_, POLLIN, 0}, {stop_[0], POLLIN, 0}}};
    if (poll(waits.data(), waits.size(), -1) < 0) {
      continue;  // EINTR is all it can be here
    }
    if (waits[1].revents != 0) {
      return;
    }
    if (waits[0].revents != 0 && !readOnce()) {
      signalReady();
      return;
    }
  }
}

// False once the input has ended (hang-up, end of file, an error).
bool InputReader::readOnce() {
  std::string bytes(READ_SIZE, '\0');
  const ssize_t got = read(input_, bytes.data(), bytes.size());
  const TimePoint arrival = Clock::now();
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
    return true;
  }
  const std::lock_guard lock(mutex_);
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  bytes.resize(static_cast<std::size_t>(got));
  chunks_.push_back({std::move(bytes), arrival});
  signalReady();
  return true;
}

void InputReader::signalReady() {
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(ready_[1], &byte, 1);
}

}  // namespace zq
