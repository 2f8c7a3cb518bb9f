#include <iostream>

#include "base/standard_output.hpp"
#include "level_tool.hpp"

int main(int argc, char** argv) {
  standard_output::ignore_broken_pipes();
  const int status = level_tool_main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  return standard_output::finish("hotfix-level", status);
}
