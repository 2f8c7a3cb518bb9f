// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/gamepad.hpp"

#include <gtest/gtest.h>

#include "base/actions.hpp"
#include "base/media.hpp"

#include <string>
#include <vector>

namespace {

using Keys = std::vector<SDL_Keycode>;

PadState pressing(std::initializer_list<SDL_GameControllerButton> buttons) {
  PadState pad;
  for (SDL_GameControllerButton button : buttons) pad.press(button);
  return pad;
}

PadState tilting(SDL_GameControllerAxis axis, Sint16 value) {
  PadState pad;
  pad.tilt(axis, value);
  return pad;
}

using Actions = std::vector<Action>;

struct MappingCase {
  const char* what;
  PadUse use;
  PadState now;
  Keys presses;
  Actions held;  // of the actions the scenes of that use read held
};

// What the scenes of each use read held: the game runs and jumps, the help pages turn, the
// board goes on undoing.
Actions read_held_in(PadUse use) {
  switch (use) {
    case PadUse::Run: return {Action::RunLeft, Action::RunRight, Action::Jump};
    case PadUse::Pointer: return {Action::PreviousSlide, Action::NextSlide};
    case PadUse::Board: return {Action::Undo};
    case PadUse::AnyKey: return {};
  }
  return {};
}

Actions held_with(const PadState& pad, PadUse use) {
  Input input;
  input.pad = pad;
  Actions held;
  for (Action action : read_held_in(use))
    if (actions::held(input, action)) held.push_back(action);
  return held;
}

void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.what; }

const MappingCase mapping_cases[] = {
    // The platform game: run and jump are held, like the keys.
    {"game: D-pad left runs left", PadUse::Run, pressing({SDL_CONTROLLER_BUTTON_DPAD_LEFT}), {}, {Action::RunLeft}},
    {"game: stick right runs right", PadUse::Run, tilting(SDL_CONTROLLER_AXIS_LEFTX, 20000), {}, {Action::RunRight}},
    {"game: a slight tilt does nothing", PadUse::Run, tilting(SDL_CONTROLLER_AXIS_LEFTX, -9000), {}, {}},
    {"game: A jumps", PadUse::Run, pressing({SDL_CONTROLLER_BUTTON_A}), {}, {Action::Jump}},
    {"game: Back is TAB", PadUse::Run, pressing({SDL_CONTROLLER_BUTTON_BACK}), {SDLK_TAB}, {}},
    {"game: Y is R, the level again", PadUse::Run, pressing({SDL_CONTROLLER_BUTTON_Y}), {SDLK_r}, {}},
    {"game: Start is ESC", PadUse::Run, pressing({SDL_CONTROLLER_BUTTON_START}), {SDLK_ESCAPE}, {}},
    // Developer mode: presses, like its keys.
    {"board: D-pad up walks up", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_DPAD_UP}), {SDLK_w}, {}},
    {"board: stick left walks left", PadUse::Board, tilting(SDL_CONTROLLER_AXIS_LEFTX, -30000), {SDLK_a}, {}},
    {"board: stick down walks down", PadUse::Board, tilting(SDL_CONTROLLER_AXIS_LEFTY, 30000), {SDLK_s}, {}},
    {"board: D-pad right walks right", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_DPAD_RIGHT}), {SDLK_d}, {}},
    {"board: Y is up arrow", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_Y}), {SDLK_UP}, {}},
    {"board: A is down arrow", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_A}), {SDLK_DOWN}, {}},
    {"board: X is left arrow", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_X}), {SDLK_LEFT}, {}},
    {"board: B is right arrow", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_B}), {SDLK_RIGHT}, {}},
    {"board: left shoulder is Space", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_LEFTSHOULDER}), {SDLK_SPACE}, {}},
    {"board: right shoulder is E", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}), {SDLK_e}, {}},
    {"board: left trigger is Backspace, held while pulled", PadUse::Board, tilting(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767),
     {SDLK_BACKSPACE}, {Action::Undo}},
    {"board: right stick click is R", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_RIGHTSTICK}), {SDLK_r}, {}},
    {"board: right trigger is H", PadUse::Board, tilting(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), {SDLK_h}, {}},
    {"board: Back is TAB", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_BACK}), {SDLK_TAB}, {}},
    {"board: Start is ESC", PadUse::Board, pressing({SDL_CONTROLLER_BUTTON_START}), {SDLK_ESCAPE}, {}},
    // The crash screen: any button is a key, Back is TAB.
    {"crash screen: B is a key", PadUse::AnyKey, pressing({SDL_CONTROLLER_BUTTON_B}), {SDLK_SPACE}, {}},
    {"crash screen: Back is TAB", PadUse::AnyKey, pressing({SDL_CONTROLLER_BUTTON_BACK}), {SDLK_TAB}, {}},
    // The menu and help: the D-pad turns the help pages like the arrow keys.
    {"help: D-pad right is the held right arrow", PadUse::Pointer, pressing({SDL_CONTROLLER_BUTTON_DPAD_RIGHT}), {},
     {Action::NextSlide}},
};

class PadMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(PadMapping, ActsAsTheKeyboardWould) {
  const MappingCase& c = GetParam();
  const PadMeaning first = gamepad::meaning(PadState{}, c.now, c.use);
  EXPECT_EQ(first.presses, c.presses);
  EXPECT_EQ(held_with(c.now, c.use), c.held);
  // Still held in the next frame: held actions stay, presses are not repeated.
  const PadMeaning second = gamepad::meaning(c.now, c.now, c.use);
  EXPECT_TRUE(second.presses.empty());
}

INSTANTIATE_TEST_SUITE_P(Gamepad, PadMapping, testing::ValuesIn(mapping_cases));

TEST(Gamepad, InTheMenuTheStickMovesThePointerAndAIsTheLeftButton) {
  PadState pad = tilting(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pad.tilt(SDL_CONTROLLER_AXIS_LEFTY, -20000);
  pad.press(SDL_CONTROLLER_BUTTON_A);
  const PadMeaning meant = gamepad::meaning(PadState{}, pad, PadUse::Pointer);
  EXPECT_EQ(meant.pointer_dx, gamepad::pointer_top_speed);
  EXPECT_LT(meant.pointer_dy, 0);
  EXPECT_GT(meant.pointer_dy, -gamepad::pointer_top_speed);
  EXPECT_TRUE(meant.left_button);
  const PadMeaning resting = gamepad::meaning(PadState{}, tilting(SDL_CONTROLLER_AXIS_LEFTX, 5000), PadUse::Pointer);
  EXPECT_EQ(resting.pointer_dx, 0) << "inside the dead zone";
}

TEST(Gamepad, AStickHeldPushedWalksOneCellUntilLetGo) {
  const PadState pushed = tilting(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_TRUE(gamepad::meaning(pushed, pushed, PadUse::Board).presses.empty());
  const PadState back = tilting(SDL_CONTROLLER_AXIS_LEFTX, 2000);
  EXPECT_TRUE(gamepad::meaning(pushed, back, PadUse::Board).presses.empty());
  EXPECT_EQ(gamepad::meaning(back, pushed, PadUse::Board).presses, Keys{SDLK_d});
}

// SDL's virtual joystick, described as a game controller with every button and axis.
int attach_virtual_pad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.button_mask = (1U << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.axis_mask = (1U << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = "hotfix test pad";
  return SDL_JoystickAttachVirtualEx(&desc);
}

void deliver_events(Gamepads& pads) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) pads.handle(event);
}

TEST(Gamepad, APadPluggedInIsReadAndOnePulledOutIsLetGo) {
  ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
  Gamepads pads;
  EXPECT_EQ(pads.count(), 0);
  const int device = attach_virtual_pad();
  ASSERT_GE(device, 0) << SDL_GetError();
  deliver_events(pads);
  ASSERT_EQ(pads.count(), 1) << "plugged in while the game runs";

  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 1);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  SDL_JoystickUpdate();
  deliver_events(pads);
  const PadState state = pads.state();
  EXPECT_TRUE(state.is_down(SDL_CONTROLLER_BUTTON_Y));
  EXPECT_FALSE(state.is_down(SDL_CONTROLLER_BUTTON_A));
  EXPECT_EQ(state.axis(SDL_CONTROLLER_AXIS_LEFTX), -30000);
  EXPECT_EQ(gamepad::meaning(PadState{}, state, PadUse::Board).presses, (Keys{SDLK_a, SDLK_UP}));
  SDL_JoystickClose(stick);

  SDL_JoystickDetachVirtual(device);
  deliver_events(pads);
  EXPECT_EQ(pads.count(), 0) << "pulled out";
  EXPECT_TRUE(pads.state().buttons.none());
}

TEST(Gamepad, APadPluggedInBeforeGamepadsStartIsReadOnceTheyDo) {
  // As the game starts: the window's pads are made before gamepads start, after the first frame.
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  ASSERT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();  // for the virtual pad
  Gamepads pads;
  const int device = attach_virtual_pad();
  ASSERT_GE(device, 0) << SDL_GetError();
  deliver_events(pads);
  EXPECT_EQ(pads.count(), 0) << "read before gamepads started";
  MediaLibraries::start_gamepads();
  MediaLibraries::start_gamepads();  // a second start changes nothing
  deliver_events(pads);
  EXPECT_EQ(pads.count(), 1) << "the pad plugged in before the start";
  SDL_JoystickDetachVirtual(device);
  deliver_events(pads);
  EXPECT_EQ(pads.count(), 0);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
