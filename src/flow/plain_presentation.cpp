// SPDX-License-Identifier: MIT
#include "flow/plain_presentation.h"

#include <algorithm>

#include "console/cp437.h"
#include "score/score_screen.h"
#include "state/screen_colour.h"
#include "turn/answer_selector.h"

namespace zq {

namespace {

// Enough for any answer; the rest of a longer line is read and dropped.
constexpr std::size_t KEPT_LINE_LENGTH = 16;

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The option that an answer line names, if it names one.
std::optional<int> optionNamed(std::string_view answer, int optionCount) {
  if (answer.size() != 1 || answer[0] < '1' || answer[0] > '9') {
    return std::nullopt;
  }
  const int option = answer[0] - '0';
  return option <= optionCount ? std::optional(option) : std::nullopt;
}

bool isStop(std::string_view answer) {
  return answer == "X" || answer == "x";
}

constexpr std::size_t ROW_LENGTH = 80;

// A text laid out for the screen's rows as plain words: where a word ends at the end of a row
// the row break serves as its space, which a line of another width needs back.
std::string fromRows(std::string_view text) {
  std::string words;
  for (std::size_t at = 0; at < text.size(); at += ROW_LENGTH) {
    if (at > 0 && text[at - 1] != ' ' && text[at] != ' ') {
      words += ' ';
    }
    words += text.substr(at, ROW_LENGTH);
  }
  return words;
}

std::string_view optionWithoutLabel(const QuestionRecord& record, int option) {
  return record.options[static_cast<std::size_t>(option)].view().substr(OPTION_LABEL_LENGTH);
}

}  // namespace

std::vector<std::string> wrappedLines(std::string_view text, std::size_t width,
                                      std::string_view lead, std::size_t indent) {
  std::vector<std::string> lines;
  std::string line(lead);
  std::size_t start = 0;
  while (start < text.size()) {
    start = text.find_first_not_of(' ', start);
    if (start == std::string_view::npos) {
      break;
    }
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    const std::size_t lineStart = lines.empty() ? lead.size() : indent;
    if (line.size() > lineStart && line.size() + 1 + word.size() > width) {
      lines.push_back(std::move(line));
      line = std::string(indent, ' ');
    } else if (line.size() > lineStart) {
      line += ' ';
    }
    line += word;
    start = end;
  }
  if (line.size() > (lines.empty() ? lead.size() : indent)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

void PlainPresentation::put(std::string_view codePageText) {
  const std::string out = cp437ToLineText(codePageText, style_.unicode);
  // One write a block, so that an end by a signal leaves no line half-written.
  std::fwrite(out.data(), 1, out.size(), output_);
  std::fflush(output_);
}

void PlainPresentation::putWrapped(std::string_view text, std::string_view lead,
                                   std::size_t indent) {
  std::string block;
  for (const std::string& line :
       wrappedLines(text, static_cast<std::size_t>(std::max(style_.width, 1)), lead, indent)) {
    block += line + '\n';
  }
  put(block);
}

std::optional<std::string> PlainPresentation::nextLine() {
  std::string line;
  bool readAny = false;
  for (int byte = std::fgetc(input_); byte != EOF; byte = std::fgetc(input_)) {
    readAny = true;
    if (byte == '\n') {
      return line;
    }
    if (line.size() < KEPT_LINE_LENGTH) {
      line.push_back(static_cast<char>(byte));
    }
  }
  return readAny ? std::optional(line) : std::nullopt;
}

void PlainPresentation::showOpening(QuizState& state, std::span<const InfoLine> lines) {
  // The page of description's own colour, so that the questions' draws follow as they do on
  // the full screen.
  pickScreenColour(console_, state, ColourForm::plain);
  put("The Zephrolanic Quiz MK 2\n");
  // The screen's rows become paragraphs again, to be wrapped at the line's own width.
  std::string paragraph;
  int lastRow = 0;
  for (const InfoLine& line : lines) {
    if (line.text == PLAYER_SET_KEY_HINT) {
      continue;
    }
    if (line.goesOn) {
      paragraph += ' ';
    } else {
      putWrapped(paragraph);
      if (lastRow != 0 && line.row > lastRow + 1) {
        put("\n");
      }
      paragraph.clear();
    }
    paragraph += line.text;
    lastRow = line.row;
  }
  putWrapped(paragraph);
}

void PlainPresentation::showQuestion(QuizState& state, const QuestionRecord& record,
                                     int roundLength) {
  pickScreenColour(console_, state, ColourForm::monitorAware);
  put("\nQuestion " + std::to_string(state.askedCount + 1) + " of " + std::to_string(roundLength) +
      "\n");
  putWrapped(fromRows(view(record.questionText)));
  for (int option = 1; option <= record.optionCount; ++option) {
    putWrapped(record.options[static_cast<std::size_t>(option)].view(), "  ",
               OPTION_LABEL_LENGTH + 1);
  }
}

std::optional<int> PlainPresentation::chosenOption(QuizState& state, const QuestionRecord& record) {
  const std::string prompt =
      "Your answer (1-" + std::to_string(record.optionCount) + ", or X to stop): ";
  for (;;) {
    put(prompt);
    const std::optional<std::string> line = nextLine();
    if (!line) {
      put("\n");
      return std::nullopt;
    }
    const std::string_view answer = trimmed(*line);
    state.lastKey = std::string(answer);
    const std::optional<int> option = optionNamed(answer, record.optionCount);
    if (style_.echoes) {
      put((option || isStop(answer) ? std::string(answer) : std::string()) + "\n");
    }
    if (option || isStop(answer)) {
      return option;
    }
  }
}

// The chosen option's feedback follows in the same lines, as it follows on the verdict's row.
void PlainPresentation::showVerdict(QuizState& /*state*/, const QuestionRecord& record, int chosen,
                                    bool right) {
  std::string verdict = "Right.";
  if (!right) {
    const std::string_view option = optionWithoutLabel(record, record.correctOption);
    const bool ended =
        !option.empty() && std::string_view(".!?").find(option.back()) != std::string_view::npos;
    verdict = "Wrong. The right answer is " + std::to_string(record.correctOption) + ": " +
              std::string(option) + (ended ? "" : ".");
  }
  const std::string_view feedback = record.feedback[static_cast<std::size_t>(chosen)].view();
  putWrapped(feedback.empty() ? verdict : verdict + " " + std::string(feedback));
  playVerdictTone(console_, right);
}

void PlainPresentation::showExplanation(const QuestionRecord& record) {
  putWrapped(fromRows(view(record.explanation)));
}

void PlainPresentation::showScore(QuizState& state) {
  const std::optional<int> percentage = answeredPercentage(state);
  const ScoreRating rating = ratingFor(state.askedCount, percentage.value_or(0));
  put("\n");
  putWrapped("Your score: " + std::to_string(state.score) + " of " +
             std::to_string(state.askedCount) + ", " + std::to_string(percentage.value_or(0)) +
             "%. " + std::string(rating.message));
}

}  // namespace zq
