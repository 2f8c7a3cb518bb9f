#pragma once
// Reads the board as a little program and turns it into the parameter map that the platform
// game runs with. Three statements lie along rows of blocks: an assignment (Vel or Jump, Equal,
// an expression), a flag block (Coin, Open, Close), and an If with its condition to its right
// and its actions in the row below, one column further right.
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "base/param_map.hpp"
#include "dev_mode/grid.hpp"

namespace dev_mode {

// One statement the scan ran, as the rules panel tells the player about it.
struct Statement {
  enum class Kind { Assignment, Flag, If };
  Kind kind = Kind::Assignment;
  std::vector<std::string> row;                // the assignment or flag; an If's action row
  std::vector<std::string> condition;          // an If's condition row
  std::optional<ScalarValue> condition_value;  // an If's condition, when it was evaluated to a value
  ParamMap result;                             // what the statement wrote
  Cell at;                                     // its first block: the If, the Vel or Jump, the flag
};

// What the board says: the map the game would get and every statement that the scan ran.
struct BoardReading {
  ParamMap result;
  std::vector<Statement> statements;
  // The blocks the scan passed over as the rest of an If's action row, which the If runs
  // itself, or beyond it, where that row ran on past the board's edge into the next one.
  std::vector<Cell> passed_over;
};

class GridProcessor {
 public:
  explicit GridProcessor(const Grid& grid) : grid(grid) {}

  // Scans the whole board into a new map. Writes each If's two report lines as it runs it,
  // then the map itself.
  ParamMap eval_grid(std::ostream& report) const;

  // The same scan, silent: nothing is written anywhere.
  BoardReading read_board() const;

  // The If statement whose first condition cell is (x, y); writes its two report lines.
  ParamMap if_chain(int x, int y, std::ostream& report) const;

  // Flags first, then the assignment "name Equal expression", if the list spells one.
  static ParamMap execute_order(const std::vector<std::string>& names);

  // One token of the block language per name: "Num_2" -> "2", "Equal" -> "==", ...
  static std::vector<std::string> convert_to_val(const std::vector<std::string>& names);

 private:
  // The names of consecutive cells from (x, y) to the right, up to the first floor or wall.
  std::vector<std::string> collect_row(int x, int y) const;
  // The scan behind eval_grid and read_board; statements, when given, collects what it ran.
  ParamMap scan(std::ostream& report, BoardReading* reading) const;
  ParamMap run_if(int x, int y, std::ostream& report, std::vector<Statement>* statements) const;

  const Grid& grid;
};

// "['Vel', 'Equal', 'Num_3']"
std::string names_text(const std::vector<std::string>& names);

}  // namespace dev_mode
