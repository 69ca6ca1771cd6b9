// SPDX-License-Identifier: MIT
#pragma once

// The checks that every imported format shares. Texts come to the screen's code page, the
// characters it lacks replaced by their obvious stand-ins (one warning a file counts them); a
// question the screen cannot show as the file says, because a character has no stand-in or a
// text breaks one of the screen's limits, is left out with a warning that says why, and the
// others are played.

#include <cstddef>
#include <memory>

#include "bank/imported_question.h"
#include "bank/question_set.h"

namespace zq {

// The questions the quiz can play, the reader's warnings and these checks' in file order, and the
// reader's errors. A file without a question to play is a whole-file problem.
FileReading admitImported(ImportedFile file);

// admitImported a question at a time, as a reader gives them, so that a large file's questions
// are never all held twice. `finish` takes the rest of what the reader gives and answers as
// admitImported would have for the whole file.
class ImportedAdmission {
 public:
  // Room for `mostQuestions` made at once, as many as the file can give at most, so that a large
  // set is not moved as it grows.
  explicit ImportedAdmission(std::size_t mostQuestions = 0);
  ImportedAdmission(const ImportedAdmission&) = delete;
  ImportedAdmission& operator=(const ImportedAdmission&) = delete;
  ImportedAdmission(ImportedAdmission&&) noexcept;
  ImportedAdmission& operator=(ImportedAdmission&&) noexcept;
  ~ImportedAdmission();

  void admit(ImportedQuestion question);
  FileReading finish(ImportedFile file);

 private:
  struct Admitted;
  std::unique_ptr<Admitted> admitted_;
};

}  // namespace zq
