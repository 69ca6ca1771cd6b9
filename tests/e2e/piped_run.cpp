// SPDX-License-Identifier: MIT
#include "e2e/piped_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace zq::e2e {

// Runs the quiz binary in a child process on three pipes, or on the files named, hands it the
// whole input at once, collects its two outputs as they come until both have ended, and returns
// them with its exit status.
Outcome runWithoutTerminal(std::vector<std::string> arguments, const std::string& input,
                           const char* outputFile, const char* inputFile,
                           std::vector<std::string> environment) {
  std::array<int, 2> in{};
  std::array<int, 2> out{};
  std::array<int, 2> err{};
  if (pipe(in.data()) != 0 || pipe(out.data()) != 0 || pipe(err.data()) != 0) {
    return {-1, {}, "pipe failed"};
  }
  const pid_t child = fork();
  if (child == 0) {
    // The flag on an opened file closes that first descriptor at execve, while the copy dup2 makes
    // does not carry the flag and stays open as the standard stream.
    dup2(inputFile != nullptr ? open(inputFile, O_RDONLY | O_CLOEXEC) : in[0], STDIN_FILENO);
    dup2(outputFile != nullptr ? open(outputFile, O_WRONLY | O_CLOEXEC) : out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    // Were in[1] left open here, the child would hold a writer to its own input and would not see
    // it end.
    for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
      close(fd);
    }
    setsid();  // no controlling terminal either
    arguments.insert(arguments.begin(), QUIZ_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> variables;
    for (std::string& variable : environment) {
      variables.push_back(variable.data());
    }
    variables.push_back(nullptr);
    execve(argv[0], argv.data(), variables.data());
    _exit(127);
  }
  // The parent's copies of the child's ends go too: a read of out[0] or err[0] reports the end
  // only once no process holds the writing end.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  [[maybe_unused]] const ssize_t written = write(in[1], input.data(), input.size());
  close(in[1]);
  Outcome outcome{};
  std::array<pollfd, 2> sources = {{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
  for (int open = 2; open > 0;) {
    poll(sources.data(), sources.size(), 30'000);
    for (std::size_t i = 0; i < sources.size(); ++i) {
      if (sources[i].fd < 0 || sources[i].revents == 0) {
        continue;
      }
      std::array<char, 4096> buffer{};
      const ssize_t got = read(sources[i].fd, buffer.data(), buffer.size());
      if (got <= 0) {
        close(sources[i].fd);
        // poll passes over a negative descriptor and reports nothing for it, so the other output
        // can be awaited alone.
        sources[i].fd = -1;
        --open;
        continue;
      }
      (i == 0 ? outcome.out : outcome.errors).append(buffer.data(), static_cast<std::size_t>(got));
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit code and gives -1.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace zq::e2e
