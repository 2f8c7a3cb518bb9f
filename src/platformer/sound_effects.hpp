// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blob's four sound effects, played at the volumes its update asks for.
#include "base/audio.hpp"
#include "platformer/player.hpp"

namespace platformer {

struct SoundEffects {
  audio::Sound walk;
  audio::Sound fall;  // the landing
  audio::Sound death;
  audio::Sound jump;

  void play(const SoundCue& cue);
};

// The effects from "Music/SoudEffects".
SoundEffects load_sound_effects();

}  // namespace platformer
