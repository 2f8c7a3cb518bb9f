// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/actions.hpp"

#include <algorithm>
#include <utility>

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

std::optional<Action> pressed_action(SDL_Keycode key, PadUse use) {
  // Looked up for every key press the board planner tries: the keys of each use side by side.
  static const std::vector<std::vector<std::pair<SDL_Keycode, Action>>> by_use = [] {
    std::vector<std::vector<std::pair<SDL_Keycode, Action>>> uses;
    for (const ActionBinding& row : table()) {
      for (PadUse in : row.pressed_in) {
        const auto at = static_cast<std::size_t>(in);
        if (at >= uses.size()) uses.resize(at + 1);
        for (SDL_Keycode bound : row.keys) uses[at].emplace_back(bound, row.action);
      }
    }
    return uses;
  }();
  const auto at = static_cast<std::size_t>(use);
  if (key == 0 || at >= by_use.size()) return std::nullopt;
  const auto found = std::ranges::find(by_use[at], key, &std::pair<SDL_Keycode, Action>::first);
  if (found == by_use[at].end()) return std::nullopt;
  return found->second;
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
