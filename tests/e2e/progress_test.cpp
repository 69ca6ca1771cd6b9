// SPDX-License-Identifier: MIT
// The answers kept by the real binary, in a database of a scratch folder's own.
#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/piped_run.h"
#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"
#include "progress/sqlite_progress_store.h"
#include "support/own_mounts.h"
#include "support/scratch_folder.h"

namespace zq::e2e {
namespace {

using testing::ScratchFolder;

// XDG_STATE_HOME and HOME both in a scratch folder, so that no run touches the tester's own.
struct StateHome {
  // Made before the constructor's body runs, which needs it to create the two homes inside.
  ScratchFolder folder;
  StateHome() {
    std::filesystem::create_directory(folder.path("state"));
    std::filesystem::create_directory(folder.path("home"));
  }
  // Where the binary is expected to put its database when no --progress names another, so tests
  // that read it check the default place as well.
  std::string database() const { return folder.path("state/zephrolanic-quiz/progress.sqlite3"); }
  // This is passed as the child's environment in place of the tester's, so the tester's own HOME
  // and XDG_STATE_HOME do not reach the binary.
  std::vector<std::string> environment() const {
    return {"TERM=xterm-256color", "LANG=C.UTF-8", "XDG_STATE_HOME=" + folder.path("state"),
            "HOME=" + folder.path("home")};
  }
  // Every file and folder made under either, by its path below the scratch folder.
  std::vector<std::string> made() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path(""))) {
      const std::string path = entry.path().string();
      // The two homes are made by the constructor and left out; whatever else is found is listed,
      // including files a test wrote itself.
      if (path != folder.path("state") && path != folder.path("home")) {
        paths.push_back(path);
      }
    }
    return paths;
  }
};

// Opens the database through the project's own store. A failure to open is recorded as a test
// failure and gives an empty list, so the caller's count fails as well.
std::vector<AnswerMark> answersIn(const std::string& database) {
  ProgressStoreOpening opened = openProgressStore(database);
  auto* store = std::get_if<std::unique_ptr<ProgressStore>>(&opened);
  if (store == nullptr) {
    ADD_FAILURE() << std::get<std::string>(opened);
    return {};
  }
  return (*store)->answersSince(0);
}

// Changes a database behind the quiz's back. The ASSERT leaves only this function when the open
// fails; the calling test runs on, marked as failed.
void execute(const std::string& database, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A game in lines of `answers` ones, with the seed given.
Outcome playedInLines(const StateHome& home, int answers, std::vector<std::string> more = {}) {
  std::vector<std::string> arguments = {"--plain", "-s", "11", "-n", std::to_string(answers)};
  // The extra arguments come last, so a test can give an option again: "-s", "12" then follows the
  // "-s", "11" above.
  arguments.insert(arguments.end(), more.begin(), more.end());
  std::string input;
  for (int i = 0; i < answers; ++i) {
    // One line for each question asked for with -n, so the game ends by its questions and not by
    // the end of its input.
    input += "1\n";
  }
  return runWithoutTerminal(arguments, input, nullptr, nullptr, home.environment());
}

// What is kept does not depend on the answers being right: three questions answered give three
// marks, whatever the score.
TEST(Progress, AGameInLinesKeepsEveryAnswerInThePrivateDefaultDatabase) {
  StateHome home;
  const Outcome outcome = playedInLines(home, 3);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_NE(outcome.out.find("Your score: "), std::string::npos);
  EXPECT_EQ(answersIn(home.database()).size(), 3U);
  struct stat file {};
  struct stat folder {};
  ASSERT_EQ(stat(home.database().c_str(), &file), 0);
  ASSERT_EQ(stat(home.folder.path("state/zephrolanic-quiz").c_str(), &folder), 0);
  // The mask leaves out the file type and keeps the permission bits: the owner alone may read and
  // write the file, and alone may enter its folder.
  EXPECT_EQ(file.st_mode & 0777U, 0600U);
  EXPECT_EQ(folder.st_mode & 0777U, 0700U);

  // Another game adds to it.
  EXPECT_EQ(playedInLines(home, 2, {"-s", "12"}).status, 0);
  // The three answers of the first game and the two of this one.
  EXPECT_EQ(answersIn(home.database()).size(), 5U);
}

// SIGKILL cannot be caught, so nothing can be saved on the way out: the two answers are found only
// if each was stored as it was given.
TEST(Progress, AFullScreenGameKilledAfterTwoAnswersKeepsExactlyThoseTwo) {
  StateHome home;
  PtySession quiz(QUIZ_BINARY, home.environment(), {"--skip-opening"});
  ASSERT_TRUE(throughOpening(quiz, "n"));
  ASSERT_TRUE(answerNextQuestion(quiz, "a"));
  ASSERT_TRUE(answerNextQuestion(quiz, "a"));
  // The third question comes only after the gate's key, which is read once the second answer
  // is kept.
  quiz.send("a");
  ASSERT_TRUE(quiz.waitFor([&] { return questionAwaitsAnswer(quiz); }));
  quiz.sendSignal(SIGKILL);
  // A program ended by a signal is reported as a shell does it, here 128 + 9 = 137.
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGKILL);
  EXPECT_EQ(answersIn(home.database()).size(), 2U);
}

// The answers alternate between two running games on one database, so neither may keep the other
// from writing. Two rounds of two games make four answers.
TEST(Progress, TwoGamesAtOnceBothKeepTheirAnswers) {
  StateHome home;
  PtySession first(QUIZ_BINARY, home.environment(), {"--skip-opening", "-s", "1"});
  PtySession second(QUIZ_BINARY, home.environment(), {"--skip-opening", "-s", "2"});
  ASSERT_TRUE(throughOpening(first, "n"));
  ASSERT_TRUE(throughOpening(second, "n"));
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(answerNextQuestion(first, "a"));
    ASSERT_TRUE(answerNextQuestion(second, "a"));
  }
  EXPECT_EQ(quitThroughTheScoreScreen(first), 0);
  EXPECT_EQ(quitThroughTheScoreScreen(second), 0);
  EXPECT_EQ(answersIn(home.database()).size(), 4U);
}

// For each case a first game makes a sound database, which is then spoiled; a second game must
// play to its score, leave the file's bytes alone and print one line of error.
TEST(Progress, ADatabaseItCannotWriteIsLeftAsItWasAndOneLineSaysSoAfterTheGame) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> spoil;
    const char* why;              // what the line says after the database's path
    bool readOnlyFolder = false;  // mounted so, since a file's mode does not stop root
  };
  const std::vector<Case> cases = {
      {"damaged",
       [](const std::string& path) {
         std::filesystem::resize_file(path, 3000);  // cut inside its pages
       },
       "is damaged"},
      {"newer", [](const std::string& path) { execute(path, "PRAGMA user_version = 99"); },
       "was written by a newer version of the quiz, so answers are not kept in it"},
      {"read-only", [](const std::string&) {}, "is read-only", true},
  };
  bool readOnlyTried = false;
  for (const Case& c : cases) {
    StateHome home;
    // The database has a folder of its own, so that mounting it read-only leaves the rest of the
    // scratch folder writable.
    const std::string folder = home.folder.path("kept");
    std::filesystem::create_directory(folder);
    const std::string database = folder + "/kept.sqlite3";
    ASSERT_EQ(playedInLines(home, 2, {"--progress", database}).status, 0) << c.name;
    c.spoil(database);
    // Read after the spoiling, so the comparison below shows only what the second game did.
    const std::string before = home.folder.read("kept/kept.sqlite3");
    // Gives the game's error output, or, if it did not play to its score, a text that cannot equal
    // the line expected and so shows the transcript in the failure.
    const auto game = [&] {
      const Outcome outcome = playedInLines(home, 2, {"--progress", database, "-s", "5"});
      const bool played =
          outcome.status == 0 && outcome.out.find("Your score: ") != std::string::npos;
      return played ? outcome.errors : "the game did not play on: " + outcome.out;
    };
    std::optional<std::string> errors;
    if (c.readOnlyFolder) {
      errors = testing::inOwnMounts(
          [&] { return testing::mountReadOnly(folder) ? game() : "no read-only mount"; });
      // Empty when the system allows no mounts of the test's own: the case is then passed over
      // rather than failed.
      if (!errors) {
        continue;
      }
      readOnlyTried = true;
    } else {
      errors = game();
    }
    // The whole error output must be this one line, with the path and the case's reason in it, and
    // nothing before or after.
    EXPECT_EQ(*errors, "zephrolanic-quiz: progress was not saved: " + database + " " + c.why + "\n")
        << c.name;
    EXPECT_EQ(std::count(errors->begin(), errors->end(), '\n'), 1) << c.name;
    EXPECT_EQ(home.folder.read("kept/kept.sqlite3"), before) << c.name;
  }
  // Told only after the other cases have been checked, so the skip hides none of them.
  if (!readOnlyTried) {
    GTEST_SKIP() << "the read-only case was not tried: this system gives a test no user "
                    "namespace of its own";
  }
}

// A file of 4096 letters x stands in for the database. The game plays on a full screen and the
// complaint must not disturb it, only follow it.
TEST(Progress, TheLineComesBelowTheLastScreenOnceTheTerminalIsRestored) {
  StateHome home;
  const std::string database = home.folder.write("kept.sqlite3", std::string(4096, 'x'));
  PtySession quiz(QUIZ_BINARY, home.environment(), {"--skip-opening", "--progress", database});
  ASSERT_TRUE(throughOpening(quiz, "n"));
  ASSERT_TRUE(answerNextQuestion(quiz, "a"));
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
  EXPECT_EQ(quiz.rowText(9), std::string(34, ' ') + "Your Score");
  // The score screen stays, and the line follows its last row, where the cursor stood when the
  // terminal was restored.
  int first = 10;
  // If the line is not there, first ends at 26, the loop below collects nothing and the comparison
  // fails.
  while (first <= 25 && !quiz.rowText(first).starts_with("zephrolanic-quiz: ")) {
    ++first;
  }
  // The path can make the message longer than the 80 columns, so it may wrap; its rows are joined
  // with nothing between them to get the line back.
  std::string said;
  for (int row = first; row <= 25; ++row) {
    said += quiz.rowText(row);
  }
  EXPECT_EQ(said, "zephrolanic-quiz: progress was not saved: " + database + " is not a database");
  // The row just above must hold text, so the message neither overwrites the score screen nor
  // leaves a gap below it.
  EXPECT_FALSE(quiz.rowText(first - 1).empty()) << "the score screen's rating";
  EXPECT_EQ(home.folder.read("kept.sqlite3"), std::string(4096, 'x'));
}

// All the runs share one home, so a file made by one of them shows in the single check at the end.
TEST(Progress, NoFileIsMadeWithoutProgressOrForHelpCheckAndExport) {
  StateHome home;
  const std::string questions =
      home.folder.write("q.md", "# Is this a question?\n* Yes\n- No\n> It asks one.\n");
  const std::vector<std::vector<std::string>> runs = {{"--plain", "--no-progress", "-n", "1"},
                                                      {"--help"},
                                                      {"--version"},
                                                      {"--check", questions},
                                                      {"--export"},
                                                      {"--export=gift", "-q", questions}};
  for (const std::vector<std::string>& arguments : runs) {
    const Outcome outcome =
        runWithoutTerminal(arguments, "1\n", nullptr, nullptr, home.environment());
    EXPECT_EQ(outcome.status, 0) << arguments[0] << outcome.errors;
    EXPECT_EQ(outcome.errors, "") << arguments[0];
  }
  // The question file written above is the test's own and the one path allowed; even an empty
  // state folder would add another.
  EXPECT_EQ(home.made(), std::vector<std::string>{home.folder.path("q.md")});
}

// Whether the running program has mapped a library whose file's name holds `name`.
bool mapsLibrary(pid_t pid, std::string_view name) {
  // The kernel lists each mapping on a line of its own, ending in the path of the mapped file. If
  // the list cannot be opened, the loop does not run and the answer is false.
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(name) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// Not on the way to the first frame: only after the first answer, and never without keeping.
TEST(Progress, SqlitesLibraryIsLoadedAtTheFirstAnswerOnlyByAGameThatKeepsIt) {
  StateHome home;
  PtySession keeping(QUIZ_BINARY, home.environment(), {"--skip-opening"});
  PtySession keepingNothing(QUIZ_BINARY, home.environment(), {"--skip-opening", "--no-progress"});
  ASSERT_TRUE(throughOpening(keeping, "n"));
  ASSERT_TRUE(throughOpening(keepingNothing, "n"));
  // The slash ties the match to the start of the file's name, and what follows .so is left open,
  // so a name with a version number matches too.
  EXPECT_FALSE(mapsLibrary(keeping.pid(), "/libsqlite3.so"));
  // The next question comes only once the answer is kept.
  for (PtySession* quiz : {&keeping, &keepingNothing}) {
    // The first key answers, the second passes the gate after the answer, and the wait then holds
    // until the next question is up.
    ASSERT_TRUE(answerNextQuestion(*quiz, "a"));
    quiz->send("a");
    ASSERT_TRUE(quiz->waitFor([&] { return questionAwaitsAnswer(*quiz); }));
  }
  EXPECT_TRUE(mapsLibrary(keeping.pid(), "/libsqlite3.so"));
  EXPECT_FALSE(mapsLibrary(keepingNothing.pid(), "/libsqlite3.so"));
  // Both games share this home and each answered once, so a count of one shows that the game
  // without progress stored nothing.
  EXPECT_EQ(answersIn(home.database()).size(), 1U);
  EXPECT_EQ(quitThroughTheScoreScreen(keeping), 0);
  EXPECT_EQ(quitThroughTheScoreScreen(keepingNothing), 0);
}

TEST(Progress, AReviewAsksWhatIsDueAndSaysWhenNothingIs) {
  StateHome home;
  // The right choice stands first in both questions, so two lines of 1 score 2 of 2 whichever
  // question comes first.
  const std::string questions = home.folder.write(
      "two.md", "# Is one a number?\n* Yes\n- No\n---\n# Is two a number?\n* Yes\n- No\n");
  // Never asked: both are new.
  Outcome review = runWithoutTerminal({"--plain", "-r", "-s", "3", "-q", questions}, "1\n1\n",
                                      nullptr, nullptr, home.environment());
  EXPECT_EQ(review.status, 0) << review.errors;
  EXPECT_NE(review.out.find("This review: 0 due again and 2 new, of its 2 questions, from:"),
            std::string::npos)
      << review.out;
  EXPECT_NE(review.out.find("Your score: 2 of 2"), std::string::npos) << review.out;
  // Both answered right just now: none is due, and none is new.
  review = runWithoutTerminal({"--plain", "-r", "-q", questions}, "", nullptr, nullptr,
                              home.environment());
  EXPECT_EQ(review.status, 0) << review.errors;
  EXPECT_TRUE(
      review.out.starts_with("No question is due for review and none is new: the next is due on "))
      << review.out;
  // With nothing to ask, the notice is the whole output: one line, no question and no score, and
  // still exit status 0.
  EXPECT_EQ(std::count(review.out.begin(), review.out.end(), '\n'), 1) << review.out;
  EXPECT_EQ(review.errors, "");
}

// Of the 121 questions four were asked, which leaves 121 - 4 = 117.
TEST(Progress, StatsTellTheSetInPlayWithoutATerminal) {
  StateHome home;
  ASSERT_EQ(playedInLines(home, 4).status, 0);
  const Outcome stats = runWithoutTerminal({"--stats"}, "", nullptr, nullptr, home.environment());
  EXPECT_EQ(stats.status, 0) << stats.errors;
  EXPECT_EQ(stats.errors, "");
  EXPECT_NE(stats.out.find("121"), std::string::npos) << stats.out;
  EXPECT_NE(stats.out.find("117"), std::string::npos) << stats.out;  // never asked
  // Writes to /dev/full fail as on a full disk, so the run must notice that its output was lost
  // and end with status 1.
  const Outcome full =
      runWithoutTerminal({"--stats"}, "", "/dev/full", nullptr, home.environment());
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.errors.find("write error"), std::string::npos) << full.errors;
}

}  // namespace
}  // namespace zq::e2e
