// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The actions table: which keys (by the label the keyboard layout gives them, so W is the key
// marked W on any layout) and which pad controls do what. The scenes ask it about the frame's
// one key code (from the keyboard or the pad, the last press of a frame wins) and about the
// held-key state; a key it does not map still reaches the scenes as the key code (the crash
// screen takes any key). A new key is one more row, or one more key in a row, in actions.cpp.
#include <SDL_keyboard.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/gamepad.hpp"
#include "base/input.hpp"

enum class Action {
  // The platform game, read held.
  RunLeft, RunRight, Jump,
  // The game, developer mode and the crash screen.
  SwitchMode,
  // The platform game: the level again from its start, as after a death but without the
  // crash screen.
  Restart,
  // Developer mode: the avatar walks, pushing what is in its way; it takes or lets go of the
  // block on a side, or of the next one clockwise; E reports the board; Backspace takes the
  // last move back (and, held, the ones before); R lays the starting puzzle again; H shows
  // the hint.
  WalkUp, WalkLeft, WalkDown, WalkRight,
  TakeUp, TakeDown, TakeLeft, TakeRight, TakeNext, Evaluate, Undo, Reset, Hint,
  // The help slideshow, read held.
  PreviousSlide, NextSlide,
  // The main loop, in every scene.
  BackToMenu, FullScreen, Mute,
};

struct ActionBinding {
  Action action;
  std::vector<SDL_Keycode> keys;  // the first is the action's own key: what a script or a pad press of it becomes
  std::vector<PadControl> pad;
  // The scenes, by the way they use the pad, that read the action from the frame's key code,
  // so that there a press of its pad controls becomes its key; none for an action read held.
  std::vector<PadUse> pressed_in;

  bool is_pressed_in(PadUse use) const { return std::ranges::find(pressed_in, use) != pressed_in.end(); }
};

namespace actions {

// Every row, in the order the pad's presses of one frame are taken.
const std::vector<ActionBinding>& table();

// The action's row.
const ActionBinding& binding(Action action);

// Whether the frame's key code asks for the action.
bool pressed(SDL_Keycode key, Action action);

// The action the frame's key code asks for in the scenes that read their actions pressed the
// way `use` says (there each key asks for one action at most), or none.
std::optional<Action> pressed_action(SDL_Keycode key, PadUse use);
// Whether one of the action's keys or pad controls is held in the snapshot.
bool held(const Input& input, Action action);
// The action's own key.
SDL_Keycode key_of(Action action);

}  // namespace actions
