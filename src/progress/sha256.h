// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zq {

// SHA-256 of the bytes, as sha256sum prints it but in raw bytes: a hash anyone can recompute
// with the tools at hand.
std::array<std::uint8_t, 32> sha256(std::string_view bytes);

}  // namespace zq
