// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the sound files: a file that could not be written in full is an error, never a
// quietly shortened theme.
#include "audio_files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "loudness.hpp"

TEST(AudioFiles, AWriteThatRunsOutOfRoomIsAnError) {
  const synth::Stereo tenth_of_a_second(synth::sample_rate / 10);
  // /dev/full takes the file open and then refuses every byte, some of them only on closing.
  EXPECT_THROW(write_mp3("/dev/full", tenth_of_a_second), std::runtime_error);
  EXPECT_THROW(write_wav("/dev/full", tenth_of_a_second), std::runtime_error);
}

TEST(AudioFiles, AnMp3DecodesBackToTheWholeSoundAtItsLoudness) {
  synth::Stereo chord(10 * synth::sample_rate);
  for (std::size_t frame = 0; frame < chord.frames(); ++frame) {
    chord.left[frame] = 0.3f * static_cast<float>(std::sin(frame * 0.05));
    chord.right[frame] = 0.3f * static_cast<float>(std::sin(frame * 0.07));
  }
  const synth::Stereo decoded = decode_mp3(encode_mp3(chord));
  // The encoder's delay and padding come out as silence around the whole sound.
  EXPECT_GE(decoded.frames(), chord.frames());
  EXPECT_LT(decoded.frames(), chord.frames() + 3 * 1152);
  // The encoder takes a little off (about 0.3 LU here), which the generator makes up for.
  EXPECT_NEAR(integrated_loudness(decoded), integrated_loudness(chord), 0.5);
}
