// SPDX-License-Identifier: MIT
#include "bank/file_report.h"

namespace zq {

std::string fileReport(const std::string& name, const FileReading& reading) {
  if (!reading.fileProblem.empty()) {
    return name + ": error: the file " + reading.fileProblem + "\n";
  }
  std::string report;
  for (const FileError& error : reading.errors) {
    report += name + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) +
              ": error: " + error.message + "\n";
  }
  if (reading.tooManyErrors) {
    report += name + ": error: too many errors; the first " + std::to_string(MAX_REPORTED_ERRORS) +
              " are shown\n";
  }
  return report;
}

}  // namespace zq
