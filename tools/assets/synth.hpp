// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project's small synthesiser: a few oscillators and drum voices, an ADSR envelope, a
// one-pole low-pass filter, stereo panning and an echo that wraps around the loop so a track
// repeats without a seam.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

inline constexpr int sample_rate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Kick, Snare, Hat };

struct Instrument {
  Wave wave = Wave::Sine;
  double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.1;  // seconds, level 0..1
  double volume = 0.2;
  double pan = 0.0;           // -1 left .. 1 right
  double pulse_width = 0.5;   // square waves
  double detune = 0.0;        // cents of a second, detuned voice (0: none)
  double vibrato = 0.0;       // depth in semitones
  double vibrato_rate = 5.0;  // Hz
  double cutoff = 0.0;        // low-pass cutoff in Hz (0: open)
  double echo_send = 0.0;     // share sent to the echo
  double gate = 0.9;          // share of a note's length before its release starts
};

// Interleaved-free stereo: two equally long channels.
struct Stereo {
  std::vector<float> left, right;
  explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
  std::size_t frames() const { return left.size(); }
};

double note_frequency(int midi_note);

// Adds one note, starting at frame `start` and held for `held_seconds` before its release, to
// `dry` and (by the instrument's echo send) to `echo`. Frames past the end wrap to the start:
// the buffers are one loop of the track.
void add_note(Stereo& dry, Stereo& echo, const Instrument& instrument, int midi_note, std::size_t start,
              double held_seconds, std::uint32_t seed);

// The repeats of a looping signal: with y[n] = x[n] + feedback * y[n - delay] in its steady
// state (n - delay wrapping round, so the loop's end feeds its start), the signal becomes
// y[n - delay].
void loop_echo(Stereo& signal, double delay_seconds, double feedback);

// Mixes `echo` (already echoed) into `dry` at `wet`, with the echo's sides swapped for width.
void mix_in(Stereo& dry, const Stereo& echo, double wet);

// Scales so the loudest sample reaches `peak`.
void normalise_peak(Stereo& signal, double peak);

}  // namespace synth
