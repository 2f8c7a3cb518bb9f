// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing sound: 16-bit WAV through libsndfile, MP3 through libmp3lame (with its gapless tag,
// so a looping player can skip the encoder's padding).
#include <filesystem>
#include <vector>

#include "synth.hpp"

// Throw std::runtime_error naming the file on failure; both create the folder.
void write_wav(const std::filesystem::path& path, const synth::Stereo& sound);
void write_wav_mono(const std::filesystem::path& path, const std::vector<float>& sound);
void write_mp3(const std::filesystem::path& path, const synth::Stereo& sound, int kilobits_per_second = 192);

// The bytes write_mp3 writes, and those bytes decoded again (with the encoder's delay and
// padding left in, silence at both ends), to hear what the encoder made of the sound.
std::vector<unsigned char> encode_mp3(const synth::Stereo& sound, int kilobits_per_second = 192);
synth::Stereo decode_mp3(const std::vector<unsigned char>& encoded);
