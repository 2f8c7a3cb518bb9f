// Writing the sound files: a file that could not be written in full is an error, never a
// quietly shortened theme.
#include "audio_files.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(AudioFiles, AWriteThatRunsOutOfRoomIsAnError) {
  const synth::Stereo tenth_of_a_second(synth::sample_rate / 10);
  // /dev/full takes the file open and then refuses every byte, some of them only on closing.
  EXPECT_THROW(write_mp3("/dev/full", tenth_of_a_second), std::runtime_error);
  EXPECT_THROW(write_wav("/dev/full", tenth_of_a_second), std::runtime_error);
}
