// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Searches the avatar's key presses for a board that evaluates to a wanted parameter map.
//
// Over the presses that can change something (W, A, S, D, the four arrows and Space), every
// distinct board with the avatar's cell, held side and hold is kept exactly once. First
// breadth first, so a board found there is reached by the fewest presses; past its state
// limit, best first, guided by how far the blocks of the wanted assignments have to travel,
// which reaches much longer sequences but not always the shortest. Blocks are only moved, so
// the boards cannot all be searched: finding nothing proves nothing, unless every board the
// avatar can make was seen.
#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "base/param_map.hpp"
#include "dev_mode/dev_scene.hpp"

struct BoardSearchLimits {
  std::size_t breadth_first_states = 2'000'000;  // about every sequence of 18 presses
  std::size_t guided_states = 4'000'000;         // with the first, about 250 MB
};

struct BoardSearchResult {
  std::optional<std::vector<SDL_Keycode>> keys;  // presses that make the board say the map
  bool fewest = false;                            // no shorter sequence does
  std::size_t states = 0;                         // boards with avatars looked at
  int presses_searched = 0;                       // every sequence this long was tried
  bool every_board_searched = false;              // nothing found is then a proof
};

// Searches from the scene's present board and avatar, which it leaves as they were.
BoardSearchResult search_board_keys(dev_mode::DevScene& scene, const ParamMap& wanted, const BoardSearchLimits& limits);
