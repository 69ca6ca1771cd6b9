// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bank/question_set.h"
#include "flow/game.h"
#include "progress/answer_recorder.h"
#include "progress/card_state.h"
#include "progress/progress_store.h"

namespace zq {

// A moment on the player's own calendar and clock.
struct LocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
};

// What keeping a player's answers needs from outside the game, which main.cpp gives: the store
// and the clocks. The tests give a store in memory and clocks of their own.
struct ProgressAccess {
  // The store in the file named, else in its default place; nothing when there is no default
  // place (no home to keep it in), where nothing is kept and nothing needs saying.
  std::function<std::optional<ProgressStoreOpening>(const std::optional<std::string>& file)> open{};
  std::function<UtcMillis()> now{};                 // the wall clock
  std::function<LocalTime(UtcMillis)> localTime{};  // in the player's time zone
  std::function<int()> hundredthsSinceMidnight{};   // the local time of day, which seeds a game
  bool unicode = false;                             // standard output takes UTF-8
};

// The player's progress for one run: the store, opened when it is first needed, or why it could
// not be; and what keeps each answer of the game in it. A review needs it before the terminal is
// touched; a game only at its first answer, after that answer's reveal is drawn, so that the
// library and the file are not opened on the way to the first frame, nor at all by a game left
// before any answer.
class RunProgress {
 public:
  RunProgress(ProgressAccess access, std::optional<std::string> file);
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  // Opens it if it is not yet; nothing when it could not be opened.
  ProgressStore* store();
  // Keeps each answer in the store, opening it at the first.
  AnswerKeeper keeper();
  // What is said after the last screen: that progress was not saved and why, or what the store
  // has to say of values it could not use; nothing while all is well.
  std::optional<std::string> lastWord() const;

 private:
  void open();

  ProgressAccess access_;
  std::optional<std::string> file_;
  bool tried_ = false;
  std::unique_ptr<ProgressStore> store_;
  std::string openingFailure_;
  std::optional<AnswerRecorder> recorder_;
};

// Makes the game a review of the questions of its set that are due, then new ones, at most
// `limit`; drawn with the seed given, else with one from the local time of day as a game takes
// it, which the game is then seeded with. When none is due and none is new the game is left as
// it was and the line saying when the next one is due comes back instead.
std::optional<std::string> makeReview(Game& game, ProgressStore* store, std::optional<int> limit,
                                      const ProgressAccess& access);

// What the answers kept in the store tell of the set's questions, as --stats prints it.
std::string statisticsText(const QuestionSet& set, ProgressStore& store,
                           const ProgressAccess& access);

// The player's local day of a moment, in days since 1970-01-01.
std::int64_t localDayNumber(const LocalTime& time);

}  // namespace zq
