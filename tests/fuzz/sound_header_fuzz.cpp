// SPDX-License-Identifier: GPL-3.0-or-later
// The sound limits' header readers: any bytes are taken or refused with a FatalError, as an
// effect and as the start of a music track; what is taken lies within the limits.
#include "base/fatal_error.hpp"
#include "base/sound_limits.hpp"
#include "fuzz_target.hpp"

namespace {

void require_within_limits(const sound_limits::SoundHeader& header, double longest) {
  fuzz_require(header.sample_rate >= sound_limits::lowest_sample_rate &&
                   header.sample_rate <= sound_limits::highest_sample_rate,
               "a sound taken plays at a rate the game plays");
  fuzz_require(header.channels >= 1 && header.channels <= sound_limits::most_channels,
               "a sound taken has one or two channels");
  fuzz_require(header.seconds >= 0 && header.seconds <= longest, "a sound taken is no longer than its kind may be");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = as_text(data, size);
  try {
    require_within_limits(sound_limits::check_effect("fuzz.wav", bytes, {44100, 4}),
                          sound_limits::longest_effect_seconds);
  } catch (const FatalError&) {
  }
  try {
    // The bytes as the start of a file ten times as long.
    require_within_limits(sound_limits::check_music("fuzz.mp3", bytes, std::uintmax_t{size} * 10),
                          sound_limits::longest_music_seconds);
  } catch (const FatalError&) {
  }
  return 0;
}
