// SPDX-License-Identifier: MIT
#include "flow/opening_screens.h"

#include <algorithm>
#include <optional>

#include "bank/file_report.h"
#include "console/cp437.h"
#include "console/utf8.h"
#include "flow/question_categories.h"
#include "state/screen_colour.h"

namespace zq {

namespace {

constexpr std::string_view BOX_EDGE = "-----------------------------";

void writeAt(TextConsole& console, int row, int column, std::string_view text) {
  console.moveCursor(row, column);
  console.writeLine(text);
}

constexpr int LAST_SOURCE_ROW = 22;
constexpr std::size_t ROW_LENGTH = 80;

std::string questionsAsked(int asked, int count) {
  const auto plural = [](int n) { return n == 1 ? std::string(" question") : " questions"; };
  if (asked == count) {
    return std::to_string(count) + plural(count) + ", from:";
  }
  return std::to_string(asked) + " of its " + std::to_string(count) + plural(count) + ", from:";
}

// A file's name as the screen can show it: printable, in code page 437, within its row.
std::string nameOnScreen(std::string_view name) {
  if (name == "-") {
    return "standard input";
  }
  std::string shown;
  Utf8Decoder decoder;
  for (const char byte : printableName(name)) {
    const std::optional<char32_t> character = decoder.take(static_cast<std::uint8_t>(byte));
    if (!character) {
      continue;
    }
    const std::optional<std::uint8_t> code = unicodeToCp437(*character);
    shown.push_back(code && *code >= ' ' ? static_cast<char>(*code) : '?');
  }
  shown.resize(std::min(shown.size(), ROW_LENGTH));
  return shown;
}

}  // namespace

// clang-format off
const std::array<InfoLine, 22> INFO_SCREEN_LINES = {{
    {1, "The Zephrolanic Quiz MK 2 presents 121 questions in random order on the topics"},
    {2, "of the history, theory, practice and art of flight and aerodynamics. You may", true},
    {3, "use, copy, change and share this program freely, as the MIT licence that comes", true},
    {4, "with it allows. It comes with no warranty of any kind, and its authors accept", true},
    {5, "no responsibility for anything that follows from its use. Every fact in it was", true},
    {6, "checked with care, but it is a quiz, not a flight manual: learn to fly from an", true},
    {7, "instructor, not from a program.", true},
    {9, "Some of the references employed in the creation of this quiz have been..."},
    {10, "'Flight', London, Vol. 1, No. 1, 2 January 1909"},
    {11, "Langewiesche, W. (1944) Stick and Rudder, New York: McGraw-Hill"},
    {12, "Abbott, I. H. & von Doenhoff, A. E. (1959) Theory of Wing Sections, Dover"},
    {13, "von Karman, T. (1954) Aerodynamics, Ithaca: Cornell University Press"},
    {14, "Anderson, J. D. (1978) Introduction to Flight, New York: McGraw-Hill"},
    {15, "Anderson, J. D. (1997) A History of Aerodynamics, Cambridge: Cambridge U. P."},
    {16, "Gibbs-Smith, C. H. (1970) Aviation: An Historical Survey, London: HMSO"},
    {17, "Crouch, T. D. (1989) The Bishop's Boys, New York: W. W. Norton"},
    {18, "Lindbergh, C. A. (1953) The Spirit of St. Louis, New York: Scribner"},
    {19, "Saint-Exupery, A. de (1939) Wind, Sand and Stars, New York: Reynal & Hitchcock"},
    {20, "Gann, E. K. (1961) Fate Is the Hunter, New York: Simon and Schuster"},
    {21, "Wolfe, T. (1979) The Right Stuff, New York: Farrar, Straus and Giroux"},
    {22, "Yeager, C. & Janos, L. (1985) Yeager: An Autobiography, New York: Bantam"},
    {23, "...and, for programming advice, thanks to all who gave it."},
}};
// clang-format on

void titleCard(TextConsole& console) {
  console.clearScreen();
  writeAt(console, 10, 28, "The Zephrolanic Quiz MK 2");
  writeAt(console, 11, 32, "A quiz on flight");
  writeAt(console, 12, 31, "Free to copy/share");
  writeAt(console, 9, 26, BOX_EDGE);
  for (const int row : {10, 11, 12}) {
    writeAt(console, row, 54, "|");
  }
  writeAt(console, 13, 26, BOX_EDGE);
  for (const int row : {10, 11, 12}) {
    writeAt(console, row, 26, "|");
  }
  console.waitUntil(console.now() + TITLE_CARD_HOLD);
}

void colourPrompt(TextConsole& console, QuizState& state) {
  console.clearScreen();
  console.moveCursor(11, 25);
  console.writeText("Do you have a colour monitor? >>");
  console.markAttention(console.cursorRow(), console.cursorColumn());  // where the answer goes
  state.lastKey = console.readKey();
  console.writeLine(state.lastKey);
  if (state.lastKey == "Y" || state.lastKey == "y") {
    state.colourMonitor = 1;
  }
}

namespace {

// The page's lower part: the program's licence, the set's title, its categories when it has any,
// the line on its questions and the files it came from, and how the game begins.
void addSetLines(std::vector<InfoLine>& lines, const QuestionSet& set, std::string questionsLine,
                 std::span<const std::string> sourceNames) {
  lines.push_back(
      {5, "You may use, copy, change and share this program freely, as the MIT licence"});
  lines.push_back({6, "that comes with it allows. It comes with no warranty of any kind.", true});
  lines.push_back({9, "The set in play:"});
  lines.push_back({10, set.title.empty() ? std::string("(a set without a title)") : set.title});
  int row = 11;
  if (std::string categories = categoriesLine(set, ROW_LENGTH - 1); !categories.empty()) {
    lines.push_back({row++, std::move(categories)});
  }
  lines.push_back({row++, std::move(questionsLine)});
  for (std::size_t i = 0; i < sourceNames.size(); ++i, ++row) {
    if (row == LAST_SOURCE_ROW && i + 1 < sourceNames.size()) {
      lines.push_back({row, "...and " + std::to_string(sourceNames.size() - i) + " more files"});
      break;
    }
    lines.push_back({row, nameOnScreen(sourceNames[i])});
  }
  lines.push_back({23, std::string(PLAYER_SET_KEY_HINT)});
}

}  // namespace

std::vector<InfoLine> playerSetInfoLines(const QuestionSet& set, int asked,
                                         std::span<const std::string> sourceNames) {
  std::vector<InfoLine> lines = {
      {1, "The Zephrolanic Quiz MK 2 presents, in random order, the questions of the set"},
      {2, "named below. They are its author's own: the quiz has checked that they fit its", true},
      {3, "screens, not that their answers are right.", true},
  };
  addSetLines(lines, set, questionsAsked(asked, static_cast<int>(set.questions.size())),
              sourceNames);
  return lines;
}

std::vector<InfoLine> reviewInfoLines(const QuestionSet& set, int due, int fresh,
                                      std::span<const std::string> sourceNames) {
  std::vector<InfoLine> lines = {
      {1, "The Zephrolanic Quiz MK 2 reviews the questions of the set named below: first"},
      {2, "those due again, the ones least likely to be remembered first, then some never", true},
      {3, "asked before, in random order.", true},
  };
  const int count = static_cast<int>(set.questions.size());
  addSetLines(lines, set,
              "This review: " + std::to_string(due) + " due again and " + std::to_string(fresh) +
                  " new, of its " + std::to_string(count) +
                  (count == 1 ? " question" : " questions") +
                  (sourceNames.empty() ? "." : ", from:"),
              sourceNames);
  return lines;
}

void infoScreen(TextConsole& console, QuizState& state, std::span<const InfoLine> lines) {
  state.lastKey = console.readKey();
  console.clearScreen();
  pickScreenColour(console, state, ColourForm::plain);
  for (const InfoLine& line : lines) {
    writeAt(console, line.row, 1, line.text);
  }
}

}  // namespace zq
