// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "flow/game.h"
#include "flow/plain_presentation.h"
#include "flow/start_up.h"
#include "support/scripted_terminal.h"

namespace zq::testing {

// What the game in lines writes, its answers read from `answers`.
inline std::string plainTranscript(const Game& game, const std::string& answers) {
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  const std::unique_ptr<std::FILE, FileCloser> input(std::tmpfile());
  const std::unique_ptr<std::FILE, FileCloser> output(std::tmpfile());
  std::fwrite(answers.data(), 1, answers.size(), input.get());
  std::rewind(input.get());
  ScriptedConsole screen;
  PlainPresentation shown(screen.console, input.get(), output.get(), LineStyle{});
  QuizState state;
  runQuiz(screen.console, state, game, shown);
  std::rewind(output.get());
  std::string text;
  for (int byte = std::fgetc(output.get()); byte != EOF; byte = std::fgetc(output.get())) {
    text.push_back(static_cast<char>(byte));
  }
  return text;
}

// The line after every "Question N of M" of a transcript: each question's text, in order.
inline std::vector<std::string> plainQuestionLines(const std::string& transcript) {
  std::vector<std::string> questions;
  for (auto at = transcript.find("\nQuestion "); at != std::string::npos;
       at = transcript.find("\nQuestion ", at + 1)) {
    const auto start = transcript.find('\n', at + 1) + 1;
    questions.push_back(transcript.substr(start, transcript.find('\n', start) - start));
  }
  return questions;
}

}  // namespace zq::testing
