// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace zq::bench {

struct RecordingFigures {
  double medianMs = 0;  // of record(), one answer in its own transaction
  double p99Ms = 0;
  double openMedianMs = 0;      // of opening the store, as a game does at its first answer
  double scheduleMedianMs = 0;  // of reading every question's schedule, as a review does
};

// The SQLite store's figures with ANSWERS_KEPT answers already in it, in a database made in
// the folder, which is made where missing.
RecordingFigures measureRecording(const std::string& folder);

inline constexpr int ANSWERS_KEPT = 1'000'000;

}  // namespace zq::bench
