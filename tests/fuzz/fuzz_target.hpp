// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every fuzz target is one function that takes any bytes. libFuzzer calls it in the fuzz
// build; replay_main feeds it the committed corpus in the test build.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A rule that must hold for every input; breaking it is a finding, like a sanitizer report.
inline void fuzz_require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}
