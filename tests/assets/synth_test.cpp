// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesiser's loop handling: what rings past the loop's end comes back at its start.
#include "synth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(Synth, ANoteRunningPastTheLoopEndWrapsToTheStart) {
  synth::Stereo dry(synth::sample_rate), echo(synth::sample_rate);  // a one-second loop
  const synth::Instrument organ{.wave = synth::Wave::Sine, .attack = 0.01, .sustain = 1.0, .release = 0.1};
  synth::add_note(dry, echo, organ, 69, synth::sample_rate - 100, 0.5, 1);
  EXPECT_NE(dry.left[synth::sample_rate / 4], 0.0f) << "the note goes on after the wrap";
  EXPECT_EQ(dry.left[synth::sample_rate * 3 / 4], 0.0f) << "and has ended by here";
  EXPECT_EQ(echo.left[synth::sample_rate / 4], 0.0f) << "no echo send, nothing on the echo bus";
  // Every note starts from silence: no click.
  EXPECT_LT(std::abs(dry.left[synth::sample_rate - 100]), 1e-3f);
}

TEST(Synth, TheEchoOfTheLoopsEndIsHeardAtItsStart) {
  synth::Stereo signal(1000);
  signal.left[900] = 1.0f;
  synth::loop_echo(signal, 200.0 / synth::sample_rate, 0.5);
  // Five repeats make one trip round the loop, so every repeat also carries the ones of
  // earlier trips: the first is 1 + 1/32 + 1/32^2 + ... = 32/31.
  EXPECT_NEAR(signal.left[100], 32.0 / 31, 1e-4) << "first repeat, wrapped round to the start";
  EXPECT_NEAR(signal.left[300], 16.0 / 31, 1e-4);
  EXPECT_NEAR(signal.left[900], 2.0 / 31, 1e-4) << "the note itself is not on the echo bus";
  EXPECT_NEAR(signal.left[500], 8.0 / 31, 1e-4);
  EXPECT_EQ(signal.left[200], 0.0f);
}

TEST(Synth, NormalisingSetsThePeak) {
  synth::Stereo signal(3);
  signal.left = {0.1f, -0.4f, 0.2f};
  synth::normalise_peak(signal, 0.8);
  EXPECT_FLOAT_EQ(signal.left[1], -0.8f);
  EXPECT_FLOAT_EQ(signal.left[0], 0.2f);
}

TEST(Synth, BandLimitedSquareAndSawNeverOvershoot) {
  for (const synth::Wave wave : {synth::Wave::Square, synth::Wave::Saw}) {
    synth::Stereo dry(synth::sample_rate), echo(synth::sample_rate);
    const synth::Instrument voice{.wave = wave, .attack = 0.01, .sustain = 1.0, .release = 0.1, .volume = 1.0};
    synth::add_note(dry, echo, voice, 81, 0, 0.5, 1);  // 880 Hz: 50 samples a cycle
    float peak = 0;
    double sum = 0;
    for (std::size_t i = synth::sample_rate / 10; i < synth::sample_rate * 4 / 10; ++i) {
      peak = std::max(peak, std::abs(dry.left[i]));
      sum += dry.left[i];
    }
    // The smoothing only rounds the edges off: it never pushes past the wave's own level.
    EXPECT_LE(peak, 1.0f) << static_cast<int>(wave);
    EXPECT_GT(peak, 0.7f) << static_cast<int>(wave);
    EXPECT_NEAR(sum / (synth::sample_rate * 3 / 10), 0.0, 0.02) << "no offset";
  }
}
