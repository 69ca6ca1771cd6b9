#pragma once

#include <cstdint>
#include <string>

namespace zq {

// The UTF-8 bytes of a character of the Basic Multilingual Plane, where code page 437 lies.
inline void appendUtf8(std::string& out, char32_t character) {
  const auto c = static_cast<std::uint32_t>(character);
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

inline std::string utf8(char32_t character) {
  std::string out;
  appendUtf8(out, character);
  return out;
}

}  // namespace zq
