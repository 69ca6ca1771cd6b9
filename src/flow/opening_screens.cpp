#include "flow/opening_screens.h"

#include "flow/screen_colour.h"

namespace zq {

namespace {

constexpr std::string_view BOX_EDGE = "-----------------------------";

void writeAt(TextConsole& console, int row, int column, std::string_view text) {
  console.moveCursor(row, column);
  console.writeLine(text);
}

}  // namespace

// clang-format off
const std::array<InfoLine, 22> INFO_SCREEN_LINES = {{
    {1, "The Zephrolanic Quiz MK 2 presents 121 questions in random order on the topics"},
    {2, "of the history, theory, practice and art of flight and aerodynamics. You may"},
    {3, "copy this program and give it away freely, so long as nothing in it is changed"},
    {4, "and nothing is charged beyond the cost of the copying itself. It comes with no"},
    {5, "warranty of any kind, and its author accepts no responsibility for anything"},
    {6, "that follows from its use. Every fact in it was checked with care, but it is a"},
    {7, "quiz, not a flight manual: learn to fly from an instructor, not from a program."},
    {9, "Some of the references employed in the creation of this quiz have been..."},
    {10, "'Flight', London, Vol. 1, No. 1, 2 January 1909"},
    {11, "Langewiesche, W. (1944) Stick and Rudder, New York: McGraw-Hill"},
    {12, "Abbott & von Doenhoff (1959) Theory of Wing Sections, New York: Dover"},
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
  state.lastKey = console.readKey();
  console.writeLine(state.lastKey);
  if (state.lastKey == "Y" || state.lastKey == "y") {
    state.colourMonitor = 1;
  }
}

void infoScreen(TextConsole& console, QuizState& state) {
  state.lastKey = console.readKey();
  console.clearScreen();
  pickScreenColour(console, state, ColourForm::plain);
  for (const InfoLine& line : INFO_SCREEN_LINES) {
    writeAt(console, line.row, 1, line.text);
  }
}

}  // namespace zq
