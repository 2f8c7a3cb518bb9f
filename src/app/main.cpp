// hotfix: the game.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game.hpp"
#include "base/run_guarded.hpp"
#include "base/standard_output.hpp"

int main(int argc, char** argv) {
  standard_output::open_missing_standard_streams();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return run_guarded([&] {
    return start_game(arguments, std::cout, std::cerr,
                      [](const LaunchOptions& options) { return run_game(std::cout, {}, options.first_level); });
  });
}
