#pragma once
// Placeholder until the board evaluator lands.
#include <iostream>

#include "app/param_map.hpp"

class GridProcessor {
 public:
  ParamMap eval_grid(std::ostream& report = std::cout) {
    report << "{}\n";
    return {};
  }
};
