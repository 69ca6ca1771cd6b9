// SPDX-License-Identifier: MIT
#include "flow/missed_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "support/scratch_folder.h"

namespace zq {
namespace {

using testing::ScratchFolder;

// Tests the writing of missed questions to a file, on real files and links in a scratch folder
// made anew for each case. A test first has prepareMissedFile look at the name, which yields
// either a MissedFile or a MissedFileRefusal, and then hands the MissedFile to saveMissedFile with
// the questions still to practise. What counts afterwards is the file's exact content and the line
// said on the output, which goes to a temporary stream. Where only some categories are played,
// playOnly has to come between the two calls.
QuestionSet oneQuestion() {
  return {"Missed: Birds", {{"Which bird?", {"The wren", "The starling"}, 2, "It mimics."}}};
}

TEST(MissedFile, IsWrittenWhereItsLinksLeadAndANewOneTakesTheUmask) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // name, where it points
    const char* name;
    const char* target;
  };
  const std::vector<Case> cases = {
      {"a plain new file", {}, "missed.md", "missed.md"},
      {"a link to a file yet to be", {{"missed.md", "sub/kept.md"}}, "missed.md", "sub/kept.md"},
      {"links relative to their own folders",
       {{"missed.md", "sub/step.md"}, {"sub/step.md", "../other/kept.md"}},
       "missed.md",
       "other/kept.md"},
  };
  // The umask belongs to the whole process, so the old one is kept here and put back after the
  // loop. Under 022 a file asked for with mode 0666 comes out as 0644, the mode expected below.
  const mode_t mask = umask(022);
  for (const Case& c : cases) {
    const ScratchFolder folder;
    for (const char* sub : {"sub", "other"}) {
      ASSERT_EQ(mkdir(folder.path(sub).c_str(), 0755), 0);
    }
    // A link holds its target as plain text, so it can be made before the target exists. That text
    // is read from the link's own folder: "../other/kept.md" in sub/step.md leads to
    // other/kept.md, not to a place above the scratch folder.
    for (const auto& [name, to] : c.links) {
      ASSERT_EQ(symlink(to, folder.path(name).c_str()), 0) << c.what;
    }
    auto prepared = prepareMissedFile(folder.path(c.name), {}, oneQuestion());
    ASSERT_TRUE(std::holds_alternative<MissedFile>(prepared)) << c.what;
    CheckedOutput out(tmpfile());
    EXPECT_EQ(saveMissedFile(std::get<MissedFile>(prepared), oneQuestion(), out, stderr), 0);
    EXPECT_EQ(out.close(), 0);
    // Read by the target's name, so that a file put in the place of the first link would not pass.
    EXPECT_EQ(folder.read(c.target), writeQuestionFile(oneQuestion())) << c.what;
    for (const auto& link : c.links) {
      // lstat looks at the link itself where stat would follow it, which shows that saving wrote
      // through the links and did not replace them.
      struct stat status {};
      EXPECT_EQ(lstat(folder.path(link.first).c_str(), &status), 0);
      EXPECT_TRUE(S_ISLNK(status.st_mode)) << c.what << ": " << link.first;
    }
    struct stat status {};
    ASSERT_EQ(stat(folder.path(c.target).c_str(), &status), 0);
    // The mask 07777 drops the file type bits from st_mode and leaves the permissions with the
    // set-id and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0644U) << c.what;
  }
  umask(mask);
}

TEST(MissedFile, WithNoneMissedTheFileIsLeftAndTheLineSaysWhetherItIsThere) {
  for (const bool there : {true, false}) {
    const ScratchFolder folder;
    const std::string name = folder.path("missed.md");
    if (there) {
      folder.write("missed.md", "kept as it was");
    }
    auto prepared = prepareMissedFile(name, {}, oneQuestion());
    ASSERT_TRUE(std::holds_alternative<MissedFile>(prepared));
    std::FILE* said = tmpfile();
    ASSERT_NE(said, nullptr);
    CheckedOutput out(said);
    // A set without questions means that none was missed. Saving must then neither empty a file
    // that is there nor create one that is not, and it still counts as a success.
    EXPECT_EQ(saveMissedFile(std::get<MissedFile>(prepared), {"Missed: Birds", {}}, out, stderr),
              0);
    // C allows reading a stream after writing to it only once it has been flushed or repositioned,
    // so the rewind does two jobs here. The line is read before out.close().
    std::rewind(said);
    std::array<char, 200> line{};
    ASSERT_NE(std::fgets(line.data(), line.size(), said), nullptr);
    EXPECT_EQ(out.close(), 0);
    EXPECT_EQ(std::string(line.data()),
              "No question was missed, so " + name +
                  (there ? " is left as it was.\n" : " was not written.\n"));
    EXPECT_EQ(folder.holds("missed.md"), there);
    if (there) {
      EXPECT_EQ(folder.read("missed.md"), "kept as it was");
    }
  }
}

TEST(MissedFile, ALoopOfLinksIsRefusedBeforeTheGame) {
  const ScratchFolder folder;
  // a.md leads to b.md and b.md back to a.md, so following them never ends at a file. The refusal
  // must come from the prepare step, and its message gives the name as the caller wrote it,
  // followed by the system's text for ELOOP.
  ASSERT_EQ(symlink("b.md", folder.path("a.md").c_str()), 0);
  ASSERT_EQ(symlink("a.md", folder.path("b.md").c_str()), 0);
  const auto prepared = prepareMissedFile(folder.path("a.md"), {}, oneQuestion());
  ASSERT_TRUE(std::holds_alternative<MissedFileRefusal>(prepared));
  const MissedFileRefusal& refusal = std::get<MissedFileRefusal>(prepared);
  EXPECT_EQ(refusal.status, 1);
  EXPECT_EQ(refusal.message,
            "cannot write " + folder.path("a.md") + ": Too many levels of symbolic links");
}

TEST(MissedFile, ItsQuestionsNotInTheCategoriesPlayedStayInIt) {
  const FileQuestion sea1{"Gulls?", {"Yes", "No"}, 1, "", {}, "Sea", ""};
  const FileQuestion garden{"Tits?", {"Yes", "No"}, 2, "", {}, "Garden", ""};
  const FileQuestion sea2{"Terns?", {"Yes", "No"}, 1, "", {}, "Sea", ""};
  const QuestionSet set{"Missed: Birds", {sea1, garden, sea2}};
  struct Case {
    const char* what;
    std::vector<FileQuestion> left;  // of those played, in the order played
    std::string said;
    std::vector<FileQuestion> written;  // nothing: the file is left as it was
  };
  // Sea is played and Garden is not. With sea1 answered right, sea2 is left and garden was never
  // asked, so the file gets sea2 and then garden, 2 questions. With both answered right garden
  // remains, 1 question. With neither answered right nothing has changed and the file is not
  // rewritten.
  const Case cases[] = {
      {"one answered right", {sea2}, "2 questions left to practise in ", {sea2, garden}},
      {"all answered right", {}, "1 question left to practise in ", {garden}},
      {"none answered right", {sea1, sea2}, "No question of ", {}},
  };
  for (const Case& c : cases) {
    const ScratchFolder folder;
    const std::string name = folder.write("missed.md", "as it was");
    struct stat status {};
    ASSERT_EQ(stat(name.c_str(), &status), 0);
    // The set's source is recognised by device and inode, so the file's content need not be a
    // question file here. The part covers the set's three questions.
    const std::vector<SourcePart> parts = {
        {FileIdentity{status.st_dev, status.st_ino}, set.title, 0, 3}};
    auto prepared = prepareMissedFile(name, parts, set);
    ASSERT_TRUE(std::holds_alternative<MissedFile>(prepared)) << c.what;
    MissedFile& file = std::get<MissedFile>(prepared);
    // One flag for each question of the set: the first and third are played. keptUntilRight then
    // has one entry for each question played, hence two and not three.
    playOnly(file, {true, false, true});
    EXPECT_EQ(file.keptUntilRight, (std::vector<bool>{true, true})) << c.what;
    std::FILE* said = tmpfile();
    ASSERT_NE(said, nullptr);
    CheckedOutput out(said);
    EXPECT_EQ(saveMissedFile(file, {set.title, c.left}, out, stderr), 0) << c.what;
    std::rewind(said);
    std::array<char, 200> line{};
    ASSERT_NE(std::fgets(line.data(), line.size(), said), nullptr);
    EXPECT_EQ(out.close(), 0);
    EXPECT_TRUE(std::string(line.data()).starts_with(c.said)) << c.what << ": " << line.data();
    EXPECT_EQ(folder.read("missed.md"),
              c.written.empty() ? "as it was" : writeQuestionFile({set.title, c.written}))
        << c.what;
  }
}

}  // namespace
}  // namespace zq
