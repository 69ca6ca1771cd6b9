// SPDX-License-Identifier: MIT
// The page's report of a question file's errors, which must read as the terminal program's. Run
// under Node: ctest --test-dir build/web-build.
#include <cstdio>
#include <string>

#include "bank/question_file.h"
#include "file_report.h"

namespace {

int failures = 0;

void expect(const std::string& text, const std::string& wanted, const char* what) {
  const std::string got = zq::fileReport("set.txt", zq::readQuestionFile(text));
  if (got != wanted) {
    std::printf("%s: got\n%s\nwanted\n%s\n", what, got.c_str(), wanted.c_str());
    ++failures;
  }
}

}  // namespace

int main() {
  expect("# What lifts a wing?\n- Gravity\n* Air\n> It does.\n", "", "a valid file");
  expect("", "set.txt: error: the file is empty\n", "an empty file");
  expect("# Q\n> x\n# R\n- only wrong\n",
         "set.txt:1:1: error: question 1 has no options; give it 2 to 5, the right one marked "
         "with '* '\n"
         "set.txt:3:1: error: question 2 has only 1 option; give it 2 to 5\n"
         "set.txt:3:1: error: question 2 has no right option; mark one with '* '\n"
         "set.txt:3:1: error: question 2 has no explanation; add one with '> '\n",
         "errors at their lines and columns");

  std::string many;
  for (int i = 0; i < 25; ++i) {
    many += "# Q\n- a\n";
  }
  const std::string report = zq::fileReport("set.txt", zq::readQuestionFile(many));
  int lines = 0;
  for (const char c : report) {
    lines += c == '\n' ? 1 : 0;
  }
  const std::string last = "set.txt: error: too many errors; the first 20 are shown\n";
  if (lines != 21 || !report.ends_with(last)) {
    std::printf("too many errors: got %d lines\n%s\n", lines, report.c_str());
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
