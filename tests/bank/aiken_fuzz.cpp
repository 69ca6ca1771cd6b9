// SPDX-License-Identifier: MIT
// The Aiken reader and the checks of imported questions under libFuzzer: any bytes at all must
// keep their promises (aiken_promises.h). Aborts, naming the promise, when one is broken.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bank/aiken_promises.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (const std::string broken = zq::brokenAikenPromise(input); !broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
