// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter map's text form: any text is read or refused, and a map that is read writes
// back to a text that reads as the same map.
#include "fuzz_target.hpp"
#include "base/param_map.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<ParamMap> map = parse_param_map(as_text(data, size));
  if (!map) return 0;
  const std::string text = to_text(*map);
  const std::optional<ParamMap> again = parse_param_map(text);
  fuzz_require(again.has_value() && *again == *map, "a map's text reads back as the same map");
  fuzz_require(to_text(*again) == text, "a map's text is stable");
  run_factor(*map);
  jump_factor(*map);
  factors_text(*map);
  return 0;
}
