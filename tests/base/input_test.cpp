// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/input.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

// A French layout's letters where they differ from the US one: the key in the US layout's
// Q position is labelled A, the one in its W position Z, and the one in its A position Q.
SDL_Keycode french_label(SDL_Scancode position) {
  switch (position) {
    case SDL_SCANCODE_Q: return SDLK_a;
    case SDL_SCANCODE_W: return SDLK_z;
    case SDL_SCANCODE_A: return SDLK_q;
    case SDL_SCANCODE_Z: return SDLK_w;
    case SDL_SCANCODE_D: return SDLK_d;
    case SDL_SCANCODE_RIGHT: return SDLK_RIGHT;
    default: return SDLK_UNKNOWN;
  }
}

TEST(Input, HeldKeysAreNamedByTheirLabelNotTheirPosition) {
  std::array<Uint8, SDL_NUM_SCANCODES> down{};
  down[SDL_SCANCODE_Q] = 1;  // labelled A on this layout
  down[SDL_SCANCODE_Z] = 1;  // labelled W
  down[SDL_SCANCODE_RIGHT] = 1;
  down[SDL_SCANCODE_F13] = 1;  // no label on this layout: not held as anything
  Input input;
  input.held = held_by_label(down.data(), static_cast<int>(down.size()), french_label);
  EXPECT_TRUE(input.is_held(SDLK_a));
  EXPECT_TRUE(input.is_held(SDLK_w));
  EXPECT_TRUE(input.is_held(SDLK_RIGHT));
  EXPECT_FALSE(input.is_held(SDLK_q)) << "the key in the US A position is labelled Q here";
  EXPECT_FALSE(input.is_held(SDLK_z));
  EXPECT_EQ(input.held.size(), 3U);
}

TEST(Input, HoldingAndLettingGo) {
  Input input;
  input.hold(SDLK_SPACE);
  input.hold(SDLK_SPACE);
  EXPECT_TRUE(input.is_held(SDLK_SPACE));
  EXPECT_EQ(input.held.size(), 1U);
  input.hold(SDLK_SPACE, false);
  EXPECT_FALSE(input.is_held(SDLK_SPACE));
}

}  // namespace
