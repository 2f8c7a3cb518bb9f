// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The block expression language: the texts that a row of blocks spells out ("2+-1", "Vel==2",
// " not 1==2"), evaluated to an integer or a truth value. A text that is not an expression, or
// whose evaluation reaches a block name, has no value; nothing is ever thrown or printed.
#include <optional>
#include <string_view>

#include "base/param_map.hpp"

namespace dev_mode {

std::optional<ScalarValue> safeeval(std::string_view text) noexcept;

// True and every integer but 0.
bool truthy(const ScalarValue& value);

}  // namespace dev_mode
