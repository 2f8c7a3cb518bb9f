#pragma once
// The blob: runs, jumps, lands on ground and platforms, is stopped by walls and ceilings,
// collects coins, dies on spikes and in the void, and finishes the level at a door. It takes
// its keys and factors as values and records its sound cues, so a test can drive it frame by
// frame without a window or a sound device.
#include <cstdint>
#include <vector>

#include "base/input.hpp"
#include "base/param_map.hpp"
#include "platformer/grid.hpp"
#include "platformer/world_rect.hpp"

namespace platformer {

enum class SoundEffect { WALK, FALL, DEATH, JUMP };

// One playback asked for in a frame: which effect, at which volume (0.0 to 1.0).
struct SoundCue {
  SoundEffect effect = SoundEffect::WALK;
  double volume = 0.0;
  friend bool operator==(const SoundCue&, const SoundCue&) = default;
};

// The blob's tuning, every constant of its motion, collisions, counters, sounds and looks.
// Units: positions and sizes in world pixels (px), speeds in pixels per frame (px/f),
// accelerations in pixels per frame per frame (px/f²), times in frames, volumes from 0.0 to 1.0.
class Player {
 public:
  // Motion.
  static constexpr double SPEED = 3;          // px/f²: run acceleration while a run key is held (x run factor)
  static constexpr double JUMP = 30;          // px/f: the upward speed a jump starts with (x jump factor)
  static constexpr double SLIDE = 0.8;        // the share of the sideways speed kept from one frame to the next
  static constexpr double still_speed = 0.1;  // px/f: a sideways speed below this stops dead instead of sliding
  static constexpr double gravity = 1.5;      // px/f²: added to y_vel every frame (x jump factor)
  static constexpr std::int64_t VOID = 1500;  // px: the blob dies once y exceeds this, fallen out of the world
  // px/f: the speed the run factor approaches and never passes, 12 at factor 1.
  static constexpr double full_speed(double run_factor) {
    return SPEED * (run_factor < 0 ? -run_factor : run_factor) * SLIDE / (1 - SLIDE);
  }

  // Collisions, in px: the hitbox within the 128 x 128 picture, and the parts of a cell that count.
  static constexpr std::int64_t hitbox_side_inset = 16;     // in from each side of the picture
  static constexpr std::int64_t hitbox_top_inset = 36;      // down from its top
  static constexpr std::int64_t platform_band_height = 36;  // a platform stops the blob in this band at its top
  static constexpr std::int64_t spike_band_top = 82;        // spikes kill in a band this far down the cell ...
  static constexpr std::int64_t spike_band_height = 36;     // ... this high
  static constexpr std::int64_t coin_inset = 20;            // a coin is taken in a square this far in from the
  static constexpr std::int64_t coin_side = 88;             // cell's top-left corner, this wide

  // Counters, in frames.
  static constexpr int on_ground_counter_cap = 150;  // the ground count stops here
  static constexpr int footstep_frames = 10;         // a footstep sounds after this many frames of running
  static constexpr int idle_loop_start = 120;        // motionless this long, the blob starts its idle loop:
  static constexpr int idle_half_cycle = 30;         // each of its two idle pictures shows this long, and the
  static constexpr int idle_loop_end = idle_loop_start + 2 * idle_half_cycle;  // idle count returns from here

  // Sound volumes.
  static constexpr double jump_volume = 0.2;
  static constexpr double death_volume = 0.1;
  static constexpr double walk_volume = 0.1;
  static constexpr double landing_volume = 0.1;

  // Looks.
  static constexpr double lean_speed = 5;    // px/f: faster sideways, the blob leans into its run
  static constexpr int landing_frames = 10;  // frames: the squashed pose shows while the ground count is below this
  // The camera aims to show the blob this many of its widths from the window's left edge.
  static constexpr double camera_lead_in_widths = 3;

  // A blob at rest in the level's start cell, colliding with that level.
  static Player at_start(Grid& level);

  // One frame of motion from the held keys and the run and jump factors of param.
  void update(const Input& keys, const ParamMap& param);

  WorldRect hitbox() const;

  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t width = block_size;
  std::int64_t height = block_size;
  double x_vel = 0;
  double y_vel = 0;
  bool on_ground = false;
  bool alive = true;
  bool win = false;
  int afk_counter = 0;
  int on_ground_counter = 0;
  int move_counter = 0;
  int coin_counter = 0;
  // A run key was held in the last update and the blob did not move sideways: a wall in the
  // way, or a run factor of 0.
  bool held_back = false;
  Grid* grid = nullptr;  // set by the game scene right after creation

  std::vector<SoundCue> sound_cues;  // the playbacks of the last update, in order

  // The two collision passes, in the order update runs them after the speeds are set: the
  // step sideways, stopped whole by ground or a platform's top band; then hazards and pickups
  // where the blob stands and the step up or down, stopped by the first cell in the way.
  void move_horizontally();
  void move_vertically();

 private:
  void sound(SoundEffect effect, double volume) { sound_cues.push_back({effect, volume}); }
};

// Cell areas the blob is tested against, in world pixels.
WorldRect full_cell(int cx, int cy);
WorldRect platform_top_band(int cx, int cy);
WorldRect spike_band(int cx, int cy);
WorldRect coin_square(int cx, int cy);

}  // namespace platformer
