// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "bank/question_file.h"

namespace zq {

// A file's name as it may be printed: a name is any bytes, and none of them may reach a
// terminal as a control code. UTF-8 characters that print stay; every other byte (a control
// code, a C1 control, a byte of no UTF-8 character) shows as '?'.
std::string printableName(std::string_view name);

// What is wrong with a question file, one line each, as the terminal program reports it:
// NAME:LINE:COLUMN: error: MESSAGE, or NAME: error: the file ... for the whole file; then what
// was left out or changed, as NAME:LINE:COLUMN: warning: MESSAGE. Empty when there is nothing to
// say. The name and the messages are shown printable.
std::string fileReport(const std::string& name, const FileReading& reading);

}  // namespace zq
