// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blob's four sound effects (Music/SoudEffects), synthesised: short, faded in and out so
// they never click, and brought to the same loudness.
#include <filesystem>
#include <string>
#include <vector>

namespace sound_effects {

struct Effect {
  std::filesystem::path path;
  std::vector<float> samples;  // mono, synth::sample_rate
};

std::vector<Effect> make();

// Root-mean-square level of the part of a sound above a hundredth of its peak.
double active_rms(const std::vector<float>& samples);

}  // namespace sound_effects
