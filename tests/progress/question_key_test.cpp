// SPDX-License-Identifier: MIT
#include "progress/question_key.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "progress/sha256.h"
#include "support/scratch_folder.h"

namespace zq {
namespace {

using testing::ScratchFolder;

// What the shell command prints, without its line end.
std::string outputOf(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 256> buffer{};
  while (pipe != nullptr && std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
    output += buffer.data();
  }
  if (pipe != nullptr) {
    pclose(pipe);
  }
  while (!output.empty() && output.back() == '\n') {
    output.pop_back();
  }
  return output;
}

std::string hex(const std::array<std::uint8_t, 32>& digest) {
  std::string text;
  for (const std::uint8_t byte : digest) {
    std::array<char, 3> pair{};
    std::snprintf(pair.data(), pair.size(), "%02x", byte);
    text += pair.data();
  }
  return text;
}

// Every length up to three blocks, so that the padding falls before, on and after each edge;
// computed portably and by the processor's instructions where it has them.
TEST(Sha256, AgreesWithSha256sumForEveryLengthUpToThreeBlocks) {
  const ScratchFolder folder;
  std::string bytes;
  for (int length = 0; length <= 3 * 64 + 1; ++length) {
    const std::string file = folder.write("bytes", bytes);
    const std::string expected = outputOf("sha256sum " + file + " | cut -c1-64");
    EXPECT_EQ(hex(sha256(bytes, Sha256Way::portable)), expected) << length << " bytes";
    EXPECT_EQ(hex(sha256(bytes, Sha256Way::fastest)), expected) << length << " bytes";
    bytes += static_cast<char>((length * 97 + 13) % 256);
  }
}

// A shell's quoting of the text.
std::string quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// The key as the manual tells a player to make it with the shell, from the texts in UTF-8.
std::string keyByTheManual(const std::vector<std::string>& texts, int right) {
  std::string arguments;
  for (const std::string& text : texts) {
    arguments += " " + quoted(text);
  }
  return outputOf("{ printf '%s\\0'" + arguments + " | iconv -f UTF-8 -t CP437; printf " +
                  std::to_string(right) + "; } | sha256sum | cut -c1-16");
}

TEST(QuestionKey, IsMadeAsTheManualSaysFromTheCodePageBytes) {
  // "Où" and "Ñ" in code page 437: 0x97 and 0xA5.
  const FileQuestion accented{"O\x97 est Paris?",
                              {"France",
                               "\xA5"
                               "andu",
                               "It's Spain"},
                              1,
                              "x"};
  const FileQuestion plain{"How many wings has a biplane?", {"One", "Two"}, 2, "Two, one above"};
  EXPECT_EQ(questionKeyOf(accented),
            keyByTheManual({"Où est Paris?", "France", "Ñandu", "It's Spain"}, 1));
  EXPECT_EQ(questionKeyOf(plain),
            keyByTheManual({"How many wings has a biplane?", "One", "Two"}, 2));
  EXPECT_EQ(questionKeyOf(plain).size(), 16U);
}

TEST(QuestionKey, ChangesWithTheTextTheOptionsOrTheRightOneButNothingElse) {
  const FileQuestion question{"Which is heavier than air?", {"A balloon", "A glider"}, 2, "It"};
  const std::string key = questionKeyOf(question);

  std::vector<FileQuestion> edited(5, question);
  edited[0].question = "Which is lighter than air?";
  edited[1].options = {"A glider", "A balloon"};
  edited[2].correctOption = 1;
  edited[3].options = {"A balloonA", " glider"};  // a letter moved over the options' border
  edited[4].options.push_back("A kite");
  for (const FileQuestion& other : edited) {
    EXPECT_NE(questionKeyOf(other), key) << other.question;
  }

  FileQuestion explained = question;
  explained.explanation = "Another explanation";
  explained.feedback = {"No", "Yes"};
  explained.category = "aircraft";
  explained.name = "heavier";
  EXPECT_EQ(questionKeyOf(explained), key);
}

}  // namespace
}  // namespace zq
