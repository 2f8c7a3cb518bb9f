// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformer/coach.hpp"

#include <algorithm>

namespace platformer {
namespace {

bool same_factors(const ParamMap& a, const ParamMap& b) {
  return run_factor(a) == run_factor(b) && jump_factor(a) == jump_factor(b);
}

bool default_factors(const ParamMap& map) { return same_factors(map, ParamMap{}); }

// Whether a cell stops the blob within `area`: ground from any side, a platform only from above.
bool stops_within(const Grid& grid, const WorldRect& area, bool from_above) {
  const CellRange near = grid.cells_overlapping(area);
  for (int cy = near.first_row; cy < near.end_row; ++cy)
    for (int cx = near.first_column; cx < near.end_column; ++cx) {
      const BlockType kind = grid.get_block(cx, cy);
      if (kind == BlockType::GROUND && area.overlaps(full_cell(cx, cy))) return true;
      if (kind == BlockType::PLATFORM && from_above && area.overlaps(platform_top_band(cx, cy))) return true;
    }
  return false;
}

// A floor under the blob's feet or a ceiling over its head, within resting_distance.
bool resting(const Player& player) {
  if (player.grid == nullptr) return false;
  const WorldRect body = player.hitbox();
  constexpr std::int64_t reach = resting_distance + 1;
  return stops_within(*player.grid, {body.left, body.bottom(), body.width, reach}, true) ||
         stops_within(*player.grid, {body.left, body.top - reach, body.width, reach}, false);
}

}  // namespace

FrameSigns frame_signs(const Player& player, bool died) { return {died, player.held_back, !resting(player)}; }

std::string carried_rules_line(const ParamMap& in_force) {
  return factors_text(in_force) + ": still on from the last level; TAB to change them";
}

void Coach::enter_level() {
  entering_ = true;
  deaths_ = held_back_frames_ = adrift_frames_ = 0;
  nudges_given_ = 0;
  rules_named_.reset();
  banner_.reset();
}

void Coach::restart() {
  if (showing_card_) banner_.reset();
  entering_ = false;
  adrift_frames_ = 0;
}

void Coach::watch(const FrameSigns& signs, int level, const LevelTeaching& teaching, const ParamMap& in_force) {
  if (banner_ && --banner_frames_left_ <= 0) banner_.reset();
  if (entering_) {
    entering_ = false;
    at_entry_ = in_force;
    BannerWords card{"Level " + std::to_string(level), {}};
    if (!teaching.title.empty()) card.lines.push_back(teaching.title);
    if (!default_factors(in_force)) card.lines.push_back(carried_rules_line(in_force));
    banner_ = std::move(card);
    showing_card_ = true;
    banner_frames_left_ = card_frames;
  }
  // Once the rules that finish the level are in force, the player needs no more words.
  if (!teaching.needed_maps.empty() && same_factors(in_force, teaching.needed_maps.back())) {
    if (banner_ && !showing_card_) banner_.reset();
    deaths_ = held_back_frames_ = adrift_frames_ = 0;
    return;
  }
  if (signs.died) ++deaths_;
  if (signs.held_back) ++held_back_frames_;
  adrift_frames_ = signs.adrift ? adrift_frames_ + 1 : 0;
  if (deaths_ < stuck_deaths && held_back_frames_ < stuck_frames && adrift_frames_ < stuck_frames) return;
  deaths_ = held_back_frames_ = adrift_frames_ = 0;
  if (std::optional<BannerWords> nudge = next_nudge(teaching, in_force)) {
    banner_ = std::move(nudge);
    showing_card_ = false;
    banner_frames_left_ = nudge_frames;
  }
}

std::optional<BannerWords> Coach::next_nudge(const LevelTeaching& teaching, const ParamMap& in_force) {
  // Rules other than the default ones that the level has no use for (as a rule, carried over
  // from the last level) are named first, once for each set of rules; the level's own nudges
  // follow, the last one again and again.
  const bool rules_unwanted = !default_factors(in_force) && std::ranges::none_of(teaching.needed_maps, [&](const ParamMap& map) {
    return same_factors(map, in_force);
  });
  const auto rules_nudge = [&] {
    rules_named_ = in_force;
    return BannerWords{{}, {same_factors(in_force, at_entry_) ? carried_rules_line(in_force)
                                                              : factors_text(in_force) + ": TAB to change them"}};
  };
  if (rules_unwanted && !(rules_named_ && same_factors(*rules_named_, in_force))) return rules_nudge();
  if (!teaching.nudges.empty()) {
    const std::size_t index = std::min(nudges_given_++, teaching.nudges.size() - 1);
    return BannerWords{{}, {teaching.nudges[index]}};
  }
  if (rules_unwanted) return rules_nudge();
  return std::nullopt;
}

}  // namespace platformer
