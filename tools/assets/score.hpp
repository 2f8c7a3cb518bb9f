// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Music written as note data (tools/assets/music/*.txt) and its rendering with the synthesiser.
//
// A score file holds, one per line (a word starting with "#" starts a comment):
//   tempo <beats per minute>          steps <steps per beat>          length <steps in the loop>
//   echo <delay in steps> <feedback, below 1> <wet>
//   instrument <name> <key>=<value> ...   (wave, attack, decay, sustain, release, volume, pan,
//                                          pulse, detune, vibrato, vibrato_rate, cutoff, echo, gate)
//   pattern <name>   followed by lines of notes, ended by a blank line. A note is a pitch
//                    ("C4", "F#3", "Bb5"; "x" for drums), chord pitches joined by "+", or "."
//                    for a rest, then "/" and its length in steps (1 when left out).
//   track <instrument> <pattern>[*<repeats>] ...   every track is exactly one loop long.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "synth.hpp"

struct ScoreNote {
  std::vector<int> pitches;  // MIDI numbers; empty for a rest
  int steps = 1;
};

struct Score {
  double tempo = 120;
  int steps_per_beat = 4;
  int length_steps = 0;
  double echo_delay_steps = 0, echo_feedback = 0, echo_wet = 0;
  std::map<std::string, synth::Instrument> instruments;
  std::map<std::string, std::vector<ScoreNote>> patterns;
  // In the file's order: instrument name and its notes, one loop long.
  std::vector<std::pair<std::string, std::vector<ScoreNote>>> tracks;

  double step_seconds() const { return 60.0 / tempo / steps_per_beat; }
  std::size_t loop_frames() const;
};

// Throws std::runtime_error naming the file and line for anything malformed, and for a track
// that is not exactly `length` steps long.
Score parse_score(const std::filesystem::path& path);

// MIDI number of a pitch name like "C4" (60), "F#3", "Bb5".
int pitch_number(const std::string& name);

// One loop of the score, its echo wrapped round, peak-normalised.
synth::Stereo render_score(const Score& score);
