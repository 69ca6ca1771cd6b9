// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>

#include "support/scratch_folder.h"

namespace zq::testing {

// A FIFO in a scratch folder of its own, both gone with it. ALSA's file device writing to a FIFO
// that nobody reads waits for a reader for ever, as a stuck sound device does.
class ScratchFifo {
 public:
  ScratchFifo() {
    if (mkfifo(path().c_str(), 0600) != 0) {
      throw std::system_error(errno, std::generic_category(), "mkfifo");
    }
  }

  std::string path() const { return folder_.path("fifo"); }
  // ALSA's device that writes the raw samples to the FIFO.
  std::string alsaDevice() const { return "file:'" + path() + "',raw"; }
  const ScratchFolder& folder() const { return folder_; }

 private:
  ScratchFolder folder_;
};

// The FIFO's read end, open from construction (so a writer's open returns), read only once
// draining starts: until then a writer blocks as soon as the pipe is full.
class FifoReader {
 public:
  explicit FifoReader(const std::string& path)
      : path_(path), fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK)) {
    if (fd_ < 0) {
      throw std::system_error(errno, std::generic_category(), "open " + path);
    }
  }
  ~FifoReader() {
    drainer_ = {};  // stops and joins before the descriptor goes
    close(fd_);
  }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  void startDraining() {
    drainer_ = std::jthread([this](const std::stop_token& stop) { drain(stop); });
  }
  // Before draining: fills the pipe from a write end of its own, then takes back `room` bytes
  // (whole pages, the pipe's unit), so that a writer sticks once it has written that much.
  void fill(std::size_t room) {
    const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer < 0) {
      throw std::system_error(errno, std::generic_category(), "open " + path_);
    }
    const std::array<char, 4096> page{};
    while (::write(writer, page.data(), page.size()) > 0) {
    }
    while (::write(writer, page.data(), 1) > 0) {
    }
    close(writer);
    std::array<char, 4096> taken{};
    for (std::size_t left = room; left > 0;) {
      const ssize_t got = read(fd_, taken.data(), std::min(left, taken.size()));
      if (got <= 0) {
        throw std::system_error(errno, std::generic_category(), "read " + path_);
      }
      left -= static_cast<std::size_t>(got);
    }
  }
  std::size_t bytes() const { return bytes_; }

 private:
  void drain(const std::stop_token& stop) {
    std::array<char, 4096> buffer{};
    while (!stop.stop_requested()) {
      pollfd input{fd_, POLLIN, 0};
      if (poll(&input, 1, 50) <= 0) {
        continue;
      }
      const ssize_t got = read(fd_, buffer.data(), buffer.size());
      if (got > 0) {
        bytes_ += static_cast<std::size_t>(got);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // no writer now
      }
    }
  }

  std::string path_;
  int fd_;
  std::atomic<std::size_t> bytes_{0};
  std::jthread drainer_;
};

}  // namespace zq::testing
