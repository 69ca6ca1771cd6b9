// SPDX-License-Identifier: MIT
#include "flow/program.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <variant>

#include "flow/checked_output.h"
#include "flow/command_line.h"
#include "flow/question_sources.h"

namespace zq {

namespace {

constexpr int USAGE_MISTAKE = 2;

int refuse(const CommandLineMistake& mistake) {
  std::fprintf(stderr, "zephrolanic-quiz: %s\nTry 'zephrolanic-quiz --help'.\n",
               mistake.message.c_str());
  return USAGE_MISTAKE;
}

bool readsStandardInput(const CommandLine& line) {
  return std::find(line.questionFiles.begin(), line.questionFiles.end(), STANDARD_INPUT) !=
         line.questionFiles.end();
}

// Once the questions have come through a pipe, the keys come from the terminal itself.
void takeKeysFromTheTerminal() {
  const int terminal = open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (terminal >= 0) {
    dup2(terminal, STDIN_FILENO);
    close(terminal);
  }
}

int saveMissed(const std::string& name, const QuestionSet& missed, CheckedOutput& out) {
  if (missed.questions.empty()) {
    out.put("No question was missed, so " + name + " is left as it was.\n");
    return 0;
  }
  if (const std::optional<std::string> problem = writeFileWhole(name, writeQuestionFile(missed))) {
    std::fprintf(stderr, "zephrolanic-quiz: %s\n", problem->c_str());
    return 1;
  }
  return 0;
}

int play(const CommandLine& line, Game game, const PlayOnTerminal& playOnTerminal,
         CheckedOutput& out) {
  if (line.questionLimit) {
    game.questionLimit = *line.questionLimit;
  }
  game.seed = line.seed;
  if (readsStandardInput(line)) {
    takeKeysFromTheTerminal();
  }
  const std::optional<QuestionSet> missed = playOnTerminal(game);
  if (!missed) {
    return 1;
  }
  return line.missedFile ? saveMissed(*line.missedFile, *missed, out) : 0;
}

// What standard output could not take is an error, as GNU programs end.
bool closeStandardOutput(CheckedOutput& out) {
  const int failure = out.close();
  if (failure != 0) {
    std::fprintf(stderr, "zephrolanic-quiz: write error: %s\n", std::strerror(failure));
  }
  return failure == 0;
}

int act(const CommandLine& line, OwnQuestionSet ownSet, const PlayOnTerminal& playOnTerminal,
        CheckedOutput& out) {
  switch (line.action) {
    case CommandLine::Action::help:
      out.put(usageText());
      return 0;
    case CommandLine::Action::version:
      out.put(versionText());
      return 0;
    case CommandLine::Action::check:
      return checkQuestionFiles(line.checkFiles, out, stderr) ? 0 : 1;
    default:
      break;
  }
  Game game;
  if (line.questionFiles.empty()) {
    game.set = ownSet();
  } else {
    std::optional<QuestionSet> set = loadQuestionFiles(line.questionFiles, stderr);
    if (!set) {
      return 1;
    }
    game.set = std::move(*set);
    game.sourceNames = line.questionFiles;
  }
  if (line.action == CommandLine::Action::exportSet) {
    out.put(writeQuestionFile(game.set));
    return 0;
  }
  return play(line, std::move(game), playOnTerminal, out);
}

}  // namespace

int runProgram(int argc, char* const argv[], OwnQuestionSet ownSet,
               const PlayOnTerminal& playOnTerminal) {
  const auto parsed = parseCommandLine(argc, argv);
  if (const auto* mistake = std::get_if<CommandLineMistake>(&parsed)) {
    return refuse(*mistake);
  }
  CheckedOutput out(stdout);
  const int status = act(std::get<CommandLine>(parsed), ownSet, playOnTerminal, out);
  return closeStandardOutput(out) ? status : 1;
}

}  // namespace zq
