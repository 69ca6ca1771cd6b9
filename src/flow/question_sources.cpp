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

namespace zq {

namespace {

// Far beyond any set a player writes, short of what would exhaust the memory.
constexpr std::size_t LARGEST_FILE = std::size_t{256} << 20;

struct SourceText {
  std::string text;
  std::string problem;  // why it could not be read, or empty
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

SourceText readSource(const std::string& name) {
  if (name == STANDARD_INPUT) {
    return readAll(STDIN_FILENO);
  }
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return {{}, "cannot read it: " + systemError()};
  }
  struct stat status {};
  SourceText source;
  if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    source.problem = "it is a directory, not a question file";
  } else {
    source = readAll(fd);
  }
  close(fd);
  return source;
}

std::string shownName(const std::string& name) {
  return name == STANDARD_INPUT ? std::string("(standard input)") : name;
}

// Reports what is wrong with one file; true when nothing is.
bool report(const std::string& name, const FileReading& reading, std::FILE* errors) {
  std::fputs(fileReport(shownName(name), reading).c_str(), errors);
  return reading.ok();
}

// The file's set, or nothing after its problems have been reported.
std::optional<QuestionSet> readAndReport(const std::string& name, std::FILE* errors) {
  const SourceText source = readSource(name);
  if (!source.problem.empty()) {
    std::fprintf(errors, "%s: error: %s\n", shownName(name).c_str(), source.problem.c_str());
    return std::nullopt;
  }
  FileReading reading = readQuestionFile(source.text);
  if (!report(name, reading, errors)) {
    return std::nullopt;
  }
  return std::move(reading.set);
}

}  // namespace

std::optional<QuestionSet> loadQuestionFiles(std::span<const std::string> names,
                                             std::FILE* errors) {
  QuestionSet joined;
  bool valid = true;
  for (const std::string& name : names) {
    std::optional<QuestionSet> set = readAndReport(name, errors);
    if (!set) {
      valid = false;
      continue;
    }
    if (joined.title.empty()) {
      joined.title = set->title;
    }
    joined.questions.insert(joined.questions.end(), std::make_move_iterator(set->questions.begin()),
                            std::make_move_iterator(set->questions.end()));
  }
  if (!valid) {
    return std::nullopt;
  }
  return joined;
}

bool checkQuestionFiles(std::span<const std::string> names, CheckedOutput& out, std::FILE* errors) {
  bool valid = true;
  for (const std::string& name : names) {
    const std::optional<QuestionSet> set = readAndReport(name, errors);
    if (!set) {
      valid = false;
      continue;
    }
    const std::size_t count = set->questions.size();
    out.put(shownName(name) + ": " + std::to_string(count) +
            (count == 1 ? " question\n" : " questions\n"));
  }
  return valid;
}

std::optional<std::string> writeFileWhole(const std::string& name, std::string_view text) {
  std::string temporary = name + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    return "cannot write beside " + name + ": " + systemError();
  }
  // As an ordinary new file would be: mkostemp makes it private to its owner.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, static_cast<mode_t>(0666) & ~mask);
  bool written = true;
  for (std::string_view rest = text; written && !rest.empty();) {
    const ssize_t put = write(fd, rest.data(), rest.size());
    written = put > 0 || (put < 0 && errno == EINTR);
    rest.remove_prefix(put > 0 ? static_cast<std::size_t>(put) : 0);
  }
  std::string problem = written ? std::string() : systemError();
  if (fsync(fd) != 0 && problem.empty()) {
    problem = systemError();
  }
  if (close(fd) != 0 && problem.empty()) {
    problem = systemError();
  }
  if (problem.empty() && rename(temporary.c_str(), name.c_str()) != 0) {
    problem = systemError();
  }
  if (!problem.empty()) {
    unlink(temporary.c_str());
    return "cannot write " + name + ": " + problem;
  }
  return std::nullopt;
}

}  // namespace zq
