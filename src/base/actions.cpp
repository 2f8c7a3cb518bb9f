// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/actions.hpp"

#include <algorithm>

namespace actions {
namespace {

using enum Action;
using enum PadControl;
using enum PadUse;

}  // namespace

const std::vector<ActionBinding>& table() {
  // Pad buttons are named by where they sit on an Xbox-style pad (A at the bottom, Y at the
  // top); on the board the face buttons take the block on their side.
  static const std::vector<ActionBinding> rows{
      // action          keys                          pad                       pressed in
      {RunLeft,          {SDLK_LEFT, SDLK_a},          {DpadLeft, StickLeft},    {}},
      {RunRight,         {SDLK_RIGHT, SDLK_d},         {DpadRight, StickRight},  {}},
      {Jump,             {SDLK_UP, SDLK_w, SDLK_SPACE}, {A},                     {}},
      {WalkUp,           {SDLK_w},                     {DpadUp, StickUp},        {Board}},
      {WalkLeft,         {SDLK_a},                     {DpadLeft, StickLeft},    {Board}},
      {WalkDown,         {SDLK_s},                     {DpadDown, StickDown},    {Board}},
      {WalkRight,        {SDLK_d},                     {DpadRight, StickRight},  {Board}},
      {TakeUp,           {SDLK_UP},                    {Y},                      {Board}},
      {TakeDown,         {SDLK_DOWN},                  {A},                      {Board}},
      {TakeLeft,         {SDLK_LEFT},                  {X},                      {Board}},
      {TakeRight,        {SDLK_RIGHT},                 {B},                      {Board}},
      {TakeNext,         {SDLK_SPACE},                 {LeftShoulder},           {Board}},
      {Evaluate,         {SDLK_e},                     {RightShoulder},          {Board}},
      {Undo,             {SDLK_BACKSPACE},             {LeftTrigger},            {Board}},
      {Reset,            {SDLK_r},                     {RightStick},             {Board}},
      {Hint,             {SDLK_h},                     {RightTrigger},           {Board}},
      {SwitchMode,       {SDLK_TAB},                   {Back},                   {Run, Board, AnyKey}},
      {Restart,          {SDLK_r},                     {Y},                      {Run}},
      {PreviousSlide,    {SDLK_LEFT},                  {DpadLeft},               {}},
      {NextSlide,        {SDLK_RIGHT},                 {DpadRight},              {}},
      {BackToMenu,       {SDLK_ESCAPE},                {Start},                  {Run, Board, AnyKey, Pointer}},
      {FullScreen,       {SDLK_F11},                   {},                       {}},
      {Mute,             {SDLK_m},                     {},                       {}},
  };
  return rows;
}

const ActionBinding& binding(Action action) {
  // Looked up for every key press the board planner tries: by the action's number, not a search.
  static const std::vector<const ActionBinding*> by_action = [] {
    std::vector<const ActionBinding*> rows;
    for (const ActionBinding& row : table()) {
      const auto at = static_cast<std::size_t>(row.action);
      if (at >= rows.size()) rows.resize(at + 1, nullptr);
      rows[at] = &row;
    }
    return rows;
  }();
  return *by_action[static_cast<std::size_t>(action)];
}

bool pressed(SDL_Keycode key, Action action) {
  return key != 0 && std::ranges::find(binding(action).keys, key) != binding(action).keys.end();
}

bool held(const Input& input, Action action) {
  const ActionBinding& row = binding(action);
  return std::ranges::any_of(row.keys, [&](SDL_Keycode key) { return input.is_held(key); }) ||
         std::ranges::any_of(row.pad, [&](PadControl control) { return gamepad::is_down(input.pad, control); });
}

SDL_Keycode key_of(Action action) { return binding(action).keys.front(); }

}  // namespace actions
