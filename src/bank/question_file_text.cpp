// SPDX-License-Identifier: MIT
#include "bank/question_file_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "bank/file_characters.h"
#include "console/cp437.h"
#include "console/text_console.h"

namespace zq {

namespace {

constexpr char STAND_IN = '?';  // in place of a character in error, so that lengths still count
// More characters than any text within its limit has: a longer text's characters need not be
// kept, only counted.
constexpr std::size_t KEPT_MOST = std::size_t{2} * TEXT_FIELD_WIDTH;

constexpr TextLimit NO_LIMIT = {std::numeric_limits<std::size_t>::max(), false, "the text"};

std::uint8_t byteAt(std::string_view text, std::size_t at) {
  return static_cast<std::uint8_t>(text[at]);
}

int reported(std::size_t count) {
  constexpr auto MOST = static_cast<std::size_t>(std::numeric_limits<int>::max());
  return static_cast<int>(std::min(count, MOST));
}

// Printable ASCII but the space: a byte that stands for itself on the screen.
bool isPlain(std::uint8_t byte) {
  return byte > ' ' && byte < 0x7F;
}

// Where a stretch of plain bytes, the characters of one word, ends.
std::size_t endOfPlainBytes(std::string_view part, std::size_t at) {
  while (at < part.size() && isPlain(byteAt(part, at))) {
    ++at;
  }
  return at;
}

// Nothing for a category, whose empty line ends the one above it.
std::optional<std::string> emptyTextMessage(TextKind kind) {
  switch (kind) {
    case TextKind::title:
      return "the title has no text; write it after 'title: ', or leave the line out";
    case TextKind::question:
      return "the question has no text; write it after '# '";
    case TextKind::option:
      return "the option has no text; write it after '- ', or '* ' for the right one";
    case TextKind::feedback:
      return "the feedback has no text; write it after '>> '";
    case TextKind::category:
      return std::nullopt;
    case TextKind::explanation:
      break;
  }
  return "the explanation has no text; write it after '> '";
}

}  // namespace

FileError errorAt(Position at, std::string message) {
  return {reported(at.line), reported(at.column), std::move(message)};
}

void FileText::open(std::optional<TextKind> kind, Position marker) {
  open_ = true;
  kind_ = kind;
  limit_ = kind ? limitOf(*kind) : NO_LIMIT;
  marker_ = marker;
  bytes_.clear();
  length_ = 0;
  spaceDue_ = false;
  wordLength_ = 0;
  layout_ = {};
  beyondLimit_.reset();
  errors_.clear();
}

// Runs of spaces become one, a line break joins as one space, and the text is trimmed.
// Printable ASCII, most of any word, goes in a stretch at a time.
void FileText::append(std::string_view part, Position start) {
  spaceDue_ = length_ > 0;
  Position where = start;
  for (std::size_t at = 0; at < part.size();) {
    const std::uint8_t lead = byteAt(part, at);
    if (lead == ' ') {
      spaceDue_ = length_ > 0;
      ++where.column;
      ++at;
    } else if (isPlain(lead)) {
      const std::size_t end = endOfPlainBytes(part, at);
      keep(part.substr(at, end - at), where);
      where.column += end - at;
      at = end;
    } else {
      const ScreenCharacter character = screenCharacter(part, at, where);
      keep({&character.byte, 1}, where);
      ++where.column;
      at += character.length;
    }
  }
}

// Characters of a word, which start at `where`.
void FileText::keep(std::string_view characters, Position where) {
  if (spaceDue_) {
    endWord();
    count(" ", where);  // a space counts where the word after it starts
    spaceDue_ = false;
  }
  if (wordLength_ == 0) {
    wordStart_ = where;
  }
  wordLength_ += characters.size();
  count(characters, where);
}

void FileText::count(std::string_view characters, Position where) {
  if (!limit_.laidOut && !beyondLimit_ && length_ + characters.size() > limit_.most) {
    beyondLimit_ = Position{where.line, where.column + (limit_.most - length_)};
  }
  bytes_.append(characters.substr(0, KEPT_MOST - std::min(bytes_.size(), KEPT_MOST)));
  length_ += characters.size();
}

// A word's place in the layout, known once the word is whole.
void FileText::endWord() {
  if (wordLength_ == 0) {
    return;
  }
  const std::size_t start = layout_.place(wordLength_);
  if (limit_.laidOut && wordLength_ > ROW_WIDTH) {
    addError(
        errorAt({wordStart_.line, wordStart_.column + ROW_WIDTH}, wordTooLongMessage(wordLength_)));
  } else if (limit_.laidOut && !beyondLimit_ && start + wordLength_ > limit_.most) {
    beyondLimit_ = Position{wordStart_.line,
                            wordStart_.column + (limit_.most > start ? limit_.most - start : 0)};
  }
  wordLength_ = 0;
}

// A character beyond printable ASCII: its code page 437 byte, or the stand-in and an error.
FileText::ScreenCharacter FileText::screenCharacter(std::string_view part, std::size_t at,
                                                    Position where) {
  const DecodedCharacter decoded = decodeAt(part, at).value_or(DecodedCharacter{U'\uFFFD', 1});
  const char32_t character = decoded.character;
  if (isControlCharacter(character)) {
    addError(errorAt(where, controlMessage(character, where.column)));
    return {STAND_IN, decoded.length};
  }
  const std::string_view bytes = part.substr(at, decoded.length);
  const std::optional<std::uint8_t> code = glyphCodeOf(character);
  if (!code) {
    addError(errorAt(where, noGlyphMessage(character, bytes)));
    return {STAND_IN, decoded.length};
  }
  if (TextConsole::isControlCode(*code)) {
    addError(errorAt(where, controlCodeMessage(character, bytes, *code)));
    return {STAND_IN, decoded.length};
  }
  return {static_cast<char>(*code), decoded.length};
}

// A text's errors are found out of order: those of its characters as they are read, those of its
// length at its end.
void FileText::addError(FileError error) {
  errors_.push_back(std::move(error));
  if (errors_.size() > 2 * (MAX_REPORTED_ERRORS + 1)) {
    keepFirstErrors();
  }
}

std::vector<FileError> FileText::close() {
  open_ = false;
  endWord();
  if (kind_) {
    checkLimit();
  }
  keepFirstErrors();
  return std::move(errors_);
}

// The layout of an overlong word says nothing more: its own error is enough.
void FileText::checkLimit() {
  if (length_ == 0) {
    if (std::optional<std::string> message = emptyTextMessage(*kind_)) {
      addError(errorAt(marker_, std::move(*message)));
    }
  } else if (!limit_.laidOut && length_ > limit_.most) {
    addError(errorAt(*beyondLimit_, overLimitMessage(*kind_, length_)));
  } else if (limit_.laidOut && !layout_.wordLongerThanRow && layout_.length > limit_.most) {
    addError(errorAt(*beyondLimit_, overLimitMessage(*kind_, layout_.length)));
  }
}

void FileText::keepFirstErrors() {
  std::stable_sort(errors_.begin(), errors_.end(), [](const auto& a, const auto& b) {
    return std::pair(a.line, a.column) < std::pair(b.line, b.column);
  });
  errors_.resize(std::min(errors_.size(), MAX_REPORTED_ERRORS + 1));
}

}  // namespace zq
