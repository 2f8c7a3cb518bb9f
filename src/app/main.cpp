// hotfix: the game.
#include <iostream>

#include "app/game.hpp"
#include "base/run_guarded.hpp"

int main() {
  return run_guarded([] { return run_game(std::cout); });
}
