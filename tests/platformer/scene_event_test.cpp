// SPDX-License-Identifier: GPL-3.0-or-later
// What a frame of play tells the main loop.
#include <gtest/gtest.h>

#include <ostream>

#include "platformer/platformer.hpp"

using namespace platformer;

namespace {

struct EventCase {
  const char* name;
  bool alive, win;
  SDL_Keycode key;
  SceneEvent event;
};

void PrintTo(const EventCase& c, std::ostream* out) {
  *out << c.name << " (alive " << c.alive << ", win " << c.win << ", key " << SDL_GetKeyName(c.key) << ")";
}

class SceneEventPriority : public testing::TestWithParam<EventCase> {};

TEST_P(SceneEventPriority, DeathThenDoorThenTabThenR) {
  Player player;
  player.alive = GetParam().alive;
  player.win = GetParam().win;
  EXPECT_EQ(platformer::scene_event(player, GetParam().key), GetParam().event);
}

INSTANTIATE_TEST_SUITE_P(Game, SceneEventPriority,
                         testing::Values(EventCase{"Nothing", true, false, 0, SceneEvent::None},
                                         EventCase{"OtherKey", true, false, SDLK_SPACE, SceneEvent::None},
                                         EventCase{"Tab", true, false, SDLK_TAB, SceneEvent::Switch},
                                         EventCase{"DoorBeatsTab", true, true, SDLK_TAB, SceneEvent::Next},
                                         EventCase{"DeathBeatsDoor", false, true, SDLK_TAB, SceneEvent::Bsod},
                                         EventCase{"R", true, false, SDLK_r, SceneEvent::Restart},
                                         EventCase{"DoorBeatsR", true, true, SDLK_r, SceneEvent::Next},
                                         EventCase{"DeathBeatsR", false, false, SDLK_r, SceneEvent::Bsod},
                                         EventCase{"Death", false, false, 0, SceneEvent::Bsod}),
                         [](const testing::TestParamInfo<EventCase>& info) { return info.param.name; });

}  // namespace
