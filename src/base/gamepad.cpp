#include "base/gamepad.hpp"

#include <algorithm>
#include <cstdlib>

namespace gamepad {
namespace {

using Button = SDL_GameControllerButton;

// The stick, or the trigger, pushed beyond the threshold in one direction.
enum class Push { None, Left, Right, Up, Down };

bool stick_pushed(const PadState& pad, Push direction) {
  const int x = pad.axis(SDL_CONTROLLER_AXIS_LEFTX), y = pad.axis(SDL_CONTROLLER_AXIS_LEFTY);
  switch (direction) {
    case Push::Left: return x <= -push_threshold;
    case Push::Right: return x >= push_threshold;
    case Push::Up: return y <= -push_threshold;
    case Push::Down: return y >= push_threshold;
    case Push::None: return false;
  }
  return false;
}

bool trigger_pulled(const PadState& pad, SDL_GameControllerAxis trigger) { return pad.axis(trigger) >= push_threshold; }

bool went_down(const PadState& before, const PadState& now, Button button) {
  return now.is_down(button) && !before.is_down(button);
}

// A direction from the D-pad or the stick, either one.
bool direction_held(const PadState& pad, Button dpad, Push push) { return pad.is_down(dpad) || stick_pushed(pad, push); }

struct DirectionKey {
  Button dpad;
  Push push;
  SDL_Keycode key;
};

// Pointer speed: nothing inside the dead zone, then rising with the push to the top speed.
int pointer_speed(Sint16 axis) {
  const int travel = std::abs(static_cast<int>(axis)) - dead_zone;
  if (travel <= 0) return 0;
  const int speed = travel * pointer_top_speed / (32767 - dead_zone);
  return axis < 0 ? -std::max(speed, 1) : std::max(speed, 1);
}

}  // namespace

PadMeaning meaning(const PadState& before, const PadState& now, PadUse use) {
  PadMeaning meant;
  const auto press_on = [&](Button button, SDL_Keycode key) {
    if (went_down(before, now, button)) meant.presses.push_back(key);
  };
  switch (use) {
    case PadUse::Run: {
      if (direction_held(now, SDL_CONTROLLER_BUTTON_DPAD_LEFT, Push::Left)) meant.held.push_back(SDLK_LEFT);
      if (direction_held(now, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Push::Right)) meant.held.push_back(SDLK_RIGHT);
      if (now.is_down(SDL_CONTROLLER_BUTTON_A)) meant.held.push_back(SDLK_SPACE);
      press_on(SDL_CONTROLLER_BUTTON_BACK, SDLK_TAB);
      break;
    }
    case PadUse::Board: {
      constexpr std::array<DirectionKey, 4> walks{{{SDL_CONTROLLER_BUTTON_DPAD_UP, Push::Up, SDLK_w},
                                                   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Push::Left, SDLK_a},
                                                   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Push::Down, SDLK_s},
                                                   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Push::Right, SDLK_d}}};
      for (const DirectionKey& walk : walks) {
        if (direction_held(now, walk.dpad, walk.push) && !direction_held(before, walk.dpad, walk.push))
          meant.presses.push_back(walk.key);
      }
      // The face buttons by where they sit: the top one is up, the bottom one down, ...
      press_on(SDL_CONTROLLER_BUTTON_Y, SDLK_UP);
      press_on(SDL_CONTROLLER_BUTTON_A, SDLK_DOWN);
      press_on(SDL_CONTROLLER_BUTTON_X, SDLK_LEFT);
      press_on(SDL_CONTROLLER_BUTTON_B, SDLK_RIGHT);
      press_on(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDLK_SPACE);
      press_on(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDLK_e);
      // The left trigger undoes, and held goes on undoing; the right stick's click lays the
      // starting puzzle again; the right trigger shows the hint.
      if (trigger_pulled(now, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) {
        if (!trigger_pulled(before, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) meant.presses.push_back(SDLK_BACKSPACE);
        meant.held.push_back(SDLK_BACKSPACE);
      }
      press_on(SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDLK_r);
      if (trigger_pulled(now, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) && !trigger_pulled(before, SDL_CONTROLLER_AXIS_TRIGGERRIGHT))
        meant.presses.push_back(SDLK_h);
      press_on(SDL_CONTROLLER_BUTTON_BACK, SDLK_TAB);
      break;
    }
    case PadUse::AnyKey: {
      for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        const auto which = static_cast<Button>(button);
        if (which == SDL_CONTROLLER_BUTTON_START) continue;  // ESC, below
        press_on(which, which == SDL_CONTROLLER_BUTTON_BACK ? SDLK_TAB : SDLK_SPACE);
      }
      break;
    }
    case PadUse::Pointer: {
      meant.pointer_dx = pointer_speed(now.axis(SDL_CONTROLLER_AXIS_LEFTX));
      meant.pointer_dy = pointer_speed(now.axis(SDL_CONTROLLER_AXIS_LEFTY));
      meant.left_button = now.is_down(SDL_CONTROLLER_BUTTON_A);
      // The help pages turn with the D-pad as with the arrow keys.
      if (now.is_down(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) meant.held.push_back(SDLK_LEFT);
      if (now.is_down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) meant.held.push_back(SDLK_RIGHT);
      break;
    }
  }
  press_on(SDL_CONTROLLER_BUTTON_START, SDLK_ESCAPE);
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
