// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/actions.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

constexpr PadUse every_use[] = {PadUse::Run, PadUse::Board, PadUse::AnyKey, PadUse::Pointer};

// A row added for one scene must not take a key or pad control that another action of the
// same scene already reads from the key code: the scene would do only the first.
TEST(Actions, NoKeyOrPadControlMeansTwoPressesInOneScene) {
  for (PadUse use : every_use) {
    std::map<SDL_Keycode, Action> key_owner;
    std::map<PadControl, Action> control_owner;
    for (const ActionBinding& row : actions::table()) {
      if (!row.is_pressed_in(use)) continue;
      for (SDL_Keycode key : row.keys) {
        const auto [owner, added] = key_owner.emplace(key, row.action);
        EXPECT_TRUE(added) << SDL_GetKeyName(key) << " means two actions in use " << static_cast<int>(use);
      }
      for (PadControl control : row.pad) {
        const auto [owner, added] = control_owner.emplace(control, row.action);
        EXPECT_TRUE(added) << "pad control " << static_cast<int>(control) << " means two actions in use "
                           << static_cast<int>(use);
      }
    }
  }
}

TEST(Actions, RunningLeftAndRightShareNoKey) {
  const ActionBinding& left = actions::binding(Action::RunLeft);
  const ActionBinding& right = actions::binding(Action::RunRight);
  for (SDL_Keycode key : left.keys) EXPECT_FALSE(actions::pressed(key, Action::RunRight)) << SDL_GetKeyName(key);
  for (PadControl control : left.pad) EXPECT_EQ(std::ranges::count(right.pad, control), 0);
}

TEST(Actions, EveryActionHasOneRowAndAKey) {
  std::set<Action> seen;
  for (const ActionBinding& row : actions::table()) {
    EXPECT_TRUE(seen.insert(row.action).second) << "action " << static_cast<int>(row.action) << " has two rows";
    ASSERT_FALSE(row.keys.empty()) << "action " << static_cast<int>(row.action);
    EXPECT_EQ(actions::key_of(row.action), row.keys.front());
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(Action::Mute) + 1) << "an action without a row";
}

TEST(Actions, AKeyCodeAsksForItsActionsOnlyAndNoKeyForNone) {
  EXPECT_TRUE(actions::pressed(SDLK_TAB, Action::SwitchMode));
  EXPECT_TRUE(actions::pressed(SDLK_w, Action::WalkUp));
  EXPECT_FALSE(actions::pressed(SDLK_w, Action::WalkDown));
  EXPECT_FALSE(actions::pressed(SDLK_q, Action::SwitchMode));
  for (const ActionBinding& row : actions::table()) EXPECT_FALSE(actions::pressed(0, row.action));
}

// The one lookup the board makes for each press: the action of the key among those the scene
// reads pressed, R being Reset on the board and Restart in the run.
TEST(Actions, APressedKeyNamesItsActionInTheSceneThatReadsIt) {
  for (PadUse use : every_use) {
    for (const ActionBinding& row : actions::table()) {
      if (!row.is_pressed_in(use)) continue;
      for (SDL_Keycode key : row.keys) EXPECT_EQ(actions::pressed_action(key, use), row.action) << SDL_GetKeyName(key);
    }
  }
  EXPECT_EQ(actions::pressed_action(SDLK_r, PadUse::Board), Action::Reset);
  EXPECT_EQ(actions::pressed_action(SDLK_r, PadUse::Run), Action::Restart);
  EXPECT_EQ(actions::pressed_action(SDLK_e, PadUse::Run), std::nullopt) << "E reports the board only";
  EXPECT_EQ(actions::pressed_action(SDLK_q, PadUse::Board), std::nullopt);
  EXPECT_EQ(actions::pressed_action(0, PadUse::Board), std::nullopt);
}

TEST(Actions, HeldByAKeyOrByThePad) {
  Input input;
  EXPECT_FALSE(actions::held(input, Action::Jump));
  input.hold(SDLK_SPACE);
  EXPECT_TRUE(actions::held(input, Action::Jump));
  input = Input{};
  input.pad.press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(actions::held(input, Action::Jump));
  EXPECT_FALSE(actions::held(input, Action::RunLeft));
}

}  // namespace
