#pragma once
// Scripted keys for a headless run: one line per frame, "KEYS" or "KEYS*N" (held for N
// frames), KEYS made of L (left), R (right), J (jump) or "-" for none. Blank lines and lines
// starting with "#" are ignored.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/input.hpp"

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

class InputScript {
 public:
  // Throws std::invalid_argument naming the line of a malformed entry.
  static InputScript parse(std::string_view text);

  // Frames the script covers (held at the 64-bit limit).
  std::int64_t frames() const { return frames_; }
  // The keys held in frame (from 1); none once the script has run out.
  HeldKeys keys_at(std::int64_t frame) const;

  const std::vector<KeyRun>& runs() const { return runs_; }

 private:
  std::vector<KeyRun> runs_;
  std::int64_t frames_ = 0;
};

// The keyboard state the blob reads: Left, Right and Up arrows for L, R and J.
Input as_input(const HeldKeys& keys);
