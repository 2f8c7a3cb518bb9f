// SPDX-License-Identifier: GPL-3.0-or-later
// The loudness meter and the leveller the themes go through.
#include "loudness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// Four seconds of a 1 kHz sine of the given amplitude in both channels.
synth::Stereo sine(double amplitude) {
  synth::Stereo sound(4 * synth::sample_rate);
  for (std::size_t frame = 0; frame < sound.frames(); ++frame) {
    const auto sample = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 1000.0 * frame / synth::sample_rate));
    sound.left[frame] = sample;
    sound.right[frame] = sample;
  }
  return sound;
}

TEST(Loudness, AOneKilohertzSineReadsAsItsLevelInBothChannels) {
  // EBU R128's calibration: a stereo 1 kHz sine at -18 dBFS is -18 LUFS; -6 dBFS is -6 LUFS.
  for (double dbfs : {-18.0, -6.0})
    EXPECT_NEAR(integrated_loudness(sine(std::pow(10.0, dbfs / 20.0))), dbfs, 0.05) << dbfs;
}

TEST(Loudness, DecodedFramesReadAsTheFloatsTheyCameFrom) {
  const synth::Stereo sound = sine(0.25);
  std::vector<Sint16> interleaved;
  for (std::size_t frame = 0; frame < sound.frames(); ++frame)
    for (float sample : {sound.left[frame], sound.right[frame]}) interleaved.push_back(static_cast<Sint16>(std::lround(sample * 32767)));
  EXPECT_NEAR(integrated_loudness(interleaved, 2, synth::sample_rate), integrated_loudness(sound), 0.01);
}

TEST(Loudness, LevellingReachesTheTargetUpOrDown) {
  for (double amplitude : {0.02, 0.6}) {
    synth::Stereo sound = sine(amplitude);
    bring_to_loudness(sound, -16.0, 0.95);
    EXPECT_NEAR(integrated_loudness(sound), -16.0, 0.01) << amplitude;
  }
}

TEST(Loudness, RefusesWhatWouldClipOrCannotBeHeard) {
  synth::Stereo loud = sine(0.1);
  EXPECT_THROW(bring_to_loudness(loud, 0.0, 0.95), std::runtime_error) << "a sine at 0 LUFS peaks at full scale";
  synth::Stereo silence(synth::sample_rate);
  EXPECT_THROW(bring_to_loudness(silence, -16.0, 0.95), std::runtime_error);
}

}  // namespace
