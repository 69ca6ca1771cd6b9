// SPDX-License-Identifier: MIT
// Shows how a plain sentence falls on the quiz's 80-column rows, so that whoever writes a
// question sees its layout and length without counting spaces.
// Usage: lay_out_text "A sentence to lay out."   (or one sentence per line on standard input)
#include <iostream>
#include <string>

#include "bank/row_layout.h"

namespace {

void show(const std::string& plain) {
  const zq::LaidOutText laidOut = zq::layOutForRows(plain);
  const std::string_view text = laidOut.view();
  std::cout << '+' << std::string(zq::ROW_WIDTH, '-') << "+\n";
  for (std::size_t row = 0; row * zq::ROW_WIDTH < text.size(); ++row) {
    const std::string_view part = text.substr(row * zq::ROW_WIDTH, zq::ROW_WIDTH);
    std::cout << '|' << part << std::string(zq::ROW_WIDTH - part.size(), ' ') << "|\n";
  }
  std::cout << '+' << std::string(zq::ROW_WIDTH, '-') << "+\n";
  std::cout << laidOut.length << " characters laid out (at most " << zq::TEXT_FIELD_WIDTH
            << " fit three rows)";
  if (laidOut.length > zq::TEXT_FIELD_WIDTH) {
    std::cout << ": TOO LONG";
  }
  if (laidOut.wordLongerThanRow) {
    std::cout << ": a word is longer than a row";
  }
  std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    for (int i = 1; i < argc; ++i) {
      show(argv[i]);
    }
    return 0;
  }
  for (std::string line; std::getline(std::cin, line);) {
    show(line);
  }
  return 0;
}
