// SPDX-License-Identifier: GPL-3.0-or-later
// The block expression language: any text, which must give a value or none, never more.
#include "fuzz_target.hpp"
#include "dev_mode/safeeval.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = as_text(data, size);
  const auto value = dev_mode::safeeval(text);
  // Without "==" or "not" a valid text can only be a whole number.
  if (value && text.find("==") == std::string_view::npos && text.find("not") == std::string_view::npos)
    fuzz_require(std::holds_alternative<std::int32_t>(*value), "a text without == or not is a number");
  fuzz_require(dev_mode::safeeval(text) == value, "the same text gives the same value");
  return 0;
}
