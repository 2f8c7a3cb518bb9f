// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages quote what a file said, but never more than a glance of it: a 20 MB line in a level
// file must not become a 20 MB message.
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t excerpt_length = 40;

// The text itself when it is short, else its first excerpt_length bytes (not splitting a UTF-8
// character) followed by "...".
std::string excerpt(std::string_view text);
