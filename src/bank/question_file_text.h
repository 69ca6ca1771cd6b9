// SPDX-License-Identifier: MIT
#pragma once

// One text of a question file, read a line's part at a time: its spaces made single, its
// characters turned into code page 437 bytes, its length held to its limit, and its errors.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/question_limits.h"
#include "bank/question_set.h"
#include "bank/row_layout.h"

namespace zq {

// Counted in size_t so that no input, however long its lines, can overflow the count.
struct Position {
  std::size_t line = 0;
  std::size_t column = 0;
};

FileError errorAt(Position at, std::string message);

class FileText {
 public:
  // A text of `kind`, or with none one read only for its errors; its marker stands at `marker`.
  void open(std::optional<TextKind> kind, Position marker);
  bool isOpen() const { return open_; }
  std::optional<TextKind> kind() const { return kind_; }

  // A line's part of the text, which starts at `start`.
  void append(std::string_view part, Position start);
  // An error of a line inside the text, kept in file order with the text's own.
  void addError(FileError error);

  // Closes the text: its errors, in file order, at most one more than are reported.
  std::vector<FileError> close();
  // Its code page 437 bytes, single spaces; meaningful once closed and without errors.
  const std::string& bytes() const { return bytes_; }

 private:
  void keep(std::string_view characters, Position where);
  void count(std::string_view characters, Position where);
  void endWord();
  struct ScreenCharacter {
    char byte;
    std::size_t length;  // of its UTF-8 form
  };
  ScreenCharacter screenCharacter(std::string_view part, std::size_t at, Position where);
  void checkLimit();
  void keepFirstErrors();

  bool open_ = false;
  std::optional<TextKind> kind_;
  Position marker_;
  TextLimit limit_{};
  std::string bytes_;       // the first characters, more than any text within its limit has
  std::size_t length_ = 0;  // of the whole text, one space between words
  bool spaceDue_ = false;
  Position wordStart_;  // a word's characters follow one another in a line
  std::size_t wordLength_ = 0;
  RowLayout layout_;
  std::optional<Position> beyondLimit_;  // the first character past the limit
  std::vector<FileError> errors_;
};

}  // namespace zq
