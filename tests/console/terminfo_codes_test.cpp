// SPDX-License-Identifier: MIT
#include "console/terminfo_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zq {
namespace {

TEST(TerminfoCodes, DelaysAreRemovedAndEverythingElseKept) {
  struct Case {
    std::string capability;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {"\033[3;4H$<5>", "\033[3;4H"},
      {"\033[m\017$<2>", "\033[m\017"},
      {"\033[?5h$<100/>\033[?5l", "\033[?5h\033[?5l"},
      {"$<2*>\033[L", "\033[L"},
      {"\033[1m$<2*/>$<5.5*>$<.1*/>$<20/*>", "\033[1m"},
      // Not delays: no number, no end, no opening, or bytes of a cursor address.
      {"$<>$<x>$<.>$<5a>$5>", "$<>$<x>$<.>$<5a>$5>"},
      {"\033=$<$<3/>", "\033=$<"},
      {"\033[H$<12", "\033[H$<12"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withoutPadding(c.capability), c.sent) << c.capability;
  }
}

}  // namespace
}  // namespace zq
