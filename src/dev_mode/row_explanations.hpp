// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each row of blocks on the board means, in the player's words: every statement the
// evaluator runs gets a line saying what it does or exactly why it does nothing yet ("JUMP = 2",
// "IF ? THEN JUMP = 2: the condition needs 3 blocks, so this row does nothing", "JUMP = needs a
// value; the hole ends this row"), an If and its action row counted as one; blocks that no
// statement takes get one line at the end. It explains the evaluation and changes nothing.
#include <string>
#include <vector>

#include "dev_mode/grid.hpp"
#include "dev_mode/grid_processor.hpp"

namespace dev_mode {

// The lines in the order the evaluator meets the statements, the loose blocks last.
std::vector<std::string> explain_rows(const Grid& grid, const BoardReading& reading);

// Block names in the player's words: "Jump Equal Minus Num_1" -> "JUMP = -1".
std::string spoken(const std::vector<std::string>& names);

}  // namespace dev_mode
