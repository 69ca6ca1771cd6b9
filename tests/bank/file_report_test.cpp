// SPDX-License-Identifier: MIT
#include "bank/file_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bank/question_file.h"

namespace zq {
namespace {

std::string reportOf(const std::string& text) {
  return fileReport("set.txt", readQuestionFile(text));
}

TEST(FileReport, ReadsAsACompilersErrorsOrNothing) {
  struct Case {
    const char* what;
    std::string text;
    std::string report;
  };
  const Case cases[] = {
      {"a valid file", "# What lifts a wing?\n- Gravity\n* Air\n> It does.\n", ""},
      {"an empty file", "", "set.txt: error: the file is empty\n"},
      {"errors at their lines and columns", "# Q\n> x\n# R\n- only wrong\n",
       "set.txt:1:1: error: question 1 has no options; give it 2 to 5, the right one marked "
       "with '* '\n"
       "set.txt:3:1: error: question 2 has only 1 option; give it 2 to 5\n"
       "set.txt:3:1: error: question 2 has no right option; mark one with '* '\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reportOf(c.text), c.report) << c.what;
  }
}

TEST(FileReport, EndsManyErrorsWithTheLineThatSaysSo) {
  std::string many;
  for (int i = 0; i < 25; ++i) {
    many += "# Q\n- a\n";
  }
  const std::string report = reportOf(many);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 21);
  EXPECT_TRUE(report.ends_with("set.txt: error: too many errors; the first 20 are shown\n"))
      << report;
}

TEST(FileReport, WarningsFollowTheErrorsAndEndWithTheCountOfTheRest) {
  FileReading reading;
  reading.errors = {{7, 2, "question 3 has no right option"}};
  for (int line = 1; line <= static_cast<int>(MAX_REPORTED_WARNINGS); ++line) {
    reading.warnings.push_back({line * 10, 1, "skipped"});
  }
  reading.warnings[1].message = "a \x1b[2J numerical question; skipped";
  reading.warningCount = 34;
  const std::string report = fileReport("bank.gift", reading);
  EXPECT_TRUE(
      report.starts_with("bank.gift:7:2: error: question 3 has no right option\n"
                         "bank.gift:10:1: warning: skipped\n"
                         "bank.gift:20:1: warning: a ?[2J numerical question; skipped\n"))
      << report;
  EXPECT_TRUE(
      report.ends_with("bank.gift:200:1: warning: skipped\n"
                       "bank.gift: warning: 14 more warnings; the first 20 are shown\n"))
      << report;
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 22);

  reading.errors.clear();
  reading.warnings.resize(1);
  reading.warningCount = 1;
  EXPECT_EQ(fileReport("bank.gift", reading), "bank.gift:10:1: warning: skipped\n");
}

TEST(FileReport, NamesAreShownWithEveryByteThatDoesNotPrintAsAQuestionMark) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"birds.md", "birds.md"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xa6.md",
       "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xa6.md"},
      {"two\nlines", "two?lines"},
      {"bad\x1b[2Jname\x7f", "bad?[2Jname?"},
      {"c1 \xc2\x9b"
       "31m",
       "c1 ??31m"},                      // CSI as a UTF-8 character
      {"latin \xe9t\xe9", "latin ?t?"},  // not UTF-8
      {"overlong \xc0\xaf, cut \xe2\x82", "overlong ??, cut ??"},
      {"surrogate \xed\xa0\x80", "surrogate ???"},
      {"beyond \xf4\x90\x80\x80", "beyond ????"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printableName(c.name), c.shown) << c.shown;
  }
  EXPECT_EQ(fileReport("a\rb.md", readQuestionFile("")), "a?b.md: error: the file is empty\n");
}

}  // namespace
}  // namespace zq
