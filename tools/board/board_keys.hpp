// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The developer scene's keys by the names hotfix-board reads and writes: "W", "Up", "Space"...
#include <SDL.h>

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dev_mode/dev_scene.hpp"

struct BadKeyName : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// One key press, and the frames the key stays down from it ("Backspace*40"), the press's
// frame counted.
struct KeyPress {
  SDL_Keycode key = 0;
  int frames = 1;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// "W,W,Up,D,Backspace*40": the keys in order; an empty list is no key. Throws BadKeyName for
// a name that is not a key's or a count that is not a number of frames.
std::vector<KeyPress> parse_key_list(std::string_view list);

// The comma-separated list that parse_key_list reads back; throws BadKeyName for a key that
// has no name.
std::string key_list_text(const std::vector<SDL_Keycode>& keys);

// The name of one key, as the list writes it.
std::string key_name(SDL_Keycode key);

// Each press in a frame of its own through the scene's update, the key held down for its
// frames, as the game's loop hands them over.
void press_keys(dev_mode::DevScene& scene, const std::vector<KeyPress>& presses, std::ostream& report);
