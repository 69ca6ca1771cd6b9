// SPDX-License-Identifier: MIT
#include "progress/sqlite_progress_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "progress/fsrs_scheduler.h"
#include "progress/sqlite_handles.h"
#include "support/memory_progress_store.h"
#include "support/own_mounts.h"
#include "support/scratch_folder.h"

namespace zq {
namespace {

using testing::inOwnMounts;
using testing::MemoryProgressStore;
using testing::ScratchFolder;

// Runs the progress stores through keeping, reading back, migration and failure, on real files in
// scratch folders. Answers are recorded together with the card they lead to, and the outcome is
// then read through a reopened store, a separate SQLite connection or the file's raw bytes. Many
// blocks and temporaries are there to close a store or connection before the next step looks at
// the file. Checks that need a mount or a user of their own run inside a helper that hands back a
// text, which the test compares afterwards.
constexpr UtcMillis DAY = MILLIS_PER_DAY;
constexpr UtcMillis JAN_2027 = 1'798'761'600'000;  // 2027-01-01 00:00 UTC

// The caller says whether the answer was right; it is not worked out from the chosen option,
// although the right one is 2 throughout. The 3.25 seconds are exact in binary, so SQL can compare
// them with =.
KeptAnswer answer(const std::string& key, UtcMillis at, int chosen, bool right) {
  return {key, "Question " + key, {"Option one", "Option two"}, 2, at, chosen, right, 3.25};
}

// When the store does not open, the test is marked as failed and gets an empty store in memory, so
// that callers may use the result without checking for null.
std::unique_ptr<ProgressStore> opened(const std::string& path) {
  ProgressStoreOpening opening = openProgressStore(path);
  if (auto* problem = std::get_if<std::string>(&opening)) {
    ADD_FAILURE() << *problem;
    return std::make_unique<MemoryProgressStore>();
  }
  return std::move(std::get<std::unique_ptr<ProgressStore>>(opening));
}

// The database through a connection of its own, as another program sees it.
class Sql {
 public:
  explicit Sql(const std::string& path) {
    sqlite3* db = nullptr;
    // SQLite gives a handle even when opening fails, so db_ takes it over without looking at the
    // result; the error then shows up in the first run() or rows(). The create flag lets a test
    // build a database from nothing.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
  }
  void run(const std::string& sql) {
    // SQLite allocates this text and the caller must free it with sqlite3_free, which accepts the
    // null left by a statement that succeeded.
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (message != nullptr ? message : "");
    }
    sqlite3_free(message);
  }
  // The first column of the query's rows, as text, one row a line.
  std::string rows(const std::string& sql) {
    std::string rows;
    // SQLite takes a plain function pointer, so the lambda captures nothing and gets the string
    // through its first argument. SQL's NULL arrives as a null pointer and is written as a word.
    const auto add = [](void* to, int, char** values, char**) {
      *static_cast<std::string*>(to) +=
          std::string(values[0] != nullptr ? values[0] : "NULL") + "\n";
      // Anything but zero would make SQLite stop the query and report an error.
      return 0;
    };
    if (sqlite3_exec(db_.get(), sql.c_str(), add, &rows, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_.get());
    }
    return rows;
  }

 private:
  sqlite::Connection db_;
};

// Given answers a store must give back exactly, whatever keeps them.
void expectRoundTrip(ProgressStore& store, const std::function<ProgressStore&()>& reopened) {
  // The second card of "aaaa" differs from the first in each field, so a store that kept the old
  // card or mixed the two would show it.
  const CardState first{2.5, 5.5, JAN_2027 + 2 * DAY, JAN_2027, 1, 0};
  const CardState second{0.5, 7.25, JAN_2027 + 3 * DAY, JAN_2027 + 2 * DAY, 2, 1};
  const CardState other{3.0, 4.0, JAN_2027 + 4 * DAY, JAN_2027 + DAY, 1, 0};
  EXPECT_TRUE(store.record(answer("aaaa", JAN_2027, 2, true), first));
  EXPECT_TRUE(store.record(answer("bbbb", JAN_2027 + DAY, 1, false), other));
  EXPECT_TRUE(store.record(answer("aaaa", JAN_2027 + 2 * DAY, 1, false), second));
  EXPECT_TRUE(store.record(answer("bbbb", JAN_2027 + 2 * DAY + 1, 1, false), other));
  // From here on only the returned store may be used: for a database on disk, this call destroys
  // the one that `store` refers to.
  ProgressStore& again = reopened();

  EXPECT_EQ(again.card("aaaa"), second);
  EXPECT_EQ(again.card("bbbb"), other);
  EXPECT_EQ(again.card("cccc"), std::nullopt);
  const std::vector<ScheduledQuestion> schedule = again.schedule();
  ASSERT_EQ(schedule.size(), 2U);
  // The schedule may come in any order, so the card expected is picked by its key.
  for (const ScheduledQuestion& scheduled : schedule) {
    EXPECT_EQ(scheduled.card, scheduled.questionKey == "aaaa" ? second : other);
  }
  // The starting time is included: the answer given exactly a day after JAN_2027 counts, and only
  // the one at JAN_2027 itself is left out. The three come in order of time, the last two a
  // millisecond to a day apart across both keys.
  const std::vector<AnswerMark> since = again.answersSince(JAN_2027 + DAY);
  ASSERT_EQ(since.size(), 3U);
  EXPECT_EQ(since[0].questionKey, "bbbb");
  EXPECT_EQ(since[0].answeredAt, JAN_2027 + DAY);
  EXPECT_EQ(since[1].questionKey, "aaaa");
  EXPECT_FALSE(since[1].right);
  EXPECT_EQ(since[2].answeredAt, JAN_2027 + 2 * DAY + 1);
  EXPECT_EQ(again.answersSince(JAN_2027).size(), 4U);
  EXPECT_TRUE(again.answersSince(JAN_2027).front().right);

  // The question missed most comes first: "bbbb" was wrong twice, "aaaa" once after a right answer
  // that must not count.
  const std::vector<MissCount> misses = again.missCounts();
  ASSERT_EQ(misses.size(), 2U);
  EXPECT_EQ(misses[0].questionKey, "bbbb");
  EXPECT_EQ(misses[0].wrongAnswers, 2);
  EXPECT_EQ(misses[1].questionKey, "aaaa");
  EXPECT_EQ(misses[1].wrongAnswers, 1);
  EXPECT_EQ(again.problem(), "");
}

TEST(ProgressStores, GiveBackWhatTheyKept) {
  MemoryProgressStore memory;
  expectRoundTrip(memory, [&]() -> ProgressStore& { return memory; });

  const ScratchFolder folder;
  const std::string path = folder.path("progress.sqlite3");
  std::unique_ptr<ProgressStore> sqlite = opened(path);
  std::unique_ptr<ProgressStore> reopened;
  // The first store is closed before the file is opened again, so what is read back has to come
  // from the disk and not from the memory of the store that wrote it.
  expectRoundTrip(*sqlite, [&]() -> ProgressStore& {
    sqlite.reset();
    reopened = opened(path);
    return *reopened;
  });
  Sql sql(path);
  // Reads the columns without the store's own code: the options are one text with a line end
  // between them, and the right option is counted from one.
  EXPECT_EQ(sql.rows("SELECT text || '|' || options || '|' || right_option FROM questions "
                     "WHERE key = 'aaaa'"),
            "Question aaaa|Option one\nOption two|2\n");
  EXPECT_EQ(sql.rows("SELECT count(*) FROM answers WHERE seconds_taken = 3.25 AND "
                     "chosen_option = 1"),
            "3\n");
}

TEST(ProgressStores, ThatAreToldToFailKeepNothingAndSayWhy) {
  MemoryProgressStore memory;
  EXPECT_TRUE(
      memory.record(answer("aaaa", JAN_2027, 2, true), {1, 5, JAN_2027 + DAY, JAN_2027, 1, 0}));
  // From this call on recording is refused, while the answer kept before it must stay.
  memory.failRecording("disk full");
  EXPECT_FALSE(
      memory.record(answer("bbbb", JAN_2027, 2, true), {1, 5, JAN_2027 + DAY, JAN_2027, 1, 0}));
  EXPECT_EQ(memory.problem(), "disk full");
  EXPECT_EQ(memory.answers().size(), 1U);
  EXPECT_EQ(memory.card("bbbb"), std::nullopt);
}

TEST(ProgressPlace, FollowsTheStateFolderOfTheXdgRules) {
  struct Case {
    const char* stateHome;
    const char* home;
    std::optional<std::string> path;
  };
  // An empty or relative state folder is treated as if it were unset and gives way to the home
  // folder, and a relative home gives no place at all. For example "state" with "/home/ann" leads
  // to the path below /home/ann/.local/state.
  const std::vector<Case> cases = {
      {"/state", "/home/ann", "/state/zephrolanic-quiz/progress.sqlite3"},
      {nullptr, "/home/ann", "/home/ann/.local/state/zephrolanic-quiz/progress.sqlite3"},
      {"", "/home/ann", "/home/ann/.local/state/zephrolanic-quiz/progress.sqlite3"},
      {"state", "/home/ann", "/home/ann/.local/state/zephrolanic-quiz/progress.sqlite3"},
      {nullptr, nullptr, std::nullopt},
      {"", "home/ann", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(defaultProgressPath(c.stateHome, c.home), c.path)
        << (c.stateHome != nullptr ? c.stateHome : "unset") << " "
        << (c.home != nullptr ? c.home : "unset");
  }
}

// An environment variable set, or unset, until the scope ends.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The value is copied at once, because the pointer from getenv may no longer be valid after
    // the variable is changed. An unset variable is told apart from one set to an empty text, so
    // that the destructor can put back either.
    const char* before = std::getenv(name);
    before_ = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    set(value);
  }
  ~ScopedVariable() { set(before_ ? before_->c_str() : nullptr); }
  // A copy would restore the variable a second time, when its own scope ends.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  void set(const char* value) {
    if (value != nullptr) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; a string literal does.
  const char* name_;
  std::optional<std::string> before_;
};

TEST(ProgressPlace, WithoutAHomeThereIsNoPlaceAndNothingIsOpened) {
  const ScopedVariable stateHome("XDG_STATE_HOME", nullptr);
  ScopedVariable home("HOME", nullptr);
  EXPECT_FALSE(openDefaultProgressStore().has_value());
  // Changing the value again does not touch the one remembered by the constructor, so the scope
  // still ends with the HOME it began with.
  home.set("relative/home");
  EXPECT_FALSE(openDefaultProgressStore().has_value());
}

mode_t modeOf(const std::string& path) {
  // Starts as zeros, so a path that does not exist gives mode 0, which matches none of the modes
  // expected below.
  struct stat status {};
  stat(path.c_str(), &status);
  // Drops the bits that tell the kind of file and keeps the permissions with the setuid, setgid
  // and sticky bits.
  return status.st_mode & 07777;
}

TEST(SqliteProgressStore, IsMadeOnFirstUsePrivateAndOfTheSchemasVersion) {
  const ScratchFolder folder;
  const std::string state = folder.path("state");
  const ScopedVariable stateHome("XDG_STATE_HOME", (state + "/deeper").c_str());
  // Such a umask would leave the owner unable to write the file.
  const mode_t umaskBefore = umask(0377);
  ProgressStoreOpening opening = openDefaultProgressStore().value();
  umask(umaskBefore);
  // The message is read only on failure; with a store in the variant, std::get for the string
  // would throw.
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ProgressStore>>(opening))
      << std::get<std::string>(opening);
  ProgressStore& store = *std::get<std::unique_ptr<ProgressStore>>(opening);
  EXPECT_TRUE(
      store.record(answer("aaaa", JAN_2027, 2, true), {1, 5, JAN_2027 + DAY, JAN_2027, 1, 0}));

  const std::string file = state + "/deeper/zephrolanic-quiz/progress.sqlite3";
  EXPECT_EQ(modeOf(state), 0700U);
  EXPECT_EQ(modeOf(state + "/deeper"), 0700U);
  EXPECT_EQ(modeOf(state + "/deeper/zephrolanic-quiz"), 0700U);
  EXPECT_EQ(modeOf(file), 0600U);
  // SQLite keeps this file beside the database while a connection is open and normally deletes it
  // when the last one closes, so it must be looked at while the store is alive.
  EXPECT_EQ(modeOf(file + "-wal"), 0600U);
  Sql sql(file);
  EXPECT_EQ(sql.rows("PRAGMA user_version"), "2\n");
  EXPECT_EQ(sql.rows("PRAGMA journal_mode"), "wal\n");
  EXPECT_EQ(sql.rows("SELECT count(*) FROM answers"), "1\n");
}

// The first version of the schema, as a database made by the quiz before the schedule was kept.
constexpr const char* VERSION_1 =
    "CREATE TABLE questions (key TEXT PRIMARY KEY NOT NULL, text TEXT NOT NULL,"
    " options TEXT NOT NULL, right_option INTEGER NOT NULL);"
    "CREATE TABLE answers (question_key TEXT NOT NULL, answered_at INTEGER NOT NULL,"
    " chosen_option INTEGER NOT NULL, right INTEGER NOT NULL, seconds_taken REAL NOT NULL);"
    "CREATE INDEX answers_by_time ON answers (answered_at);"
    "PRAGMA user_version = 1;";

TEST(SqliteProgressStore, MigratesAnOlderVersionAndRebuildsTheScheduleFromItsAnswers) {
  const ScratchFolder folder;
  const std::string path = folder.path("progress.sqlite3");
  {
    Sql sql(path);
    // The text 'yesterday' goes into an INTEGER column because SQLite keeps a value it cannot
    // convert as it is. The answers of 'bbbb' have no row in questions, and the schedule is still
    // expected to cover them.
    sql.run(std::string(VERSION_1) +
            "INSERT INTO questions VALUES ('aaaa', 'Question', 'One\nTwo', 2);"
            // Out of time order, as the rows of two games may be.
            "INSERT INTO answers VALUES ('aaaa', 1798761600000 + 9 * 86400000, 1, 0, 4.5);"
            "INSERT INTO answers VALUES ('aaaa', 1798761600000, 2, 1, 2.0);"
            "INSERT INTO answers VALUES ('aaaa', 1798761600000 + 3 * 86400000, 2, 1, 3.0);"
            "INSERT INTO answers VALUES ('bbbb', 1798761600000 + 86400000, 1, 0, 1.0);"
            "INSERT INTO answers VALUES ('bbbb', 'yesterday', 1, 1, 1.0);");
  }
  std::unique_ptr<ProgressStore> store = opened(path);

  // The expected card is worked out by replaying the answers in order of time, on days 0, 3 and 9,
  // although the rows were inserted as 9, 0, 3. A right answer is rated good and a wrong one
  // again; replaying in row order would give another sequence of ratings and times.
  std::optional<CardState> a;
  for (const auto& [days, rating] :
       {std::pair{0, Rating::good}, std::pair{3, Rating::good}, std::pair{9, Rating::again}}) {
    a = scheduleAnswer(a, rating, JAN_2027 + days * DAY);
  }
  EXPECT_EQ(store->card("aaaa"), a);
  EXPECT_EQ(store->card("bbbb"), scheduleAnswer(std::nullopt, Rating::again, JAN_2027 + DAY));
  EXPECT_EQ(store->answersSince(0).size(), 4U);
  // The answer with a day's name for its time.
  EXPECT_EQ(store->problem(), "some values in " + path + " could not be used and were left out");
  Sql sql(path);
  EXPECT_EQ(sql.rows("PRAGMA user_version"), "2\n");
  // The row with the unusable time is skipped when reading but stays in the table: four answers
  // are usable, five are still there.
  EXPECT_EQ(sql.rows("SELECT count(*) FROM answers"), "5\n");
  EXPECT_EQ(sql.rows("SELECT options FROM questions"), "One\nTwo\n");
}

// The file's bytes; nothing for a folder or where there is no file.
std::string contentOf(const std::string& path) {
  // Words in brackets stand for a folder and for a missing path, so that comparing before and
  // after also shows a file that was created where there was none.
  if (!std::filesystem::is_regular_file(path)) {
    return std::filesystem::exists(path) ? "(not a file)" : "(none)";
  }
  std::ifstream in(path, std::ios::binary);
  // These iterators read the raw bytes; formatted reading would skip white space and so lose part
  // of a database.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A database of the quiz with one answer, then changed by the SQL.
std::string madeDatabase(const ScratchFolder& folder, const std::string& name,
                         const std::string& change) {
  const std::string path = folder.path(name);
  // The store is a temporary and is gone at the end of this statement. As the last connection
  // closes, SQLite normally moves the write-ahead log into the database, so the one file then
  // holds the answer and can be copied or compared alone.
  opened(path)->record(answer("aaaa", JAN_2027, 2, true), {1, 5, JAN_2027 + DAY, JAN_2027, 1, 0});
  if (!change.empty()) {
    Sql(path).run(change);
  }
  return path;
}

TEST(SqliteProgressStore, LeavesAFileItCannotUseAsItWasAndSaysWhy) {
  const ScratchFolder folder;
  std::string damaged = madeDatabase(folder, "damaged.sqlite3", "");
  {
    // Every page but the first, which lists the tables, overwritten.
    const std::size_t size = contentOf(damaged).size();
    // Opened for reading and writing, since opening for writing alone would empty the file first.
    std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
    // Skips the first page of 4096 bytes, so the file still looks like a database with the quiz's
    // tables and the damage is met only on reading their contents.
    file.seekp(4096);
    file << std::string(size - 4096, '\x5a');
  }
  struct Case {
    std::string path;
    std::string problem;
    bool read = false;  // its card of the question answered is still read
  };
  const std::string shape = folder.path("shape.sqlite3");
  // A problem that begins with a space is the end of a sentence that starts with the path; the
  // others are whole sentences. Only the database of a newer version can still be read. The two
  // paths not made here stand for a missing folder and, once mkdir has run below, for a folder in
  // the place of the file.
  const std::vector<Case> cases = {
      {folder.write("notes.txt", "Remember the milk.\n"), " is not a database"},
      {madeDatabase(folder, "newer.sqlite3", "PRAGMA user_version = 3"),
       " was written by a newer version of the quiz, so answers are not kept in it", true},
      {madeDatabase(folder, "other.sqlite3",
                    "DROP TABLE answers; DROP TABLE questions; DROP TABLE schedule;"
                    "PRAGMA user_version = 0; CREATE TABLE recipes (name TEXT)"),
       " holds tables that are not the quiz's"},
      {madeDatabase(folder, "negative.sqlite3", "PRAGMA user_version = -1"),
       " holds tables that are not the quiz's"},
      {madeDatabase(folder, "shape.sqlite3", "ALTER TABLE answers DROP COLUMN seconds_taken"),
       "the table answers of " + shape + " is not the quiz's"},
      {damaged, " is damaged"},
      {folder.path("none/progress.sqlite3"),
       "cannot create " + folder.path("none/progress.sqlite3") + ": No such file or directory"},
      {folder.path("folder.sqlite3"),
       "cannot open " + folder.path("folder.sqlite3") + ": Is a directory"},
  };
  ASSERT_EQ(mkdir(folder.path("folder.sqlite3").c_str(), 0700), 0);
  for (const Case& c : cases) {
    const std::string before = contentOf(c.path);
    const std::string sentence = c.problem.starts_with(' ') ? c.path + c.problem : c.problem;
    {
      ProgressStoreOpening opening = openProgressStore(c.path);
      // Both outcomes are accepted, a store that opens but reports the problem or a refusal to
      // open, as long as the sentence is the same.
      if (auto* store = std::get_if<std::unique_ptr<ProgressStore>>(&opening)) {
        EXPECT_EQ((*store)->card("aaaa").has_value(), c.read) << c.path;
        EXPECT_EQ((*store)->schedule().size(), c.read ? 1U : 0U) << c.path;
        // Said already by reading: a damaged table is no less so for a game that only reads.
        EXPECT_EQ((*store)->problem(), sentence);
        EXPECT_FALSE((*store)->record(answer("aaaa", JAN_2027 + DAY, 1, false),
                                      {1, 5, JAN_2027 + 2 * DAY, JAN_2027 + DAY, 2, 1}))
            << c.path;
        // The refused answer must not replace the first reason with another one.
        EXPECT_EQ((*store)->problem(), sentence);
      } else {
        EXPECT_EQ(std::get<std::string>(opening), sentence);
      }
    }
    // Compared after the block above has closed the store, so that changes made while closing
    // would be seen too.
    EXPECT_EQ(contentOf(c.path), before) << c.path;
  }
}

// What a store made of the read-only database says it read and kept.
std::string readAndKept(const std::string& path) {
  ProgressStoreOpening opening = openProgressStore(path);
  if (auto* problem = std::get_if<std::string>(&opening)) {
    return "not opened: " + *problem;
  }
  ProgressStore& store = *std::get<std::unique_ptr<ProgressStore>>(opening);
  // Exactly one answer is expected, the one that madeDatabase recorded.
  const bool read = store.card("aaaa").has_value() && store.answersSince(0).size() == 1;
  // Tried even if nothing could be read, so that the text tells about reading and writing
  // separately, as in "read, not kept: " followed by the store's problem.
  const bool kept = store.record(answer("aaaa", JAN_2027 + DAY, 1, false),
                                 {1, 5, JAN_2027 + 2 * DAY, JAN_2027 + DAY, 2, 1});
  return std::string(read ? "read, " : "not read, ") + (kept ? "kept: " : "not kept: ") +
         store.problem();
}

TEST(SqliteProgressStore, ReadOnlyDatabaseIsReadButNotWritten) {
  const ScratchFolder folder;
  const std::string path = madeDatabase(folder, "progress.sqlite3", "");
  const std::string before = contentOf(path);
  // This comes before the chmod below, so the file's own mode still allows writing and the mount
  // alone stands in the way.
  const std::optional<std::string> onReadOnlyMount = inOwnMounts(
      [&] { return testing::mountReadOnly(folder.path("")) ? readAndKept(path) : "cannot mount"; });
  // The player's own file made read-only in the player's own folder.
  constexpr uid_t NOBODY = 65534;
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  // Root may change owners and has to, so that the file belongs to the user the check runs as.
  // Anyone else already owns the folder and the file.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(folder.path("").c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(chown(path.c_str(), NOBODY, NOBODY), 0);
  }
  // Root can write a file whatever its mode says, so the attempt has to be made as a user whom the
  // mode binds.
  const std::optional<std::string> byItsMode =
      testing::asBoundByModes(NOBODY, [&] { return readAndKept(path); });

  const std::string readOnly = "read, not kept: " + path + " is read-only";
  if (onReadOnlyMount) {
    EXPECT_EQ(*onReadOnlyMount, readOnly);
  }
  ASSERT_TRUE(byItsMode.has_value());
  EXPECT_EQ(*byItsMode, readOnly);
  EXPECT_EQ(contentOf(path), before);
  // Skipping ends the test, so it comes last, after the check by mode has been made.
  if (!onReadOnlyMount) {
    GTEST_SKIP() << "this system gives a test no mount namespace of its own: a read-only mount "
                    "was not tried";
  }
}

TEST(SqliteProgressStore, FullDiskKeepsTheAnswersAlreadyKeptAndSaysSo) {
  const ScratchFolder folder;
  const std::string small = folder.path("small");
  ASSERT_EQ(mkdir(small.c_str(), 0700), 0);
  const std::string path = small + "/progress.sqlite3";
  // The outcome comes back as one text that begins with a digit when the steps were carried out,
  // and with words such as "cannot mount" when they were not.
  const std::optional<std::string> said = inOwnMounts([&] {
    if (!testing::mountSmall(small, 256)) {
      return std::string("cannot mount");
    }
    int kept = 0;
    std::string problem;
    {
      ProgressStoreOpening opening = openProgressStore(path);
      if (auto* why = std::get_if<std::string>(&opening)) {
        return "not opened: " + *why;
      }
      ProgressStore& store = *std::get<std::unique_ptr<ProgressStore>>(opening);
      // Recorded while there is still room, so that there is an answer which the full disk must
      // not take away.
      kept +=
          store.record(answer("aaaa", JAN_2027, 2, true), {1, 5, JAN_2027 + DAY, JAN_2027, 1, 0})
              ? 1
              : 0;
      // The rest of the disk taken by another file.
      std::ofstream filler(small + "/filler", std::ios::binary);
      const std::string block(4096, 'f');
      // Flushing after each block makes a full disk show up as a failed stream, which ends the
      // loop; otherwise the data could wait in the buffer unnoticed. The count stops it at about
      // four million bytes in any case.
      for (int i = 0; i < 1000 && filler.write(block.data(), block.size()); ++i) {
        filler.flush();
      }
      for (int i = 1; i < 50; ++i) {
        kept += store.record(answer("aaaa", JAN_2027 + i, 2, true),
                             {1, 5, JAN_2027 + DAY, JAN_2027 + i, 1, 0})
                    ? 1
                    : 0;
      }
      problem = store.problem();
    }
    // The store and the filler were closed at the end of the block above, so removing the file
    // gives its space back before the database is opened again.
    std::remove((small + "/filler").c_str());
    ProgressStoreOpening again = openProgressStore(path);
    if (auto* why = std::get_if<std::string>(&again)) {
      return "not opened again: " + *why;
    }
    // Counted by a new store from the file. Equal numbers mean that the answers reported as kept
    // are there and that no refused one slipped in.
    const std::size_t found =
        std::get<std::unique_ptr<ProgressStore>>(again)->answersSince(0).size();
    return std::to_string(kept) + " kept, " + std::to_string(found) + " found: " + problem;
  });
  if (!said) {
    GTEST_SKIP() << "this system gives a test no mount namespace of its own";
  }
  // The cast is needed because isdigit is undefined for negative values, which a plain char can
  // have.
  ASSERT_TRUE(!said->empty() && std::isdigit(static_cast<unsigned char>(said->front()))) << *said;
  const std::size_t kept = std::stoul(*said);
  // Of 50 answers offered, the first had room and at least one later one must have been refused;
  // otherwise the disk was not really full.
  EXPECT_GE(kept, 1U);
  EXPECT_LT(kept, 50U);
  EXPECT_EQ(*said, std::to_string(kept) + " kept, " + std::to_string(kept) +
                       " found: disk full: " + path + " cannot grow");
}

// PRAGMA user_version and the number of answers, read without the store.
std::string versionAndAnswers(const std::string& path) {
  sqlite3* handle = nullptr;
  // Opened for reading only, so that looking at the version cannot itself migrate or change the
  // file.
  sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  const sqlite::Connection db(handle);
  std::string said;
  // Called for the one row of each of the two statements, so version 1 with 2000 answers gives "1
  // 2000 " with a space at the end.
  const auto add = [](void* to, int, char** values, char**) {
    *static_cast<std::string*>(to) += std::string(values[0] != nullptr ? values[0] : "NULL") + " ";
    return 0;
  };
  sqlite3_exec(db.get(), "PRAGMA user_version; SELECT count(*) FROM answers", add, &said, nullptr);
  return said;
}

TEST(SqliteProgressStore, MigrationThatMeetsAFullDiskLeavesTheOlderVersionWhole) {
  const ScratchFolder folder;
  const std::string made = folder.path("made.sqlite3");
  {
    Sql sql(made);
    // Makes 2000 answers a minute apart for 1000 keys, so the migration has 1000 cards to write
    // and needs room for them. Numbers 7 and 1007 share a key, and both are odd and so right: the
    // two answers to a question agree.
    sql.run(std::string(VERSION_1) +
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999)"
            " INSERT INTO answers SELECT printf('%016x', i % 1000), 1798761600000 + i * 60000,"
            " 1, i % 2, 2.5 FROM n;");
  }
  const std::string small = folder.path("small");
  ASSERT_EQ(mkdir(small.c_str(), 0700), 0);
  const std::optional<std::string> said = inOwnMounts([&] {
    const std::string path = small + "/progress.sqlite3";
    if (!testing::mountSmall(small, 512)) {
      return std::string("cannot mount");
    }
    // The temporary stream is closed at the end of the statement, so the copy is complete before
    // the filler takes the rest of the disk.
    std::ofstream(path, std::ios::binary) << contentOf(made);
    std::ofstream filler(small + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (int i = 0; i < 1000 && filler.write(block.data(), block.size()); ++i) {
      filler.flush();
    }
    // The migration runs during this opening and must fail as a whole: the version stays 1 and the
    // bytes stay those of the database copied in.
    const ProgressStoreOpening full = openProgressStore(path);
    std::string result =
        (std::holds_alternative<std::string>(full)
             ? std::get<std::string>(full)
             : "opened: " + std::get<std::unique_ptr<ProgressStore>>(full)->problem()) +
        " | " + versionAndAnswers(path) +
        (contentOf(path) == contentOf(made) ? "as made " : "changed ") + "| ";
    // Closed before it is removed, because a deleted file keeps its space as long as it is open.
    filler.close();
    std::remove((small + "/filler").c_str());
    const ProgressStoreOpening roomy = openProgressStore(path);
    return result +
           (std::holds_alternative<std::string>(roomy) ? std::get<std::string>(roomy) : "opened") +
           " | " + versionAndAnswers(path);
  });
  if (!said) {
    GTEST_SKIP() << "this system gives a test no mount namespace of its own";
  }
  const std::string path = small + "/progress.sqlite3";
  // The first half is the refusal with the old version untouched, the second the same file
  // migrated once there was room, with its 2000 answers still there.
  EXPECT_EQ(*said, "disk full: " + path + " cannot grow | 1 2000 as made | opened | 2 2000 ");
}

// Both open the database as it is made, then record at the same time.
TEST(SqliteProgressStore, TwoGamesAtOnceBothKeepTheirAnswers) {
  const ScratchFolder folder;
  const std::string path = folder.path("progress.sqlite3");
  constexpr int ANSWERS = 40;
  // Opens a store of its own and returns how many answers it kept, 0 if it could not open. It runs
  // after the fork in both processes, as a SQLite connection must not be carried over from parent
  // to child.
  const auto play = [&](const std::string& key) {
    ProgressStoreOpening opening = openProgressStore(path);
    if (std::holds_alternative<std::string>(opening)) {
      return 0;
    }
    ProgressStore& store = *std::get<std::unique_ptr<ProgressStore>>(opening);
    int kept = 0;
    for (int i = 0; i < ANSWERS; ++i) {
      kept += store.record(answer(key, JAN_2027 + i, 2, true),
                           {1, 5, JAN_2027 + DAY, JAN_2027 + i, i + 1, 0})
                  ? 1
                  : 0;
    }
    return kept;
  };
  // The child waits on this pipe, so both begin at nearly the same time and meet while the
  // database is being made.
  std::array<int, 2> start{};
  ASSERT_EQ(pipe(start.data()), 0);
  const pid_t other = fork();
  if (other == 0) {
    char go = 0;
    const bool started = read(start[0], &go, 1) == 1;
    // Leaves without running the destructors and exit handlers the child inherited, which belong
    // to the parent's test run. The exit status is how the child reports its result.
    _exit(started && play("bbbb") == ANSWERS ? 0 : 1);
  }
  ASSERT_EQ(write(start[1], "g", 1), 1);
  EXPECT_EQ(play("aaaa"), ANSWERS);
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::unique_ptr<ProgressStore> store = opened(path);
  EXPECT_EQ(store->answersSince(0).size(), 2U * ANSWERS);
  for (const std::string key : {"aaaa", "bbbb"}) {
    // Record number i carries i + 1 repetitions, so a card whose last answer was kept shows 40. A
    // lost update would leave a smaller number.
    EXPECT_EQ(store->card(key).value_or(CardState{}).reps, ANSWERS) << key;
  }
}

TEST(SqliteProgressStore, RowsItCannotUseAreLeftOutAndReportedOnce) {
  const ScratchFolder folder;
  // The tables made again by another program without their constraints, so that any value fits.
  const std::string path = madeDatabase(
      folder, "progress.sqlite3",
      "CREATE TABLE mine (anything);"
      "ALTER TABLE schedule RENAME TO old_schedule;"
      "CREATE TABLE schedule (question_key PRIMARY KEY, stability, difficulty, due, last_review,"
      " reps, lapses);"
      "INSERT INTO schedule SELECT * FROM old_schedule; DROP TABLE old_schedule;"
      "ALTER TABLE answers RENAME TO old_answers;"
      "CREATE TABLE answers (question_key, answered_at, chosen_option, right, seconds_taken);"
      "INSERT INTO answers SELECT * FROM old_answers; DROP TABLE old_answers;"
      "CREATE TEMP TABLE huge AS SELECT replace(hex(zeroblob(500000)), '0', 'x') AS text;"
      "INSERT INTO schedule VALUES"
      " ('text', 'many', 5, 1798848000000, 1798761600000, 1, 0),"
      " ('null', NULL, 5, 1798848000000, 1798761600000, 1, 0),"
      " ('negative', -1.5, 5, 1798848000000, 1798761600000, 1, 0),"
      " ('absurd', 1e300, 5, 1798848000000, 1798761600000, 1, 0),"
      " ('far', 2.0, 5, 9000000000000000000, 1798761600000, 1, 0),"
      " ('before', 2.0, 5, 1798761600000, 1798848000000, 1, 0),"
      " ('hard', 2.0, 11, 1798848000000, 1798761600000, 1, 0),"
      " ('lapses', 2.0, 5, 1798848000000, 1798761600000, 1, 3),"
      " (x'00ff', 2.0, 5, 1798848000000, 1798761600000, 1, 0),"
      " ((SELECT text FROM huge), 2.0, 5, 1798848000000, 1798761600000, 1, 0),"
      " ('fine', 2, 5.5, 1798848000000, 1798761600000, 3, 1);"
      "INSERT INTO answers VALUES"
      " ('aaaa', 'yesterday', 1, 0, 1.0),"
      " (NULL, 1798761600001, 1, 0, 1.0),"
      " ('aaaa', 1798761600002, 1, 2, 1.0),"
      " ((SELECT text FROM huge), 1798761600003, 1, 0, 1.0),"
      " ('fine', 1798761600004, 1, 0, 'slow');"
      "INSERT INTO questions VALUES ('fine', (SELECT text FROM huge), 'One', 1);");
  // The extra table "mine" and the missing constraints must not keep the database from being
  // opened; the rows are judged one by one when they are read.
  std::unique_ptr<ProgressStore> store = opened(path);

  std::vector<std::string> keys;
  for (const ScheduledQuestion& scheduled : store->schedule()) {
    keys.push_back(scheduled.questionKey);
  }
  std::sort(keys.begin(), keys.end());
  // Left out are texts and NULL for numbers, values out of range, a due time before the last
  // review, more lapses than repetitions, a key of raw bytes and one of a million characters
  // (500000 zero bytes written as two digits each). "fine" stays although its stability is stored
  // as a whole number.
  EXPECT_EQ(keys, (std::vector<std::string>{"aaaa", "fine"}));
  EXPECT_EQ(store->card("far"), std::nullopt);
  EXPECT_EQ(store->card("fine"), (CardState{2, 5.5, JAN_2027 + DAY, JAN_2027, 3, 1}));
  // The remaining two are the answer made with the database and that of "fine", whose unusable
  // 'slow' does not matter, since a mark does not need the time taken.
  const std::vector<AnswerMark> marks = store->answersSince(0);
  ASSERT_EQ(marks.size(), 2U);
  EXPECT_EQ(marks[0].questionKey, "aaaa");
  EXPECT_EQ(marks[1].questionKey, "fine");
  std::vector<std::string> missed;
  for (const MissCount& miss : store->missCounts()) {
    missed.push_back(miss.questionKey + " " + std::to_string(miss.wrongAnswers));
  }
  // The miss of "aaaa" comes from the row dated 'yesterday': counting misses does not need the
  // time, so the row counts here although answersSince leaves it out. The row whose right is 2 is
  // neither right nor wrong and is not counted.
  EXPECT_EQ(missed, (std::vector<std::string>{"aaaa 1", "fine 1"}));
  const std::string leftOut = "some values in " + path + " could not be used and were left out";
  EXPECT_EQ(store->problem(), leftOut);

  const CardState after{1, 6, JAN_2027 + 2 * DAY, JAN_2027 + DAY, 2, 1};
  // The key "text" has a row with the stability 'many', and recording an answer must replace it
  // with a usable card.
  EXPECT_TRUE(store->record(answer("text", JAN_2027 + DAY, 1, false), after));
  EXPECT_EQ(store->card("text"), after);
  EXPECT_EQ(store->problem(), leftOut);
}

// Bytes changed all over a database, page headers, cells and the file's header alike: each
// copy is used as a game uses it, under the sanitizers, and one that cannot be opened is left
// as it was.
TEST(SqliteProgressStore, DatabasesDamagedAnywhereAreUsedOrRefusedButNeverHarmed) {
  const ScratchFolder folder;
  const std::string made = madeDatabase(folder, "made.sqlite3", "");
  {
    std::unique_ptr<ProgressStore> store = opened(made);
    // Together with the first answer this makes 40, spread over key0 to key6, so that "key3", used
    // below, has a card and several answers.
    for (int i = 1; i < 40; ++i) {
      store->record(answer("key" + std::to_string(i % 7), JAN_2027 + i, 1, i % 2 == 0),
                    {1, 5, JAN_2027 + DAY + i, JAN_2027 + i, i, 0});
    }
  }
  const std::string good = contentOf(made);
  const std::string path = folder.path("damaged.sqlite3");
  int refused = 0;
  // 97 is prime and does not divide the page size, so the changed bytes fall at shifting places
  // within the pages instead of the same ones.
  for (std::size_t at = 0; at < good.size(); at += 97) {
    std::string damaged = good;
    for (std::size_t i = at; i < std::min(good.size(), at + 4); ++i) {
      // XOR with a value other than zero changes a byte whatever it was; writing a fixed value
      // could leave it the same.
      damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    }
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << damaged;
    ProgressStoreOpening opening = openProgressStore(path);
    if (auto* store = std::get_if<std::unique_ptr<ProgressStore>>(&opening)) {
      (*store)->card("key3");
      (*store)->schedule();
      (*store)->answersSince(0);
      (*store)->missCounts();
      // Recording may succeed or fail, depending on where the damage lies, but a failure must come
      // with a reason.
      if (!(*store)->record(answer("key3", JAN_2027 + DAY, 1, false),
                            {1, 5, JAN_2027 + 2 * DAY, JAN_2027 + DAY, 9, 1})) {
        EXPECT_NE((*store)->problem(), "") << "bytes " << at << " changed";
      }
    } else {
      ++refused;
      EXPECT_NE(std::get<std::string>(opening), "");
      EXPECT_EQ(contentOf(path), damaged) << "bytes " << at << " changed";
    }
  }
  // Makes sure that the branch for refused files was really tested. The first copy alone should
  // see to it, as its damage falls on the signature at the start of a SQLite file.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace zq
