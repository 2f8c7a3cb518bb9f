// SPDX-License-Identifier: GPL-3.0-or-later
// hotfix-platformer: the platform game by itself, level 11, drawn but never updated, until ESC
// or the window closes.
#include <SDL_mixer.h>

#include "app/standalone_run.hpp"
#include "base/audio.hpp"
#include "base/music.hpp"

namespace {
constexpr double standalone_music_volume = 0.7;
constexpr int standalone_level = 11;
}  // namespace

int main() {
  return run_one_scene("hotfix - platform game", [](Scenes& scenes) {
    music::change(Track::Platformer, music::platformer_volume);
    Mix_VolumeMusic(audio::mixer_volume(standalone_music_volume));
    scenes.game.level = standalone_level;
    scenes.game.initialize(Display::width, Display::height);
    return StandaloneScene{{}, [&scenes](SDL_Surface& window) { scenes.game.draw(window); }};
  });
}
