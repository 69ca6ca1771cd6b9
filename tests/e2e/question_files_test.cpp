// SPDX-License-Identifier: MIT
// Players' question files, the command line and the replay of missed questions, through the
// real binary.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <string>
#include <vector>

#include "e2e/piped_run.h"
#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"
#include "support/scratch_folder.h"

namespace zq::e2e {
namespace {

using testing::ScratchFolder;

// These tests run the quiz binary and judge it by what a user could see: exit status, standard
// output and error, the emulated screen, and the files left on disk. Runs without a terminal go
// through runWithoutTerminal and are compared once they have ended. Played games go through a
// PtySession, where each key is sent only after the screen has reached the state that expects it,
// and closing messages are read after waitForExit. Each test writes its files in its own
// ScratchFolder. In both questions of BIRDS the second option is the right one, so answers do not
// depend on which is asked first.
const std::string BIRDS =
    "title: Birds of the British Isles\n"
    "; two questions on birds\n"
    "# Which bird is famous for\n"
    "  mimicking car alarms?\n"
    "- The wren\n"
    "* The starling\n"
    "- The robin\n"
    "> Starlings copy many sounds around them, car alarms and phones included.\n"
    "---\n"
    "# Which birds does the French word «mésange» name?\n"
    "- The robins\n"
    "* The tits, such as the blue tit\n"
    "> «Mésange» is French for the tits: the blue tit is the «mésange bleue».\n";

TEST(QuizOptions, HelpVersionAndMistakesSayWhatTheyShouldWhereTheyShould) {
  const Outcome help = runWithoutTerminal({"--help"});
  EXPECT_EQ(help.status, 0);
  // With a start position of 0, rfind can match only at the very beginning, so a result of 0 means
  // that the text starts with this prefix. The same idiom is used throughout these tests.
  EXPECT_EQ(help.out.rfind("Usage: zephrolanic-quiz [OPTION]...", 0), 0U) << help.out;
  EXPECT_EQ(help.errors, "");
  const Outcome version = runWithoutTerminal({"-V"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("zephrolanic-quiz ", 0), 0U) << version.out;
  // The first element names its type because the loop's type cannot be deduced from nested braces
  // alone; the others then follow it.
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--colour"}, {"-n", "0"}, {"stray.md"}}) {
    const Outcome mistake = runWithoutTerminal(wrong);
    EXPECT_EQ(mistake.status, 2) << wrong[0];
    EXPECT_EQ(mistake.out, "") << wrong[0];
    // The leading newline in the searched text demands that the hint stands on a line of its own
    // with something before it, so the mistake is named first.
    EXPECT_NE(mistake.errors.find("\nTry 'zephrolanic-quiz --help'.\n"), std::string::npos)
        << mistake.errors;
  }
}

TEST(QuizOptions, OutputThatCannotBeWrittenIsAnErrorWhateverPrintsIt) {
  const ScratchFolder folder;
  const std::string birds = folder.write("birds.md", BIRDS);
  // Each way of printing gets its own run. Short text can sit in an output buffer until the last
  // flush, so a failure may show only when the program is about to end.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                    {"--version"},
                                                    {"--export"},
                                                    {"--export", "-q", birds},
                                                    {"--check", birds}}) {
    // /dev/full can be opened, but every write to it fails with ENOSPC, which gives the message
    // below without filling a disk.
    const Outcome full = runWithoutTerminal(arguments, "", "/dev/full");
    EXPECT_EQ(full.status, 1) << arguments[0];
    EXPECT_EQ(full.errors, "zephrolanic-quiz: write error: No space left on device\n")
        << arguments[0];
  }
}

TEST(QuizOptions, CheckSaysWhatEachFileHoldsOrWhereItIsWrong) {
  const ScratchFolder folder;
  const std::string good = folder.write("birds.md", BIRDS);
  const std::string bad = folder.write("bad.md",
                                       "# A question with one option?\n"
                                       "* Only this\n"
                                       "> Two at least are needed.\n");
  const Outcome valid = runWithoutTerminal({"--check", good});
  EXPECT_EQ(valid.status, 0);
  EXPECT_EQ(valid.out, good + ": 2 questions\n");
  // One good file, one bad and one that does not exist: an error in one must not keep the others
  // from being reported, yet any error makes the status 1.
  const Outcome invalid = runWithoutTerminal({"--check", good, bad, folder.path("none.md")});
  EXPECT_EQ(invalid.status, 1);
  EXPECT_EQ(invalid.out, good + ": 2 questions\n");
  EXPECT_EQ(invalid.errors.rfind(bad + ":1:1: error: ", 0), 0U) << invalid.errors;
  // A file that cannot be opened has no line and column, so its message goes straight from the
  // path to the error.
  EXPECT_NE(invalid.errors.find(folder.path("none.md") + ": error: "), std::string::npos)
      << invalid.errors;
}

TEST(QuizOptions, AFileWithErrorsIsNotPlayedAndTheTerminalIsNotTouched) {
  const ScratchFolder folder;
  const std::string bad = folder.write("bad.md", "# Where is the rest?\n- Not here\n");
  PtySession quiz(QUIZ_BINARY, {}, {"-q", bad});
  // The screen may be examined only after this, since it reads the output up to the program's end.
  EXPECT_EQ(quiz.waitForExit(), 1);
  EXPECT_FALSE(quiz.onAlternateScreen());
  // The message on row 1 shows that nothing was printed above it. Only one row is read, so the
  // path and the prefix must fit into 80 columns.
  EXPECT_EQ(quiz.rowText(1).rfind(bad + ":1:1: error: ", 0), 0U) << quiz.rowText(1);
}

TEST(QuizOptions, TheOwnSetExportedReadsBackAsTheSameSet) {
  const ScratchFolder folder;
  const Outcome own = runWithoutTerminal({"--export"});
  ASSERT_EQ(own.status, 0) << own.errors;
  const std::string exported = folder.write("own.md", own.out);
  const Outcome check = runWithoutTerminal({"--check", exported});
  EXPECT_EQ(check.out, exported + ": 121 questions\n") << check.errors;
  const Outcome again = runWithoutTerminal({"--export", "-q", exported});
  // The count of 121 alone would miss changed wording or order; comparing the two exports byte by
  // byte does not.
  EXPECT_EQ(again.out, own.out);
  // Joined in order, from a file and from standard input.
  const Outcome joined = runWithoutTerminal({"--export", "-q", exported, "-q", "-"}, BIRDS);
  const Outcome birds = runWithoutTerminal({"--export", "-q", "-"}, BIRDS);
  // The own set's 121 questions and the 2 of BIRDS make 123.
  EXPECT_EQ(runWithoutTerminal({"--check", folder.write("joined.md", joined.out)}).out,
            folder.path("joined.md") + ": 123 questions\n");
  EXPECT_NE(birds.out.find("«mésange»"), std::string::npos) << birds.out;
}

// A set played again, as the missed file of a game leaves it.
const std::string MISSED_BIRDS =
    "title: Missed: Birds\n"
    "# Which bird lays the largest egg of any living bird?\n"
    "- The emu\n"
    "* The ostrich\n"
    "> An ostrich egg weighs about 1.4 kg.\n"
    "---\n"
    "# Which bird is famous for mimicking car alarms?\n"
    "- The wren\n"
    "* The starling\n"
    "> Starlings copy many sounds around them.\n"
    "---\n"
    "# Which birds does the French word «mésange» name?\n"
    "- The robins\n"
    "* The tits\n"
    "> «Mésange» is French for the tits.\n";

TEST(QuizOptions, TheMissedFileIsCheckedBeforeTheTerminalIsTouched) {
  const ScratchFolder folder;
  const std::string birds = folder.write("birds.md", BIRDS);
  const std::string again = folder.write("again.md", MISSED_BIRDS);
  const std::string link = folder.path("link.md");
  const std::string hardLink = folder.path("hard.md");
  // A relative target is resolved from the folder that holds the link, so this leads to the
  // birds.md beside it.
  ASSERT_EQ(symlink("birds.md", link.c_str()), 0);
  // The leading :: is needed because the local string named link hides the system function. A hard
  // link is a second name for the same file, which resolving symbolic links would not reveal.
  ASSERT_EQ(::link(birds.c_str(), hardLink.c_str()), 0);
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string says;
    // The file to be read as standard input, or null for none. The pointer borrows from the
    // strings above, which must outlive the cases.
    const char* input = nullptr;
  };
  const std::string overBirds = " is a question file of this game, not a set of missed questions";
  // Status 2 is for a missed file that is also one of the question files, whether reached by its
  // own name, a symbolic link, a hard link or standard input. Status 1 is for a path that cannot
  // be written and, at the end, for runs that pass these checks and stop for want of a terminal.
  // The list is not const because one more case may be added below.
  std::vector<Case> cases = {
      {{"-q", birds, "-m", birds}, 2, birds + overBirds},
      {{"-q", link, "-m", birds}, 2, birds + overBirds},
      {{"-q", birds, "-m", link}, 2, link + overBirds},
      {{"-q", again, "-q", birds, "-m", hardLink}, 2, hardLink + overBirds},
      {{"-q", "-", "-m", birds}, 2, birds + overBirds, birds.c_str()},
      {{"-q", birds, "-m", folder.path("none/missed.md")},
       1,
       "cannot write " + folder.path("none/missed.md") + ": No such file or directory"},
      {{"-q", birds, "-m", folder.path("birds.md/missed.md")},
       1,
       "cannot write " + folder.path("birds.md/missed.md") + ": Not a directory"},
      {{"-q", birds, "-m", folder.path("")},
       1,
       "cannot write " + folder.path("") + ": Is a directory"},
      {{"-q", birds, "-m", "/dev/null"}, 1, "cannot write /dev/null: it is not a regular file"},
      // Its own missed file may be written over: these go on to find no terminal.
      {{"-q", again, "-m", again}, 1, "the quiz needs a terminal"},
      {{"-q", birds, "-q", "-", "-m", again}, 1, "the quiz needs a terminal", again.c_str()},
  };
  if (geteuid() != 0) {  // a folder's mode does not stop root
    const std::string locked = folder.path("locked");
    // The umask can only take permissions away, so the folder is without write permission whatever
    // the umask is.
    ASSERT_EQ(mkdir(locked.c_str(), 0555), 0);
    cases.push_back({{"-q", birds, "-m", locked + "/missed.md"},
                     1,
                     "cannot write " + locked + "/missed.md: Permission denied"});
  }
  for (const Case& c : cases) {
    const Outcome outcome = runWithoutTerminal(c.arguments, "", nullptr, c.input);
    EXPECT_EQ(outcome.status, c.status) << c.says;
    // Only the start is compared, which leaves the program free to add more after the expected
    // words.
    EXPECT_EQ(outcome.errors.rfind("zephrolanic-quiz: " + c.says, 0), 0U) << outcome.errors;
  }
  // Compared once after all the runs, so neither a refused case nor one that passed the checks may
  // have changed a file.
  EXPECT_EQ(folder.read("birds.md"), BIRDS);
  EXPECT_EQ(folder.read("again.md"), MISSED_BIRDS);
}

// Whether the terminal shows the text, on one row or wrapped over the next.
bool showsWrapped(const PtySession& quiz, const std::string& text) {
  // The rows are joined without line breaks, each filled up to 80, so that text the terminal
  // wrapped at its right edge becomes one piece again.
  std::string rows;
  for (int row = 1; row <= 25; ++row) {
    const std::string shown = quiz.rowText(row);
    // rowText drops trailing blanks, so a space that fell on column 80 is put back here: 79
    // characters shown get one space. size() counts bytes, and accented text can exceed 80 of
    // them; without the limit, 80 - 82 would wrap round to a huge unsigned length.
    rows += shown + std::string(80 - std::min<std::size_t>(shown.size(), 80), ' ');
  }
  return rows.find(text) != std::string::npos;
}

// Through the opening of a player's set to its first question.
bool toFirstQuestionOf(PtySession& quiz) {
  // Row 10 must show the title of BIRDS, so this helper suits only sessions that play that set.
  if (!throughOpening(quiz, "y") || quiz.rowText(10) != "Birds of the British Isles") {
    return false;
  }
  quiz.send("n");
  return quiz.waitFor([&] { return questionAwaitsAnswer(quiz); });
}

// Answers the question on the screen with the given option; the verdict.
std::string answer(PtySession& quiz, const std::string& option) {
  quiz.send(option + "\r");
  // Row 19 is empty until the answer has been dealt with, so waiting for it keeps row 17 from
  // being read too early. If the wait runs out, whatever row 17 holds is returned and the caller's
  // comparison fails.
  quiz.waitFor([&] { return !quiz.rowText(19).empty(); });
  return quiz.rowText(17);
}

TEST(PlayersSet, IsPlayedWithItsAccentsAndItsMissedQuestionsArePlayedAgain) {
  const ScratchFolder folder;
  const std::string birds = folder.write("birds.md", BIRDS);
  const std::string missed = folder.path("missed.md");
  {
    PtySession quiz(QUIZ_BINARY, {}, {"-q", birds, "-m", missed, "-s", "7"});
    ASSERT_TRUE(toFirstQuestionOf(quiz));
    bool sawAccents = false;
    // The accented question may come first or second, so the sighting is gathered over both rounds
    // and checked after the loop.
    for (int question = 1; question <= 2; ++question) {
      if (question == 2) {
        quiz.send("n");
        ASSERT_TRUE(quiz.waitFor([&] { return questionAwaitsAnswer(quiz); }));
      }
      sawAccents = sawAccents || quiz.rowText(6).find("«mésange»") != std::string::npos;
      EXPECT_EQ(answer(quiz, "1"), "Wrong.");  // the first option is wrong in both
    }
    EXPECT_TRUE(sawAccents) << quiz.rowText(6);
    quiz.send("n");
    ASSERT_TRUE(quiz.waitForText(9, "Your Score"));
    quiz.send(" ");
    EXPECT_EQ(quiz.waitForExit(), 0);
  }
  const Outcome written = runWithoutTerminal({"--export", "-q", missed});
  EXPECT_EQ(written.out.rfind("title: Missed: Birds of the British Isles\n", 0), 0U) << written.out;
  // Both questions were answered wrongly, so both are in the missed file.
  EXPECT_EQ(runWithoutTerminal({"--check", missed}).out, missed + ": 2 questions\n");

  // Played again, one question asked and answered right: the one not asked stays.
  {
    // The same file is read as the set and written as the missed file. Either question may be the
    // one asked, as option 2 is right in both; one of two then remains.
    PtySession again(QUIZ_BINARY, {}, {"-q", missed, "-m", missed, "-n", "1"});
    ASSERT_TRUE(throughOpening(again, "n"));
    EXPECT_EQ(again.rowText(11), "1 of its 2 questions, from:");
    again.send("n");
    ASSERT_TRUE(again.waitFor([&] { return questionAwaitsAnswer(again); }));
    EXPECT_EQ(answer(again, "2"), "Right.");
    again.send("n");  // the round of one question is over
    ASSERT_TRUE(again.waitForText(9, "Your Score"));
    again.send(" ");
    EXPECT_EQ(again.waitForExit(), 0);
    EXPECT_TRUE(showsWrapped(again, "1 question left to practise in " + missed + "."));
  }
  EXPECT_EQ(runWithoutTerminal({"--check", missed}).out, missed + ": 1 question\n");

  // And the last one answered right: the set is finished, and says so where it is read.
  PtySession last(QUIZ_BINARY, {}, {"-q", missed, "-m", missed});
  ASSERT_TRUE(throughOpening(last, "n"));
  last.send("n");
  ASSERT_TRUE(last.waitFor([&] { return questionAwaitsAnswer(last); }));
  EXPECT_EQ(answer(last, "2"), "Right.");
  last.send("n");
  ASSERT_TRUE(last.waitForText(9, "Your Score"));
  last.send(" ");
  EXPECT_EQ(last.waitForExit(), 0);
  EXPECT_TRUE(showsWrapped(last, "Every question has been answered right, so " + missed +
                                     " has none left to practise."));
  // The finished file is kept rather than deleted: its title stays, followed by a comment line in
  // place of the questions.
  EXPECT_EQ(folder.read("missed.md")
                .rfind("title: Missed: Birds of the British Isles\n; Every "
                       "question of this set has been answered right",
                       0),
            0U)
      << folder.read("missed.md");
  const Outcome finished = runWithoutTerminal({"--check", missed});
  EXPECT_EQ(finished.status, 1);
  // A file with only a title and comments is an error to --check, and as it concerns the whole
  // file no line number is given.
  EXPECT_EQ(finished.errors, missed + ": error: the file holds no questions\n");
}

TEST(PlayersSet, TheSetPlayedAgainKeepsWhatWasNotAnsweredRightWrittenThroughItsLink) {
  const ScratchFolder folder;
  ASSERT_EQ(mkdir(folder.path("practice").c_str(), 0755), 0);
  const std::string target = folder.write("practice/missed.md", MISSED_BIRDS);
  // Set explicitly because the mode of a new file depends on the umask. A file created anew with
  // usual permissions would differ from 0600 and be noticed below.
  ASSERT_EQ(chmod(target.c_str(), 0600), 0);
  const std::string link = folder.path("missed.md");
  ASSERT_EQ(symlink("practice/missed.md", link.c_str()), 0);
  // Answers the first question with the option, then quits at the second; what it then says.
  const auto play = [&](const std::string& option, const std::string& says) {
    PtySession quiz(QUIZ_BINARY, {}, {"-q", link, "-m", link});
    // A failed ASSERT leaves only this lambda, not the test, so the checks after each call still
    // run.
    ASSERT_TRUE(throughOpening(quiz, "n"));
    quiz.send("n");
    ASSERT_TRUE(quiz.waitFor([&] { return questionAwaitsAnswer(quiz); }));
    // The verdict is not needed: the second option is right in all three questions of
    // MISSED_BIRDS, so the option alone decides it.
    answer(quiz, option);
    quiz.send("n");
    ASSERT_TRUE(quiz.waitFor([&] { return questionAwaitsAnswer(quiz); }));
    EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
    EXPECT_TRUE(showsWrapped(quiz, says)) << says;
  };
  // One answered wrongly, one quit at, one never asked: all three stay, the file untouched.
  play("1", "No question of " + link + " was answered right, so it is left as it was.");
  EXPECT_EQ(folder.read("practice/missed.md"), MISSED_BIRDS);
  // One answered right: the other two stay, written where the link leads, with the file's mode.
  play("2", "2 questions left to practise in " + link + ".");
  struct stat status {};
  // lstat looks at the link itself and stat follows it. Had the program put a new file in the
  // link's place, S_ISLNK would be false here.
  ASSERT_EQ(lstat(link.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  ASSERT_EQ(stat(target.c_str(), &status), 0);
  // The mask drops the file type bits, leaving the permissions and the set-id and sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0600U);
  EXPECT_EQ(runWithoutTerminal({"--check", target}).out, target + ": 2 questions\n");
}

TEST(PlayersSet, ComesThroughAPipeWhileTheKeysComeFromTheTerminal) {
  const ScratchFolder folder;
  const std::string birds = folder.write("birds.md", BIRDS);
  // Standard input is the pipe here, so the keys have to be read from the terminal by another way.
  // The single quotes keep the path one word for the shell.
  const std::string command = "cat '" + birds + "' | " + QUIZ_BINARY + " -q -";
  PtySession shell("/bin/sh", {"TERM=xterm-256color", "LANG=C.UTF-8"}, {"-c", command});
  ASSERT_TRUE(throughOpening(shell, "n"));
  EXPECT_EQ(shell.rowText(12), "standard input");
  shell.send("n");
  ASSERT_TRUE(shell.waitFor([&] { return questionAwaitsAnswer(shell); }));
  // The session runs the shell, whose status is that of the pipeline's last command, which is the
  // quiz.
  EXPECT_EQ(quitThroughTheScoreScreen(shell), 0);
}

}  // namespace
}  // namespace zq::e2e
