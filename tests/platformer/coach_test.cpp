// SPDX-License-Identifier: GPL-3.0-or-later
// The level card and the nudges: when each shows, for how long, and what it says.
#include <gtest/gtest.h>

#include "level_fixture.hpp"
#include "platformer/coach.hpp"

using namespace platformer;

namespace platformer {
void PrintTo(const BannerWords& words, std::ostream* out) {
  *out << '"' << words.heading << '"';
  for (const std::string& line : words.lines) *out << " / \"" << line << '"';
}
}  // namespace platformer

namespace {

ParamMap map_of(const std::string& text) { return *parse_param_map(text); }

const LevelTeaching wall{
    "The wall", {"gentle", "plainer", "explicit"}, {map_of("{'jump': 2}")}};
const FrameSigns playing{};
const FrameSigns death{.died = true};
const FrameSigns against_the_wall{.held_back = true};
const FrameSigns floating{.adrift = true};

// Frames of play under the rules in force; the banner of the last one.
std::optional<BannerWords> play(Coach& coach, int frames, const FrameSigns& signs = playing,
                                const ParamMap& in_force = {}, const LevelTeaching& teaching = wall) {
  for (int frame = 0; frame < frames; ++frame) coach.watch(signs, 6, teaching, in_force);
  return coach.banner();
}

BannerWords nudge(const std::string& words) { return {{}, {words}}; }

TEST(Coach, TheCardShowsForItsFramesAfterTheLevelIsEnteredAndNeverAfterARestart) {
  Coach coach;
  EXPECT_FALSE(play(coach, 1)) << "a level loaded but not entered shows nothing";
  coach.enter_level();
  EXPECT_EQ(play(coach, 1), (BannerWords{"Level 6", {"The wall"}}));
  EXPECT_TRUE(play(coach, card_frames - 1)) << "its last frame";
  EXPECT_FALSE(play(coach, 1)) << "gone after " << card_frames << " frames";

  coach.enter_level();
  play(coach, 10);
  coach.restart();
  EXPECT_FALSE(play(coach, 1)) << "a death ends the card, and the restart shows none";
}

TEST(Coach, TheCardSaysWhichRulesTheLastLevelLeftOn) {
  Coach coach;
  coach.enter_level();
  EXPECT_EQ(play(coach, 1, playing, map_of("{'jump': -1}"), {}),
            (BannerWords{"Level 6", {"jump -1 \u00b7 vel 1: still on from the last level; TAB to change them"}}))
      << "no title without a teaching file";
  coach.enter_level();
  EXPECT_EQ(play(coach, 1, playing, map_of("{'coin_enable': True}"), {}), (BannerWords{"Level 6", {}}))
      << "factors of 1 are not named";
}

TEST(Coach, EachSignOfBeingStuckBringsTheNextNudgeGentleFirstTheLastOneAgain) {
  Coach coach;
  coach.enter_level();
  play(coach, card_frames);
  EXPECT_FALSE(play(coach, stuck_deaths - 1, death));
  EXPECT_EQ(play(coach, 1, death), nudge("gentle")) << stuck_deaths << " deaths";
  EXPECT_FALSE(play(coach, nudge_frames)) << "a nudge shows for " << nudge_frames << " frames";
  // Held back on and off: the frames add up.
  play(coach, stuck_frames / 2, against_the_wall);
  play(coach, 50);
  EXPECT_FALSE(play(coach, stuck_frames / 2 - 1, against_the_wall));
  EXPECT_EQ(play(coach, 1, against_the_wall), nudge("plainer"));
  play(coach, nudge_frames);
  // Adrift only counts in one go: landing starts the count again.
  play(coach, stuck_frames - 1, floating);
  play(coach, 1);
  EXPECT_FALSE(play(coach, stuck_frames - 1, floating));
  EXPECT_EQ(play(coach, 1, floating), nudge("explicit"));
  EXPECT_EQ(play(coach, stuck_frames, against_the_wall), nudge("explicit")) << "the last nudge comes again";
}

TEST(Coach, DeathsCountFromTheLevelsEntryAcrossRestarts) {
  Coach coach;
  coach.enter_level();
  for (int life = 1; life < stuck_deaths; ++life) {
    play(coach, 5);
    play(coach, 1, death);
    coach.restart();
  }
  EXPECT_EQ(play(coach, 1, death), nudge("gentle"));
  coach.restart();
  EXPECT_EQ(play(coach, 1), nudge("gentle")) << "the nudge outlives the restart it came with";
  coach.enter_level();
  play(coach, card_frames);
  EXPECT_FALSE(play(coach, stuck_deaths - 1, death)) << "a new level counts afresh";
}

TEST(Coach, NoNudgeOnceTheRulesThatFinishTheLevelAreInForce) {
  Coach coach;
  coach.enter_level();
  play(coach, card_frames);
  const ParamMap jump_two = map_of("{'jump': 2, 'coin_enable': True}");
  EXPECT_EQ(play(coach, stuck_frames, against_the_wall), nudge("gentle"));
  EXPECT_FALSE(play(coach, 1, playing, jump_two)) << "the nudge shown goes at once";
  EXPECT_FALSE(play(coach, 3 * stuck_frames, against_the_wall, jump_two));
  EXPECT_FALSE(play(coach, stuck_deaths, death, jump_two));
  EXPECT_EQ(play(coach, stuck_frames, against_the_wall), nudge("plainer")) << "rules changed back";
}

TEST(Coach, RulesTheLevelHasNoUseForAreNamedFirst) {
  Coach coach;
  const ParamMap upside_down = map_of("{'jump': -1}");
  coach.enter_level();
  play(coach, card_frames, playing, upside_down);
  const BannerWords carried = nudge("jump -1 \u00b7 vel 1: still on from the last level; TAB to change them");
  EXPECT_EQ(play(coach, stuck_frames, floating, upside_down), carried);
  EXPECT_EQ(play(coach, stuck_frames, floating, upside_down), nudge("gentle")) << "named once, then the nudges";

  const ParamMap fast = map_of("{'vel': 22}");
  EXPECT_EQ(play(coach, stuck_frames, floating, fast), nudge("jump 1 \u00b7 vel 22: TAB to change them"))
      << "rules set in this level are named without blaming the last one";

  // A level that teaches nothing and needs the default rules still names rules that get in the way.
  Coach plain;
  plain.enter_level();
  play(plain, card_frames, playing, upside_down, {});
  EXPECT_EQ(play(plain, stuck_frames, floating, upside_down, {}), carried);
  EXPECT_EQ(play(plain, stuck_frames, floating, upside_down, {}), carried) << "again and again";
  Coach defaults;
  defaults.enter_level();
  EXPECT_FALSE(play(defaults, card_frames + 2 * stuck_frames, floating, {}, {})) << "nothing to say";

  // Rules the level needs on the way (the default ones, here) are not in the way.
  const LevelTeaching two_steps{"", {"float"}, {ParamMap{}, map_of("{'jump': 0}")}};
  Coach steps;
  steps.enter_level();
  play(steps, card_frames, playing, map_of("{'jump': 2}"), two_steps);
  EXPECT_EQ(play(steps, stuck_frames, against_the_wall, map_of("{'jump': 2}"), two_steps),
            nudge("jump 2 \u00b7 vel 1: still on from the last level; TAB to change them"));
  EXPECT_EQ(play(steps, stuck_frames, against_the_wall, {}, two_steps), nudge("float"));
}

TEST(Coach, SignsOfAFrame) {
  // A floor row at the bottom, a ceiling row at the top, three rows of air between.
  Grid grid = grid_of_rows({"GGGG", "AAAA", "AAAA", "AAAA", "GGGG"});
  Player blob;
  blob.grid = &grid;
  blob.x = block_size;
  blob.y = 3 * block_size;  // standing on the floor
  EXPECT_FALSE(frame_signs(blob, false).adrift);
  blob.y -= resting_distance;
  EXPECT_FALSE(frame_signs(blob, false).adrift) << "a bob within the resting distance";
  blob.y -= 1;
  EXPECT_TRUE(frame_signs(blob, false).adrift);
  blob.y = block_size - Player::hitbox_top_inset;  // hitbox top against the ceiling
  EXPECT_FALSE(frame_signs(blob, false).adrift) << "upside down under the ceiling";
  blob.y = -3 * block_size;
  EXPECT_TRUE(frame_signs(blob, true).adrift) << "above the window";
  EXPECT_TRUE(frame_signs(blob, true).died);

  // Held back: a run key held into a wall, or with the run factor 0.
  Grid walled = grid_of_rows({"AAG", "GGG"});
  Player runner;
  runner.grid = &walled;
  runner.x = 2 * block_size - (block_size - Player::hitbox_side_inset);  // hitbox against the wall
  runner.update(holding({SDLK_d}), {});
  EXPECT_TRUE(runner.held_back);
  runner.update(holding({SDLK_a}), {});
  EXPECT_FALSE(runner.held_back) << "away from the wall";
  runner.update(holding({}), {});
  EXPECT_FALSE(runner.held_back) << "no key held";
  Player still;
  still.grid = &walled;
  still.update(holding({SDLK_a}), map_of("{'vel': 0}"));
  EXPECT_TRUE(still.held_back) << "a run factor of 0";
}

}  // namespace
