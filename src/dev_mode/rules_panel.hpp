#pragma once
// The rules panel beside the board: what the board says right now, in the player's words.
// One line per statement the evaluator runs ("JUMP = 2", "IF 1 = 1 THEN VEL = 2"), a plain
// remark where a row looks like a statement but gives nothing, and the factors the game
// will run with. It reads the board through the same evaluator as the report, silently.
#include <string>
#include <vector>

#include "dev_mode/grid_processor.hpp"

namespace dev_mode {

inline constexpr const char* rules_panel_title = "RULES ON THE BOARD";
inline constexpr const char* rules_panel_factors_title = "IN THE GAME";

struct RulesPanel {
  std::vector<std::string> statements;  // one per statement found, in scan order
  std::string factors;                  // "jump 2 · vel 1"

  friend bool operator==(const RulesPanel&, const RulesPanel&) = default;
};

RulesPanel rules_panel(const BoardReading& reading);

// Block names in the player's words: "Jump Equal Minus Num_1" -> "JUMP = -1".
std::string spoken(const std::vector<std::string>& names);

}  // namespace dev_mode
