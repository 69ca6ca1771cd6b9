#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "bank/question_record.h"

namespace zq {

// One entry of the bank the program carries: the question text and explanation already laid
// out for the 80-column rows, the options unlabelled.
struct BuiltInQuestion {
  std::string_view questionText;
  std::int16_t optionCount;
  std::array<std::string_view, MAX_OPTIONS> options;
  std::int16_t correctOption;
  std::string_view explanation;
};

extern const std::array<BuiltInQuestion, QUESTION_COUNT> BUILT_IN_BANK;

}  // namespace zq
