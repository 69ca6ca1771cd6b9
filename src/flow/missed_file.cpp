// SPDX-License-Identifier: MIT
#include "flow/missed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "bank/file_report.h"
#include "bank/question_bank.h"

namespace zq {

namespace {

constexpr int COMMAND_LINE_MISTAKE = 2;
constexpr int CANNOT_WRITE = 1;
constexpr int MOST_LINKS = 40;  // as the kernel follows them

std::string reason(int error) {
  return std::strerror(error);
}

MissedFileRefusal cannotWrite(const std::string& name, const std::string& why) {
  return {"cannot write " + printableName(name) + ": " + why, CANNOT_WRITE};
}

// Where a name leads through symbolic links, so that a link is written through, not replaced;
// or the error that stopped the way.
std::variant<std::string, int> followLinks(const std::string& name) {
  std::filesystem::path path = name;
  for (int hop = 0; hop < MOST_LINKS; ++hop) {
    std::error_code error;
    // An error here, such as a name that does not exist yet, also counts as no link, so a new
    // file's name comes back as the target.
    if (!std::filesystem::is_symlink(path, error)) {
      return path.string();  // the end, or what the folder's check will say more about
    }
    const std::filesystem::path link = std::filesystem::read_symlink(path, error);
    if (error) {
      return error.value();
    }
    // A relative link counts from the folder that holds the link, not from the working directory:
    // sets/missed leading to ../old becomes sets/../old.
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  // Links that lead round in a circle end here instead of looping for ever.
  return ELOOP;
}

// A bare file name has no parent path, and an empty string would not open as a folder, so it
// becomes the current one.
std::string folderOf(const std::string& target) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// Why a new file cannot be made in the target's folder and renamed over it, if it cannot.
std::optional<std::string> placeProblem(const std::string& target) {
  struct stat status {};
  // A target that does not exist is no problem, as it will be made. One that exists must be a
  // regular file, because the rename would put a regular file in place of a device or pipe.
  if (stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return S_ISDIR(status.st_mode) ? reason(EISDIR) : "it is not a regular file";
  }
  const std::string folder = folderOf(target);
  if (stat(folder.c_str(), &status) != 0) {
    return reason(errno);
  }
  if (!S_ISDIR(status.st_mode)) {
    return reason(ENOTDIR);
  }
  // Making and renaming a file needs write and search permission on the folder, not write
  // permission on the old file. AT_EACCESS asks for the effective user, whose rights the later
  // open and rename go by.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return reason(errno);
  }
  return std::nullopt;
}

// Device and inode together tell whether two names lead to the same file, however each is spelled.
// A target that is missing or not regular has no identity to compare.
std::optional<FileIdentity> identityOf(const std::string& target) {
  struct stat status {};
  if (stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino};
}

// Marks the questions of the parts read from the target itself; a refusal when one of them is
// not a set of missed questions, which only a mistake would write over.
std::optional<MissedFileRefusal> markOwnQuestions(MissedFile& file,
                                                  std::span<const SourcePart> parts,
                                                  const QuestionSet& set) {
  const std::optional<FileIdentity> identity = identityOf(file.target);
  file.keptUntilRight.assign(set.questions.size(), false);
  for (const SourcePart& part : parts) {
    // Without an identity the target cannot be one of the files read, so no part matches it and
    // alsoRead stays false.
    if (!identity || part.identity != identity) {
      continue;
    }
    if (!isMissedSetTitle(part.title)) {
      return MissedFileRefusal{printableName(file.name) +
                                   " is a question file of this game, not a set of missed "
                                   "questions (its title does not begin with 'Missed: '); "
                                   "name another file for --missed",
                               COMMAND_LINE_MISTAKE};
    }
    file.alsoRead = true;
    // A part is a run of the set's questions: first 10 and count 5 cover indexes 10 to 14. Copies
    // of them go to ownQuestions and the same indexes are flagged, so there is one own question
    // for each true flag. playOnly pairs them by order, which needs the parts to come in the set's
    // order.
    const auto first = set.questions.begin() + static_cast<std::ptrdiff_t>(part.first);
    file.ownQuestions.insert(file.ownQuestions.end(), first,
                             first + static_cast<std::ptrdiff_t>(part.count));
    std::fill_n(file.keptUntilRight.begin() + static_cast<std::ptrdiff_t>(part.first), part.count,
                true);
  }
  return std::nullopt;
}

// A set with every question answered right: kept as what it became, so that the player, the
// reader and a shell loop all see that it is done.
std::string finishedSetText(const std::string& title) {
  return writeQuestionFile(QuestionSet{title, {}}) +
         "; Every question of this set has been answered right: none is left to practise.\n";
}

std::string questionCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " question" : " questions");
}

bool exists(const std::string& target) {
  struct stat status {};
  return stat(target.c_str(), &status) == 0;
}

// The name the player gave appears in the message, while the writing goes to the target behind its
// links. Returns the exit status.
int writeMissed(const MissedFile& file, std::string_view text, std::FILE* errors) {
  if (const std::optional<std::string> problem = writeFileWhole(file.target, text)) {
    std::fprintf(errors, "zephrolanic-quiz: cannot write %s: %s\n",
                 printableName(file.name).c_str(), problem->c_str());
    return CANNOT_WRITE;
  }
  return 0;
}

int saveSetPlayedAgain(const MissedFile& file, const QuestionSet& left, CheckedOutput& out,
                       std::FILE* errors) {
  const std::string shown = printableName(file.name);
  // After playOnly, ownQuestions holds just the own questions that were played. If what is left
  // equals them in content and order, none was dropped and none was added, so the file need not be
  // written.
  if (left.questions == file.ownQuestions) {
    out.put("No question of " + shown + " was answered right, so it is left as it was.\n");
    return 0;
  }
  QuestionSet kept = left;
  // Added before the test for an empty set: with three questions played and answered right and two
  // not played, the file keeps those two and is not called finished. They go to the end, after the
  // played ones.
  kept.questions.insert(kept.questions.end(), file.notPlayed.begin(), file.notPlayed.end());
  if (kept.questions.empty()) {
    // The file is written before anything is said on out, so a failed write is not followed by a
    // message that it worked.
    if (writeMissed(file, finishedSetText(kept.title), errors) != 0) {
      return CANNOT_WRITE;
    }
    out.put("Every question has been answered right, so " + shown +
            " has none left to practise.\n");
    return 0;
  }
  if (writeMissed(file, writeQuestionFile(kept), errors) != 0) {
    return CANNOT_WRITE;
  }
  out.put(questionCount(kept.questions.size()) + " left to practise in " + shown + ".\n");
  return 0;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(fd, text.data(), text.size());
    // A signal that came before any byte was written is no failure; the same bytes are tried
    // again.
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put <= 0) {
      return false;
    }
    // write may take less than it was given: if 600 of 1000 bytes went out, the loop goes on with
    // the other 400.
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// A new file's mode, or the mode of the one it replaces.
mode_t modeFor(const std::string& target) {
  struct stat status {};
  if (stat(target.c_str(), &status) == 0) {
    return status.st_mode & 07777;
  }
  // The mask can be read only by setting it, so it is put back at once. With a mask of 022 a new
  // file gets 0666 & ~022 = 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666) & ~mask;
}

// The rename itself made durable; a file system that cannot sync a folder has nothing to do.
std::optional<std::string> syncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return reason(errno);
  }
  const bool synced = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  // Saved before close, which may change errno.
  const int error = errno;
  close(fd);
  return synced ? std::nullopt : std::optional(reason(error));
}

}  // namespace

std::variant<MissedFile, MissedFileRefusal> prepareMissedFile(const std::string& name,
                                                              std::span<const SourcePart> parts,
                                                              const QuestionSet& set) {
  MissedFile file;
  file.name = name;
  const std::variant<std::string, int> target = followLinks(name);
  if (const int* error = std::get_if<int>(&target)) {
    return cannotWrite(name, reason(*error));
  }
  file.target = std::get<std::string>(target);
  // Checked before the folder, so a question file named by mistake is refused with status 2 even
  // when its folder could not be written either.
  if (auto refusal = markOwnQuestions(file, parts, set)) {
    return *refusal;
  }
  if (const std::optional<std::string> problem = placeProblem(file.target)) {
    return cannotWrite(name, *problem);
  }
  return file;
}

// Needs an entry in chosen for each question of the set. With flags {false, true, true} and chosen
// {true, false, true}, the first own question goes to notPlayed, the second stays in ownQuestions,
// and the flags become {false, true}, now indexed by the questions played.
void playOnly(MissedFile& file, const std::vector<bool>& chosen) {
  std::vector<FileQuestion> played;
  std::vector<bool> keptUntilRight;
  std::size_t own = 0;
  for (std::size_t i = 0; i < file.keptUntilRight.size(); ++i) {
    const bool isOwn = file.keptUntilRight[i];
    if (chosen[i]) {
      keptUntilRight.push_back(isOwn);
    }
    // The own index moves on for every flagged question, chosen or not, or the later ones would be
    // paired with the wrong text.
    if (isOwn) {
      (chosen[i] ? played : file.notPlayed).push_back(std::move(file.ownQuestions[own++]));
    }
  }
  file.ownQuestions = std::move(played);
  file.keptUntilRight = std::move(keptUntilRight);
}

int saveMissedFile(const MissedFile& file, const QuestionSet& left, CheckedOutput& out,
                   std::FILE* errors) {
  if (file.alsoRead) {
    return saveSetPlayedAgain(file, left, out, errors);
  }
  // With nothing missed, an existing file is not emptied: it may still hold questions from an
  // earlier game.
  if (left.questions.empty()) {
    out.put("No question was missed, so " + printableName(file.name) +
            (exists(file.target) ? " is left as it was.\n" : " was not written.\n"));
    return 0;
  }
  return writeMissed(file, writeQuestionFile(left), errors);
}

std::optional<std::string> writeFileWhole(const std::string& target, std::string_view text) {
  const mode_t mode = modeFor(target);
  // Beside the target, so that both are on one file system, which rename needs. mkostemp replaces
  // the six X's with a unique ending.
  std::string temporary = target + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    return reason(errno);
  }
  std::optional<std::string> problem;
  // Keeps the reason of the first step that failed, as later steps may overwrite errno. The steps
  // below run even after a failure, so the descriptor is closed on every path.
  const auto keep = [&problem](bool done) {
    if (!done && !problem) {
      problem = reason(errno);
    }
  };
  // mkostemp makes the file readable and writable by its owner alone, so the wanted mode has to be
  // set.
  keep(fchmod(fd, mode) == 0);
  keep(writeAll(fd, text));
  // Before the rename: otherwise a crash could leave the new name on disk without its content.
  keep(fsync(fd) == 0);
  keep(close(fd) == 0);
  if (!problem) {
    keep(rename(temporary.c_str(), target.c_str()) == 0);
  }
  if (problem) {
    unlink(temporary.c_str());
    return problem;
  }
  // The new content is already in place here, so a reason returned now means only that the rename
  // may not outlast a crash.
  return syncFolder(folderOf(target));
}

}  // namespace zq
