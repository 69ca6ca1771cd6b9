// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace zq {

// A set written in a format, and what of it the format could not hold.
struct ExportedText {
  std::string text{};                  // UTF-8 with LF line ends
  std::vector<std::string> notHeld{};  // each with its count: "121 explanations"
};

}  // namespace zq
