#include "platformer/sound_effects.hpp"

#include "base/asset_names.hpp"
#include "base/location_helper.hpp"

namespace platformer {

namespace {

audio::Sound load_effect(std::string_view file) {
  return audio::load_sound(location_helper::asset_path({asset_names::effect_folder, file}));
}

}  // namespace

void SoundEffects::play(const SoundCue& cue) {
  switch (cue.effect) {
    case SoundEffect::WALK: audio::play(walk, cue.volume); break;
    case SoundEffect::FALL: audio::play(fall, cue.volume); break;
    case SoundEffect::DEATH: audio::play(death, cue.volume); break;
    case SoundEffect::JUMP: audio::play(jump, cue.volume); break;
  }
}

SoundEffects load_sound_effects() {
  return {load_effect(asset_names::effect::walk), load_effect(asset_names::effect::fall),
          load_effect(asset_names::effect::death), load_effect(asset_names::effect::jump)};
}

}  // namespace platformer
