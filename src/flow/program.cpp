// SPDX-License-Identifier: MIT
#include "flow/program.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <variant>

#include "bank/file_report.h"
#include "flow/checked_output.h"
#include "flow/command_line.h"
#include "flow/missed_file.h"
#include "flow/player_progress.h"
#include "flow/question_categories.h"
#include "flow/question_sources.h"

namespace zq {

namespace {

constexpr int USAGE_MISTAKE = 2;

int refuse(const CommandLineMistake& mistake) {
  std::fprintf(stderr, "zephrolanic-quiz: %s\nTry 'zephrolanic-quiz --help'.\n",
               printableName(mistake.message).c_str());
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

// "'a', 'b' or 'c'"
std::string quotedChoices(std::span<const std::string> texts) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    joined += (i == 0                  ? "'"
               : i + 1 == texts.size() ? " or '"
                                       : ", '") +
              printableName(texts[i]) + "'";
  }
  return joined;
}

// The set's questions in the categories asked for, or nothing after saying that none is.
std::optional<std::vector<bool>> chooseByCategory(const CommandLine& line, const QuestionSet& set) {
  std::vector<bool> chosen = questionsInCategories(set, line.categories);
  if (!line.categories.empty() && std::find(chosen.begin(), chosen.end(), true) == chosen.end()) {
    std::fprintf(stderr, "zephrolanic-quiz: no question has a category containing %s\n",
                 quotedChoices(line.categories).c_str());
    return std::nullopt;
  }
  return chosen;
}

void sayOnStandardError(const std::string& message) {
  std::fprintf(stderr, "zephrolanic-quiz: %s\n", printableName(message).c_str());
}

// The game as the command line asks it, on the terminal, its answers kept unless --no-progress
// says otherwise; a review that finds nothing to ask says when to come back.
int playAndKeep(const CommandLine& line, Game& game, const PlayOnTerminal& playOnTerminal,
                const ProgressAccess& access, CheckedOutput& out,
                std::optional<QuestionSet>& left) {
  std::optional<RunProgress> progress;
  if (!line.noProgress) {
    progress.emplace(access, line.progressFile);
    game.keepAnswer = progress->keeper();
  }
  if (line.review) {
    if (auto nothing =
            makeReview(game, progress ? progress->store() : nullptr, line.questionLimit, access)) {
      out.put(*nothing);
      return 0;
    }
  }
  if (readsStandardInput(line)) {
    takeKeysFromTheTerminal();
  }
  left = playOnTerminal(game);
  if (!left) {
    return 1;
  }
  if (progress) {
    if (const std::optional<std::string> word = progress->lastWord()) {
      sayOnStandardError(*word);
    }
  }
  return 0;
}

int play(const CommandLine& line, Game game, const std::vector<bool>& chosen,
         std::span<const SourcePart> parts, const PlayOnTerminal& playOnTerminal,
         const ProgressAccess& access, CheckedOutput& out) {
  if (line.questionLimit) {
    game.questionLimit = *line.questionLimit;
  }
  game.seed = line.seed;
  game.skipOpening = line.skipOpening;
  game.inLines = line.plain;
  std::optional<MissedFile> missedFile;
  if (line.missedFile) {
    auto prepared = prepareMissedFile(*line.missedFile, parts, game.set);
    if (const auto* refusal = std::get_if<MissedFileRefusal>(&prepared)) {
      if (refusal->status == USAGE_MISTAKE) {
        return refuse({refusal->message});
      }
      std::fprintf(stderr, "zephrolanic-quiz: %s\n", refusal->message.c_str());
      return refusal->status;
    }
    missedFile = std::move(std::get<MissedFile>(prepared));
    playOnly(*missedFile, chosen);
    game.keptUntilRight = std::move(missedFile->keptUntilRight);
  }
  game.set = chosenQuestions(std::move(game.set), chosen);
  std::optional<QuestionSet> left;
  const int status = playAndKeep(line, game, playOnTerminal, access, out, left);
  if (!left || !missedFile) {
    return status;
  }
  return saveMissedFile(*missedFile, *left, out, stderr);
}

// What the answers kept tell of the set, without a terminal.
int printStatistics(const QuestionSet& set, const CommandLine& line, const ProgressAccess& access,
                    CheckedOutput& out) {
  std::optional<ProgressStoreOpening> opened = access.open(line.progressFile);
  if (!opened) {
    sayOnStandardError("no progress to tell: neither XDG_STATE_HOME nor HOME names a place for it");
    return 1;
  }
  auto* const store = std::get_if<std::unique_ptr<ProgressStore>>(&*opened);
  if (store == nullptr) {
    sayOnStandardError("progress cannot be read: " + std::get<std::string>(*opened));
    return 1;
  }
  out.put(statisticsText(set, **store, access));
  if (const std::string problem = (*store)->problem(); !problem.empty()) {
    sayOnStandardError(problem);
  }
  return 0;
}

std::string_view formatTitle(QuestionFormat format) {
  switch (format) {
    case QuestionFormat::gift:
      return "GIFT";
    case QuestionFormat::aiken:
      return "Aiken";
    default:
      return "The quiz's own format";
  }
}

// The set on standard output, and what the format could not hold on standard error.
void exportSet(const QuestionSet& set, QuestionFormat format, CheckedOutput& out) {
  const ExportedText exported = writeQuestions(set, format);
  out.put(exported.text);
  if (exported.notHeld.empty()) {
    return;
  }
  std::string lost;
  for (std::size_t i = 0; i < exported.notHeld.size(); ++i) {
    lost += (i == 0 ? "" : i + 1 == exported.notHeld.size() ? " and " : ", ") + exported.notHeld[i];
  }
  std::fprintf(stderr, "zephrolanic-quiz: %s cannot hold %s; they are left out\n",
               std::string(formatTitle(format)).c_str(), lost.c_str());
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
        const ProgressAccess& access, CheckedOutput& out) {
  switch (line.action) {
    case CommandLine::Action::help:
      out.put(usageText());
      return 0;
    case CommandLine::Action::version:
      out.put(versionText());
      return 0;
    case CommandLine::Action::check:
      return checkQuestionFiles(line.checkFiles, line.format, out, stderr) ? 0 : 1;
    default:
      break;
  }
  Game game;
  std::vector<SourcePart> parts;
  if (line.questionFiles.empty()) {
    game.set = ownSet();
  } else {
    std::optional<LoadedQuestions> loaded =
        loadQuestionFiles(line.questionFiles, line.format, stderr);
    if (!loaded) {
      return 1;
    }
    game.set = std::move(loaded->set);
    parts = std::move(loaded->parts);
    game.sourceNames = line.questionFiles;
  }
  const std::optional<std::vector<bool>> chosen = chooseByCategory(line, game.set);
  if (!chosen) {
    return 1;
  }
  if (line.action == CommandLine::Action::exportSet) {
    exportSet(chosenQuestions(std::move(game.set), *chosen), line.exportFormat, out);
    return 0;
  }
  if (line.action == CommandLine::Action::stats) {
    return printStatistics(chosenQuestions(std::move(game.set), *chosen), line, access, out);
  }
  return play(line, std::move(game), *chosen, parts, playOnTerminal, access, out);
}

}  // namespace

int runProgram(int argc, char* const argv[], OwnQuestionSet ownSet,
               const PlayOnTerminal& playOnTerminal, const ProgressAccess& progress) {
  const auto parsed = parseCommandLine(argc, argv);
  if (const auto* mistake = std::get_if<CommandLineMistake>(&parsed)) {
    return refuse(*mistake);
  }
  CheckedOutput out(stdout);
  const int status = act(std::get<CommandLine>(parsed), ownSet, playOnTerminal, progress, out);
  return closeStandardOutput(out) ? status : 1;
}

}  // namespace zq
