// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zq {

// How the hash is computed: by the processor's own instructions where it has them, else
// portably; or portably whatever the processor, so that the tests can compare the two.
enum class Sha256Way { fastest, portable };

// SHA-256 of the bytes, as sha256sum prints it but in raw bytes: a hash anyone can recompute
// with the tools at hand.
std::array<std::uint8_t, 32> sha256(std::string_view bytes, Sha256Way way = Sha256Way::fastest);

}  // namespace zq
