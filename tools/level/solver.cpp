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

// The blob at rest in the level's start cell.
Motion start_of(const Grid& level) {
  return {std::int64_t{level.start_column} * block_size, std::int64_t{level.start_row} * block_size, 0, 0, false};
}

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
// the full speed (the tiny margin only absorbs the rounding of that quotient).
std::int64_t largest_step(const ParamMap& param) {
  return static_cast<std::int64_t>(Player::full_speed(static_cast<double>(run_factor(param))) * (1 + 1e-9));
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

// The free-step blob: the game's blob, except that in every frame it may take any horizontal
// step its run factor allows, whatever its speed. Every real run is one of its runs, so where
// it cannot go within a budget, no keys can take the blob.
//
// Its state is its place (x, and the rise: height, vertical speed and footing). Where a frame
// takes it depends on x only through the columns its hitbox spans there, so the outcome of a
// frame is worked out once, with the game's own update, for each rise and each stretch of x
// with the same columns.
class FreeStepWorld {
 public:
  // A frame's end for a blob whose step ends in a stretch: whether the step is blocked there
  // (the blob then stays where it was), and how the frame ends if it is not.
  struct Outcome {
    bool blocked = false;
    bool alive = true;
    bool finished = false;
    std::uint32_t rise = 0;  // while alive and not finished
  };

  FreeStepWorld(const Grid& level, const ParamMap& param)
      : level_(level), param_(param), largest_step_(::largest_step(param)),
        first_x_(-Player::hitbox_side_inset),
        last_x_(std::int64_t{level.width} * block_size - block_size + Player::hitbox_side_inset),
        start_x_(start_of(level).x) {
    rise_of(Rise{start_of(level).y, bits(0), false});  // the start, rise 0
    for (std::int64_t x = first_x_; x <= last_x_; ++x) {
      if (x == first_x_ || columns(x) != columns(x - 1)) stretch_starts_.push_back(x);
      stretch_of_.push_back(static_cast<std::uint32_t>(stretch_starts_.size() - 1));
    }
    stretch_starts_.push_back(last_x_ + 1);
  }

  // x from the world's left edge to its right edge, for the hitbox.
  std::int64_t first_x() const { return first_x_; }
  std::int64_t last_x() const { return last_x_; }
  std::int64_t largest_step() const { return largest_step_; }
  std::int64_t start_x() const { return start_x_; }  // at rise 0
  std::size_t stretches() const { return stretch_starts_.size() - 1; }
  std::uint32_t stretch_of(std::int64_t x) const { return stretch_of_[static_cast<std::size_t>(x - first_x_)]; }
  std::int64_t stretch_start(std::size_t stretch) const { return stretch_starts_[stretch]; }
  std::size_t rises() const { return rises_.size(); }
  bool on_ground(std::uint32_t rise) const { return rises_[rise].on_ground; }

  // The rise of a blob at that height, speed and footing, if the free-step blob has had it.
  std::optional<std::uint32_t> find_rise(std::int64_t y, double y_vel, bool on_ground) const {
    const auto found = rise_index_.find({y, bits(y_vel), on_ground});
    if (found == rise_index_.end()) return std::nullopt;
    return found->second;
  }

  // The outcome if it has been worked out already.
  const Outcome* known_outcome(std::uint32_t rise, std::uint32_t stretch, bool jump) const {
    const std::vector<std::optional<Outcome>>& known = outcomes_[rise];
    if (known.empty() || !known[2 * stretch + (jump ? 1 : 0)]) return nullptr;
    return &*known[2 * stretch + (jump ? 1 : 0)];
  }

  const Outcome& outcome(std::uint32_t rise, std::uint32_t stretch, bool jump) {
    std::vector<std::optional<Outcome>>& known = outcomes_[rise];
    if (known.empty()) known.resize(2 * stretches());
    std::optional<Outcome>& found = known[2 * stretch + (jump ? 1 : 0)];
    if (!found) found = work_out(rise, stretch_starts_[stretch], jump);
    return *found;
  }

 private:
  struct Rise {
    std::int64_t y;
    std::uint64_t y_vel;  // the bits of the double, compared exactly
    bool on_ground;
    friend bool operator==(const Rise&, const Rise&) = default;
  };
  struct RiseHash {
    std::size_t operator()(const Rise& rise) const {
      return mix(mix(mix(0, static_cast<std::uint64_t>(rise.y)), rise.y_vel), rise.on_ground);
    }
  };

  // The first and last column the hitbox overlaps with its picture at x.
  static std::pair<std::int64_t, std::int64_t> columns(std::int64_t x) {
    const auto column = [](std::int64_t pixel) { return pixel >= 0 ? pixel / block_size : (pixel + 1) / block_size - 1; };
    return {column(x + Player::hitbox_side_inset), column(x + block_size - Player::hitbox_side_inset - 1)};
  }

  std::uint32_t rise_of(const Rise& rise) {
    const auto [found, added] = rise_index_.emplace(rise, static_cast<std::uint32_t>(rises_.size()));
    if (added) {
      rises_.push_back(rise);
      outcomes_.emplace_back();
    }
    return found->second;
  }

  // The game's update of a blob at x whose speed moves it by nothing: the same frame as for
  // any blob whose step ends there. A step of nothing is blocked exactly where any step ending
  // there would be, and a blocked step stops the blob's speed dead.
  Outcome work_out(std::uint32_t rise_index, std::int64_t x, bool jump) {
    const Rise rise = rises_[rise_index];
    constexpr double creeping_speed = 0.5;  // under a pixel a frame after the friction
    Player player;
    player.x = x;
    player.y = rise.y;
    std::memcpy(&player.y_vel, &rise.y_vel, sizeof player.y_vel);
    player.on_ground = rise.on_ground;
    player.x_vel = creeping_speed / Player::SLIDE;
    level_.update(player, as_input({false, false, jump}), param_);
    Outcome outcome;
    outcome.blocked = player.x_vel == 0;
    outcome.alive = player.alive;
    outcome.finished = finished(player);
    if (outcome.alive && !outcome.finished) outcome.rise = rise_of({player.y, bits(player.y_vel), player.on_ground});
    return outcome;
  }

  SearchedLevel level_;
  const ParamMap& param_;
  std::int64_t largest_step_;
  std::int64_t first_x_;
  std::int64_t last_x_;
  std::int64_t start_x_;
  std::vector<std::int64_t> stretch_starts_;  // and one past the last x
  std::vector<std::uint32_t> stretch_of_;     // for each x from first_x_
  std::vector<Rise> rises_;
  std::unordered_map<Rise, std::uint32_t, RiseHash> rise_index_;
  std::vector<std::vector<std::optional<Outcome>>> outcomes_;  // by rise, then stretch and jump
};

// Positions along the world, one bit for each x from its left edge.
class Positions {
 public:
  explicit Positions(std::size_t count) : words_((count + 63) / 64, 0), count_(count) {}

  bool empty() const {
    return std::all_of(words_.begin(), words_.end(), [](std::uint64_t word) { return word == 0; });
  }
  void set(std::size_t at) { words_[at / 64] |= std::uint64_t{1} << (at % 64); }

  // Every position within distance of one of these, inside the world.
  Positions widened(std::int64_t distance) const {
    Positions wide = *this;
    // Widening by a and then by b widens by a + b, so doublings reach far in a few passes.
    for (std::int64_t reach = 0, by = 1; reach < distance; reach += by, by *= 2) {
      by = std::min(by, distance - reach);
      const Positions before = wide;
      wide.or_shifted(before, static_cast<std::size_t>(by), true);
      wide.or_shifted(before, static_cast<std::size_t>(by), false);
    }
    return wide;
  }

  // These positions from first to end (exclusive).
  Positions only(std::size_t first, std::size_t end) const {
    Positions part(count_);
    for (std::size_t word = first / 64; word < words_.size() && word * 64 < end; ++word)
      part.words_[word] = words_[word] & range_mask(word, first, end);
    return part;
  }
  bool any(std::size_t first, std::size_t end) const {
    for (std::size_t word = first / 64; word < words_.size() && word * 64 < end; ++word)
      if (words_[word] & range_mask(word, first, end)) return true;
    return false;
  }

  Positions& operator|=(const Positions& other) {
    for (std::size_t word = 0; word < words_.size(); ++word) words_[word] |= other.words_[word];
    return *this;
  }

  // Adds other's positions and gives those that were new.
  Positions add(const Positions& other) {
    Positions added(count_);
    for (std::size_t word = 0; word < words_.size(); ++word) {
      added.words_[word] = other.words_[word] & ~words_[word];
      words_[word] |= other.words_[word];
    }
    return added;
  }

 private:
  // The bits of the word that lie from first to end.
  static std::uint64_t range_mask(std::size_t word, std::size_t first, std::size_t end) {
    const std::size_t low = std::max(first, word * 64) - word * 64;
    const std::size_t high = std::min(end, word * 64 + 64) - word * 64;
    const std::uint64_t below_high = high == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << high) - 1;
    return below_high & ~((std::uint64_t{1} << low) - 1);
  }

  // Adds source's positions moved by `by` towards the right end, or towards the left end.
  void or_shifted(const Positions& source, std::size_t by, bool rightwards) {
    const std::size_t whole = by / 64;
    const std::size_t bits = by % 64;
    const std::size_t count = words_.size();
    for (std::size_t word = 0; word < count; ++word) {
      std::uint64_t moved = 0;
      if (rightwards) {
        if (word >= whole) moved = source.words_[word - whole] << bits;
        if (bits && word >= whole + 1) moved |= source.words_[word - whole - 1] >> (64 - bits);
      } else {
        if (word + whole < count) moved = source.words_[word + whole] >> bits;
        if (bits && word + whole + 1 < count) moved |= source.words_[word + whole + 1] << (64 - bits);
      }
      words_[word] |= moved;
    }
    words_.back() &= range_mask(count - 1, 0, count_);
  }

  std::vector<std::uint64_t> words_;
  std::size_t count_;
};

// The fewest frames in which the free-step blob finishes the level from its start, if it can
// within the frames: breadth first over its places, every place seen exactly once. With seen,
// the search goes on through every frame and leaves there the places seen, by rise.
std::optional<std::int64_t> free_step_finish(FreeStepWorld& world, std::int64_t frames,
                                             std::vector<Positions>* every_place = nullptr) {
  // A level without columns leaves no room for the hitbox and holds no door.
  if (world.last_x() < world.first_x()) return std::nullopt;
  std::vector<Positions> own_places;
  std::vector<Positions>& seen = every_place ? *every_place : own_places;
  std::optional<std::int64_t> finish;
  const auto count = static_cast<std::size_t>(world.last_x() - world.first_x() + 1);
  const auto index_of = [&](std::int64_t x) { return static_cast<std::size_t>(x - world.first_x()); };
  seen.clear();
  std::vector<Positions> fresh;    // reached first in the last frame, by rise
  std::vector<std::uint32_t> frontier{0};
  seen.emplace_back(count).set(index_of(world.start_x()));
  fresh.push_back(seen[0]);
  for (std::int64_t frame = 1; frame <= frames && !frontier.empty(); ++frame) {
    std::vector<std::uint32_t> touched;
    std::vector<Positions> arriving;  // by the index of its rise in touched
    std::unordered_map<std::uint32_t, std::size_t> arriving_at;
    for (const std::uint32_t rise : frontier) {
      const Positions from = std::move(fresh[rise]);
      fresh[rise] = Positions(count);
      Positions reach = from.widened(world.largest_step());
      reach |= from;
      for (std::size_t stretch = 0; stretch < world.stretches(); ++stretch) {
        const std::size_t first = index_of(world.stretch_start(stretch));
        const std::size_t end = index_of(world.stretch_start(stretch + 1));
        if (!reach.any(first, end)) continue;
        for (const bool jump : {false, true}) {
          if (jump && !world.on_ground(rise)) continue;  // the jump key is read only on the ground
          const FreeStepWorld::Outcome outcome = world.outcome(rise, static_cast<std::uint32_t>(stretch), jump);
          // A blocked step leaves the blob where it was: only the places it had here go on.
          const Positions& starts = outcome.blocked ? from : reach;
          if (!outcome.alive || !starts.any(first, end)) continue;
          if (outcome.finished) {
            if (!every_place) return frame;
            if (!finish) finish = frame;
            continue;
          }
          const auto [slot, added] = arriving_at.emplace(outcome.rise, arriving.size());
          if (added) {
            touched.push_back(outcome.rise);
            arriving.emplace_back(count);
          }
          arriving[slot->second] |= starts.only(first, end);
        }
      }
    }
    frontier.clear();
    for (std::size_t at = 0; at < touched.size(); ++at) {
      const std::uint32_t rise = touched[at];
      while (seen.size() <= rise) {
        seen.emplace_back(count);
        fresh.emplace_back(count);
      }
      Positions added = seen[rise].add(arriving[at]);
      if (added.empty()) continue;
      fresh[rise] = std::move(added);
      frontier.push_back(rise);
    }
  }
  return finish;
}

// For every rise and stretch of x the free-step blob has been in, the fewest frames it needs
// from there to the door, if it may also pick its x within the stretch afresh in every frame:
// a lower bound on the frames any real blob there needs, which guides the key search. Kept by
// stretch rather than by x, it stays small whatever the run factor.
class FreeStepMap {
 public:
  FreeStepMap(FreeStepWorld& world, const std::vector<Positions>& seen) : world_(world) {
    const auto index_of = [&](std::int64_t x) { return static_cast<std::size_t>(x - world.first_x()); };
    // The nodes: every rise and stretch with a place seen.
    std::vector<std::uint64_t> nodes;
    for (std::uint32_t rise = 0; rise < seen.size(); ++rise) {
      for (std::uint32_t stretch = 0; stretch < world.stretches(); ++stretch) {
        if (!seen[rise].any(index_of(world.stretch_start(stretch)), index_of(world.stretch_start(stretch + 1)))) continue;
        index_.emplace(key_of(rise, stretch), static_cast<std::uint32_t>(nodes.size()));
        nodes.push_back(key_of(rise, stretch));
      }
    }
    // Their moves, from any x of the stretch to any x a step away, in reverse.
    std::vector<std::vector<std::uint32_t>> into(nodes.size());
    std::vector<std::uint32_t> finishing;
    for (std::uint32_t from = 0; from < nodes.size(); ++from) {
      const auto rise = static_cast<std::uint32_t>(nodes[from] >> 32);
      const auto stretch = static_cast<std::uint32_t>(nodes[from] & 0xffffffff);
      const std::int64_t lowest = world.stretch_start(stretch) - world.largest_step();
      const std::int64_t highest = world.stretch_start(stretch + 1) - 1 + world.largest_step();
      for (const bool jump : {false, true}) {
        if (jump && !world.on_ground(rise)) continue;
        for (std::uint32_t to = world.stretch_of(std::max(lowest, world.first_x()));
             to < world.stretches() && world.stretch_start(to) <= highest; ++to) {
          const FreeStepWorld::Outcome* outcome = world.known_outcome(rise, to, jump);
          if (!outcome) continue;  // no place seen is a step away from it
          std::uint32_t landing = to;
          if (outcome->blocked) {
            landing = stretch;  // the blob stays where it was
            outcome = world.known_outcome(rise, stretch, jump);
          }
          if (!outcome || !outcome->alive) continue;
          if (outcome->finished) {
            finishing.push_back(from);
            continue;
          }
          const auto found = index_.find(key_of(outcome->rise, landing));
          if (found != index_.end()) into[found->second].push_back(from);
        }
      }
    }
    // Breadth first backwards from the frames that finish.
    frames_to_door_.assign(nodes.size(), unreachable);
    std::vector<std::uint32_t> queue;
    for (std::uint32_t node : finishing) {
      if (frames_to_door_[node] != unreachable) continue;
      frames_to_door_[node] = 1;
      queue.push_back(node);
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
      for (std::uint32_t from : into[queue[next]]) {
        if (frames_to_door_[from] != unreachable) continue;
        frames_to_door_[from] = frames_to_door_[queue[next]] + 1;
        queue.push_back(from);
      }
    }
  }

  std::size_t size() const { return frames_to_door_.size(); }

  // The fewest frames from the motion's place to the door, or unreachable.
  std::uint32_t frames_to_door(const Motion& motion) const {
    const std::optional<std::uint32_t> rise = world_.find_rise(motion.y, motion.y_vel, motion.on_ground);
    if (!rise || motion.x < world_.first_x() || motion.x > world_.last_x()) return unreachable;
    const auto found = index_.find(key_of(*rise, world_.stretch_of(motion.x)));
    return found == index_.end() ? unreachable : frames_to_door_[found->second];
  }

 private:
  static std::uint64_t key_of(std::uint32_t rise, std::uint32_t stretch) { return std::uint64_t{rise} << 32 | stretch; }

  const FreeStepWorld& world_;
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
  std::vector<std::uint32_t> frames_to_door_;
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

// Best first by frames so far plus weight times the bound on the frames to go: weight 1 finds
// the fewest frames the kept states allow, a larger weight reaches the door through far fewer
// states but maybe later.
std::optional<std::vector<KeyRun>> key_search(const Grid& level, SearchedLevel& searched, const FreeStepMap& free_steps,
                                              const ParamMap& param, std::int64_t frames, std::size_t state_limit,
                                              std::uint64_t weight, SolveResult& result) {
  RunBound run_bound(level, param, frames);
  const auto frames_to_door = [&](const Motion& motion) {
    const std::uint32_t free_step = free_steps.frames_to_door(motion);
    return free_step == unreachable ? unreachable : std::max(free_step, run_bound.frames_to_door(motion));
  };
  const Motion start = start_of(level);
  std::vector<KeptState> states{{start, 0, 0, 0}};
  std::unordered_set<KeptKey, KeptKeyHash> seen{kept_key_of(start)};
  // Lowest frames-so-far plus bound first; among equals the one furthest on.
  using Entry = std::pair<std::uint64_t, std::uint32_t>;
  const auto later = [&](const Entry& a, const Entry& b) {
    return a.first != b.first ? a.first > b.first : states[a.second].frame < states[b.second].frame;
  };
  std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
  open.push({frames_to_door(start), 0});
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
      if (to_go == unreachable || frame + to_go > frames) continue;
      if (!seen.insert(kept_key_of(motion)).second) continue;
      if (states.size() >= state_limit) {
        result.state_limit_reached = true;
        result.key_states = seen.size();
        return std::nullopt;
      }
      states.push_back({motion, at, frame, choice});
      open.push({std::uint64_t{frame} + weight * to_go, static_cast<std::uint32_t>(states.size() - 1)});
    }
  }
  result.key_states = seen.size();
  return std::nullopt;
}

}  // namespace

SolveResult solve_level(const Grid& level, const ParamMap& param, const SolveLimits& limits) {
  SolveResult result;
  FreeStepWorld world(level, param);
  std::vector<Positions> seen;
  result.bound = free_step_finish(world, limits.frames, &seen);
  if (!result.bound) return result;
  const FreeStepMap free_steps(world, seen);
  result.bound_states = free_steps.size();
  SearchedLevel searched(level);
  // Shortest first; where that runs out of states, ever bolder.
  for (const std::uint64_t weight : {1, 2, 4}) {
    result.keys = key_search(level, searched, free_steps, param, limits.frames, limits.states / 3, weight, result);
    if (result.keys) break;
  }
  return result;
}

std::optional<std::int64_t> fewest_frames_bound(const Grid& level, const ParamMap& param, std::int64_t frames) {
  FreeStepWorld world(level, param);
  return free_step_finish(world, frames);
}
