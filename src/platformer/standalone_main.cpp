// The platform game by itself: level 11, drawn but never updated, until ESC or the window closes.
#include <SDL_mixer.h>

#include "base/audio.hpp"
#include "base/music.hpp"
#include "base/standalone.hpp"
#include "platformer/platformer.hpp"

namespace {
constexpr double standalone_music_volume = 0.7;
constexpr int standalone_level = 11;
}  // namespace

int main() {
  return run_standalone(
      StandaloneScene{"hotfix - platform game",
                      [](int width, int height) {
                        platformer::scene().level = standalone_level;
                        platformer::initialize(width, height);
                      },
                      {},
                      [](SDL_Surface& window) { platformer::draw(window); }},
      [] {
        music::change(Track::Platformer, music::platformer_volume);
        platformer::load_assets();
        Mix_VolumeMusic(audio::mixer_volume(standalone_music_volume));
      });
}
