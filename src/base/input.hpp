// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One snapshot of the player's input per frame, taken when the loop collects events. Every
// unit reads held keys and the mouse from it, so tests drive a scene with plain values.
#include <SDL_keyboard.h>

#include <algorithm>
#include <vector>

#include "base/gamepad.hpp"

struct Input {
  // The keys down at the moment of collection, by the label the keyboard layout gives them
  // (key codes, as the key presses of developer mode), so a key named on the help pages is
  // the same key in every mode on every layout.
  std::vector<SDL_Keycode> held;
  int mouse_x = -1;  // in the game's 1600 x 900 picture, -1 when unknown
  int mouse_y = -1;
  bool left_button = false;  // the left mouse button is held down
  PadState pad;              // the gamepads' buttons and sticks

  bool is_held(SDL_Keycode key) const { return std::ranges::find(held, key) != held.end(); }
  void hold(SDL_Keycode key, bool down = true) {
    std::erase(held, key);
    if (down) held.push_back(key);
  }
};

// The held keys of a keyboard state (one flag per key position, as SDL_GetKeyboardState gives
// it), each named by the label that label_of gives its position under the current layout.
inline std::vector<SDL_Keycode> held_by_label(const Uint8* down, int count, SDL_Keycode (*label_of)(SDL_Scancode)) {
  std::vector<SDL_Keycode> held;
  for (int position = 0; position < count && position < SDL_NUM_SCANCODES; ++position) {
    if (down[position] == 0) continue;
    const SDL_Keycode label = label_of(static_cast<SDL_Scancode>(position));
    if (label != SDLK_UNKNOWN) held.push_back(label);
  }
  return held;
}
