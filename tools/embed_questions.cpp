// SPDX-License-Identifier: MIT
// Checks the quiz's own question file and embeds it in the program: the build stops at the
// first file that breaks a limit, with each problem as FILE:LINE:COLUMN: error: MESSAGE.
// Usage: embed_questions QUESTION_FILE OUTPUT_SOURCE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "flow/question_sources.h"

namespace {

std::string contents(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes as a C++ array, so that no character of the file can upset the source.
std::string embeddedSource(const std::string& text) {
  std::ostringstream out;
  out << "// SPDX-License-Identifier: MIT\n"
         "// Made by the build from the quiz's question file.\n"
         "#include \"bank/built_in_set.h\"\n\n"
         "namespace zq {\n\nnamespace {\n\nconstexpr char TEXT[] = {\n";
  for (std::size_t i = 0; i < text.size(); ++i) {
    out << static_cast<int>(static_cast<unsigned char>(text[i])) << (i % 20 == 19 ? ",\n" : ",");
  }
  out << "0};\n\n}  // namespace\n\nconst std::string_view BUILT_IN_QUESTION_FILE{TEXT, "
      << text.size() << "};\n\n}  // namespace zq\n";
  return out.str();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: embed_questions QUESTION_FILE OUTPUT_SOURCE\n");
    return 2;
  }
  const std::string name = argv[1];
  if (!zq::loadQuestionFiles({&name, 1}, zq::QuestionFormat::quiz, stderr)) {
    return 1;
  }
  std::ofstream(argv[2], std::ios::binary) << embeddedSource(contents(argv[1]));
  return 0;
}
