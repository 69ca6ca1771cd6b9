// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/terminal.h"

namespace zq {

// One read of the terminal's input and when it arrived.
struct InputChunk {
  std::string bytes;
  TimePoint arrival;
};

// Reads the terminal's input on a thread of its own as it arrives, so that every byte carries
// its own arrival time whatever the game is doing meanwhile (drawing, holding a screen,
// sounding a tone): a key typed ahead is never merged with the next by being read late.
class InputReader {
 public:
  explicit InputReader(int input);
  ~InputReader();
  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  // Readable while chunks wait to be taken or once the input has ended.
  int readyFd() const { return ready_[0]; }
  // The chunks read since the last call, in order.
  std::vector<InputChunk> take();
  // The terminal is gone: nothing more will come.
  bool ended();
  // Stops reading, so that what is typed next is the shell's.
  void stop();

 private:
  void run();
  bool readOnce();
  void signalReady();

  int input_;
  std::array<int, 2> ready_ = {-1, -1};
  std::array<int, 2> stop_ = {-1, -1};
  std::mutex mutex_;
  std::vector<InputChunk> chunks_;
  bool ended_ = false;
  std::thread thread_;
};

}  // namespace zq
