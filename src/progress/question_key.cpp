// SPDX-License-Identifier: MIT
#include "progress/question_key.h"

#include <cstddef>
#include <string_view>

#include "progress/sha256.h"

namespace zq {

std::string questionKeyOf(const FileQuestion& question) {
  // The texts as the set holds them (code page 437, single-spaced), each ended by a zero byte,
  // which no reader lets into a text, then the right option's number in ASCII digits.
  std::string bytes = question.question;
  bytes += '\0';
  for (const std::string& option : question.options) {
    bytes += option;
    bytes += '\0';
  }
  bytes += std::to_string(question.correctOption);
  // The first 8 bytes of the SHA-256, in lower-case hex: sha256sum's first 16 digits.
  constexpr std::string_view DIGITS = "0123456789abcdef";
  constexpr std::size_t KEY_BYTES = 8;
  const auto digest = sha256(bytes);
  std::string key;
  for (std::size_t i = 0; i < KEY_BYTES; ++i) {
    key += DIGITS[digest[i] >> 4U];
    key += DIGITS[digest[i] & 0xfU];
  }
  return key;
}

std::vector<std::string> questionKeysOf(std::span<const FileQuestion> questions) {
  std::vector<std::string> keys;
  keys.reserve(questions.size());
  for (const FileQuestion& question : questions) {
    keys.push_back(questionKeyOf(question));
  }
  return keys;
}

}  // namespace zq
