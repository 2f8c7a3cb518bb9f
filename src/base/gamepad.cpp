// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/gamepad.hpp"

#include <algorithm>
#include <bitset>
#include <cstdlib>

#include "base/actions.hpp"

namespace gamepad {
namespace {

// The button behind a control; SDL_CONTROLLER_BUTTON_INVALID for a push of the stick or a pull
// of a trigger.
SDL_GameControllerButton button_of(PadControl control) {
  switch (control) {
    case PadControl::A: return SDL_CONTROLLER_BUTTON_A;
    case PadControl::B: return SDL_CONTROLLER_BUTTON_B;
    case PadControl::X: return SDL_CONTROLLER_BUTTON_X;
    case PadControl::Y: return SDL_CONTROLLER_BUTTON_Y;
    case PadControl::Back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadControl::Start: return SDL_CONTROLLER_BUTTON_START;
    case PadControl::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadControl::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadControl::RightStick: return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
    case PadControl::DpadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadControl::DpadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadControl::DpadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadControl::DpadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    default: return SDL_CONTROLLER_BUTTON_INVALID;
  }
}

// Pointer speed: nothing inside the dead zone, then rising with the push to the top speed.
int pointer_speed(Sint16 axis) {
  const int travel = std::abs(static_cast<int>(axis)) - dead_zone;
  if (travel <= 0) return 0;
  const int speed = travel * pointer_top_speed / (32767 - dead_zone);
  return axis < 0 ? -std::max(speed, 1) : std::max(speed, 1);
}

bool any_down(const PadState& pad, const std::vector<PadControl>& controls) {
  return std::ranges::any_of(controls, [&](PadControl control) { return is_down(pad, control); });
}

}  // namespace

bool is_down(const PadState& pad, PadControl control) {
  switch (control) {
    case PadControl::StickUp: return pad.axis(SDL_CONTROLLER_AXIS_LEFTY) <= -push_threshold;
    case PadControl::StickDown: return pad.axis(SDL_CONTROLLER_AXIS_LEFTY) >= push_threshold;
    case PadControl::StickLeft: return pad.axis(SDL_CONTROLLER_AXIS_LEFTX) <= -push_threshold;
    case PadControl::StickRight: return pad.axis(SDL_CONTROLLER_AXIS_LEFTX) >= push_threshold;
    case PadControl::LeftTrigger: return pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) >= push_threshold;
    case PadControl::RightTrigger: return pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) >= push_threshold;
    default: return pad.is_down(button_of(control));
  }
}

PadMeaning meaning(const PadState& before, const PadState& now, PadUse use) {
  PadMeaning meant;
  const auto went_down = [&](const std::vector<PadControl>& controls) {
    // All up before and one down now: one press, however many went down.
    return any_down(now, controls) && !any_down(before, controls);
  };
  if (use == PadUse::AnyKey) {
    std::bitset<SDL_CONTROLLER_BUTTON_MAX> read_by_an_action;
    for (const ActionBinding& row : actions::table())
      if (row.is_pressed_in(use))
        for (PadControl control : row.pad)
          if (const SDL_GameControllerButton button = button_of(control); button != SDL_CONTROLLER_BUTTON_INVALID)
            read_by_an_action.set(static_cast<std::size_t>(button));
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
      const auto which = static_cast<SDL_GameControllerButton>(button);
      if (!read_by_an_action.test(static_cast<std::size_t>(button)) && now.is_down(which) && !before.is_down(which))
        meant.presses.push_back(any_key);
    }
  }
  for (const ActionBinding& row : actions::table())
    if (row.is_pressed_in(use) && went_down(row.pad)) meant.presses.push_back(row.keys.front());
  if (use == PadUse::Pointer) {
    meant.pointer_dx = pointer_speed(now.axis(SDL_CONTROLLER_AXIS_LEFTX));
    meant.pointer_dy = pointer_speed(now.axis(SDL_CONTROLLER_AXIS_LEFTY));
    meant.left_button = now.is_down(SDL_CONTROLLER_BUTTON_A);
  }
  return meant;
}

}  // namespace gamepad

Gamepads::Gamepads() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (int device = 0; device < SDL_NumJoysticks(); ++device) open(device);
}

Gamepads::~Gamepads() {
  for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void Gamepads::open(int device_index) {
  if (SDL_IsGameController(device_index) == SDL_FALSE) return;
  SDL_GameController* pad = SDL_GameControllerOpen(device_index);
  if (pad == nullptr) return;  // gone again before it could be opened
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.contains(id)) {
    SDL_GameControllerClose(pad);  // already open: SDL counts the second open, undo it
    return;
  }
  pads_[id] = pad;
}

void Gamepads::handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    open(event.cdevice.which);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (const auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
      SDL_GameControllerClose(found->second);
      pads_.erase(found);
    }
  }
}

PadState Gamepads::state() const {
  PadState state;
  for (const auto& [id, pad] : pads_) {
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
      if (SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(button)) != 0)
        state.buttons.set(static_cast<std::size_t>(button));
    }
    // Of several pads, the stick pushed furthest counts.
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
      const Sint16 value = SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis));
      if (std::abs(static_cast<int>(value)) > std::abs(static_cast<int>(state.axes[static_cast<std::size_t>(axis)])))
        state.axes[static_cast<std::size_t>(axis)] = value;
    }
  }
  return state;
}
