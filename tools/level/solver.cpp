#include "solver.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "platformer/player.hpp"

using namespace platformer;

namespace {

// The level the searches move the blob through: a copy whose coins are air, since they are
// counted but never change the motion, and the blob's update would take them.
class SearchedLevel {
 public:
  explicit SearchedLevel(const Grid& level) : grid_(level) {
    for (int y = 0; y < grid_.height; ++y)
      for (int x = 0; x < grid_.width; ++x)
        if (grid_.get_block(x, y) == BlockType::COIN) grid_.set_block(x, y, BlockType::AIR);
  }

  // One frame of the game's own update.
  void update(Player& player, const Input& keys, const ParamMap& param) {
    player.grid = &grid_;
    player.update(keys, param);
  }

 private:
  Grid grid_;
};

// What the blob's motion depends on. The counters only time sounds and poses, and coins never
// stop it, so two blobs that agree here move alike for ever.
struct Motion {
  std::int64_t x = 0;
  std::int64_t y = 0;
  double x_vel = 0;
  double y_vel = 0;
  bool on_ground = false;
};

std::uint64_t bits(double value) {
  std::uint64_t result;
  std::memcpy(&result, &value, sizeof result);
  return result;
}

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  return hash * 0xff51afd7ed558ccdULL;
}

// A state as the free-step blob knows it: everything but the horizontal speed, which it
// chooses afresh every frame.
struct Place {
  std::int64_t x, y;
  std::uint64_t y_vel;
  bool on_ground;
  friend bool operator==(const Place&, const Place&) = default;
};

Place place_of(const Motion& motion) { return {motion.x, motion.y, bits(motion.y_vel), motion.on_ground}; }

struct PlaceHash {
  std::size_t operator()(const Place& place) const {
    return mix(mix(mix(mix(0, static_cast<std::uint64_t>(place.x)), static_cast<std::uint64_t>(place.y)), place.y_vel),
               place.on_ground);
  }
};

// A state the key search keeps: its place and its horizontal speed in sixteenths.
struct KeptKey {
  Place place;
  std::int64_t speed;
  friend bool operator==(const KeptKey&, const KeptKey&) = default;
};

struct KeptKeyHash {
  std::size_t operator()(const KeptKey& key) const {
    return mix(PlaceHash{}(key.place), static_cast<std::uint64_t>(key.speed));
  }
};

constexpr double speed_steps_per_pixel = 16;

KeptKey kept_key_of(const Motion& motion) {
  return {place_of(motion), static_cast<std::int64_t>(std::floor(motion.x_vel * speed_steps_per_pixel))};
}

// The largest horizontal step the run factor allows: the speed approaches, and never passes,
// SPEED × factor × SLIDE / (1 − SLIDE), 12 pixels a frame at factor 1 (the tiny margin only
// absorbs the rounding of that quotient).
std::int64_t largest_step(const ParamMap& param) {
  const double factor = std::abs(static_cast<double>(run_factor(param)));
  return static_cast<std::int64_t>(Player::SPEED * factor * Player::SLIDE / (1 - Player::SLIDE) * (1 + 1e-9));
}

Player player_at(const Motion& motion) {
  Player player;
  player.x = motion.x;
  player.y = motion.y;
  player.x_vel = motion.x_vel;
  player.y_vel = motion.y_vel;
  player.on_ground = motion.on_ground;
  return player;
}

Motion motion_of(const Player& player) { return {player.x, player.y, player.x_vel, player.y_vel, player.on_ground}; }

// A frame in which the blob both touches the door and dies counts as a death, as in the game.
bool finished(const Player& player) { return player.alive && player.win; }

constexpr std::uint32_t unreachable = std::numeric_limits<std::uint32_t>::max();

// Every place the free-step blob reaches within the budget, with its fewest frames to the door.
class FreeStepMap {
 public:
  FreeStepMap(SearchedLevel& level, const ParamMap& param, std::int64_t frames) {
    const std::int64_t step_limit = largest_step(param);
    std::vector<std::uint32_t> successors;   // of every place, in order; finish for a win
    std::vector<std::size_t> first_successor{0};
    std::vector<Motion> places{Motion{}};
    index_.emplace(place_of(Motion{}), 0);
    std::size_t depth_begin = 0;
    for (std::int64_t frame = 1; frame <= frames && depth_begin < places.size(); ++frame) {
      const std::size_t depth_end = places.size();
      for (std::size_t at = depth_begin; at < depth_end; ++at) {
        const Motion from = places[at];
        for (bool jump : {false, true}) {
          if (jump && !from.on_ground) continue;  // the jump key is read only on the ground
          for (std::int64_t step = -step_limit; step <= step_limit; ++step) {
            Player player = player_at(from);
            // A speed that, after this frame's friction, moves exactly step pixels.
            const double target = step == 0 ? 0 : static_cast<double>(step) + (step > 0 ? 0.5 : -0.5);
            player.x_vel = target / Player::SLIDE;
            level.update(player, as_input({false, false, jump}), param);
            if (finished(player)) {
              successors.push_back(finish);
              if (!bound_) bound_ = frame;
              continue;
            }
            if (!player.alive) continue;
            const Motion motion = motion_of(player);
            const auto [found, added] = index_.emplace(place_of(motion), places.size());
            if (added) places.push_back(motion);
            successors.push_back(static_cast<std::uint32_t>(found->second));
          }
        }
        first_successor.push_back(successors.size());
      }
      depth_begin = depth_end;
    }
    first_successor.resize(places.size() + 1, successors.size());
    frames_to_door_ = frames_to_door(successors, first_successor);
  }

  std::optional<std::int64_t> bound() const { return bound_; }
  std::size_t size() const { return index_.size(); }

  // The fewest frames from place to the door, or unreachable.
  std::uint32_t frames_to_door(const Place& place) const {
    const auto found = index_.find(place);
    return found == index_.end() ? unreachable : frames_to_door_[found->second];
  }

 private:
  static constexpr std::uint32_t finish = unreachable;

  // Breadth first backwards from the winning frames.
  static std::vector<std::uint32_t> frames_to_door(const std::vector<std::uint32_t>& successors,
                                                   const std::vector<std::size_t>& first_successor) {
    const std::size_t count = first_successor.size() - 1;
    std::vector<std::size_t> first_predecessor(count + 1, 0);
    for (std::uint32_t to : successors)
      if (to != finish) ++first_predecessor[to + 1];
    for (std::size_t at = 0; at < count; ++at) first_predecessor[at + 1] += first_predecessor[at];
    std::vector<std::uint32_t> predecessors(first_predecessor.back());
    std::vector<std::size_t> filled(first_predecessor.begin(), first_predecessor.end() - 1);
    std::vector<std::uint32_t> distance(count, unreachable);
    std::vector<std::uint32_t> queue;
    for (std::size_t from = 0; from < count; ++from) {
      for (std::size_t edge = first_successor[from]; edge < first_successor[from + 1]; ++edge) {
        const std::uint32_t to = successors[edge];
        if (to != finish) predecessors[filled[to]++] = static_cast<std::uint32_t>(from);
        else if (distance[from] == unreachable) {
          distance[from] = 1;
          queue.push_back(static_cast<std::uint32_t>(from));
        }
      }
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const std::uint32_t to = queue[next];
      for (std::size_t edge = first_predecessor[to]; edge < first_predecessor[to + 1]; ++edge) {
        const std::uint32_t from = predecessors[edge];
        if (distance[from] != unreachable) continue;
        distance[from] = distance[to] + 1;
        queue.push_back(from);
      }
    }
    return distance;
  }

  std::unordered_map<Place, std::size_t, PlaceHash> index_;
  std::vector<std::uint32_t> frames_to_door_;
  std::optional<std::int64_t> bound_;
};

// The fewest frames in which the blob can cover the distance to the nearest door, running
// flat out from its present speed with nothing in its way: a second lower bound, one that
// knows that speed is gained only frame by frame. The runs are the game's own update on a
// row of air.
class RunBound {
 public:
  RunBound(const Grid& level, const ParamMap& param, std::int64_t frames)
      : param_(param), frames_(frames), air_(make_block_images([](std::string_view) { return picture::blank(1, 1); })),
        row_(2 * level.width + 4, 1, air_), farthest_(std::int64_t{level.width} * block_size) {
    for (int y = 0; y < level.height; ++y)
      for (int x = 0; x < level.width; ++x)
        if (level.get_block(x, y) == BlockType::DOOR) door_columns_.push_back(x);
  }

  std::uint32_t frames_to_door(const Motion& motion) {
    std::uint32_t best = unreachable;
    for (int column : door_columns_) {
      // The hitbox must come to overlap the door's column.
      const std::int64_t left = motion.x + Player::hitbox_side_inset;
      const std::int64_t right = motion.x + block_size - Player::hitbox_side_inset;
      const std::int64_t door_left = std::int64_t{column} * block_size;
      if (right <= door_left) best = std::min(best, frames_to_cover(door_left - right + 1, motion.x_vel));
      else if (left >= door_left + block_size) best = std::min(best, frames_to_cover(left - door_left - block_size + 1, -motion.x_vel));
      else best = 0;
    }
    return best;
  }

 private:
  // Frames to move distance pixels onwards, starting at speed pixels a frame in that direction.
  std::uint32_t frames_to_cover(std::int64_t distance, double speed) {
    // Rounded up to a sixteenth: a faster start never covers less.
    const auto bucket = static_cast<std::int64_t>(std::ceil(speed * speed_steps_per_pixel));
    std::vector<std::int64_t>& travel = travels_[bucket];
    if (travel.empty()) travel = run_from(static_cast<double>(bucket) / speed_steps_per_pixel);
    const auto reached = std::lower_bound(travel.begin(), travel.end(), distance);
    return reached == travel.end() ? unreachable : static_cast<std::uint32_t>(reached - travel.begin() + 1);
  }

  // The distance covered after each frame, pushing rightwards every frame.
  std::vector<std::int64_t> run_from(double speed) {
    Player player;
    player.x_vel = speed;
    const bool left_pushes_right = run_factor(param_) < 0;
    const Input push = as_input({left_pushes_right, !left_pushes_right, false});
    std::vector<std::int64_t> travel;
    for (std::int64_t frame = 1; frame <= frames_; ++frame) {
      player.grid = &row_;
      player.update(push, param_);
      travel.push_back(player.x);
      if (player.x >= farthest_) break;
    }
    return travel;
  }

  const ParamMap& param_;
  std::int64_t frames_;
  BlockImages air_;
  Grid row_;
  std::int64_t farthest_;
  std::vector<int> door_columns_;
  std::unordered_map<std::int64_t, std::vector<std::int64_t>> travels_;
};

struct KeptState {
  Motion motion;
  std::uint32_t parent;
  std::uint32_t frame;
  std::uint8_t keys;
};

constexpr std::array<HeldKeys, 6> key_choices{{{false, false, false},
                                               {true, false, false},
                                               {false, true, false},
                                               {false, false, true},
                                               {true, false, true},
                                               {false, true, true}}};

std::vector<KeyRun> runs_to(const std::vector<KeptState>& states, std::uint32_t last) {
  std::vector<HeldKeys> frames;
  for (std::uint32_t at = last; at != 0; at = states[at].parent) frames.push_back(key_choices[states[at].keys]);
  std::vector<KeyRun> runs;
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
    if (!runs.empty() && runs.back().keys == *frame) ++runs.back().frames;
    else runs.push_back({*frame, 1});
  }
  return runs;
}

std::optional<std::vector<KeyRun>> key_search(const Grid& level, SearchedLevel& searched, const FreeStepMap& free_steps,
                                              const ParamMap& param, const SolveLimits& limits,
                                              SolveResult& result) {
  RunBound run_bound(level, param, limits.frames);
  const auto frames_to_door = [&](const Motion& motion) {
    const std::uint32_t free_step = free_steps.frames_to_door(place_of(motion));
    return free_step == unreachable ? unreachable : std::max(free_step, run_bound.frames_to_door(motion));
  };
  std::vector<KeptState> states{{Motion{}, 0, 0, 0}};
  std::unordered_set<KeptKey, KeptKeyHash> seen{kept_key_of(Motion{})};
  // Lowest frames-so-far plus bound first; among equals the one furthest on.
  using Entry = std::pair<std::uint64_t, std::uint32_t>;
  const auto later = [&](const Entry& a, const Entry& b) {
    return a.first != b.first ? a.first > b.first : states[a.second].frame < states[b.second].frame;
  };
  std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
  open.push({frames_to_door(Motion{}), 0});
  while (!open.empty()) {
    const std::uint32_t at = open.top().second;
    open.pop();
    const KeptState from = states[at];
    for (std::uint8_t choice = 0; choice < key_choices.size(); ++choice) {
      if (key_choices[choice].jump && !from.motion.on_ground) continue;
      Player player = player_at(from.motion);
      searched.update(player, as_input(key_choices[choice]), param);
      if (!player.alive) continue;
      const Motion motion = motion_of(player);
      const std::uint32_t frame = from.frame + 1;
      if (finished(player)) {
        states.push_back({motion, at, frame, choice});
        result.key_states = seen.size();
        return runs_to(states, static_cast<std::uint32_t>(states.size() - 1));
      }
      const std::uint32_t to_go = frames_to_door(motion);
      if (to_go == unreachable || frame + to_go > limits.frames) continue;
      if (!seen.insert(kept_key_of(motion)).second) continue;
      if (states.size() >= limits.states) {
        result.state_limit_reached = true;
        result.key_states = seen.size();
        return std::nullopt;
      }
      states.push_back({motion, at, frame, choice});
      open.push({std::uint64_t{frame} + to_go, static_cast<std::uint32_t>(states.size() - 1)});
    }
  }
  result.key_states = seen.size();
  return std::nullopt;
}

}  // namespace

SolveResult solve_level(const Grid& level, const ParamMap& param, const SolveLimits& limits) {
  SearchedLevel searched(level);
  SolveResult result;
  const FreeStepMap free_steps(searched, param, limits.frames);
  result.bound = free_steps.bound();
  result.bound_states = free_steps.size();
  if (result.bound) result.keys = key_search(level, searched, free_steps, param, limits, result);
  return result;
}
