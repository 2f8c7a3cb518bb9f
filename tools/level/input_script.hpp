#pragma once
// Scripted keys for a headless run: one line per frame, "KEYS" or "KEYS*N" (held for N
// frames), KEYS made of L (left), R (right), J (jump) or "-" for none. A line "=MAP" (MAP in
// the parameter map's text form) puts that map in force from the next frame on, as leaving
// developer mode does. Blank lines and lines starting with "#" are ignored.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/input.hpp"
#include "base/param_map.hpp"

// A script of every frame of an hour-long run, one line each, is a few hundred KiB; a bigger
// file is refused before it is read.
inline constexpr std::size_t max_inputs_file_bytes = 4 * 1024 * 1024;

struct HeldKeys {
  bool left = false;
  bool right = false;
  bool jump = false;
  friend bool operator==(const HeldKeys&, const HeldKeys&) = default;
};

// A stretch of frames with the same keys held.
struct KeyRun {
  HeldKeys keys;
  std::int64_t frames = 1;
  friend bool operator==(const KeyRun&, const KeyRun&) = default;
};

// A new parameter map, in force from frame first_frame on.
struct MapChange {
  std::int64_t first_frame = 1;
  ParamMap map;
  friend bool operator==(const MapChange&, const MapChange&) = default;
};

class InputScript {
 public:
  // Throws std::invalid_argument naming the line of a malformed entry.
  static InputScript parse(std::string_view text);

  // Frames the script covers (held at the 64-bit limit).
  std::int64_t frames() const { return frames_; }
  // The keys held in frame (from 1); none once the script has run out.
  HeldKeys keys_at(std::int64_t frame) const;
  // The map in force in frame (from 1): the last change made before it, else start.
  const ParamMap& map_at(std::int64_t frame, const ParamMap& start) const;

  const std::vector<KeyRun>& runs() const { return runs_; }
  const std::vector<MapChange>& map_changes() const { return map_changes_; }

 private:
  std::vector<KeyRun> runs_;
  std::vector<std::int64_t> run_ends_;  // the last frame of each run, for a quick lookup
  std::vector<MapChange> map_changes_;
  std::int64_t frames_ = 0;
};

// The script's text: one line per run, "KEYS*N" when a run lasts more than one frame.
std::string to_text(const std::vector<KeyRun>& runs);

// The keyboard state the blob reads: the own keys of running left and right and of jumping
// (the Left, Right and Up arrows) for L, R and J.
Input as_input(const HeldKeys& keys);
