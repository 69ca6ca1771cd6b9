// SPDX-License-Identifier: MIT
// Draws the README's pictures from what the real binary shows: it plays the quiz in a
// pseudo-terminal, reads the screen through libvterm and writes each picture as SVG in the CGA
// colours. Usage: screenshots QUIZ OUTPUT_DIRECTORY
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "console/colour_mapping.h"
#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace {

using std::chrono::milliseconds;
using zq::e2e::PtySession;
using zq::e2e::ShownCell;

constexpr std::array<const char*, 16> CGA = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};

// The CGA colour that the quiz showed through this xterm palette entry.
const char* cgaColour(int xterm, bool background) {
  for (std::uint8_t pc = 0; pc < 16; ++pc) {
    if (zq::nearestXtermColour(pc) == xterm) {
      return CGA[pc];
    }
  }
  return background ? CGA[0] : CGA[7];
}

std::string escaped(char32_t c) {
  switch (c) {
    case U'&':
      return "&amp;";
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    case 0:
      return " ";
    default:
      return zq::e2e::utf8(c);
  }
}

bool isBlank(const ShownCell& cell) {
  return cell.character == U' ' || cell.character == 0;
}

void writeSvg(const PtySession& quiz, const std::string& path) {
  constexpr double WIDTH = 9.7;  // a monospace advance at 16 pixels, with a little room
  constexpr int HEIGHT = 20;
  std::ofstream svg(path);
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << 80 * WIDTH << "\" height=\""
      << 25 * HEIGHT << "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\""
      << " font-size=\"16\">\n<rect width=\"100%\" height=\"100%\" fill=\"#000000\"/>\n";
  for (int row = 1; row <= 25; ++row) {
    const int y = (row - 1) * HEIGHT;
    for (int column = 1; column <= 80;) {
      // A run of one look: blanks show only their background, so they join any foreground.
      ShownCell first = quiz.cell(row, column);
      int end = column;
      std::string text;
      for (; end <= 80; ++end) {
        const ShownCell cell = quiz.cell(row, end);
        const bool blank = cell.character == U' ' || cell.character == 0;
        if (cell.background != first.background ||
            (!blank && !isBlank(first) && cell.foreground != first.foreground)) {
          break;
        }
        if (isBlank(first) && !blank) {
          first.foreground = cell.foreground;
          first.character = cell.character;
        }
        text += escaped(cell.character);
      }
      const double x = (column - 1) * WIDTH;
      const double width = (end - column) * WIDTH;
      if (std::string(cgaColour(first.background, true)) != CGA[0]) {
        svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << width << "\" height=\""
            << HEIGHT << "\" fill=\"" << cgaColour(first.background, true) << "\"/>\n";
      }
      if (text.find_first_not_of(' ') != std::string::npos) {
        svg << "<text x=\"" << x << "\" y=\"" << y + 15 << "\" textLength=\"" << width
            << "\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\" fill=\""
            << cgaColour(first.foreground, false) << "\">" << text << "</text>\n";
      }
      column = end;
    }
  }
  svg << "</svg>\n";
  std::printf("wrote %s\n", path.c_str());
}

// The first option's row shows its bar; the last question's verdict is gone.
bool questionShown(const PtySession& quiz) {
  return quiz.rowText(23).find("to confirm choice") != std::string::npos &&
         quiz.rowText(17).empty() && quiz.rowText(19).empty();
}

// Every option row shows text: the blinking option is in its visible phase.
bool allOptionsVisible(const PtySession& quiz) {
  for (int row = 11; row <= 15; ++row) {
    const std::string text = quiz.rowText(row);
    if (text.find("\u2514") != std::string::npos) {
      return true;
    }
    if (text.find(". ") == std::string::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s QUIZ OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  PtySession quiz(argv[1], {"TERM=xterm-256color", "LANG=C.UTF-8", "ALSA_CONFIG_PATH=/none"});
  quiz.waitForText(23, "Tamrel Quonsel Software");
  quiz.settle(milliseconds(50));
  writeSvg(quiz, out + "/logo.svg");
  zq::e2e::throughOpening(quiz, "y");
  quiz.send("n");
  quiz.waitFor([&] { return questionShown(quiz); });
  // A question in colour shows more of the screen than one in grey: go on until one comes.
  for (int tries = 0; tries < 10 && quiz.cell(6, 1).foreground == zq::nearestXtermColour(7);
       ++tries) {
    quiz.send("\r");
    quiz.waitFor([&] { return !quiz.rowText(19).empty(); });
    quiz.send("n");
    quiz.waitFor([&] { return questionShown(quiz); });
    quiz.settle(milliseconds(20));
  }
  quiz.send("\x1bOB");
  quiz.settle(milliseconds(100));
  writeSvg(quiz, out + "/question.svg");
  quiz.send("\r");
  quiz.waitFor([&] { return !quiz.rowText(19).empty() && allOptionsVisible(quiz); });
  writeSvg(quiz, out + "/reveal.svg");
  for (int question = 0; question < 35; ++question) {
    quiz.send("n");
    quiz.waitFor([&] { return questionShown(quiz); });
    quiz.settle(milliseconds(20));
    quiz.send("\r");
    quiz.waitFor([&] { return !quiz.rowText(19).empty(); });
  }
  quiz.send("x");
  quiz.waitForText(9, "Your Score");
  quiz.settle(milliseconds(100));
  writeSvg(quiz, out + "/score.svg");
  quiz.send("x");
  return quiz.waitForExit() == 0 ? 0 : 1;
}
