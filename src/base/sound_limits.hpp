// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a sound or a music track may decode to. A small file can still declare hours of sound
// (a rate of 1 Hz, resampled to the mixer's 44100) and take gigabytes to decode; every sound
// is therefore checked from its header, before it is decoded, against what the game plays.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace sound_limits {

inline constexpr int lowest_sample_rate = 8000;     // Hz
inline constexpr int highest_sample_rate = 192000;  // Hz
inline constexpr int most_channels = 2;             // an effect or a track: mono or stereo
inline constexpr double longest_effect_seconds = 5;
inline constexpr double longest_music_seconds = 20 * 60;
// An effect is held decoded, in the mixer's own format, for the whole run.
inline constexpr std::size_t largest_decoded_effect = 4 * 1024 * 1024;
// How far into a music file its header (an MP3's tag included) is looked for.
inline constexpr std::size_t music_header_bytes = 256 * 1024;

// What a header declares.
struct SoundHeader {
  int sample_rate = 0;
  int channels = 0;
  double seconds = 0;
};

// The mixer's output: frames per second and bytes per frame (all channels).
struct MixerOutput {
  int rate = 0;
  int frame_bytes = 0;
};

// An effect: a WAV within the limits, whose decoded size at the mixer's output stays within
// largest_decoded_effect. Throws FatalError "cannot load sound PATH: REASON".
SoundHeader check_effect(const std::filesystem::path& path, std::string_view bytes, MixerOutput output);

// A music track: a WAV or an MP3 within the limits. start is the file's first bytes (at least
// music_header_bytes of them, or the whole file when it is shorter), file_size its whole size,
// so a track streamed from its file is checked before it plays. Throws FatalError "cannot load
// music PATH: REASON".
SoundHeader check_music(const std::filesystem::path& path, std::string_view start, std::uintmax_t file_size);

}  // namespace sound_limits
