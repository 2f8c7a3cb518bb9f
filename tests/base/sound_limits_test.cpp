// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/sound_limits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/audio.hpp"
#include "base/location_helper.hpp"
#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"

namespace {

using sound_limits::MixerOutput;

void put_le(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

struct WavShape {
  std::uint32_t rate = 44100;
  std::uint32_t channels = 1;
  std::uint32_t encoding = 1;  // PCM
  std::uint32_t frames = 4410;
  std::uint32_t declared_frames = 0;  // what the data chunk claims, when not frames
};

// A 16-bit WAV file of that shape, its samples silent.
std::string wav(const WavShape& shape) {
  const std::uint32_t block = shape.channels * 2;
  std::string format;
  put_le(format, shape.encoding, 2);
  put_le(format, shape.channels, 2);
  put_le(format, shape.rate, 4);
  put_le(format, shape.rate * block, 4);
  put_le(format, block, 2);
  put_le(format, 16, 2);
  std::string bytes = "RIFF";
  put_le(bytes, 0, 4);
  bytes += "WAVEfmt ";
  put_le(bytes, static_cast<std::uint32_t>(format.size()), 4);
  bytes += format;
  bytes += "data";
  put_le(bytes, (shape.declared_frames != 0 ? shape.declared_frames : shape.frames) * block, 4);
  bytes += std::string(shape.frames * block, '\0');
  return bytes;
}

constexpr MixerOutput cd_stereo{44100, 4};

std::string effect_refusal(const std::string& bytes, MixerOutput output = cd_stereo) {
  return fatal_message([&] { sound_limits::check_effect("fx.wav", bytes, output); });
}

TEST(SoundLimits, EffectsOutsideWhatTheGamePlaysAreRefusedFromTheHeaderSayingWhy) {
  const struct {
    WavShape shape;
    std::string reason;
  } cases[] = {
      {{.rate = 1, .frames = 15000}, "its sample rate, 1 Hz, is below 8000 Hz, the lowest the game plays"},
      {{.rate = 7999}, "its sample rate, 7999 Hz, is below 8000 Hz, the lowest the game plays"},
      {{.rate = 192001}, "its sample rate, 192001 Hz, is above 192000 Hz, the highest the game plays"},
      {{.channels = 3}, "it has 3 channels; an effect has at most 2"},
      {{.frames = 44100 * 5 + 1}, "it lasts 5.0 s; an effect lasts at most 5.0 s"},
      {{.encoding = 0x55}, "its samples are in WAV encoding 85, not PCM, float, A-law, mu-law or ADPCM"},
      {{.channels = 0}, "it declares no channels"},
  };
  for (const auto& [shape, reason] : cases)
    EXPECT_EQ(effect_refusal(wav(shape)), "cannot load sound fx.wav: " + reason) << reason;
}

TEST(SoundLimits, EffectsAtTheLimitsAreTaken) {
  for (const WavShape& shape : {WavShape{.rate = 8000}, WavShape{.rate = 192000}, WavShape{.channels = 2},
                                WavShape{.frames = 44100 * 5}})
    EXPECT_EQ(effect_refusal(wav(shape)), "") << shape.rate << " Hz, " << shape.channels << " channels";
}

TEST(SoundLimits, TheDecodedSizeCountsInTheMixersFormat) {
  // Two seconds at a mixer of 192 kHz with 8 channels of 32 bits: 12 MiB.
  EXPECT_EQ(effect_refusal(wav({.frames = 88200}), MixerOutput{192000, 32}),
            "cannot load sound fx.wav: it decodes to 12288000 bytes, more than the 4 MiB an effect may take");
}

TEST(SoundLimits, ACutFileLastsAsLongAsWhatItHolds) {
  // The data chunk claims an hour; the file holds a tenth of a second.
  const auto header = sound_limits::check_effect("fx.wav", wav({.frames = 4410, .declared_frames = 44100 * 3600}), cd_stereo);
  EXPECT_NEAR(header.seconds, 0.1, 1e-9);
}

TEST(SoundLimits, WhatIsNotASoundIsRefusedAsSuch) {
  EXPECT_EQ(effect_refusal("not a sound at all"), "cannot load sound fx.wav: it is not a WAV sound");
  EXPECT_EQ(effect_refusal(wav({}).substr(0, 36)), "cannot load sound fx.wav: it holds no samples (no data chunk)");
  const std::string junk = "just some text that is long enough";
  EXPECT_EQ(fatal_message([&] { sound_limits::check_music("m.mp3", junk, junk.size()); }),
            "cannot load music m.mp3: it is neither a WAV nor an MP3 stream");
}

TEST(SoundLimits, MusicIsCheckedFromItsFirstBytesAndItsSize) {
  const std::string slow = wav({.rate = 1, .frames = 15000});
  EXPECT_EQ(fatal_message([&] { sound_limits::check_music("m.wav", slow, slow.size()); }),
            "cannot load music m.wav: its sample rate, 1 Hz, is below 8000 Hz, the lowest the game plays");
  // Only the header is at hand; the size says how much follows.
  const std::string start = wav({.rate = 8000, .channels = 2, .frames = 0, .declared_frames = 0x7FFFFFFF});
  EXPECT_EQ(fatal_message([&] { sound_limits::check_music("m.wav", start, std::uintmax_t{8000} * 4 * 1201); }),
            "cannot load music m.wav: it lasts 1201 s; a music track lasts at most 1200 s");
}

TEST(SoundLimits, TheGamesOwnSoundsAreWithinTheLimits) {
  for (const char* file : {"death.wav", "fall.wav", "jump.wav", "walk.wav"})
    EXPECT_NO_THROW(audio::load_sound(location_helper::asset_path({"Music", "SoudEffects", file}))) << file;
  for (const char* file : {"AmbientMenu.wav", "AmbientPlatformer.mp3", "AmbientDeveloper.wav"}) {
    const auto path = location_helper::asset_path({"Music", "Musik", file});
    EXPECT_NO_THROW(audio::change_music(path, 0.2)) << file;
  }
  audio::stop_music();
}

TEST(SoundLimits, TheLoadersNameTheFileTheyRefuse) {
  TempDir dir;
  const auto slow = dir.write("slow.wav", wav({.rate = 1, .frames = 15000}));
  EXPECT_EQ(fatal_message([&] { audio::load_sound(slow); }).rfind("cannot load sound " + slow.string() + ": its sample rate", 0), 0U);
  EXPECT_EQ(fatal_message([&] { audio::change_music(slow, 0.2); }).rfind("cannot load music " + slow.string() + ": its sample rate", 0), 0U);
}

}  // namespace
