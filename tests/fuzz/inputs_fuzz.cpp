// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs files of hotfix-level: any text is read or refused by line, and a script that is read
// answers for any frame.
#include <stdexcept>

#include "fuzz_target.hpp"
#include "input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const InputScript script = InputScript::parse(as_text(data, size));
    std::int64_t counted = 0;
    for (const KeyRun& run : script.runs()) {
      fuzz_require(run.frames >= 1, "every run lasts at least a frame");
      counted = counted > INT64_MAX - run.frames ? INT64_MAX : counted + run.frames;
    }
    fuzz_require(counted == script.frames(), "the script's length is the sum of its runs");
    for (std::int64_t frame : {std::int64_t{0}, std::int64_t{1}, script.frames() / 2, script.frames(), INT64_MAX})
      script.keys_at(frame);
  } catch (const std::invalid_argument& error) {
    fuzz_require(std::string_view(error.what()).starts_with("line "), "a refusal names its line");
    fuzz_require(std::string_view(error.what()).size() < 300, "a refusal quotes only a glance of the line");
  }
  return 0;
}
