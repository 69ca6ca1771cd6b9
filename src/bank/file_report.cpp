// SPDX-License-Identifier: MIT
#include "bank/file_report.h"

#include <cstdint>
#include <optional>

namespace zq {

namespace {

bool isContinuation(std::uint8_t byte) {
  return (byte & 0xC0U) == 0x80U;
}

// What a UTF-8 sequence's first byte says: its length, the bits it carries, and the least value
// of that length (anything less is an overlong form).
struct LeadByte {
  std::size_t length;
  std::uint32_t bits;
  std::uint32_t least;
};

std::optional<LeadByte> leadByte(std::uint8_t byte) {
  if (byte >= 0xC2U && byte <= 0xDFU) {
    return LeadByte{2, byte & 0x1FU, 0x80U};
  }
  if (byte >= 0xE0U && byte <= 0xEFU) {
    return LeadByte{3, byte & 0x0FU, 0x800U};
  }
  if (byte >= 0xF0U && byte <= 0xF4U) {
    return LeadByte{4, byte & 0x07U, 0x10000U};
  }
  return std::nullopt;
}

// How many bytes the printable character at the start of `text` takes, or 0 when its first
// byte begins none.
std::size_t printableLength(std::string_view text) {
  const auto first = static_cast<std::uint8_t>(text[0]);
  if (first < 0x80U) {
    return first >= 0x20U && first != 0x7FU ? 1 : 0;
  }
  const std::optional<LeadByte> lead = leadByte(first);
  if (!lead || text.size() < lead->length) {
    return 0;
  }
  std::uint32_t value = lead->bits;
  for (std::size_t i = 1; i < lead->length; ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (!isContinuation(byte)) {
      return 0;
    }
    value = (value << 6U) | (byte & 0x3FU);
  }
  const bool c1Control = value >= 0x80U && value <= 0x9FU;
  const bool surrogate = value >= 0xD800U && value <= 0xDFFFU;
  if (value < lead->least || c1Control || surrogate || value > 0x10FFFFU) {
    return 0;
  }
  return lead->length;
}

}  // namespace

std::string printableName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  while (!name.empty()) {
    const std::size_t length = printableLength(name);
    if (length == 0) {
      shown.push_back('?');
      name.remove_prefix(1);
    } else {
      shown.append(name.substr(0, length));
      name.remove_prefix(length);
    }
  }
  return shown;
}

std::string fileReport(const std::string& name, const FileReading& reading) {
  const std::string shown = printableName(name);
  if (!reading.fileProblem.empty()) {
    return shown + ": error: the file " + reading.fileProblem + "\n";
  }
  std::string report;
  const auto put = [&report, &shown](const FileError& each, std::string_view kind) {
    report += shown + ":" + std::to_string(each.line) + ":" + std::to_string(each.column) + ": " +
              std::string(kind) + ": " + printableName(each.message) + "\n";
  };
  for (const FileError& error : reading.errors) {
    put(error, "error");
  }
  if (reading.tooManyErrors) {
    report += shown + ": error: too many errors; the first " + std::to_string(MAX_REPORTED_ERRORS) +
              " are shown\n";
  }
  for (const FileError& warning : reading.warnings) {
    put(warning, "warning");
  }
  if (reading.warningCount > reading.warnings.size()) {
    report +=
        shown + ": warning: " + std::to_string(reading.warningCount - reading.warnings.size()) +
        " more warnings; the first " + std::to_string(reading.warnings.size()) + " are shown\n";
  }
  return report;
}

}  // namespace zq
