#include <iostream>

#include "level_tool.hpp"

int main(int argc, char** argv) {
  return level_tool_main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
