#include "dev_mode/rules_panel.hpp"

#include "dev_mode/row_explanations.hpp"

namespace dev_mode {

RulesPanel rules_panel(const Grid& grid, const BoardReading& reading) {
  return {explain_rows(grid, reading), factors_text(reading.result)};
}

}  // namespace dev_mode
