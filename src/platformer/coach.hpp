// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the game speaks to a new player over the level, and what it says: the level card for
// a few seconds after a level is entered, and a nudge when the player seems stuck there. It
// is told each frame what the blob did and which rules are in force; the game scene draws
// what it says.
#include <optional>
#include <string>
#include <vector>

#include "base/param_map.hpp"
#include "platformer/level_teaching.hpp"
#include "platformer/player.hpp"

namespace platformer {

inline constexpr int card_frames = 180;
inline constexpr int nudge_frames = 420;
// The signs that a player is stuck: this many deaths, this many frames with a run key held
// and the blob not moving, or this many frames in a row resting on nothing.
inline constexpr int stuck_deaths = 3;
inline constexpr int stuck_frames = 300;
// How near a floor or ceiling the blob's hitbox rests on it: the blob upside down under a
// ceiling bobs within a pixel or two of it.
inline constexpr std::int64_t resting_distance = 2;

// What one frame of play showed of the player's progress.
struct FrameSigns {
  bool died = false;       // the blob died in this frame
  bool held_back = false;  // a run key held, and the blob did not move sideways
  bool adrift = false;     // resting on neither a floor nor a ceiling: floating, or above the window
};

// The signs of the blob's last update; `died` as the scene counts deaths, once per life.
FrameSigns frame_signs(const Player& player, bool died);

// A banner's words: a heading in gold (the card's "Level 6"; none for a nudge) and lines.
struct BannerWords {
  std::string heading;
  std::vector<std::string> lines;
  friend bool operator==(const BannerWords&, const BannerWords&) = default;
};

// "jump -1 · vel 1: still on from the last level; TAB to change them"
std::string carried_rules_line(const ParamMap& in_force);

class Coach {
 public:
  // The player enters the level now (after "next", or the first play since it was loaded): the
  // card shows from the next frame on, and the signs of being stuck are counted afresh.
  void enter_level();
  // The level starts over (after a death, or a restart): the card is not shown again; a nudge
  // already shown stays for its time.
  void restart();
  // One frame of play on level `level`, under the rules in force.
  void watch(const FrameSigns& signs, int level, const LevelTeaching& teaching, const ParamMap& in_force);
  // What the banner says in this frame, if anything.
  const std::optional<BannerWords>& banner() const { return banner_; }
  bool showing_card() const { return banner_ && showing_card_; }

 private:
  std::optional<BannerWords> next_nudge(const LevelTeaching& teaching, const ParamMap& in_force);

  bool entering_ = false;
  std::optional<BannerWords> banner_;
  bool showing_card_ = false;
  int banner_frames_left_ = 0;
  ParamMap at_entry_;  // the rules in force when the level was entered
  int deaths_ = 0;
  int held_back_frames_ = 0;
  int adrift_frames_ = 0;
  std::size_t nudges_given_ = 0;
  std::optional<ParamMap> rules_named_;  // the rules the last rules nudge named
};

}  // namespace platformer
