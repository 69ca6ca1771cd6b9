// SPDX-License-Identifier: MIT
#include "progress_recording.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "progress/sqlite_handles.h"
#include "progress/sqlite_progress_store.h"
#include "timing.h"

namespace zq::bench {
namespace {

// Builds a database of many kept answers, then times the progress store on it: opening, reading
// the schedules and recording. The fill goes straight through SQLite, but only after the store has
// made its tables, while the timed steps go through ProgressStore. Recording comes last because it
// adds to the database that the opens and reads are timed on. A step that is checked and fails
// ends the whole program, so no figure is given.
constexpr int QUESTIONS = 100'000;
constexpr UtcMillis START = 1'798'761'600'000;  // 2027-01-01 UTC

// Sixteen hexadecimal digits and a terminator fill the array exactly. 255 gives 00000000000000ff,
// and different questions give different keys.
std::string keyOf(int question) {
  std::array<char, 17> key{};
  std::snprintf(key.data(), key.size(), "%016x", question);
  return key.data();
}

// A figure of a database that is not what it claims would be false: the run stops instead.
void must(bool done, const char* what) {
  if (!done) {
    std::fprintf(stderr, "bench: could not %s\n", what);
    std::exit(1);
  }
}

std::unique_ptr<ProgressStore> open(const std::string& path) {
  ProgressStoreOpening opening = openProgressStore(path);
  if (auto* problem = std::get_if<std::string>(&opening)) {
    std::fprintf(stderr, "bench: %s\n", problem->c_str());
    std::exit(1);
  }
  return std::move(std::get<std::unique_ptr<ProgressStore>>(opening));
}

// A player's years of answers, written at once rather than an answer a transaction.
void fill(const std::string& path) {
  // Lets the store create the file and its tables, then closes it. The connection below is opened
  // without the create flag, and the inserts need the tables.
  open(path).reset();
  sqlite3* handle = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
  // Takes the handle before the result is checked, since SQLite can return one to be closed even
  // on failure. The statements are declared later, so they are finalized before the connection
  // closes.
  const sqlite::Connection db(handle);
  must(opened == SQLITE_OK, "open the database to fill it");
  int code = SQLITE_OK;
  const sqlite::Statement question = sqlite::prepare(
      db.get(),
      "INSERT INTO questions VALUES (?1, 'A question of some length, as most are?', "
      "'The first option\nThe second option\nThe third', 2)",
      code);
  const sqlite::Statement answer =
      sqlite::prepare(db.get(), "INSERT INTO answers VALUES (?1, ?2, 2, ?3, 4.5)", code);
  const sqlite::Statement card =
      sqlite::prepare(db.get(), "INSERT INTO schedule VALUES (?1, 12.5, 5.25, ?2, ?2, 8, 1)", code);
  must(question != nullptr && answer != nullptr && card != nullptr, "prepare the fill");
  must(sqlite::execute(db.get(), "BEGIN") == SQLITE_OK, "begin the fill");
  for (int i = 0; i < QUESTIONS; ++i) {
    must(sqlite::Run(question.get()).bind(1, keyOf(i)).step() == SQLITE_DONE, "add a question");
    must(sqlite::Run(card.get()).bind(1, keyOf(i)).bind(2, std::int64_t{START}).step() ==
             SQLITE_DONE,
         "add a schedule");
  }
  for (int i = 0; i < ANSWERS_KEPT; ++i) {
    // Keys go round the questions in turn. Times rise a minute at a step and end one minute before
    // START, so the answers recorded later are newer.
    must(sqlite::Run(answer.get())
                 .bind(1, keyOf(i % QUESTIONS))
                 .bind(2, std::int64_t{START - (ANSWERS_KEPT - i) * std::int64_t{60'000}})
                 .bind(3, std::int64_t{i % 3 == 0 ? 0 : 1})
                 .step() == SQLITE_DONE,
         "add an answer");
  }
  must(sqlite::execute(db.get(), "COMMIT") == SQLITE_OK, "commit the fill");
}

}  // namespace

RecordingFigures measureRecording(const std::string& folder) {
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/progress.sqlite3";
  fill(path);
  RecordingFigures figures;
  std::vector<double> opens;
  for (int i = 0; i < 7; ++i) {
    const Clock::time_point start = Clock::now();
    open(path).reset();
    opens.push_back(millisecondsSince(start));
  }
  figures.openMedianMs = percentile(opens, 0.5);

  const std::unique_ptr<ProgressStore> store = open(path);
  std::vector<double> reads;
  for (int i = 0; i < 7; ++i) {
    const Clock::time_point start = Clock::now();
    // The vector is still alive when the clock is read, so freeing it is not timed.
    const std::vector<ScheduledQuestion> schedule = store->schedule();
    reads.push_back(millisecondsSince(start));
    if (schedule.size() != QUESTIONS) {
      std::fprintf(stderr, "bench: %zu schedules read of %d\n", schedule.size(), QUESTIONS);
      std::exit(1);
    }
  }
  figures.scheduleMedianMs = percentile(reads, 0.5);

  std::vector<double> records;
  for (int i = 0; i < 1000; ++i) {
    // 7919 shares no factor with 100,000, so the 1,000 keys all differ and lie scattered: 0, 7919,
    // 15838, and 2947 for i = 13.
    const std::string key = keyOf(i * 7919 % QUESTIONS);
    const UtcMillis now = START + i * std::int64_t{30'000};
    const KeptAnswer kept{key, "A question?", {"One", "Two", "Three"}, 2, now, 1, false, 3.5};
    const CardState after{1.5, 6.5, now + MILLIS_PER_DAY, now, 9, 2};
    const Clock::time_point start = Clock::now();
    const bool recorded = store->record(kept, after);
    records.push_back(millisecondsSince(start));
    must(recorded, "record an answer");
  }
  figures.medianMs = percentile(records, 0.5);
  figures.p99Ms = percentile(records, 0.99);
  return figures;
}

}  // namespace zq::bench
