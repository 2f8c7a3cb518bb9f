#pragma once
// One snapshot of the player's input per frame, taken when the loop collects events. Every
// unit reads held keys and the mouse from it, so tests drive a scene with plain values.
#include <SDL_scancode.h>

#include <bitset>

struct Input {
  std::bitset<SDL_NUM_SCANCODES> held;  // keys down at the moment of collection, by scancode
  int mouse_x = -1;                     // in the game's 1600 x 900 picture, -1 when unknown
  int mouse_y = -1;
  bool left_button = false;  // the left mouse button is held down

  bool is_held(SDL_Scancode key) const { return key >= 0 && key < SDL_NUM_SCANCODES && held.test(key); }
  void hold(SDL_Scancode key, bool down = true) { held.set(key, down); }
};
