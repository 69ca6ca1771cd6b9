// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "bank/question_file.h"

namespace zq {

// What is wrong with a question file, one line each, as the terminal program reports it:
// NAME:LINE:COLUMN: error: MESSAGE, or NAME: error: the file ... for the whole file. Empty when
// nothing is.
std::string fileReport(const std::string& name, const FileReading& reading);

}  // namespace zq
