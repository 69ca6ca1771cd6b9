// SPDX-License-Identifier: MIT
#pragma once

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace zq {

// An output as GNU programs treat standard output: every write checked and flushed, and the
// reason for the first failure kept, since the stream itself forgets it.
class CheckedOutput {
 public:
  explicit CheckedOutput(std::FILE* stream) : stream_(stream) {}

  void put(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() ||
        std::fflush(stream_) != 0) {
      keep(errno);
    }
  }

  // Closes the stream: the reason for the first failure, or 0. A stream that was closed before
  // and given nothing to write has not failed.
  int close() {
    errno = 0;
    if (std::fclose(stream_) != 0 && errno != EBADF) {
      keep(errno);
    }
    return failure_;
  }

 private:
  void keep(int reason) {
    if (failure_ == 0) {
      failure_ = reason != 0 ? reason : EIO;
    }
  }

  std::FILE* stream_;
  int failure_ = 0;
};

}  // namespace zq
