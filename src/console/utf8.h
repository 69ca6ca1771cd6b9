// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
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

// Turns the bytes a UTF-8 terminal sends into characters, one byte at a time, so that a
// character split between two reads still arrives. A malformed sequence is dropped by itself:
// the byte that broke it starts afresh, so the keys typed after it are kept.
class Utf8Decoder {
 public:
  std::optional<char32_t> take(std::uint8_t byte) {
    if (missing_ > 0 && isContinuation(byte)) {
      return continueWith(byte);
    }
    missing_ = 0;  // whatever was pending is broken
    return startWith(byte);
  }
  // Bytes of a character have come and more are due.
  bool inCharacter() const { return missing_ > 0; }
  static bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

 private:
  std::optional<char32_t> startWith(std::uint8_t byte) {
    if (byte < 0x80) {
      return byte;
    }
    // C0 and C1 only begin overlong forms; F5 and above only what lies beyond Unicode.
    if (byte >= 0xC2 && byte <= 0xDF) {
      expect(1, byte & 0x1F, 0x80);
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      expect(2, byte & 0x0F, 0x800);
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      expect(3, byte & 0x07, 0x10000);
    }
    return std::nullopt;
  }

  void expect(int missing, std::uint32_t bits, std::uint32_t least) {
    missing_ = missing;
    value_ = bits;
    least_ = least;
  }

  std::optional<char32_t> continueWith(std::uint8_t byte) {
    value_ = (value_ << 6) | (byte & 0x3Fu);
    if (--missing_ > 0) {
      return std::nullopt;
    }
    const bool overlong = value_ < least_;
    const bool surrogate = value_ >= 0xD800 && value_ <= 0xDFFF;
    if (overlong || surrogate || value_ > 0x10FFFF) {
      return std::nullopt;
    }
    return static_cast<char32_t>(value_);
  }

  int missing_ = 0;
  std::uint32_t value_ = 0;
  std::uint32_t least_ = 0;
};

}  // namespace zq
