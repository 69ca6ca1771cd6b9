// SPDX-License-Identifier: MIT
// The formats other programs write, their categories, and the reports on them, through the real
// binary in plain lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/piped_run.h"
#include "support/scratch_folder.h"

namespace zq::e2e {
namespace {

using testing::ScratchFolder;

// Two categories, feedback for the options, and a numerical question the quiz cannot ask.
const std::string BIRDS_GIFT =
    "// Birds of the British Isles\n"
    "$CATEGORY: Birds/Garden\n"
    "\n"
    "::Starling:: Which bird is famous for mimicking car alarms? {\n"
    "  ~The wren #Wrens sing only their own song.\n"
    "  =The starling #Starlings copy what they hear.\n"
    "  ~The robin\n"
    "}\n"
    "\n"
    "$CATEGORY: Birds/Seabirds\n"
    "\n"
    "Which seabird is called the sea parrot? {=The puffin ~The gannet ~The fulmar}\n"
    "\n"
    "How many eggs does a gannet lay in a year? {#1}\n";

// Blank lines are kept, but a final newline adds no empty line: "a\nb\n" and "a\nb" both give two
// lines, and empty text gives none. Comparisons made through this function therefore cannot tell
// whether the last newline is there.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The whole line must be equal, so "Right." is not found in "Right. Starlings copy what they
// hear."
bool hasLine(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = linesOf(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// For messages of which only the start is fixed, such as a path and line number followed by free
// wording.
bool hasLineStartingWith(const std::string& text, const std::string& start) {
  const std::vector<std::string> lines = linesOf(text);
  return std::any_of(lines.begin(), lines.end(),
                     [&start](const std::string& line) { return line.starts_with(start); });
}

// One game in plain lines. Each entry of lines must equal a whole line of the output, while each
// entry of absent may not occur anywhere in it, even inside a line. The answers are fed to
// standard input.
struct PlayedCase {
  const char* what;
  std::vector<std::string> arguments;  // after -q FILE
  std::string answers;
  std::vector<std::string> lines;
  std::vector<std::string> absent;
};

TEST(OtherFormats, AGiftFileIsPlayedWithEachOptionsFeedbackAndItsCategoriesChosen) {
  const ScratchFolder folder;
  const std::string birds = folder.write("birds.gift", BIRDS_GIFT);
  const std::string starling = "Which bird is famous for mimicking car alarms?";
  const std::string puffin = "Which seabird is called the sea parrot?";
  // A category is chosen by any part of its full name, whatever the case: "GARDEN" finds
  // Birds/Garden, and "/SEA" finds Birds/Seabirds because the slash belongs to the name. Several
  // choices add up and are listed in the file's order, not the command line's. The puffin has no
  // feedback in the file, so its verdict is the bare "Right."
  const std::vector<PlayedCase> cases = {
      {"a wrong answer",
       {"-c", "garden"},
       "1\n",
       {"Category: Birds/Garden", "1 question, from:", starling, "  1. The wren",
        "Wrong. The right answer is 2: The starling. Wrens sing only their own song."},
       {puffin, "gannet lay"}},
      {"a right answer",
       {"-c", "GARDEN"},
       "2\n",
       {starling, "Right. Starlings copy what they hear."},
       {puffin}},
      {"either of two categories",
       {"-c", "sea", "-c", "Garden"},
       "x\n",
       {"Categories: Birds/Garden and Birds/Seabirds", "2 questions, from:"},
       {}},
      {"a category's part",
       {"-c", "/SEA"},
       "1\n",
       {"Category: Birds/Seabirds", puffin, "Right."},
       {starling}},
  };
  for (const PlayedCase& c : cases) {
    std::vector<std::string> arguments = {"--plain", "-q", birds};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    // The input ends after the case's single line, and the program must still end with status 0.
    const Outcome played = runWithoutTerminal(arguments, c.answers);
    EXPECT_EQ(played.status, 0) << c.what << ": " << played.errors;
    for (const std::string& line : c.lines) {
      EXPECT_TRUE(hasLine(played.out, line)) << c.what << ": " << line << "\n" << played.out;
    }
    for (const std::string& part : c.absent) {
      EXPECT_EQ(played.out.find(part), std::string::npos) << c.what << ": " << part;
    }
    // The question left out is said to be, and the game goes on.
    EXPECT_TRUE(hasLineStartingWith(played.errors, birds + ":14:")) << c.what << played.errors;
    EXPECT_NE(played.errors.find(": warning: "), std::string::npos) << c.what;
  }
}

TEST(OtherFormats, ACategoryThatNoQuestionHasIsAnErrorBeforeAnything) {
  const ScratchFolder folder;
  const std::string birds = folder.write("birds.gift", BIRDS_GIFT);
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // One unmatched word is quoted alone, and several are joined by commas with "or" before the
  // last. The third case gives no file, so the word is looked for in the quiz's own set.
  const std::vector<Case> cases = {
      {{"--plain", "-q", birds, "-c", "trees"}, "no question has a category containing 'trees'"},
      {{"--export", "-q", birds, "-c", "trees", "-c", "fish", "-c", "gulls"},
       "no question has a category containing 'trees', 'fish' or 'gulls'"},
      {{"--plain", "-c", "flight"}, "no question has a category containing 'flight'"},
  };
  for (const Case& c : cases) {
    // An answer is supplied although none should be read: the empty output then shows that no game
    // began.
    const Outcome refused = runWithoutTerminal(c.arguments, "1\n");
    EXPECT_EQ(refused.status, 1) << c.error;
    EXPECT_EQ(refused.out, "") << c.error;
    // The message is looked for as one line among the errors, since a file's own warnings may
    // stand there too.
    EXPECT_TRUE(hasLine(refused.errors, "zephrolanic-quiz: " + c.error)) << refused.errors;
  }
}

TEST(OtherFormats, CheckCountsEachFilesQuestionsSkippedAndCategories) {
  const ScratchFolder folder;
  const std::string birds = folder.write("birds.gift", BIRDS_GIFT);
  const std::string named = folder.write("birds.txt", BIRDS_GIFT);
  const std::string plain =
      folder.write("plain.md", "# Which bird?\n- The wren\n* The starling\n> It mimics.\n");
  // The -f option stands after two of the files and still governs all of them, which is why
  // plain.md fails. The same GIFT text is also given under a .txt name.
  const Outcome checked = runWithoutTerminal({"--check", birds, plain, "-f", "gift", named});
  EXPECT_EQ(checked.status, 1) << checked.errors;  // plain.md is no GIFT file
  // The file that failed has no line in the output, and the one after it is still counted.
  EXPECT_EQ(checked.out, birds +
                             ": 2 questions, 1 skipped\n"
                             "  Birds/Garden: 1 question\n"
                             "  Birds/Seabirds: 1 question\n" +
                             named +
                             ": 2 questions, 1 skipped\n"
                             "  Birds/Garden: 1 question\n"
                             "  Birds/Seabirds: 1 question\n");
  EXPECT_TRUE(hasLineStartingWith(checked.errors, birds + ":14:")) << checked.errors;
  EXPECT_TRUE(hasLineStartingWith(checked.errors, plain + ":")) << checked.errors;

  const Outcome own = runWithoutTerminal({"--check", birds, plain});
  // Without -f each file is read in its own format. The skipped question is only a warning, so the
  // status stays 0.
  EXPECT_EQ(own.status, 0) << own.errors;
  // A file whose questions have no category gets its count alone, with no lines below it.
  EXPECT_TRUE(own.out.ends_with(plain + ": 1 question\n")) << own.out;
  EXPECT_TRUE(hasLineStartingWith(own.errors, birds + ":14:")) << own.errors;
}

// The quiz format's lines without the title, which GIFT keeps only as a comment, and, when asked,
// without the explanations, which Aiken cannot hold.
std::string withoutLines(const std::string& quizText, bool explanations) {
  std::string kept;
  for (const std::string& line : linesOf(quizText)) {
    // A true explanations means that they are dropped, not kept: the title line goes in either
    // case, the lines starting with "> " only when it is true.
    if (!line.starts_with("title: ") && !(explanations && line.starts_with("> "))) {
      // Every kept line ends with a newline even if the last one had none, so two texts that
      // differ only there compare equal.
      kept += line + "\n";
    }
  }
  return kept;
}

TEST(OtherFormats, TheOwnSetExportedToGiftAndAikenReadsBackAsTheSameQuestions) {
  const ScratchFolder folder;
  const Outcome own = runWithoutTerminal({"--export"});
  ASSERT_EQ(own.status, 0) << own.errors;

  const Outcome gift = runWithoutTerminal({"--export=gift"});
  EXPECT_EQ(gift.status, 0) << gift.errors;
  EXPECT_EQ(gift.errors, "");
  const std::string giftFile = folder.write("flight.gift", gift.out);
  // The whole line is compared, so a "skipped" count after the 121 questions would fail the test.
  EXPECT_EQ(runWithoutTerminal({"--check", giftFile}).out, giftFile + ": 121 questions\n");
  const Outcome fromGift = runWithoutTerminal({"--export", "-q", giftFile});
  EXPECT_EQ(fromGift.errors, "");
  // The explanations are left in on both sides, since GIFT has to carry them.
  EXPECT_EQ(withoutLines(fromGift.out, false), withoutLines(own.out, false));

  // The set is piped in through standard input instead of being taken from the binary, so the
  // export also works on a set it has just read.
  const Outcome aiken = runWithoutTerminal({"--export=aiken", "-q", "-"}, own.out);
  EXPECT_EQ(aiken.status, 0) << aiken.errors;
  EXPECT_TRUE(
      aiken.errors.starts_with("zephrolanic-quiz: Aiken cannot hold 1 title and 121 "
                               "explanations"))
      << aiken.errors;
  EXPECT_TRUE(aiken.errors.ends_with("; they are left out\n")) << aiken.errors;
  // Together with the checks of its start and end, this makes the message a single line while
  // leaving the middle of its wording open.
  EXPECT_EQ(linesOf(aiken.errors).size(), 1U) << aiken.errors;
  const std::string aikenFile = folder.write("flight.aiken", aiken.out);
  const Outcome fromAiken = runWithoutTerminal({"--export", "-q", aikenFile});
  EXPECT_EQ(fromAiken.errors, "");
  // The explanations are dropped from both sides, leaving the questions, options and their order
  // to be compared.
  EXPECT_EQ(withoutLines(fromAiken.out, true), withoutLines(own.out, true));

  // Only the questions chosen are written.
  const std::string birds = folder.write("birds.gift", BIRDS_GIFT);
  // The choice of categories applies to an export as it does to a game: the garden question is
  // written and the seabird one is not.
  const Outcome garden = runWithoutTerminal({"--export=gift", "-q", birds, "-c", "garden"});
  EXPECT_EQ(garden.status, 0) << garden.errors;
  EXPECT_NE(garden.out.find("car alarms"), std::string::npos) << garden.out;
  EXPECT_EQ(garden.out.find("sea parrot"), std::string::npos) << garden.out;
}

TEST(OtherFormats, AGiftSetWrittenInTheQuizsFormatReadsBackTheSameWithItsFeedbackAndCategories) {
  const ScratchFolder folder;
  const std::string birds = folder.write("birds.gift", BIRDS_GIFT);
  const Outcome quiz = runWithoutTerminal({"--export", "-q", birds});
  ASSERT_EQ(quiz.status, 0) << quiz.errors;
  const std::string quizFile = folder.write("birds.md", quiz.out);
  // This text has to contain "::Starling::", whose 12 characters are cut out for the comparison
  // below; were it absent, find would give npos and replace would throw.
  const Outcome direct = runWithoutTerminal({"--export=gift", "-q", birds});
  const Outcome throughQuiz = runWithoutTerminal({"--export=gift", "-q", quizFile});
  EXPECT_EQ(throughQuiz.status, 0) << throughQuiz.errors;
  // The question's name is the one thing the quiz's format has no place for.
  EXPECT_EQ(throughQuiz.out,
            std::string(direct.out).replace(direct.out.find("::Starling::"), 12, ""));
  // The two exports would also be equal if both had lost the feedback, so its presence is checked
  // separately.
  EXPECT_NE(direct.out.find("#Starlings copy what they hear."), std::string::npos) << direct.out;
  // No "skipped" appears here, unlike in a check of the GIFT file itself: the numerical question
  // was not carried over into the quiz's format.
  EXPECT_EQ(runWithoutTerminal({"--check", quizFile}).out,
            quizFile + ": 2 questions\n  Birds/Garden: 1 question\n  Birds/Seabirds: 1 question\n");
}

TEST(OtherFormats, AMissedSetPlayedForOneCategoryKeepsTheOthersQuestions) {
  const ScratchFolder folder;
  // A category line holds for the questions after it until the next one, so Sea has two questions
  // and Garden one.
  const std::string missed =
      folder.write("missed.md",
                   "title: Missed: Birds\n"
                   "category: Sea\n"
                   "# Which seabird is called the sea parrot?\n* The puffin\n- The gannet\n"
                   "# Which seabird dives from the greatest height?\n* The gannet\n- The puffin\n"
                   "category: Garden\n"
                   "# Which bird mimics car alarms?\n- The wren\n* The starling\n");
  // The file is both read and written, and only its garden question is asked. Option 2 is right,
  // so that question leaves the set: 3 - 1 = 2 remain, neither of which was asked.
  const Outcome played =
      runWithoutTerminal({"--plain", "-q", missed, "-m", missed, "-c", "garden"}, "2\n");
  EXPECT_EQ(played.status, 0) << played.errors;
  EXPECT_NE(played.out.find("2 questions left to practise in " + missed + "."), std::string::npos)
      << played.out;
  // Garden has no question left and so is no longer listed, while the Sea questions keep their
  // category.
  EXPECT_EQ(runWithoutTerminal({"--check", missed}).out,
            missed + ": 2 questions\n  Sea: 2 questions\n");
}

}  // namespace
}  // namespace zq::e2e
