// SPDX-License-Identifier: MIT
#include "flow/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace zq {

namespace {

enum LongOnly : int { CHECK = 1000, EXPORT, SKIP_OPENING, PLAIN, STATS, PROGRESS, NO_PROGRESS };

constexpr std::array<option, 17> OPTIONS = {{
    {"questions", required_argument, nullptr, 'q'},
    {"format", required_argument, nullptr, 'f'},
    {"category", required_argument, nullptr, 'c'},
    {"count", required_argument, nullptr, 'n'},
    {"seed", required_argument, nullptr, 's'},
    {"missed", required_argument, nullptr, 'm'},
    {"skip-opening", no_argument, nullptr, SKIP_OPENING},
    {"plain", no_argument, nullptr, PLAIN},
    {"review", no_argument, nullptr, 'r'},
    {"progress", required_argument, nullptr, PROGRESS},
    {"no-progress", no_argument, nullptr, NO_PROGRESS},
    {"stats", no_argument, nullptr, STATS},
    {"check", no_argument, nullptr, CHECK},
    {"export", optional_argument, nullptr, EXPORT},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
}};

constexpr std::span<const option> NAMED_OPTIONS(OPTIONS.data(), OPTIONS.size() - 1);

template <typename Number>
std::optional<Number> wholeNumber(std::string_view text, Number least, Number most) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < least ||
      value > most) {
    return std::nullopt;
  }
  return value;
}

std::optional<CommandLineMistake> takeFormat(QuestionFormat& format, std::string_view name) {
  if (const std::optional<QuestionFormat> named = formatNamed(name)) {
    format = *named;
    return std::nullopt;
  }
  return CommandLineMistake{"the format must be quiz, gift or aiken, not '" + std::string(name) +
                            "'"};
}

// The one option value that is wrong, if one is.
std::optional<CommandLineMistake> takeValue(CommandLine& line, int option, std::string_view value) {
  switch (option) {
    case 'q':
      line.questionFiles.emplace_back(value);
      return std::nullopt;
    case 'f':
      return takeFormat(line.format.emplace(), value);
    case 'c':
      if (value.empty()) {
        return CommandLineMistake{"the category to play needs some of its text"};
      }
      line.categories.emplace_back(value);
      return std::nullopt;
    case 'm':
      if (value.empty()) {
        return CommandLineMistake{"the file for the missed questions needs a name"};
      }
      line.missedFile = std::string(value);
      return std::nullopt;
    case PROGRESS:
      if (value.empty()) {
        return CommandLineMistake{"the file for the progress needs a name"};
      }
      line.progressFile = std::string(value);
      return std::nullopt;
    case 'n':
      if (const auto count = wholeNumber(value, 1, std::numeric_limits<int>::max())) {
        line.questionLimit = *count;
        return std::nullopt;
      }
      return CommandLineMistake{"the count must be a whole number of at least 1, not '" +
                                std::string(value) + "'"};
    case 's':
      if (const auto seed = wholeNumber<std::uint32_t>(value, 0, LARGEST_SEED)) {
        line.seed = *seed;
        return std::nullopt;
      }
      return CommandLineMistake{"the seed must be a whole number from 0 to " +
                                std::to_string(LARGEST_SEED) + ", not '" + std::string(value) +
                                "'"};
    default:
      return std::nullopt;
  }
}

// Ours, by the value getopt_long gives back for it; nothing when it is not.
const option* namedOption(int value) {
  // Not std::ranges::find: the web build's standard library has no ranges algorithms.
  const auto named = std::find_if(NAMED_OPTIONS.begin(), NAMED_OPTIONS.end(),
                                  [value](const option& each) { return each.val == value; });
  return named == NAMED_OPTIONS.end() ? nullptr : &*named;
}

std::string longName(const option& named) {
  return std::string("--") + named.name;
}

// A long option that names none of ours, or more than one by its first letters.
CommandLineMistake unknownLongOption(std::string_view argument) {
  const std::string_view name = argument.substr(2, argument.find('=') - 2);
  std::vector<std::string_view> possibilities;
  for (const option& named : NAMED_OPTIONS) {
    if (std::string_view(named.name).starts_with(name)) {
      possibilities.emplace_back(named.name);
    }
  }
  if (possibilities.size() < 2) {
    return {"unrecognized option '" + std::string(argument) + "'"};
  }
  std::sort(possibilities.begin(), possibilities.end());
  std::string message = "option '" + std::string(argument) + "' is ambiguous; possibilities:";
  for (const std::string_view possibility : possibilities) {
    message += " '--" + std::string(possibility) + "'";
  }
  return {message};
}

// What getopt_long found wrong ('?'), in its own words.
CommandLineMistake wrongOption(char* const argv[]) {
  if (optopt == 0) {
    return unknownLongOption(argv[optind - 1]);
  }
  // -h and -V are ours, so their values come back only from --help=... and --version=...
  if (const option* named = namedOption(optopt); named && named->has_arg == no_argument) {
    return {"option '" + longName(*named) + "' doesn't allow an argument"};
  }
  return {std::string("invalid option -- '") + static_cast<char>(optopt) + "'"};
}

// An option that needs a value came last without one (':').
CommandLineMistake missingValue(int argc, char* const argv[]) {
  if (const option* named = namedOption(optopt);
      named && std::string_view(argv[argc - 1]).starts_with("--")) {
    return {"option '" + longName(*named) + "' requires an argument"};
  }
  return {std::string("option requires an argument -- '") + static_cast<char>(optopt) + "'"};
}

// The first option given that the action has no use for.
std::optional<std::string_view> uselessOption(const CommandLine& line) {
  if (line.questionLimit) {
    return "--count";
  }
  if (line.seed) {
    return "--seed";
  }
  if (line.missedFile) {
    return "--missed";
  }
  if (line.skipOpening) {
    return "--skip-opening";
  }
  if (line.plain) {
    return "--plain";
  }
  if (line.review) {
    return "--review";
  }
  return std::nullopt;
}

// The same for an action that neither reads nor keeps the answers.
std::optional<std::string_view> uselessOptionWithoutProgress(const CommandLine& line) {
  if (const auto useless = uselessOption(line)) {
    return useless;
  }
  return line.progressFile ? std::optional<std::string_view>("--progress") : std::nullopt;
}

// --no-progress with an option that needs the answers kept.
std::optional<CommandLineMistake> progressRefused(const CommandLine& line) {
  if (!line.noProgress) {
    return std::nullopt;
  }
  const std::optional<std::string_view> needing = line.progressFile ? "--progress"
                                                  : line.review     ? "--review"
                                                  : line.action == CommandLine::Action::stats
                                                      ? std::optional<std::string_view>("--stats")
                                                      : std::nullopt;
  if (!needing) {
    return std::nullopt;
  }
  return CommandLineMistake{"option '" + std::string(*needing) +
                            "' has no use with --no-progress, which keeps no answers and reads "
                            "none"};
}

std::optional<CommandLineMistake> checkCombination(CommandLine& line, int operands,
                                                   char* const operand[]) {
  if (line.action == CommandLine::Action::check) {
    const std::optional<std::string_view> useless =
        line.categories.empty() ? uselessOptionWithoutProgress(line) : "--category";
    if (useless) {
      return CommandLineMistake{"option '" + std::string(*useless) +
                                "' has no use with --check, which plays no game"};
    }
    line.checkFiles = line.questionFiles;
    line.checkFiles.insert(line.checkFiles.end(), operand, operand + operands);
    return line.checkFiles.empty()
               ? std::optional(CommandLineMistake{"--check needs the files to check"})
               : std::nullopt;
  }
  if (operands > 0) {
    return CommandLineMistake{"question files are given with --questions"};
  }
  if (line.format && line.questionFiles.empty()) {
    return CommandLineMistake{
        "option '--format' tells the format of the files read, and none is; the format written "
        "is --export=FORMAT"};
  }
  if (line.action == CommandLine::Action::exportSet) {
    if (const auto useless = uselessOptionWithoutProgress(line)) {
      return CommandLineMistake{"option '" + std::string(*useless) +
                                "' has no use with --export, which prints the whole set"};
    }
  }
  if (line.action == CommandLine::Action::stats) {
    if (const auto useless = uselessOption(line)) {
      return CommandLineMistake{"option '" + std::string(*useless) +
                                "' has no use with --stats, which plays no game"};
    }
  }
  return progressRefused(line);
}

}  // namespace

std::variant<CommandLine, CommandLineMistake> parseCommandLine(int argc, char* const argv[]) {
  CommandLine line;
  optind = 0;  // afresh, and with GNU's argument permutation
  opterr = 0;  // the words are ours to send, so that no raw byte of them reaches the terminal
  for (;;) {
    const int option = getopt_long(argc, argv, ":q:f:c:n:s:m:rhV", OPTIONS.data(), nullptr);
    if (option == -1) {
      break;
    }
    switch (option) {
      case CHECK:
        line.action = CommandLine::Action::check;
        break;
      case EXPORT:
        line.action = CommandLine::Action::exportSet;
        if (optarg != nullptr) {
          if (auto mistake = takeFormat(line.exportFormat, optarg)) {
            return *mistake;
          }
        }
        break;
      case SKIP_OPENING:
        line.skipOpening = true;
        break;
      case PLAIN:
        line.plain = true;
        break;
      case 'r':
        line.review = true;
        break;
      case NO_PROGRESS:
        line.noProgress = true;
        break;
      case STATS:
        line.action = CommandLine::Action::stats;
        break;
      case 'h':
        line.action = CommandLine::Action::help;
        break;
      case 'V':
        line.action = CommandLine::Action::version;
        break;
      case ':':
        return missingValue(argc, argv);
      case '?':
        return wrongOption(argv);
      default:
        if (auto mistake = takeValue(line, option, optarg)) {
          return *mistake;
        }
    }
  }
  if (line.action == CommandLine::Action::help || line.action == CommandLine::Action::version) {
    return line;
  }
  if (auto mistake = checkCombination(line, argc - optind, argv + optind)) {
    return *mistake;
  }
  return line;
}

std::string usageText() {
  return "Usage: zephrolanic-quiz [OPTION]...\n"
         "       zephrolanic-quiz --check [-f NAME] FILE...\n"
         "       zephrolanic-quiz --export[=FORMAT] [-q FILE]...\n"
         "       zephrolanic-quiz --stats [-q FILE]... [-c TEXT]...\n"
         "A multiple-choice quiz on the history, theory and practice of flight, played at\n"
         "the terminal. With no option it plays its own 121 questions.\n"
         "\n"
         "  -q, --questions FILE  play the questions of FILE instead; given again, the\n"
         "                        sets are joined; - reads standard input\n"
         "  -f, --format NAME     read every file as NAME: quiz (the quiz's own), gift\n"
         "                        or aiken; else each file's is told by its name's\n"
         "                        ending (.gift, .aiken) or by what it holds\n"
         "  -c, --category TEXT   play only the questions whose category contains TEXT,\n"
         "                        in any case; given again, those of any of them\n"
         "  -n, --count N         ask at most N questions\n"
         "  -s, --seed N          seed the random order with N (0 to 16777215) instead of\n"
         "                        the clock, so that a game can be played again\n"
         "  -m, --missed FILE     at the end, write the questions answered wrongly to\n"
         "                        FILE, as a question file to play again; -q FILE -m FILE\n"
         "                        keeps those of FILE not yet answered right\n"
         "      --skip-opening    start at the colour prompt, without the logo and the\n"
         "                        title card\n"
         "      --plain           play in plain lines, answered with numbers: for screen\n"
         "                        readers, braille displays, dumb terminals and pipes\n"
         "  -r, --review          ask the questions due again, the least likely to be\n"
         "                        remembered first, then up to 10 never asked; with -n N,\n"
         "                        at most N in all\n"
         "      --progress FILE   keep the answers in the database FILE instead of\n"
         "                        $XDG_STATE_HOME/zephrolanic-quiz/progress.sqlite3\n"
         "      --no-progress     keep no answers and read none\n"
         "      --stats           print what the answers kept tell of the questions that\n"
         "                        would be played, and exit\n"
         "      --check           check the question files given and say what is wrong\n"
         "      --export[=FORMAT] print the questions that would be played, as a quiz\n"
         "                        file, or in the FORMAT named (gift or aiken); what the\n"
         "                        format cannot hold is said on standard error\n"
         "  -h, --help            show this help and exit\n"
         "  -V, --version         show the version and exit\n"
         "\n"
         "The formats of question files are described in the manual, zephrolanic-quiz(6).\n";
}

// Whether the tones can sound is settled when the program is built.
#ifdef ZQ_WITHOUT_ALSA
constexpr std::string_view TONES_LINE = "Tones: the terminal's bell only\n";
#else
constexpr std::string_view TONES_LINE = "Tones: ALSA, loaded at run time\n";
#endif

std::string versionText() {
  return std::string("zephrolanic-quiz ") + ZQ_VERSION + "\n" + std::string(TONES_LINE);
}

}  // namespace zq
