// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gamepads through SDL's game controller API, plugged in and out while the game runs. Each
// frame the pads' buttons and sticks are read as one state (several pads act as one), and
// what they mean depends on where the player is: running and jumping in the game, the board's
// keys in developer mode, any key on the crash screen, the mouse in the menu and help. Which
// control does what is written in the actions table (actions.hpp).
#include <SDL.h>

#include <array>
#include <bitset>
#include <map>
#include <vector>

struct PadState {
  std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;         // held, by SDL_GameControllerButton
  std::array<Sint16, SDL_CONTROLLER_AXIS_MAX> axes{};     // by SDL_GameControllerAxis

  bool is_down(SDL_GameControllerButton button) const { return buttons.test(static_cast<std::size_t>(button)); }
  Sint16 axis(SDL_GameControllerAxis which) const { return axes[static_cast<std::size_t>(which)]; }
  void press(SDL_GameControllerButton button, bool down = true) { buttons.set(static_cast<std::size_t>(button), down); }
  void tilt(SDL_GameControllerAxis which, Sint16 value) { axes[static_cast<std::size_t>(which)] = value; }
};

// A control of the pad, as the actions table names it.
enum class PadControl {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder,
  RightStick,  // the right stick pressed in
  DpadUp, DpadDown, DpadLeft, DpadRight,
  StickUp, StickDown, StickLeft, StickRight,  // the left stick pushed beyond push_threshold
  LeftTrigger, RightTrigger,                  // pulled beyond push_threshold
};

enum class PadUse {
  Run,      // the platform game: stick and D-pad run, A jumps
  Board,    // developer mode: stick and D-pad walk, face buttons by position as the arrows
  AnyKey,   // the crash and closing screens: any button is a key
  Pointer,  // the menu and help: the stick moves the mouse pointer, A is the left button
};

// What the pads' presses and pointer mean this frame, as the keyboard and mouse would say it;
// what they hold is read from the pad itself (actions::held).
struct PadMeaning {
  std::vector<SDL_Keycode> presses;  // keys pressed this frame, in order
  int pointer_dx = 0;                // pointer motion in frame pixels
  int pointer_dy = 0;
  bool left_button = false;
};

namespace gamepad {

// A stick or trigger counts as pushed beyond this much of its travel (32767).
inline constexpr Sint16 push_threshold = 16000;
// What any other button of the pad is on the crash and closing screens, which take any key.
inline constexpr SDL_Keycode any_key = SDLK_SPACE;
// Below this the stick rests (pads rarely centre at exactly 0).
inline constexpr Sint16 dead_zone = 8000;
// The pointer's speed with the stick pushed all the way, in frame pixels per frame.
inline constexpr int pointer_top_speed = 18;

// Whether the control is down (the stick pushed, the trigger pulled) in the state.
bool is_down(const PadState& pad, PadControl control);

// Presses are the controls that went down since the previous frame's state, so a held button
// counts as one press, as a held key does: a press of an action the actions table reads from
// the pad in that use becomes the action's key; on the crash and closing screens every other
// button is a key too.
PadMeaning meaning(const PadState& before, const PadState& now, PadUse use);

}  // namespace gamepad

// The connected pads. Opens every pad present at start and each one plugged in later, closes
// each one pulled out.
class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // A pad plugged in or pulled out; other events are not for it.
  void handle(const SDL_Event& event);
  // Every connected pad's buttons and sticks together, as of the latest event collection.
  PadState state() const;
  int count() const { return static_cast<int>(pads_.size()); }

 private:
  void open(int device_index);
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};
