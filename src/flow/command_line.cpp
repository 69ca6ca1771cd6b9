// SPDX-License-Identifier: MIT
#include "flow/command_line.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

namespace zq {

namespace {

enum LongOnly : int { CHECK = 1000, EXPORT };

constexpr std::array<option, 9> OPTIONS = {{
    {"questions", required_argument, nullptr, 'q'},
    {"count", required_argument, nullptr, 'n'},
    {"seed", required_argument, nullptr, 's'},
    {"missed", required_argument, nullptr, 'm'},
    {"check", no_argument, nullptr, CHECK},
    {"export", no_argument, nullptr, EXPORT},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
}};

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

// The one option value that is wrong, if one is.
std::optional<CommandLineMistake> takeValue(CommandLine& line, int option, std::string_view value) {
  switch (option) {
    case 'q':
      line.questionFiles.emplace_back(value);
      return std::nullopt;
    case 'm':
      line.missedFile = std::string(value);
      return std::nullopt;
    case 'n':
      if (const auto count = wholeNumber(value, 1, std::numeric_limits<int>::max())) {
        line.questionLimit = *count;
        return std::nullopt;
      }
      return CommandLineMistake{"the count must be a whole number of at least 1, not '" +
                                std::string(value) + "'"};
    case 's':
      if (const auto seed =
              wholeNumber<std::uint32_t>(value, 0, std::numeric_limits<std::uint32_t>::max())) {
        line.seed = static_cast<double>(*seed);
        return std::nullopt;
      }
      return CommandLineMistake{"the seed must be a whole number from 0 to 4294967295, not '" +
                                std::string(value) + "'"};
    default:
      return std::nullopt;
  }
}

std::optional<CommandLineMistake> checkCombination(const CommandLine& line, int operands) {
  if (line.action == CommandLine::Action::check) {
    return operands == 0 ? std::optional(CommandLineMistake{"--check needs the files to check"})
                         : std::nullopt;
  }
  if (operands > 0) {
    return CommandLineMistake{"question files are given with --questions"};
  }
  return std::nullopt;
}

}  // namespace

std::variant<CommandLine, CommandLineMistake> parseCommandLine(int argc, char* const argv[]) {
  CommandLine line;
  optind = 0;  // afresh, and with GNU's argument permutation
  opterr = 0;  // our own words for what is wrong
  for (;;) {
    const int option = getopt_long(argc, argv, ":q:n:s:m:hV", OPTIONS.data(), nullptr);
    if (option == -1) {
      break;
    }
    switch (option) {
      case CHECK:
        line.action = CommandLine::Action::check;
        break;
      case EXPORT:
        line.action = CommandLine::Action::exportSet;
        break;
      case 'h':
        line.action = CommandLine::Action::help;
        break;
      case 'V':
        line.action = CommandLine::Action::version;
        break;
      case ':':
        return CommandLineMistake{std::string("option '") + argv[optind - 1] + "' needs a value"};
      case '?':
        return CommandLineMistake{
            "unknown option '" +
            (optopt != 0 ? std::string("-") + static_cast<char>(optopt) : argv[optind - 1]) + "'"};
      default:
        if (auto mistake = takeValue(line, option, optarg)) {
          return *mistake;
        }
    }
  }
  if (line.action == CommandLine::Action::help || line.action == CommandLine::Action::version) {
    return line;
  }
  const int operands = argc - optind;
  if (auto mistake = checkCombination(line, operands)) {
    return *mistake;
  }
  for (int i = optind; i < argc; ++i) {
    line.checkFiles.emplace_back(argv[i]);
  }
  return line;
}

std::string usageText() {
  return "Usage: zephrolanic-quiz [OPTION]...\n"
         "       zephrolanic-quiz --check FILE...\n"
         "A multiple-choice quiz on the history, theory and practice of flight, at the terminal.\n"
         "With no option it plays its own 121 questions.\n"
         "\n"
         "  -q, --questions FILE  play the questions of FILE instead; may be given again to\n"
         "                        join sets, and - reads standard input\n"
         "  -n, --count N         ask at most N questions\n"
         "  -s, --seed N          seed the random order with N (0 to 4294967295) instead of\n"
         "                        the clock, so that a game can be played again\n"
         "  -m, --missed FILE     at the end, write the questions answered wrongly to FILE,\n"
         "                        as a question file to play again\n"
         "      --check           check the question files given and say what is wrong\n"
         "      --export          print the questions that would be played, as a question file\n"
         "  -h, --help            show this help and exit\n"
         "  -V, --version         show the version and exit\n"
         "\n"
         "The question file's format is described in the manual page, zephrolanic-quiz(6).\n";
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
