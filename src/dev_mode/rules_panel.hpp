#pragma once
// The rules panel beside the board: what the board says right now, in the player's words.
// One line per row of blocks (row_explanations.hpp: what each statement does or why it does
// nothing yet, and the loose blocks), and the factors the game will run with. It reads the
// board through the same evaluator as the report, silently.
#include <string>
#include <vector>

#include "dev_mode/grid.hpp"
#include "dev_mode/grid_processor.hpp"

namespace dev_mode {

inline constexpr const char* rules_panel_title = "RULES ON THE BOARD";
inline constexpr const char* rules_panel_factors_title = "IN THE GAME";

struct RulesPanel {
  std::vector<std::string> statements;  // one per row of blocks, in scan order
  std::string factors;                  // "jump 2 · vel 1"

  friend bool operator==(const RulesPanel&, const RulesPanel&) = default;
};

// The panel for the board, as `reading` (the board's read_board) evaluates it.
RulesPanel rules_panel(const Grid& grid, const BoardReading& reading);

}  // namespace dev_mode
