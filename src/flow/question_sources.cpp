// SPDX-License-Identifier: MIT
#include "flow/question_sources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "bank/file_report.h"
#include "console/cp437.h"
#include "flow/question_categories.h"

namespace zq {

namespace {

// Far beyond any set a player writes, short of what would exhaust the memory.
constexpr std::size_t LARGEST_FILE = std::size_t{256} << 20;

struct SourceText {
  std::string text;
  std::string problem;  // why it could not be read, or empty
  std::optional<FileIdentity> identity;
};

std::string systemError() {
  return std::strerror(errno);
}

SourceText readAll(int fd) {
  SourceText source;
  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      source.problem = "cannot read it: " + systemError();
      return source;
    }
    if (got == 0) {
      return source;
    }
    source.text.append(buffer.data(), static_cast<std::size_t>(got));
    if (source.text.size() > LARGEST_FILE) {
      source.problem = "it is larger than 256 MB, too large for a question file";
      return source;
    }
  }
}

// Known by what was read itself, so that standard input redirected from a file is that file.
SourceText readIdentified(int fd) {
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    return {{}, "it is a directory, not a question file", std::nullopt};
  }
  SourceText source = readAll(fd);
  if (S_ISREG(status.st_mode)) {
    source.identity = FileIdentity{status.st_dev, status.st_ino};
  }
  return source;
}

SourceText readSource(const std::string& name) {
  if (name == STANDARD_INPUT) {
    return readIdentified(STDIN_FILENO);
  }
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return {{}, "cannot read it: " + systemError(), std::nullopt};
  }
  SourceText source = readIdentified(fd);
  close(fd);
  return source;
}

std::string shownName(const std::string& name) {
  return name == STANDARD_INPUT ? std::string("(standard input)") : printableName(name);
}

// Reports what is wrong with one file; true when nothing is.
bool report(const std::string& name, const FileReading& reading, std::FILE* errors) {
  std::fputs(fileReport(shownName(name), reading).c_str(), errors);
  return reading.ok();
}

struct ReadSet {
  QuestionSet set;
  std::optional<FileIdentity> identity;
  std::size_t skipped = 0;
};

// The file's set, or nothing after its problems have been reported.
std::optional<ReadSet> readAndReport(const std::string& name, std::optional<QuestionFormat> forced,
                                     std::FILE* errors) {
  const SourceText source = readSource(name);
  if (!source.problem.empty()) {
    std::fprintf(errors, "%s: error: %s\n", shownName(name).c_str(), source.problem.c_str());
    return std::nullopt;
  }
  FileReading reading = readQuestions(name, source.text, forced);
  if (!report(name, reading, errors)) {
    return std::nullopt;
  }
  return ReadSet{std::move(reading.set), source.identity, reading.skippedQuestions};
}

std::string questionCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " question" : " questions");
}

// "birds.gift: 12 questions, 2 skipped", then each category with its count, indented.
std::string checkedFileLines(const std::string& shown, const ReadSet& read) {
  std::string lines = shown + ": " + questionCount(read.set.questions.size());
  if (read.skipped > 0) {
    lines += ", " + std::to_string(read.skipped) + " skipped";
  }
  lines += "\n";
  const std::vector<CategoryCount> counts = categoryCounts(read.set);
  if (counts.size() == 1 && counts[0].category.empty()) {
    return lines;
  }
  for (const CategoryCount& each : counts) {
    lines += "  " +
             (each.category.empty() ? "(no category)" : cp437ToLineText(each.category, true)) +
             ": " + questionCount(each.count) + "\n";
  }
  return lines;
}

}  // namespace

std::optional<LoadedQuestions> loadQuestionFiles(std::span<const std::string> names,
                                                 std::optional<QuestionFormat> forced,
                                                 std::FILE* errors) {
  LoadedQuestions loaded;
  QuestionSet& joined = loaded.set;
  bool valid = true;
  for (const std::string& name : names) {
    std::optional<ReadSet> read = readAndReport(name, forced, errors);
    if (!read) {
      valid = false;
      continue;
    }
    std::vector<FileQuestion>& questions = read->set.questions;
    loaded.parts.push_back(
        {read->identity, read->set.title, joined.questions.size(), questions.size()});
    if (joined.title.empty()) {
      joined.title = read->set.title;
    }
    joined.questions.insert(joined.questions.end(), std::make_move_iterator(questions.begin()),
                            std::make_move_iterator(questions.end()));
  }
  if (!valid) {
    return std::nullopt;
  }
  return loaded;
}

bool checkQuestionFiles(std::span<const std::string> names, std::optional<QuestionFormat> forced,
                        CheckedOutput& out, std::FILE* errors) {
  bool valid = true;
  for (const std::string& name : names) {
    const std::optional<ReadSet> read = readAndReport(name, forced, errors);
    if (!read) {
      valid = false;
      continue;
    }
    out.put(checkedFileLines(shownName(name), *read));
  }
  return valid;
}

}  // namespace zq
