// SPDX-License-Identifier: GPL-3.0-or-later
#include "loudness.hpp"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct MeterDeleter {
  void operator()(ebur128_state* meter) const noexcept { ebur128_destroy(&meter); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

Meter integrating_meter(int channels, int frequency) {
  Meter meter(ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(frequency), EBUR128_MODE_I));
  if (!meter) throw std::runtime_error("cannot start the loudness meter");
  return meter;
}

double global_loudness(ebur128_state& meter) {
  double lufs = 0;
  if (ebur128_loudness_global(&meter, &lufs) != EBUR128_SUCCESS) throw std::runtime_error("cannot measure loudness");
  return lufs;
}

}  // namespace

double integrated_loudness(const synth::Stereo& sound) {
  std::vector<float> interleaved(2 * sound.frames());
  for (std::size_t frame = 0; frame < sound.frames(); ++frame) {
    interleaved[2 * frame] = sound.left[frame];
    interleaved[2 * frame + 1] = sound.right[frame];
  }
  const Meter meter = integrating_meter(2, synth::sample_rate);
  if (ebur128_add_frames_float(meter.get(), interleaved.data(), sound.frames()) != EBUR128_SUCCESS)
    throw std::runtime_error("cannot measure loudness");
  return global_loudness(*meter);
}

double integrated_loudness(std::span<const Sint16> interleaved, int channels, int frequency) {
  const Meter meter = integrating_meter(channels, frequency);
  if (ebur128_add_frames_short(meter.get(), interleaved.data(), interleaved.size() / static_cast<std::size_t>(channels)) !=
      EBUR128_SUCCESS)
    throw std::runtime_error("cannot measure loudness");
  return global_loudness(*meter);
}

void bring_to_loudness(synth::Stereo& sound, double target_lufs, double peak_limit) {
  const double measured = integrated_loudness(sound);
  if (!std::isfinite(measured)) throw std::runtime_error("a silent theme has no loudness to set");
  const auto gain = static_cast<float>(std::pow(10.0, (target_lufs - measured) / 20.0));
  float peak = 0;
  for (auto* channel : {&sound.left, &sound.right})
    for (float& sample : *channel) {
      sample *= gain;
      peak = std::max(peak, std::abs(sample));
    }
  if (peak > peak_limit)
    throw std::runtime_error("at " + std::to_string(target_lufs) + " LUFS the theme peaks at " + std::to_string(peak) +
                             ", above " + std::to_string(peak_limit));
}
