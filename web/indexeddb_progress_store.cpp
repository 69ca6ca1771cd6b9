// SPDX-License-Identifier: MIT
#include "indexeddb_progress_store.h"

#include <emscripten.h>

#include <array>
#include <cstddef>

#include "progress/fsrs_scheduler.h"

namespace {

// Stands apart from the other answers of the asynchronous calls, which rowsOf hands on as row
// counts from 0 up.
constexpr int REFUSED = -1;
// One wording for both the notice to the page and problem().
constexpr std::string_view LEFT_OUT =
    "records in the browser's storage that the quiz cannot use were left out";
// A schedule's numbers in the page's order (progress_store.js's CARD_FIELDS).
constexpr std::size_t CARD_NUMBERS = 6;
using CardNumbers = std::array<double, CARD_NUMBERS>;

}  // namespace

// The page's side is in progress_store.js (window.zqProgressStore); these only call it and
// copy what it hands back. JavaScript, which clang-format would read as C++.
// clang-format off
EM_ASYNC_JS(int, zq_store_card, (const char* key, int keySize), {
  const store = window.zqProgressStore;
  return await store.card(store.text(HEAPU8.subarray(key, key + keySize)));
});
// Only the number of rows comes back. The rows stay on the page, to be fetched by index with the
// zq_store_row functions. Those name no query, so the rows must be copied out before the store is
// asked anything else.
EM_ASYNC_JS(int, zq_store_schedule, (), { return await window.zqProgressStore.schedule(); });
// Times cross as doubles, JavaScript's own number type, which hold whole milliseconds exactly up
// to 2^53.
EM_ASYNC_JS(int, zq_store_answers_since, (double since),
            { return await window.zqProgressStore.answersSince(since); });
EM_ASYNC_JS(int, zq_store_miss_counts, (), { return await window.zqProgressStore.missCounts(); });
// The texts and numbers are all read out of the program's memory before store.record is awaited.
// Pointers arrive as byte addresses, so they are shifted to index the typed views: a card at
// address 4096 starts at HEAPF64[512].
EM_ASYNC_JS(int, zq_store_record, (const char* key, int keySize, const char* question,
                                   int questionSize, const char* const* options,
                                   const int* optionSizes, int optionCount,
                                   int correctOption, double answeredAt, int chosenOption,
                                   int right, double secondsTaken, const double* card), {
  const store = window.zqProgressStore;
  const text = (at, size) => store.text(HEAPU8.subarray(at, at + size));
  const questionKey = text(key, keySize);
  const choices = [];
  for (let at = 0; at < optionCount; ++at) {
    // Two reads for each option: its address from one array, its size from the other. With options
    // at address 1024, the second option's address is HEAPU32[257].
    choices.push(text(HEAPU32[(options >> 2) + at], HEAP32[(optionSizes >> 2) + at]));
  }
  const schedule = { question_key: questionKey };
  store.cardFields.forEach((field, at) => { schedule[field] = HEAPF64[(card >> 3) + at]; });
  return await store.record(
    { key: questionKey, text: text(question, questionSize), options: choices,
      right_option: correctOption },
    { question_key: questionKey, answered_at: answeredAt, chosen_option: chosenOption,
      right: right !== 0, seconds_taken: secondsTaken },
    schedule);
});
// Keys are byte arrays on the page, so this length is in bytes, and the copy writes just as many
// with no terminator.
EM_JS(int, zq_store_row_key_size, (int at), { return window.zqProgressStore.rowKey(at).length; });
EM_JS(void, zq_store_row_key_copy, (int at, char* to),
      { HEAPU8.set(window.zqProgressStore.rowKey(at), to); });
// A number the row lacks is written as 0, so the caller's array is filled to its count.
EM_JS(void, zq_store_row_numbers, (int at, double* to, int count), {
  const numbers = window.zqProgressStore.rowNumbers(at);
  for (let each = 0; each < count; ++each) HEAPF64[(to >> 3) + each] = numbers[each] ?? 0;
});
EM_JS(int, zq_store_problem_size, (), { return window.zqProgressStore.problem().length; });
EM_JS(void, zq_store_problem_copy, (char* to), { HEAPU8.set(window.zqProgressStore.problem(), to); });
EM_JS(int, zq_store_ignored_any, (), { return window.zqProgressStore.ignoredAny() ? 1 : 0; });
// slice copies the bytes, so what the page receives does not depend on the C++ string staying
// alive.
EM_JS(void, zq_store_not_kept, (const char* why, int size),
      { window.zqPage.answersNotKept(HEAPU8.slice(why, why + size)); });
EM_JS(void, zq_store_left_out, (const char* what, int size),
      { window.zqPage.recordsLeftOut(HEAPU8.slice(what, what + size)); });
// clang-format on

namespace {

// The string gets its full size first, because the page writes straight into its buffer.
std::string rowKey(int at) {
  std::string key(static_cast<std::size_t>(zq_store_row_key_size(at)), '\0');
  zq_store_row_key_copy(at, key.data());
  return key;
}

// COUNT is how many numbers a row of the last query holds: six for a schedule, two for an answer
// mark, one for a miss count.
template <std::size_t COUNT>
std::array<double, COUNT> rowNumbers(int at) {
  std::array<double, COUNT> numbers{};
  zq_store_row_numbers(at, numbers.data(), static_cast<int>(COUNT));
  return numbers;
}

// The positions must match numbersOf and the page's CARD_FIELDS; a swap would still compile and
// mix up the schedule.
zq::CardState cardOf(const CardNumbers& numbers) {
  return zq::CardState{.stability = numbers[0],
                       .difficulty = numbers[1],
                       .due = static_cast<zq::UtcMillis>(numbers[2]),
                       .lastReview = static_cast<zq::UtcMillis>(numbers[3]),
                       .reps = static_cast<int>(numbers[4]),
                       .lapses = static_cast<int>(numbers[5])};
}

CardNumbers numbersOf(const zq::CardState& card) {
  return {card.stability,
          card.difficulty,
          static_cast<double>(card.due),
          static_cast<double>(card.lastReview),
          static_cast<double>(card.reps),
          static_cast<double>(card.lapses)};
}

std::string browserProblem() {
  std::string why(static_cast<std::size_t>(zq_store_problem_size()), '\0');
  zq_store_problem_copy(why.data());
  return why;
}

int textSize(const std::string& text) {
  return static_cast<int>(text.size());
}

}  // namespace

namespace zq {

// The flag is never reset, so the page hears of this once in the store's life, however many
// records are dropped.
void IndexedDbProgressStore::leaveOut() {
  if (!leftOut_) {
    leftOut_ = true;
    zq_store_left_out(LEFT_OUT.data(), static_cast<int>(LEFT_OUT.size()));
  }
}

// A schedule the scheduler could not have given is left out, as the page leaves out a record of
// the wrong types.
std::optional<CardState> IndexedDbProgressStore::usableCard(int at) {
  const CardState card = cardOf(rowNumbers<CARD_NUMBERS>(at));
  if (!couldBeScheduled(card)) {
    leaveOut();
    return std::nullopt;
  }
  return card;
}

// The results of all five queries pass through here, so refusals and left-out records are noted in
// one place.
std::optional<int> IndexedDbProgressStore::rowsOf(int answer) {
  if (answer != REFUSED) {
    if (zq_store_ignored_any() != 0) {
      leaveOut();
    }
    return answer;
  }
  // The first refusal's reason is kept, and its text doubles as the mark that the page has been
  // told. Later refusals only return nothing, and a later success does not clear it.
  if (notKept_.empty()) {
    notKept_ = "the browser's storage (IndexedDB) cannot keep them: " + browserProblem();
    zq_store_not_kept(notKept_.data(), textSize(notKept_));
  }
  return std::nullopt;
}

std::optional<CardState> IndexedDbProgressStore::card(const std::string& questionKey) {
  const std::optional<int> rows = rowsOf(zq_store_card(questionKey.data(), textSize(questionKey)));
  // A refusal and a question with no stored schedule look the same to the caller: no card.
  if (!rows || *rows == 0) {
    return std::nullopt;
  }
  return usableCard(0);
}

std::vector<ScheduledQuestion> IndexedDbProgressStore::schedule() {
  std::vector<ScheduledQuestion> cards;
  // A refusal counts as no rows, so the caller gets an empty list and the game goes on.
  const int rows = rowsOf(zq_store_schedule()).value_or(0);
  cards.reserve(static_cast<std::size_t>(rows));
  for (int at = 0; at < rows; ++at) {
    // Unusable rows are skipped, so the list may be shorter than the row count; the key is still
    // read at the row's own index.
    if (const std::optional<CardState> card = usableCard(at)) {
      cards.push_back({.questionKey = rowKey(at), .card = *card});
    }
  }
  return cards;
}

bool IndexedDbProgressStore::record(const KeptAnswer& answer, const CardState& after) {
  // These pointers lead into the answer's own strings, which must stay unchanged until
  // zq_store_record returns.
  std::vector<const char*> options;
  std::vector<int> optionSizes;
  for (const std::string& option : answer.options) {
    options.push_back(option.data());
    optionSizes.push_back(textSize(option));
  }
  // Kept in a local so that the numbers outlive the suspended call that reads them.
  const CardNumbers card = numbersOf(after);
  const int kept =
      zq_store_record(answer.questionKey.data(), textSize(answer.questionKey),
                      answer.question.data(), textSize(answer.question), options.data(),
                      optionSizes.data(), static_cast<int>(options.size()), answer.correctOption,
                      static_cast<double>(answer.answeredAt), answer.chosenOption,
                      answer.right ? 1 : 0, answer.secondsTaken, card.data());
  // The count itself does not matter here: 0 or more means kept, -1 means refused.
  return rowsOf(kept).has_value();
}

std::vector<AnswerMark> IndexedDbProgressStore::answersSince(UtcMillis since) {
  std::vector<AnswerMark> marks;
  const int rows = rowsOf(zq_store_answers_since(static_cast<double>(since))).value_or(0);
  marks.reserve(static_cast<std::size_t>(rows));
  for (int at = 0; at < rows; ++at) {
    // The page must give the time first and the right flag second, as a number where anything but
    // 0 means right.
    const auto [answeredAt, right] = rowNumbers<2>(at);
    marks.push_back({.questionKey = rowKey(at),
                     .answeredAt = static_cast<UtcMillis>(answeredAt),
                     .right = right != 0});
  }
  return marks;
}

std::vector<MissCount> IndexedDbProgressStore::missCounts() {
  std::vector<MissCount> misses;
  const int rows = rowsOf(zq_store_miss_counts()).value_or(0);
  misses.reserve(static_cast<std::size_t>(rows));
  for (int at = 0; at < rows; ++at) {
    const auto [wrongAnswers] = rowNumbers<1>(at);
    misses.push_back(
        {.questionKey = rowKey(at), .wrongAnswers = static_cast<long long>(wrongAnswers)});
  }
  return misses;
}

std::string IndexedDbProgressStore::problem() const {
  // Built from what earlier calls noted, without asking the browser. With both troubles the two
  // texts are joined by "; ", and with neither the result is empty.
  std::string why = notKept_;
  if (leftOut_) {
    why += std::string(why.empty() ? "" : "; ") + std::string(LEFT_OUT);
  }
  return why;
}

}  // namespace zq
