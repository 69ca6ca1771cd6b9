// SPDX-License-Identifier: MIT
// Debian 12's Emscripten ships a C++ library without std::bit_cast, which the core uses once;
// its compiler has the builtin the standard one is made of. Included before every source.
#pragma once

#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
