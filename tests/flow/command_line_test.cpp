// SPDX-License-Identifier: MIT
#include "flow/command_line.h"

#include <gtest/gtest.h>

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
  const auto line =
      std::get<CommandLine>(parsed({"-q", "birds.md", "--questions=trees.md", "--questions", "-",
                                    "-n5", "--seed", "4294967295", "-m", "missed.md"}));
  EXPECT_EQ(line.action, CommandLine::Action::play);
  EXPECT_EQ(line.questionFiles, (std::vector<std::string>{"birds.md", "trees.md", "-"}));
  EXPECT_EQ(line.questionLimit, 5);
  EXPECT_EQ(line.seed, 4294967295.0);
  EXPECT_EQ(line.missedFile, "missed.md");

  const auto plain = std::get<CommandLine>(parsed({}));
  EXPECT_EQ(plain.action, CommandLine::Action::play);
  EXPECT_TRUE(plain.questionFiles.empty());
  EXPECT_FALSE(plain.questionLimit || plain.seed || plain.missedFile);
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
}

TEST(CommandLine, SaysWhatIsWrongWithAMistake) {
  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"-z"}, "unknown option '-z'"},
      {{"-q"}, "option '-q' needs a value"},
      {{"--count"}, "option '--count' needs a value"},
      {{"-n", "0"}, "the count must be a whole number of at least 1, not '0'"},
      {{"-n", "-3"}, "the count must be a whole number of at least 1, not '-3'"},
      {{"--count=ten"}, "the count must be a whole number of at least 1, not 'ten'"},
      {{"-n", "12x"}, "the count must be a whole number of at least 1, not '12x'"},
      {{"-s", "4294967296"},
       "the seed must be a whole number from 0 to 4294967295, not '4294967296'"},
      {{"-s", ""}, "the seed must be a whole number from 0 to 4294967295, not ''"},
      {{"birds.md"}, "question files are given with --questions"},
      {{"--check"}, "--check needs the files to check"},
  };
  for (const Case& c : cases) {
    const auto result = parsed(c.words);
    ASSERT_TRUE(std::holds_alternative<CommandLineMistake>(result)) << c.message;
    EXPECT_EQ(std::get<CommandLineMistake>(result).message, c.message);
  }
}

}  // namespace
}  // namespace zq
