// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The developer scene's keys by the names hotfix-board reads and writes: "W", "Up", "Space"...
#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct BadKeyName : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// "W,W,Up,D": the keys in order; an empty list is no key. Throws BadKeyName for a name that
// is not a key's.
std::vector<SDL_Keycode> parse_key_list(std::string_view list);

// The comma-separated list that parse_key_list reads back; throws BadKeyName for a key that
// has no name.
std::string key_list_text(const std::vector<SDL_Keycode>& keys);
