#include "base/audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/fatal_error.hpp"
#include "base/location_helper.hpp"
#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"

namespace {

const auto jump_sound = [] { return location_helper::asset_path({"Music", "SoudEffects", "jump.wav"}); };

TEST(Audio, VolumesMapOntoTheMixersScale) {
  EXPECT_EQ(audio::mixer_volume(0.0), 0);
  EXPECT_EQ(audio::mixer_volume(0.1), 13);
  EXPECT_EQ(audio::mixer_volume(0.2), 26);
  EXPECT_EQ(audio::mixer_volume(1.0), MIX_MAX_VOLUME);
}

TEST(Audio, EffectsAndMusicLoadAndPlayOnADevice) {
  ASSERT_TRUE(audio::device_open());
  audio::Sound sound = audio::load_sound(jump_sound());
  EXPECT_TRUE(sound.chunk);
  audio::play(sound, 0.2);
  EXPECT_EQ(Mix_VolumeChunk(sound.chunk.get(), -1), 26);
  const auto theme = location_helper::asset_path({"Music", "Musik", "AmbientPlatformer.mp3"});
  audio::change_music(theme, 0.2);
  EXPECT_EQ(audio::music_state().path, theme);
  EXPECT_EQ(Mix_VolumeMusic(-1), 26);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio::stop_music();
}

TEST(Audio, WithoutADeviceTheMixerPlaysSilentlyAndStillDecodesEveryFile) {
  audio::close_device();
  SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  audio::open_device();
  EXPECT_TRUE(audio::device_open());
  EXPECT_TRUE(audio::silent());

  audio::Sound sound = audio::load_sound(jump_sound());
  EXPECT_TRUE(sound.chunk);
  audio::play(sound, 0.1);
  audio::change_music(location_helper::asset_path({"Music", "Musik", "AmbientMenu.wav"}), 0.2);
  EXPECT_EQ(Mix_PlayingMusic(), 1);

  TempDir dir;
  const auto broken = dir.write("broken.wav", "RIFF but not really");
  EXPECT_THROW(audio::load_sound(dir.path() / "missing.wav"), FatalError);
  EXPECT_THROW(audio::load_sound(broken), FatalError);
  EXPECT_THROW(audio::change_music(dir.path() / "missing.wav", 0.2), FatalError);
  EXPECT_THROW(audio::change_music(broken, 0.2), FatalError);

  audio::close_device();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio::open_device();
  EXPECT_FALSE(audio::silent());
}

TEST(Audio, OddFilesAreRefusedAtOnceNamingThePath) {
  TempDir dir;
  for (const OddFile& odd : odd_files(dir)) {
    const std::string read_error = "cannot read " + odd.path.string() + ": ";
    EXPECT_EQ(fatal_message([&] { audio::load_sound(odd.path); }).rfind(read_error, 0), 0U) << odd.what;
    EXPECT_EQ(fatal_message([&] { audio::change_music(odd.path, 0.2); }).rfind(read_error, 0), 0U) << odd.what;
  }
}

TEST(Audio, MusicPlaysOnStreamedFromItsFile) {
  TempDir dir;
  const auto theme = dir.path() / "theme.wav";
  std::filesystem::copy_file(location_helper::asset_path({"Music", "Musik", "AmbientMenu.wav"}), theme);
  audio::change_music(theme, 0.2);
  audio::change_music(theme, 0.2);  // the first stream closes its file only after it stops
  std::filesystem::remove(theme);  // the open file plays on
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  SDL_Delay(50);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio::stop_music();
}

}  // namespace
