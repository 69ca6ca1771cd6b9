// SPDX-License-Identifier: MIT
// Runs the release binary in a pseudo-terminal and prints one table of figures, each beside a
// reference measured in the same run. Usage: bench_driver QUIZ ECHO_REFERENCE TIMER_REFERENCE
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"
#include "progress_recording.h"
#include "review_choice.h"
#include "support/scratch_folder.h"
#include "timing.h"

namespace zq::bench {
namespace {

using e2e::PtySession;
using e2e::ShownCell;
using std::chrono::duration;
using std::chrono::milliseconds;

const std::vector<std::string> QUIZ_ENVIRONMENT = {"TERM=xterm-256color", "LANG=C.UTF-8",
                                                   "ALSA_CONFIG_PATH=/nonexistent"};

struct Row {
  std::string figure;
  std::string measured;
  std::string reference;
  std::string ratio;
  std::string target;
};

// Progress on standard error, so that a long run shows where it is.
void progress(const char* stage) {
  std::fprintf(stderr, "bench: %s\n", stage);
}

std::string format(const char* pattern, double value) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), pattern, value);
  return text.data();
}

std::string ratio(double measured, double reference) {
  return reference > 0 ? format("%.2f", measured / reference) : "-";
}

// CPU time of every thread of a process, in milliseconds, from the scheduler's own count.
double cpuMilliseconds(pid_t pid) {
  double nanoseconds = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream schedstat(task.path() / "schedstat");
    double onCpu = 0;
    if (schedstat >> onCpu) {
      nanoseconds += onCpu;
    }
  }
  return nanoseconds / 1e6;
}

double cpuOverTenSeconds(PtySession& session) {
  const double before = cpuMilliseconds(session.pid());
  const auto end = Clock::now() + milliseconds(10'000);
  while (Clock::now() < end) {
    session.settle(milliseconds(100));
  }
  return cpuMilliseconds(session.pid()) - before;
}

using Snapshot = std::vector<ShownCell>;

Snapshot snapshot(const PtySession& session) {
  Snapshot cells;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      cells.push_back(session.cell(row, column));
    }
  }
  return cells;
}

std::size_t utf8Length(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

std::size_t digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : 3;
}

// The fewest bytes that show the change: each changed cell's UTF-8, one cursor move per run of
// changed cells, and a colour sequence wherever the colour differs from the one before.
std::size_t fewestBytes(const Snapshot& before, const Snapshot& after) {
  std::size_t bytes = 0;
  int foreground = -2;
  int background = -2;
  for (int row = 0; row < 25; ++row) {
    bool inRun = false;
    for (int column = 0; column < 80; ++column) {
      const ShownCell& was = before[static_cast<std::size_t>(row * 80 + column)];
      const ShownCell& now = after[static_cast<std::size_t>(row * 80 + column)];
      const bool changed = was.character != now.character || was.foreground != now.foreground ||
                           was.background != now.background;
      if (!changed) {
        inRun = false;
        continue;
      }
      if (!inRun) {
        bytes += 4 + digits(row + 1) + digits(column + 1);  // ESC [ row ; column H
        inRun = true;
      }
      if (now.foreground != foreground) {
        bytes += 7 + digits(std::max(now.foreground, 0));  // ESC [ 38;5; n m
        foreground = now.foreground;
      }
      if (now.background != background) {
        bytes += 7 + digits(std::max(now.background, 0));
        background = now.background;
      }
      bytes += utf8Length(now.character == 0 ? U' ' : now.character);
    }
  }
  return bytes;
}

// Bytes the session sends in answer to some input, read until it has been quiet for a while.
std::size_t bytesFor(PtySession& session, std::string_view input) {
  const std::uint64_t before = session.bytesRead();
  session.send(input);
  session.settle(milliseconds(150));
  return static_cast<std::size_t>(session.bytesRead() - before);
}

// From a key written to the end of the output it causes: the time of its last byte.
double roundTripMilliseconds(PtySession& session, std::string_view key) {
  Clock::time_point last{};
  session.watchOutput([&](Clock::time_point at, std::size_t) { last = at; });
  const Clock::time_point sent = Clock::now();
  session.send(key);
  session.waitFor([&] { return last != Clock::time_point{}; }, milliseconds(2000));
  session.settle(milliseconds(5));
  session.watchOutput(nullptr);
  return duration<double, std::milli>(last - sent).count();
}

void toNextQuestion(PtySession& quiz) {
  quiz.send("n");
  quiz.waitFor([&] { return e2e::questionAwaitsAnswer(quiz); });
  quiz.settle(milliseconds(30));
}

void answer(PtySession& quiz) {
  quiz.send("\r");
  quiz.waitFor([&] { return !quiz.rowText(17).empty() && !quiz.rowText(19).empty(); });
}

double firstOutputMilliseconds(const std::string& program, const std::vector<std::string>& env,
                               const std::vector<std::string>& arguments) {
  Clock::time_point first{};
  const Clock::time_point start = Clock::now();
  PtySession session(program, env, arguments);
  session.watchOutput([&](Clock::time_point at, std::size_t) {
    if (first == Clock::time_point{}) {
      first = at;
    }
  });
  session.waitFor([&] { return first != Clock::time_point{}; }, milliseconds(5000));
  session.sendSignal(SIGTERM);
  session.waitForExit();
  return duration<double, std::milli>(first - start).count();
}

double medianStartUp(const std::string& program, const std::vector<std::string>& env,
                     const std::vector<std::string>& arguments = {}) {
  std::vector<double> runs;
  for (int i = 0; i < 7; ++i) {
    runs.push_back(firstOutputMilliseconds(program, env, arguments));
  }
  return percentile(runs, 0.5);
}

std::string kilobytes(long kb) {
  return std::to_string(kb) + " KiB";
}

// The quiz's environment with a state folder of its own, where the default game keeps its
// answers (without one, and without HOME, it keeps none).
std::vector<std::string> keepingAnswers(const std::filesystem::path& stateFolder) {
  std::vector<std::string> environment = QUIZ_ENVIRONMENT;
  environment.push_back("XDG_STATE_HOME=" + stateFolder.string());
  return environment;
}

// A whole game played by a script, every question answered with the option first highlighted;
// what the process used, as wait4 tells it.
rusage playWholeGame(const std::string& quizPath, const std::vector<std::string>& env,
                     const std::vector<std::string>& arguments) {
  PtySession game(quizPath, env, arguments);
  e2e::throughOpening(game, "y");
  for (int question = 0; question < 121; ++question) {
    toNextQuestion(game);
    answer(game);
  }
  game.send("n");
  game.waitForText(9, "Your Score");
  game.settle(milliseconds(100));
  game.send("n");
  game.waitForExit();
  return game.usage();
}

std::string kibRatio(long measured, long reference) {
  return ratio(static_cast<double>(measured), static_cast<double>(reference));
}

// Files a question file reader must bear: about `size` bytes of the smallest questions, as many
// of one line of one-letter words, and 100,000 questions like those of the micro-benchmark. Each
// is written as it is made: the child that reads it starts with the driver's memory.
struct ReaderLoad {
  const char* name;
  const char* fileName;  // whose extension tells the format
  void (*write)(std::ofstream& out, std::size_t size);
};

constexpr std::array<ReaderLoad, 4> READER_LOADS = {{
    {"the smallest questions", "load.md",
     [](std::ofstream& out, std::size_t size) {
       const std::string smallest = "# a\n- b\n* c\n> d\n";
       for (std::size_t written = 0; written + smallest.size() <= size;
            written += smallest.size()) {
         out << smallest;
       }
     }},
    {"one option of one-letter words", "load.md",
     [](std::ofstream& out, std::size_t size) {
       out << "# q\n- ";
       for (std::size_t written = 0; written + 3 <= size; written += 3) {
         out << "a  ";
       }
       out << "\n* c\n> d\n";
     }},
    {"100,000 questions of the micro-benchmark's kind", "load.md",
     [](std::ofstream& out, std::size_t /*size*/) {
       out << "title: Three kinds\n";
       for (int i = 0; i < 100'000; ++i) {
         out << "; question " << i + 1
             << "\n# Louis Bl\xC3\xA9riot first flew across the English Channel in 1909. Where "
                "did he land?\n- Calais\n* Dover\n- Brighton\n> His Bl\xC3\xA9riot XI took "
                "about 37 minutes from near Calais, and the flight won him\n  the Daily Mail's "
                "prize of \xC2\xA3"
                "1,000.\n---\n";
       }
     }},
    {"100,000 GIFT questions of that kind", "load.gift",
     [](std::ofstream& out, std::size_t /*size*/) {
       out << "// Three kinds\n\n";
       for (int i = 0; i < 100'000; ++i) {
         out << "// question " << i + 1
             << "\nLouis Bl\xC3\xA9riot first flew across the English Channel in 1909. Where did "
                "he land?{\n~Calais\n=Dover\n~Brighton\n####His Bl\xC3\xA9riot XI took about 37 "
                "minutes from near Calais, and the flight won him\nthe Daily Mail's prize of "
                "\xC2\xA3"
                "1,000.\n}\n\n";
       }
     }},
}};

double cpuMilliseconds(const rusage& usage) {
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_usec) / 1000;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The peak memory of `--check` on each file, beside the file's size.
void measureReader(const std::string& quizPath, std::vector<Row>& rows) {
  progress("the question file reader's memory");
  const testing::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.path("");
  std::vector<double> cpu;
  for (const ReaderLoad& load : READER_LOADS) {
    const std::filesystem::path file = folder / load.fileName;
    {
      std::ofstream out(file, std::ios::binary);
      load.write(out, std::size_t{96} << 20);
    }
    PtySession check(quizPath, QUIZ_ENVIRONMENT, {"--check", file.string()});
    check.waitForExit();
    const double fileKib = static_cast<double>(std::filesystem::file_size(file)) / 1024;
    rows.push_back({std::string("peak memory of --check: ") + load.name,
                    kilobytes(check.usage().ru_maxrss), format("%.0f KiB (the file)", fileKib),
                    ratio(static_cast<double>(check.usage().ru_maxrss), fileKib), "within 3x"});
    cpu.push_back(cpuMilliseconds(check.usage()));
    std::filesystem::remove(file);
  }
  rows.push_back({"CPU of --check: 100,000 GIFT questions", format("%.0f ms", cpu[3]),
                  format("%.0f ms (the quiz's own format)", cpu[2]), ratio(cpu[3], cpu[2]),
                  "under 200 ms"});
}

// Recording an answer, and opening the database as each game does, in a player's database of
// many answers.
void measureProgress(std::vector<Row>& rows) {
  progress("recording answers");
  const testing::ScratchFolder scratch;
  const RecordingFigures figures = measureRecording(scratch.path("progress"));
  rows.push_back({"recording one answer, 1,000,000 kept: median of 1,000",
                  format("%.3f ms", figures.medianMs), "none", "-", "report"});
  rows.push_back({"recording one answer, 1,000,000 kept: 99th percentile",
                  format("%.3f ms", figures.p99Ms), "none", "-", "under 5 ms"});
  rows.push_back({"opening the progress database, 1,000,000 answers kept (median of 7)",
                  format("%.3f ms", figures.openMedianMs), "none", "-", "report"});
  rows.push_back({"reading 100,000 questions' schedules from it for a review (median of 7)",
                  format("%.1f ms", figures.scheduleMedianMs), "none", "-",
                  "with the choice below, under 100 ms"});
}

// Choosing a review round as the program does: the questions' keys, their schedules found by
// key, and the round.
void measureReviewChoice(std::vector<Row>& rows) {
  progress("choosing a review round");
  const ReviewChoiceTimes review = timeReviewChoice();
  rows.push_back({"choosing a review round of 100,000 scheduled questions, " +
                      std::to_string(review.asked) + " due (median of 7)",
                  format("%.1f ms", review.wholeMilliseconds),
                  format("%.1f ms of it the questions' keys", review.keysMilliseconds), "-",
                  "under 100 ms"});
}

struct PipedGame {
  double wallMilliseconds;
  long peakKib;
  std::uintmax_t outputBytes;
};

// A plain game of every question answered 1, through files in place of a pipe's two ends.
PipedGame playPlainGame(const std::string& quizPath) {
  const testing::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.path("");
  const std::filesystem::path answers = folder / "answers";
  const std::filesystem::path transcript = folder / "transcript";
  {
    std::ofstream out(answers, std::ios::binary);
    for (int question = 0; question < 121; ++question) {
      out << "1\n";
    }
  }
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(open(answers.c_str(), O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    dup2(open(transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDOUT_FILENO);
    std::string path = quizPath;
    std::array<char*, 5> argv = {path.data(), const_cast<char*>("--plain"), const_cast<char*>("-s"),
                                 const_cast<char*>("1"), nullptr};
    std::array<char*, 3> environment = {const_cast<char*>("LANG=C.UTF-8"),
                                        const_cast<char*>("ALSA_CONFIG_PATH=/nonexistent"),
                                        nullptr};
    execve(argv[0], argv.data(), environment.data());
    _exit(127);
  }
  int status = 0;
  rusage used{};
  wait4(child, &status, 0, &used);
  const double wall = duration<double, std::milli>(Clock::now() - start).count();
  return {wall, used.ru_maxrss, std::filesystem::file_size(transcript)};
}

void print(const std::vector<Row>& rows) {
  std::printf("| figure | measured | reference | ratio | target |\n|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    std::printf("| %s | %s | %s | %s | %s |\n", row.figure.c_str(), row.measured.c_str(),
                row.reference.c_str(), row.ratio.c_str(), row.target.c_str());
  }
}

int run(const std::string& quizPath, const std::string& echoPath, const std::string& timerPath) {
  std::vector<Row> rows;

  // The opening: its bytes and its wall time, from the first logo frame to the title card.
  {
    progress("the opening");
    PtySession quiz(quizPath, QUIZ_ENVIRONMENT);
    Clock::time_point firstFrame{};
    Clock::time_point titleCard{};
    std::uint64_t animationBytes = 0;
    Snapshot previous = snapshot(quiz);
    std::size_t fewest = 0;
    quiz.watchOutput([&](Clock::time_point at, std::size_t bytes) {
      if (titleCard == Clock::time_point{}) {
        animationBytes += bytes;
        if (firstFrame == Clock::time_point{}) {
          firstFrame = at;
        }
      }
    });
    while (titleCard == Clock::time_point{} && !quiz.closed()) {
      quiz.settle(milliseconds(1));
      if (quiz.rowText(10).find("The Zephrolanic Quiz MK 2") != std::string::npos) {
        titleCard = Clock::now();
        break;
      }
      const Snapshot now = snapshot(quiz);
      fewest += fewestBytes(previous, now);
      previous = now;
    }
    const double seconds = duration<double>(titleCard - firstFrame).count();
    rows.push_back({"opening animation, wall time", format("%.3f s", seconds),
                    "7,842 draws x 0.5 ms = 3.921 s", ratio(seconds, 3.921), "within 3%"});
    rows.push_back({"bytes for the whole opening animation", std::to_string(animationBytes),
                    std::to_string(fewest),
                    ratio(static_cast<double>(animationBytes), static_cast<double>(fewest)),
                    "within 1.3x"});
    quiz.sendSignal(SIGTERM);
    quiz.waitForExit();
  }

  // Waiting, a question screen, a selector key and the key round trip, in one session.
  {
    PtySession quiz(quizPath, QUIZ_ENVIRONMENT);
    e2e::throughOpening(quiz, "y");
    quiz.settle(milliseconds(200));
    progress("CPU at the gate");
    const double idle = cpuOverTenSeconds(quiz);
    rows.push_back({"CPU waiting 10 s at the gate, nothing blinking", format("%.1f ms", idle),
                    "0 ms (the limit)", "-", "0 ms"});

    toNextQuestion(quiz);
    answer(quiz);
    quiz.settle(milliseconds(100));  // shorter than a blink, so it ends
    progress("CPU while blinking");
    const double blinking = cpuOverTenSeconds(quiz);
    PtySession timer(timerPath);
    timer.waitForText(1, "ready");
    const double timerCost = cpuOverTenSeconds(timer);
    rows.push_back({"CPU waiting 10 s after a reveal (a cell blinks)", format("%.1f ms", blinking),
                    format("%.1f ms (a 2 Hz timer)", timerCost), ratio(blinking, timerCost),
                    "under 20 ms"});

    progress("bytes of a question screen and a key");
    // The quiz went on blinking while the timer was measured: read that first.
    quiz.settle(milliseconds(100));
    const Snapshot beforeQuestion = snapshot(quiz);
    const std::size_t questionBytes = bytesFor(quiz, "n");
    const Snapshot question = snapshot(quiz);
    const std::size_t questionFewest = fewestBytes(beforeQuestion, question);
    rows.push_back({"bytes for one question screen", std::to_string(questionBytes),
                    std::to_string(questionFewest),
                    ratio(static_cast<double>(questionBytes), static_cast<double>(questionFewest)),
                    "within 1.3x"});
    const std::size_t keyBytes = bytesFor(quiz, "\x1bOB");
    const std::size_t keyFewest = fewestBytes(question, snapshot(quiz));
    rows.push_back(
        {"bytes for one selector key", std::to_string(keyBytes), std::to_string(keyFewest),
         ratio(static_cast<double>(keyBytes), static_cast<double>(keyFewest)), "within 1.3x"});

    progress("key round trips");
    std::vector<double> quizTrips;
    for (int i = 0; i < 500; ++i) {
      quizTrips.push_back(roundTripMilliseconds(quiz, i % 2 == 0 ? "\x1bOA" : "\x1bOB"));
    }
    PtySession echo(echoPath);
    echo.waitForText(1, "ready");
    std::vector<double> echoTrips;
    for (int i = 0; i < 500; ++i) {
      echoTrips.push_back(roundTripMilliseconds(echo, "a"));
    }
    const double quizMedian = percentile(quizTrips, 0.5);
    const double echoMedian = percentile(echoTrips, 0.5);
    const double quizP99 = percentile(quizTrips, 0.99);
    const double echoP99 = percentile(echoTrips, 0.99);
    rows.push_back({"key to screen, median of 500 selector keys", format("%.3f ms", quizMedian),
                    format("%.3f ms (echo of one byte)", echoMedian), ratio(quizMedian, echoMedian),
                    "within 2x"});
    rows.push_back({"key to screen, 99th percentile", format("%.3f ms", quizP99),
                    format("%.3f ms", echoP99), ratio(quizP99, echoP99), "within 2x"});
    quiz.sendSignal(SIGTERM);
    quiz.waitForExit();
    echo.send("\x04");
    echo.waitForExit();
    timer.send("q");
    timer.waitForExit();
  }

  // Start-up, and a whole game played by a script, keeping its answers in a new database and
  // with --no-progress.
  progress("start-up");
  const testing::ScratchFolder scratch;
  const std::filesystem::path state = scratch.path("state");
  const std::vector<std::string> keeping = keepingAnswers(state);
  const double startUp = medianStartUp(quizPath, keeping);
  const double startUpWithout = medianStartUp(quizPath, QUIZ_ENVIRONMENT, {"--no-progress"});
  const double clearStartUp = medianStartUp("/usr/bin/clear", {"TERM=xterm-256color"});
  rows.push_back({"start-up: exec to the first frame (median of 7), answers kept",
                  format("%.2f ms", startUp), format("%.2f ms (ncurses' clear)", clearStartUp),
                  ratio(startUp, clearStartUp), "within 2x"});
  rows.push_back({"start-up: exec to the first frame (median of 7), --no-progress",
                  format("%.2f ms", startUpWithout), format("%.2f ms", clearStartUp),
                  ratio(startUpWithout, clearStartUp), "within 2x"});
  progress("a whole game");
  // The game's database is made by the game itself, not left by a start-up above.
  std::filesystem::remove_all(state);
  const rusage used = playWholeGame(quizPath, keeping, {});
  const rusage usedWithout = playWholeGame(quizPath, QUIZ_ENVIRONMENT, {"--no-progress"});
  PtySession clear("/usr/bin/clear", {"TERM=xterm-256color"});
  clear.waitForExit();
  const long clearKib = clear.usage().ru_maxrss;
  rows.push_back({"peak memory (RSS) over a whole game, answers kept in a new database",
                  kilobytes(used.ru_maxrss), kilobytes(clearKib) + " (clear)",
                  kibRatio(used.ru_maxrss, clearKib), "within 2x"});
  rows.push_back({"peak memory (RSS) over a whole game, --no-progress",
                  kilobytes(usedWithout.ru_maxrss), kilobytes(clearKib) + " (clear)",
                  kibRatio(usedWithout.ru_maxrss, clearKib), "within 2x"});
  const long keepingCost = used.ru_maxrss - usedWithout.ru_maxrss;
  rows.push_back({"what keeping the answers adds to that peak", kilobytes(keepingCost),
                  kilobytes(clearKib) + " (clear)", kibRatio(keepingCost, clearKib),
                  "within 0.1x"});
  rows.push_back({"CPU of a whole 121-question game played by a script, answers kept",
                  format("%.0f ms", cpuMilliseconds(used)), "none", "-", "report"});
  progress("a plain game through a pipe");
  const PipedGame plain = playPlainGame(quizPath);
  // With no key between questions, each verdict's tone holds the next one back.
  constexpr double TONES_OF_A_GAME = 121 * 1000 / 18.2;
  rows.push_back({"a plain 121-question game through a pipe, exec to exit",
                  format("%.1f ms", plain.wallMilliseconds),
                  format("%.0f ms (121 verdict tones of 1/18.2 s)", TONES_OF_A_GAME),
                  ratio(plain.wallMilliseconds, TONES_OF_A_GAME), "report"});
  rows.push_back({"peak memory (RSS) of the plain game", kilobytes(plain.peakKib),
                  kilobytes(usedWithout.ru_maxrss) + " (the full-screen game, --no-progress)",
                  kibRatio(plain.peakKib, usedWithout.ru_maxrss), "within 1x"});
  rows.push_back({"output bytes per question of the plain game",
                  format("%.0f", static_cast<double>(plain.outputBytes) / 121), "none", "-",
                  "report"});
  measureReader(quizPath, rows);
  measureProgress(rows);
  measureReviewChoice(rows);
  print(rows);
  return 0;
}

}  // namespace
}  // namespace zq::bench

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s QUIZ ECHO_REFERENCE TIMER_REFERENCE\n", argv[0]);
    return 2;
  }
  return zq::bench::run(argv[1], argv[2], argv[3]);
}
