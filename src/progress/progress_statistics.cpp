// SPDX-License-Identifier: MIT
#include "progress/progress_statistics.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "console/cp437.h"
#include "console/utf8.h"

namespace zq {

namespace {

// Turns kept answers and card schedules into counts, and the counts into the plain text of the
// progress statistics. progressStatistics has countProgress fill one ProgressCounts, then formats
// it in three parts: the figures, the most missed questions and the row of days. The counting
// steps share that struct, and their order matters: the days in a row are read from the per-day
// counts. The current time and the local day both come in with the input.
constexpr std::size_t LINE_WIDTH = 80;
constexpr int BLOCK_LEVELS = 8;
constexpr int DIGIT_LEVELS = 9;

// A question without a card counts only as never asked; one with a card can be both due and
// learned. The total comes from `questions` and the rest from `cards`, so the figures agree only
// when both spans cover the same set.
void countSchedules(const StatisticsInput& input, ProgressCounts& counts) {
  counts.questions = static_cast<int>(input.questions.size());
  for (const std::optional<CardState>& card : input.cards) {
    if (!card) {
      ++counts.neverAsked;
      continue;
    }
    counts.dueNow += card->due <= input.now ? 1 : 0;
    counts.learned += card->stability >= LEARNED_STABILITY_DAYS ? 1 : 0;
  }
}

void countRecentAnswers(const StatisticsInput& input, ProgressCounts& counts) {
  // Views into input.keys, not copies. Questions sharing a key fall together here, so an answer to
  // them is counted once.
  const std::unordered_set<std::string_view> inSet(input.keys.begin(), input.keys.end());
  // Called even when there are no answers, so localDay must hold a function: an empty
  // std::function throws.
  const std::int64_t today = input.localDay(input.now);
  for (const AnswerMark& answer : input.answers) {
    // A clock put back at midnight can give an earlier time a later day: it counts as today.
    const std::int64_t daysAgo =
        std::max<std::int64_t>(0, today - input.localDay(answer.answeredAt));
    // The time is compared as well as the day, because the clamp above would turn an answer from
    // the future into one of today.
    const bool shown = answer.answeredAt <= input.now && daysAgo < STATISTICS_DAYS;
    if (!shown || !inSet.contains(answer.questionKey)) {
      continue;
    }
    // Today (0 days ago) lands at index 29 and 29 days ago at index 0; the test above keeps the
    // index in that range.
    ++counts.answersByDay[static_cast<std::size_t>(STATISTICS_DAYS - 1 - daysAgo)];
    ++counts.recentAnswers;
    counts.recentRight += answer.right ? 1 : 0;
  }
}

// Today without answers yet does not break the row: there is still time to play.
void countDaysInARow(ProgressCounts& counts) {
  const auto& days = counts.answersByDay;
  counts.playedToday = days.back() > 0;
  // Starts at index 29, or at 28 when today has no answers yet. With answers at 26 to 28 only, the
  // row is 3 and the loop stops at 25.
  int day = STATISTICS_DAYS - (counts.playedToday ? 1 : 2);
  while (day >= 0 && days[static_cast<std::size_t>(day)] > 0) {
    ++counts.daysInARow;
    --day;
  }
  // `day` falls to -1 only when no empty day ended the row, so its true length may be greater than
  // the count.
  counts.rowFillsTheDays = counts.daysInARow > 0 && day < 0;
}

void findMostMissed(const StatisticsInput& input, ProgressCounts& counts) {
  std::unordered_map<std::string_view, std::size_t> firstWithKey;
  // Runs backwards so that the lowest index is written last and wins: a key at 2 and 5 ends up as
  // 2. The test comes before the decrement, so the unsigned index is never used after wrapping,
  // even with no keys.
  for (std::size_t index = input.keys.size(); index-- > 0;) {
    firstWithKey[input.keys[index]] = index;
  }
  for (const MissCount& miss : input.misses) {
    const auto found = firstWithKey.find(miss.questionKey);
    if (found != firstWithKey.end() && miss.wrongAnswers > 0) {
      counts.mostMissed.push_back({found->second, miss.wrongAnswers});
    }
  }
  const auto shown = std::min(counts.mostMissed.size(), MOST_MISSED_SHOWN);
  // Only the part that is kept gets sorted. Ties go to the earlier question, so the result does
  // not depend on the order of the misses.
  std::partial_sort(counts.mostMissed.begin(),
                    counts.mostMissed.begin() + static_cast<std::ptrdiff_t>(shown),
                    counts.mostMissed.end(), [](const MissedQuestion& a, const MissedQuestion& b) {
                      return a.wrongAnswers != b.wrongAnswers ? a.wrongAnswers > b.wrongAnswers
                                                              : a.index < b.index;
                    });
  counts.mostMissed.resize(shown);
}

// Rounded, but never to 0% when some were right nor to 100% when some were wrong.
int percentRight(int right, int answers) {
  // Rounds halves up in whole numbers: 1 of 8 gives 208 / 16 = 13. `answers` must not be 0, which
  // figureLines checks before calling.
  const int rounded = static_cast<int>((200LL * right + answers) / (2LL * answers));
  // 1 of 300 rounds to 0 and is raised to 1; 299 of 300 rounds to 100 and is lowered to 99.
  return std::clamp(rounded, right > 0 ? 1 : 0, right < answers ? 99 : 100);
}

// Pads so that the number's last digit falls in column 46: "Due now:" and 12 get 36 spaces between
// them. The inner minimum leaves at least one space after a long label and keeps the unsigned
// subtraction from wrapping.
std::string figureLine(std::string_view label, long long value, std::string_view after = {}) {
  constexpr std::size_t VALUE_END = 46;
  std::string line(label);
  const std::string number = std::to_string(value);
  line.append(VALUE_END - std::min(VALUE_END - 1, line.size() + number.size()), ' ');
  return line + number + std::string(after) + '\n';
}

std::string daysInARowLine(const ProgressCounts& counts) {
  std::string after;
  if (counts.rowFillsTheDays) {
    after = " or more";
  }
  if (counts.daysInARow > 0) {
    after += counts.playedToday ? ", up to today" : ", up to yesterday";
  }
  return figureLine("Days played in a row:", counts.daysInARow, after);
}

std::string figureLines(const ProgressCounts& counts) {
  std::string text = figureLine("Questions in the set:", counts.questions) +
                     figureLine("Never asked:", counts.neverAsked) +
                     figureLine("Due now:", counts.dueNow) +
                     figureLine("Learned (stable for 21 days or more):", counts.learned);
  const std::string share =
      counts.recentAnswers == 0
          ? std::string()
          : ", " + std::to_string(percentRight(counts.recentRight, counts.recentAnswers)) +
                "% right";
  text += figureLine("Answers in the last 30 days:", counts.recentAnswers, share);
  return text + daysInARowLine(counts);
}

// The question's text cut to what is left of a line, in the output's characters: each code page
// byte is one column.
std::string missedLine(const StatisticsInput& input, const MissedQuestion& missed,
                       std::size_t countWidth) {
  const std::string count = std::to_string(missed.wrongAnswers);
  // Right-aligns the counts: beside a 12, a 3 gets one more space in front. countWidth must be at
  // least this count's length, or the subtraction wraps.
  std::string line = std::string(2 + countWidth - count.size(), ' ') + count + "  ";
  const std::string_view question = input.questions[missed.index].question;
  const std::size_t room = LINE_WIDTH - line.size();
  // Cut before the conversion, while a byte is still a column; afterwards a character may take
  // several bytes. The three dots are part of the room.
  const std::string cut = question.size() <= room
                              ? std::string(question)
                              : std::string(question.substr(0, room - 3)) + "...";
  return line + cp437ToLineText(cut, input.unicode) + '\n';
}

std::string mostMissedLines(const StatisticsInput& input, const ProgressCounts& counts) {
  if (counts.mostMissed.empty()) {
    return "Missed most: none so far.\n";
  }
  std::string text = "Missed most (times wrong):\n";
  // The list is sorted with the highest count first, so the front one is also the widest.
  const std::size_t countWidth = std::to_string(counts.mostMissed.front().wrongAnswers).size();
  for (const MissedQuestion& missed : counts.mostMissed) {
    text += missedLine(input, missed, countWidth);
  }
  return text;
}

std::string dayRowLines(const ProgressCounts& counts, bool unicode) {
  const int busiest = *std::max_element(counts.answersByDay.begin(), counts.answersByDay.end());
  if (busiest == 0) {
    return "Answers a day over the last 30 days: none.\n";
  }
  return "Answers a day over the last 30 days, today last (busiest day: " +
         std::to_string(busiest) + "):\n  |" + dayRow(counts.answersByDay, unicode) + "|\n";
}

}  // namespace

ProgressCounts countProgress(const StatisticsInput& input) {
  // The steps add to these counts, so they need a fresh, zeroed struct: running one twice would
  // double its figures.
  ProgressCounts counts;
  countSchedules(input, counts);
  countRecentAnswers(input, counts);
  countDaysInARow(counts);
  findMostMissed(input, counts);
  return counts;
}

std::string dayRow(std::span<const int, STATISTICS_DAYS> answersByDay, bool unicode) {
  const int busiest = *std::max_element(answersByDay.begin(), answersByDay.end());
  const int levels = unicode ? BLOCK_LEVELS : DIGIT_LEVELS;
  std::string row;
  // With 20 on the busiest day and 8 levels, 1 answer gives 27 / 20 = 1 and 10 give 99 / 20 = 4.
  // When every day is empty, `busiest` is 0 but the division is never reached.
  for (const int answers : answersByDay) {
    // Rounded up, so that any day with answers shows.
    const int level =
        answers <= 0 ? 0 : static_cast<int>((1LL * answers * levels + busiest - 1) / busiest);
    if (!unicode) {
      row.push_back(static_cast<char>('0' + level));
    } else if (level == 0) {
      row.push_back(' ');
    } else {
      appendUtf8(row, U'\u2581' + static_cast<char32_t>(level - 1));
    }
  }
  return row;
}

std::string progressStatistics(const StatisticsInput& input) {
  const ProgressCounts counts = countProgress(input);
  return "Progress with the questions in play\n\n" + figureLines(counts) + '\n' +
         mostMissedLines(input, counts) + '\n' + dayRowLines(counts, input.unicode);
}

}  // namespace zq
