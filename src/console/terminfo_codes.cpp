// SPDX-License-Identifier: MIT
#include "console/terminfo_codes.h"

#include <curses.h>
#include <term.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/colour_mapping.h"

namespace zq {

namespace {

bool present(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1);
}

// The length of the delay "$<" number [*] [/] ">" at the start of the text, or 0 where none is.
std::size_t paddingLength(std::string_view text) {
  if (!text.starts_with("$<")) {
    return 0;
  }
  std::size_t end = text.find_first_not_of("0123456789", 2);
  if (end < text.size() && text[end] == '.') {
    end = text.find_first_not_of("0123456789", end + 1);
  }
  if (end == 2 || (end == 3 && text[2] == '.')) {
    return 0;  // no number
  }
  end = text.find_first_not_of("*/", end);
  return end < text.size() && text[end] == '>' ? end + 1 : 0;
}

// Every code sent comes through here, padding removed.
std::string text(const char* capability) {
  return present(capability) ? withoutPadding(capability) : "";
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

// ISO 8613-6 direct colour, in the form every terminal that takes it understands.
std::string directColourCode(int selector, std::uint8_t pcColour) {
  const Rgb rgb = cgaColour(pcColour);
  return "\033[" + std::to_string(selector) + ";2;" + std::to_string(rgb.red) + ";" +
         std::to_string(rgb.green) + ";" + std::to_string(rgb.blue) + "m";
}

std::string directColourCodes(std::optional<Cell> from, const Cell& to) {
  std::string codes;
  if (!from) {
    codes = text(exit_attribute_mode);
  }
  if (!from || from->foreground != to.foreground) {
    codes += directColourCode(38, to.foreground);
  }
  if (!from || from->background != to.background) {
    codes += directColourCode(48, to.background);
  }
  return codes;
}

bool flag(const char* capability) {
  return tigetflag(capability) > 0;
}

bool takesDirectColour(int colours) {
  if (colours == 0) {
    return false;  // no colours wanted, whatever the terminal takes
  }
  if (flag("RGB") || flag("Tc")) {
    return true;
  }
  // The environment's word counts for a terminal whose description has colours at all, unless
  // the terminal is GNU screen: it has no direct colour, and its programs inherit COLORTERM
  // from the terminal around it. tmux takes direct colour and passes it on or approximates it.
  const char* type = std::getenv("TERM");
  if (type != nullptr && std::string_view(type).starts_with("screen")) {
    return false;
  }
  const char* said = std::getenv("COLORTERM");
  const std::string_view colourTerm = said != nullptr ? said : "";
  return colours >= 8 && (colourTerm == "truecolor" || colourTerm == "24bit");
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

std::string withoutPadding(std::string_view capability) {
  std::string kept;
  while (!capability.empty()) {
    const std::size_t padding = paddingLength(capability);
    if (padding == 0) {
      kept.push_back(capability.front());
      capability.remove_prefix(1);
    } else {
      capability.remove_prefix(padding);
    }
  }
  return kept;
}

TerminalCodes terminfoCodes(int colours, bool unicode) {
  TerminalCodes codes;
  codes.moveTo = [](int row, int column) {
    return text(tiparm(cursor_address, row - 1, column - 1));
  };
  if (takesDirectColour(colours)) {
    codes.changeColours = directColourCodes;
  } else {
    codes.changeColours = [colours](std::optional<Cell> from, const Cell& to) {
      return colours >= 8 ? colourCodes(colours, from, to) : monochromeCodes(from, to);
    };
  }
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

bool canAddressCursor() {
  return present(cursor_address);
}

bool hasAlternateScreen() {
  return present(enter_ca_mode) && present(exit_ca_mode);
}

std::vector<KeyString> terminfoKeys() {
  struct Named {
    const char* capability;
    Key key;
  };
  // Modified keys (the extended names) keep the PC's codes where it had them.
  static const std::array<Named, 50> NAMED = {{
      {"kcuu1", extendedKey(scan::UP)},
      {"kcud1", extendedKey(scan::DOWN)},
      {"kcub1", extendedKey(scan::LEFT)},
      {"kcuf1", extendedKey(scan::RIGHT)},
      {"khome", extendedKey(scan::HOME)},
      {"kend", extendedKey(scan::END)},
      {"kpp", extendedKey(scan::PAGE_UP)},
      {"knp", extendedKey(scan::PAGE_DOWN)},
      {"kich1", extendedKey(scan::INSERT)},
      {"kdch1", extendedKey(scan::DELETE)},
      {"kf1", extendedKey(scan::F1)},
      {"kf2", extendedKey(scan::F1 + 1)},
      {"kf3", extendedKey(scan::F1 + 2)},
      {"kf4", extendedKey(scan::F1 + 3)},
      {"kf5", extendedKey(scan::F1 + 4)},
      {"kf6", extendedKey(scan::F1 + 5)},
      {"kf7", extendedKey(scan::F1 + 6)},
      {"kf8", extendedKey(scan::F1 + 7)},
      {"kf9", extendedKey(scan::F1 + 8)},
      {"kf10", extendedKey(scan::F1 + 9)},
      {"kf11", extendedKey(scan::F11)},
      {"kf12", extendedKey(scan::F12)},
      {"kent", characterKey(13)},
      {"kcbt", extendedKey(scan::SHIFT_TAB)},
      // The keypad's own names, for terminals that send them in application mode.
      {"ka1", extendedKey(scan::HOME)},
      {"ka3", extendedKey(scan::PAGE_UP)},
      {"kb2", extendedKey(scan::KEYPAD_CENTRE)},
      {"kc1", extendedKey(scan::END)},
      {"kc3", extendedKey(scan::PAGE_DOWN)},
      {"kbeg", extendedKey(scan::KEYPAD_CENTRE)},
      {"kfnd", extendedKey(scan::HOME)},
      {"kslt", extendedKey(scan::END)},
      {"kLFT5", extendedKey(scan::CTRL_LEFT)},
      {"kRIT5", extendedKey(scan::CTRL_RIGHT)},
      {"kHOM5", extendedKey(scan::CTRL_HOME)},
      {"kEND5", extendedKey(scan::CTRL_END)},
      {"kPRV5", extendedKey(scan::CTRL_PAGE_UP)},
      {"kNXT5", extendedKey(scan::CTRL_PAGE_DOWN)},
      {"kUP5", extendedKey(scan::UP)},
      {"kDN5", extendedKey(scan::DOWN)},
      {"kri", extendedKey(scan::UP)},
      {"kind", extendedKey(scan::DOWN)},
      {"kLFT", extendedKey(scan::LEFT)},
      {"kRIT", extendedKey(scan::RIGHT)},
      {"kHOM", extendedKey(scan::HOME)},
      {"kEND", extendedKey(scan::END)},
      {"kDC", extendedKey(scan::DELETE)},
      {"kIC", extendedKey(scan::INSERT)},
      {"kNXT", extendedKey(scan::PAGE_DOWN)},
      {"kPRV", extendedKey(scan::PAGE_UP)},
  }};
  std::vector<KeyString> keys;
  for (const Named& named : NAMED) {
    // The extended names are not in the compiled-in tables: look them up by name.
    const char* sequence = tigetstr(named.capability);
    if (present(sequence) && sequence[0] == '\033') {
      keys.push_back({sequence, named.key});
    }
  }
  return keys;
}

std::string cursorVisibleCodes() {
  return text(cursor_normal);
}

std::string crashResetCodes() {
  return text(exit_ca_mode) + text(keypad_local) + text(cursor_normal) + text(exit_attribute_mode) +
         "\r\n";
}

}  // namespace zq
