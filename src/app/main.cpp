// hotfix: the game.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game.hpp"
#include "base/run_guarded.hpp"
#include "base/standard_output.hpp"

int main(int argc, char** argv) {
  standard_output::ignore_broken_pipes();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  bool played = false;
  const int status = run_guarded([&] {
    return start_game(arguments, std::cout, std::cerr, [&](const LaunchOptions& options) {
      played = true;
      standard_output::open_missing_standard_streams();
      return run_game(std::cout, {}, options.first_level);
    });
  });
  // The help and the version must reach their reader; the evaluation report of a game played
  // may be lost without ending the game in failure.
  return played ? status : standard_output::finish("hotfix", status);
}
