// SPDX-License-Identifier: MIT
#include "flow/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zq {
namespace {

std::variant<CommandLine, CommandLineMistake> parsed(std::vector<std::string> words) {
  words.insert(words.begin(), "zephrolanic-quiz");
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  return parseCommandLine(static_cast<int>(words.size()), argv.data());
}

TEST(CommandLine, ReadsEveryOptionInItsLongAndShortForms) {
  const auto line = std::get<CommandLine>(
      parsed({"-q", "birds.md", "--questions=trees.md", "--questions", "-", "-n5", "--seed",
              "16777215", "-m", "missed.md", "--skip-opening", "-c", "sea", "--category=Garden",
              "-cé", "-f", "aiken", "--format=gift"}));
  EXPECT_EQ(line.action, CommandLine::Action::play);
  EXPECT_EQ(line.questionFiles, (std::vector<std::string>{"birds.md", "trees.md", "-"}));
  EXPECT_EQ(line.questionLimit, 5);
  EXPECT_EQ(line.seed, 16777215U);
  EXPECT_EQ(line.missedFile, "missed.md");
  EXPECT_TRUE(line.skipOpening);
  EXPECT_EQ(line.categories, (std::vector<std::string>{"sea", "Garden", "é"}));
  EXPECT_EQ(line.format, QuestionFormat::gift);

  const auto plain = std::get<CommandLine>(parsed({}));
  EXPECT_EQ(plain.action, CommandLine::Action::play);
  EXPECT_TRUE(plain.questionFiles.empty());
  EXPECT_FALSE(plain.questionLimit || plain.seed || plain.missedFile || plain.skipOpening);
  EXPECT_TRUE(plain.categories.empty());
  EXPECT_FALSE(plain.format);
  EXPECT_EQ(plain.exportFormat, QuestionFormat::quiz);
}

TEST(CommandLine, TellsTheActionAskedFor) {
  struct Case {
    std::vector<std::string> words;
    CommandLine::Action action;
  };
  for (const Case& c :
       {Case{{"--help"}, CommandLine::Action::help}, Case{{"-h"}, CommandLine::Action::help},
        Case{{"-V"}, CommandLine::Action::version},
        Case{{"--version"}, CommandLine::Action::version},
        Case{{"--export", "-q", "a.md"}, CommandLine::Action::exportSet},
        Case{{"--check", "a.md", "b.md"}, CommandLine::Action::check}}) {
    EXPECT_EQ(std::get<CommandLine>(parsed(c.words)).action, c.action) << c.words[0];
  }
  EXPECT_EQ(std::get<CommandLine>(parsed({"--check", "a.md", "--", "-b.md"})).checkFiles,
            (std::vector<std::string>{"a.md", "-b.md"}));
  // Files named with --questions are checked too, before the others.
  EXPECT_EQ(
      std::get<CommandLine>(parsed({"--check", "a.md", "-q", "b.md", "--questions=-"})).checkFiles,
      (std::vector<std::string>{"b.md", "-", "a.md"}));
  EXPECT_EQ(std::get<CommandLine>(parsed({"-q", "f.md", "--check"})).checkFiles,
            (std::vector<std::string>{"f.md"}));
  struct Written {
    const char* option;
    QuestionFormat format;
  };
  for (const Written& c :
       {Written{"--export", QuestionFormat::quiz}, Written{"--export=quiz", QuestionFormat::quiz},
        Written{"--export=gift", QuestionFormat::gift},
        Written{"--exp=aiken", QuestionFormat::aiken}}) {
    const auto line = std::get<CommandLine>(parsed({c.option, "-f", "quiz", "-q", "a.txt"}));
    EXPECT_EQ(line.exportFormat, c.format) << c.option;
    EXPECT_EQ(line.format, QuestionFormat::quiz) << c.option;
  }
  EXPECT_EQ(std::get<CommandLine>(parsed({"--check", "-f", "aiken", "a.txt"})).format,
            QuestionFormat::aiken);
}

TEST(CommandLine, SaysWhatIsWrongWithAMistake) {
  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  // GNU getopt_long's words where it has them; never a raw byte of what was typed.
  const std::vector<Case> cases = {
      {{"--colour"}, "unrecognized option '--colour'"},
      {{"--colour=red"}, "unrecognized option '--colour=red'"},
      {{"-z"}, "invalid option -- 'z'"},
      {{"-hz"}, "invalid option -- 'z'"},
      {{"--check=foo", "a.md"}, "option '--check' doesn't allow an argument"},
      {{"--export=yes"}, "the format must be quiz, gift or aiken, not 'yes'"},
      {{"--export="}, "the format must be quiz, gift or aiken, not ''"},
      {{"-f", "GIFT", "-q", "a.txt"}, "the format must be quiz, gift or aiken, not 'GIFT'"},
      {{"--format=moodle", "-q", "a.txt"}, "the format must be quiz, gift or aiken, not 'moodle'"},
      {{"-f"}, "option requires an argument -- 'f'"},
      {{"--export", "-f", "gift"},
       "option '--format' tells the format of the files read, and none is; the format written "
       "is --export=FORMAT"},
      {{"-f", "aiken"},
       "option '--format' tells the format of the files read, and none is; the format written "
       "is --export=FORMAT"},
      {{"--help=x"}, "option '--help' doesn't allow an argument"},
      {{"--vers=1"}, "option '--version' doesn't allow an argument"},
      {{"--c"}, "option '--c' is ambiguous; possibilities: '--category' '--check' '--count'"},
      {{"--c=3"}, "option '--c=3' is ambiguous; possibilities: '--category' '--check' '--count'"},
      {{"--ca"}, "option '--category' requires an argument"},
      {{"-c", ""}, "the category to play needs some of its text"},
      {{"--check", "a.md", "-c", "sea"},
       "option '--category' has no use with --check, which plays no game"},
      {{"--s", "4"},
       "option '--s' is ambiguous; possibilities: '--seed' '--skip-opening' '--stats'"},
      {{"--skip-opening=yes"}, "option '--skip-opening' doesn't allow an argument"},
      {{"-q"}, "option requires an argument -- 'q'"},
      {{"-Vm"}, "option requires an argument -- 'm'"},
      {{"--count"}, "option '--count' requires an argument"},
      {{"--mis"}, "option '--missed' requires an argument"},
      {{"-n", "0"}, "the count must be a whole number of at least 1, not '0'"},
      {{"-n", "-3"}, "the count must be a whole number of at least 1, not '-3'"},
      {{"--count=ten"}, "the count must be a whole number of at least 1, not 'ten'"},
      {{"-n", "12x"}, "the count must be a whole number of at least 1, not '12x'"},
      {{"-s", "16777216"}, "the seed must be a whole number from 0 to 16777215, not '16777216'"},
      {{"-s", ""}, "the seed must be a whole number from 0 to 16777215, not ''"},
      {{"-m", ""}, "the file for the missed questions needs a name"},
      {{"birds.md"}, "question files are given with --questions"},
      {{"--export", "birds.md"}, "question files are given with --questions"},
      {{"--check"}, "--check needs the files to check"},
      {{"--check", "a.md", "-m", "b.md"},
       "option '--missed' has no use with --check, which plays no game"},
      {{"--check", "-q", "a.md", "-s", "4"},
       "option '--seed' has no use with --check, which plays no game"},
      {{"--export", "-n", "1"},
       "option '--count' has no use with --export, which prints the whole set"},
      {{"--export", "-m", "m.md"},
       "option '--missed' has no use with --export, which prints the whole set"},
      {{"--check", "a.md", "--skip-opening"},
       "option '--skip-opening' has no use with --check, which plays no game"},
      {{"--export", "--skip"},
       "option '--skip-opening' has no use with --export, which prints the whole set"},
      {{"--progress", ""}, "the file for the progress needs a name"},
      {{"--progress="}, "the file for the progress needs a name"},
      {{"--progress"}, "option '--progress' requires an argument"},
      {{"--p"}, "option '--p' is ambiguous; possibilities: '--plain' '--progress'"},
      {{"--review=yes"}, "option '--review' doesn't allow an argument"},
      {{"--no-progress", "--progress", "p.db"},
       "option '--progress' has no use with --no-progress, which keeps no answers and reads none"},
      {{"-r", "--no-progress"},
       "option '--review' has no use with --no-progress, which keeps no answers and reads none"},
      {{"--stats", "--no-progress"},
       "option '--stats' has no use with --no-progress, which keeps no answers and reads none"},
      {{"--stats", "-n", "4"}, "option '--count' has no use with --stats, which plays no game"},
      {{"--stats", "-r"}, "option '--review' has no use with --stats, which plays no game"},
      {{"--stats", "--plain"}, "option '--plain' has no use with --stats, which plays no game"},
      {{"--stats", "a.md"}, "question files are given with --questions"},
      {{"--check", "a.md", "-r"}, "option '--review' has no use with --check, which plays no game"},
      {{"--check", "a.md", "--progress", "p.db"},
       "option '--progress' has no use with --check, which plays no game"},
      {{"--export", "--review"},
       "option '--review' has no use with --export, which prints the whole set"},
      {{"--export", "--progress=p.db"},
       "option '--progress' has no use with --export, which prints the whole set"},
  };
  for (const Case& c : cases) {
    const auto result = parsed(c.words);
    ASSERT_TRUE(std::holds_alternative<CommandLineMistake>(result)) << c.message;
    EXPECT_EQ(std::get<CommandLineMistake>(result).message, c.message);
  }
}

TEST(CommandLine, ReadsWhereTheProgressIsKeptAndWhatIsDoneWithIt) {
  struct Case {
    std::vector<std::string> words;
    CommandLine::Action action;
    bool review;
    std::optional<std::string> progressFile;
    bool noProgress;
  };
  using enum CommandLine::Action;
  const std::vector<Case> cases = {
      {{}, play, false, std::nullopt, false},
      {{"-r"}, play, true, std::nullopt, false},
      {{"--review", "-n", "3", "-c", "sea", "--progress", "p.db"}, play, true, "p.db", false},
      {{"--progress=p.db"}, play, false, "p.db", false},
      {{"--no-progress", "--plain"}, play, false, std::nullopt, true},
      {{"--stats"}, stats, false, std::nullopt, false},
      {{"--stats", "-q", "a.md", "-f", "gift", "-c", "x", "--prog", "p.db"},
       stats,
       false,
       "p.db",
       false},
      // Reading or writing question files touches no progress, so saying so is no mistake.
      {{"--check", "a.md", "--no-progress"}, check, false, std::nullopt, true},
      {{"--export", "--no-progress"}, exportSet, false, std::nullopt, true},
  };
  for (const Case& c : cases) {
    const auto result = parsed(c.words);
    ASSERT_TRUE(std::holds_alternative<CommandLine>(result))
        << std::get<CommandLineMistake>(result).message;
    const auto& line = std::get<CommandLine>(result);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.review, c.review);
    EXPECT_EQ(line.progressFile, c.progressFile);
    EXPECT_EQ(line.noProgress, c.noProgress);
  }
}

TEST(CommandLine, TheUsageFitsA79ColumnLine) {
  const std::string usage = usageText();
  std::size_t lines = 0;
  for (std::size_t start = 0; start < usage.size(); ++lines) {
    const std::size_t end = usage.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "the last line ends with a line end";
    EXPECT_LE(end - start, 79U) << usage.substr(start, end - start);
    start = end + 1;
  }
  EXPECT_GT(lines, 10U);
}

}  // namespace
}  // namespace zq
