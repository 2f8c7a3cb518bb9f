// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loudness as listeners hear it: integrated loudness by EBU R128, measured with libebur128, in
// LUFS. The themes are all brought to one loudness, so switching modes changes the music's
// level only by the volumes the game plays them at.
#include <SDL.h>

#include <span>

#include "synth.hpp"

// Every theme's integrated loudness.
inline constexpr double theme_loudness_lufs = -16.0;
// The loudest sample a theme may reach at that loudness, leaving room for the MP3 encoder.
inline constexpr double theme_peak_limit = 0.95;

double integrated_loudness(const synth::Stereo& sound);
// Interleaved 16-bit frames, as the mixer decodes a file.
double integrated_loudness(std::span<const Sint16> interleaved, int channels, int frequency);

// Scales the sound to target_lufs. Throws std::runtime_error when that would take a sample
// beyond peak_limit (the score is too spiky for the target) or the sound is silent.
void bring_to_loudness(synth::Stereo& sound, double target_lufs, double peak_limit);
