#include "console/terminfo_codes.h"

#include <curses.h>
#include <term.h>

#include <string>

#include "console/colour_mapping.h"

namespace zq {

namespace {

bool present(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

std::string text(const char* capability) {
  return present(capability) ? capability : "";
}

std::string withParameter(const char* capability, int value) {
  return present(capability) ? text(tiparm(capability, value)) : "";
}

std::string colourCodes(int colours, std::optional<Cell> from, const Cell& to) {
  const TerminalColour foreground = terminalColour(to.foreground, colours);
  const TerminalColour background = terminalColour(to.background, colours);
  // Eight-colour terminals brighten with bold, which only a reset takes away again.
  const bool wasBold = from && terminalColour(from->foreground, colours).bold;
  std::string codes;
  if (!from || wasBold != foreground.bold) {
    codes = text(exit_attribute_mode) + (foreground.bold ? text(enter_bold_mode) : "");
    from.reset();
  }
  if (!from || from->foreground != to.foreground) {
    codes += withParameter(set_a_foreground, foreground.index);
  }
  if (!from || from->background != to.background) {
    codes += withParameter(set_a_background, background.index);
  }
  return codes;
}

// Without colours the highlight bar still shows, as reverse video.
std::string monochromeCodes(std::optional<Cell> from, const Cell& to) {
  const bool reverse = to.background != 0;
  if (from && (from->background != 0) == reverse) {
    return {};
  }
  return text(exit_attribute_mode) + (reverse ? text(enter_reverse_mode) : "");
}

}  // namespace

TerminalCodes terminfoCodes(int colours, bool unicode) {
  TerminalCodes codes;
  codes.moveTo = [](int row, int column) {
    return text(tiparm(cursor_address, row - 1, column - 1));
  };
  codes.changeColours = [colours](std::optional<Cell> from, const Cell& to) {
    return colours >= 8 ? colourCodes(colours, from, to) : monochromeCodes(from, to);
  };
  codes.unicode = unicode;
  codes.plain = text(exit_attribute_mode);
  codes.enterLineDrawing = text(enter_alt_charset_mode);
  codes.exitLineDrawing = text(exit_alt_charset_mode);
  const std::string pairs = text(acs_chars);
  if (!codes.enterLineDrawing.empty()) {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      const auto letter = static_cast<unsigned char>(pairs[i]);
      if (letter < codes.lineDrawing.size()) {
        codes.lineDrawing[letter] = pairs[i + 1];
      }
    }
  }
  // A terminal that wraps at once would scroll when the bottom-right cell is written.
  codes.writeLastCell = !auto_right_margin || eat_newline_glitch;
  return codes;
}

std::string cursorVisibleCodes() {
  return text(cursor_normal);
}

std::string crashResetCodes() {
  return text(exit_ca_mode) + text(keypad_local) + text(cursor_normal) + text(exit_attribute_mode) +
         "\r\n";
}

}  // namespace zq
