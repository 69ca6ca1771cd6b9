#include "bank/built_in_bank.h"

#include "bank/authored_bank.h"
#include "bank/bank_limits.h"
#include "bank/row_layout.h"

namespace zq {

namespace {

// Undefined on purpose: a bank that breaks a limit fails to compile with an error that names
// this type, and with it the entry's number and the limit it breaks.
template <int ENTRY, BankLimit LIMIT>
struct BankEntryBreaksLimit;
template <>
struct BankEntryBreaksLimit<0, BankLimit::none> {};

constexpr BankViolation VIOLATION = firstViolation(AUTHORED_BANK);
[[maybe_unused]] constexpr BankEntryBreaksLimit<VIOLATION.entry, VIOLATION.limit>
    BANK_KEEPS_ITS_LIMITS{};

struct LaidOutEntry {
  LaidOutText questionText;
  LaidOutText explanation;
};

constexpr std::array<LaidOutEntry, QUESTION_COUNT> LAID_OUT = [] {
  std::array<LaidOutEntry, QUESTION_COUNT> entries{};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i] = {layOutForRows(AUTHORED_BANK[i].questionText),
                  layOutForRows(AUTHORED_BANK[i].explanation)};
  }
  return entries;
}();

constexpr std::array<BuiltInQuestion, QUESTION_COUNT> builtInBank() {
  std::array<BuiltInQuestion, QUESTION_COUNT> bank{};
  for (std::size_t i = 0; i < bank.size(); ++i) {
    const AuthoredQuestion& authored = AUTHORED_BANK[i];
    bank[i] = {LAID_OUT[i].questionText.view(), static_cast<std::int16_t>(authored.optionCount()),
               authored.options, static_cast<std::int16_t>(authored.correctOption),
               LAID_OUT[i].explanation.view()};
  }
  return bank;
}

}  // namespace

constinit const std::array<BuiltInQuestion, QUESTION_COUNT> BUILT_IN_BANK = builtInBank();

}  // namespace zq
