// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/sound_limits.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fatal_error.hpp"
#include "base/file_reader.hpp"

namespace sound_limits {
namespace {

// Why a header is refused; turned into the loader's message with the file's name.
struct Refusal {
  std::string reason;
};

std::uint32_t little_endian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string seconds_text(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, seconds < 100 ? "%.1f s" : "%.0f s", seconds);
  return text;
}

// WAV encodings whose length follows from the data's size: plain samples, and the two ADPCMs
// with their samples per block.
constexpr std::uint32_t wav_pcm = 1, wav_ms_adpcm = 2, wav_float = 3, wav_alaw = 6, wav_mulaw = 7, wav_ima_adpcm = 0x11,
                        wav_extensible = 0xFFFE;

// A RIFF WAVE file: its "fmt " chunk, then the length of its "data" chunk (as far as the file
// holds it).
SoundHeader wav_header(std::string_view bytes, std::uintmax_t file_size) {
  constexpr std::size_t riff_header = 12, chunk_header = 8;
  std::string_view format;
  for (std::size_t at = riff_header; at + chunk_header <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t size = little_endian(bytes, at + 4, 4);
    const std::size_t body = at + chunk_header;
    if (id == "fmt ") {
      format = bytes.substr(body, static_cast<std::size_t>(std::min<std::uint64_t>(size, bytes.size() - body)));
      if (format.size() < 16) throw Refusal{"its format chunk is cut short"};
    } else if (id == "data") {
      if (format.empty()) throw Refusal{"its samples come before their format"};
      std::uint32_t encoding = little_endian(format, 0, 2);
      if (encoding == wav_extensible && format.size() >= 26) encoding = little_endian(format, 24, 2);
      SoundHeader header;
      header.channels = static_cast<int>(little_endian(format, 2, 2));
      header.sample_rate = static_cast<int>(std::min<std::uint32_t>(little_endian(format, 4, 4), 1u << 30));
      const std::uint32_t block_bytes = little_endian(format, 12, 2);
      if (header.channels == 0) throw Refusal{"it declares no channels"};
      if (header.sample_rate == 0 || block_bytes == 0) throw Refusal{"it declares a sample rate or block size of 0"};
      const std::uint64_t present = file_size > body ? file_size - body : 0;
      const double blocks = static_cast<double>(std::min(size, present) / block_bytes);
      double frames_per_block = 1;
      if (encoding == wav_ms_adpcm || encoding == wav_ima_adpcm) {
        if (format.size() < 20) throw Refusal{"its ADPCM format does not say how many samples a block holds"};
        frames_per_block = little_endian(format, 18, 2);
      } else if (encoding != wav_pcm && encoding != wav_float && encoding != wav_alaw && encoding != wav_mulaw) {
        throw Refusal{"its samples are in WAV encoding " + std::to_string(encoding) +
                      ", not PCM, float, A-law, mu-law or ADPCM"};
      }
      header.seconds = blocks * frames_per_block / header.sample_rate;
      return header;
    }
    at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), bytes.size()));
  }
  throw Refusal{bytes.size() < file_size ? "its samples do not begin within its first " +
                                               file_reader::size_text(bytes.size())
                                         : "it holds no samples (no data chunk)"};
}

// The first MPEG audio frame after an ID3v2 tag: its rate, channels and bit rate; the length
// from a Xing or Info frame count when the encoder wrote one, else from the bit rate.
SoundHeader mp3_header(std::string_view bytes, std::uintmax_t file_size) {
  std::size_t at = 0;
  if (bytes.starts_with("ID3") && bytes.size() >= 10) {
    const std::size_t tag = (static_cast<std::size_t>(bytes[6] & 0x7F) << 21) | (static_cast<std::size_t>(bytes[7] & 0x7F) << 14) |
                            (static_cast<std::size_t>(bytes[8] & 0x7F) << 7) | static_cast<std::size_t>(bytes[9] & 0x7F);
    at = 10 + tag + ((bytes[5] & 0x10) != 0 ? 10 : 0);
  }
  if (at + 4 > bytes.size()) throw Refusal{"its first frame does not begin within its first " + file_reader::size_text(bytes.size())};
  const std::uint32_t frame = big_endian(bytes, at, 4);
  const std::uint32_t version = frame >> 19 & 3, layer = frame >> 17 & 3, bitrate_index = frame >> 12 & 15,
                      rate_index = frame >> 10 & 3;
  if ((frame >> 21) != 0x7FF || version == 1 || layer == 0 || bitrate_index == 15 || rate_index == 3)
    throw Refusal{"it is neither a WAV nor an MP3 stream"};
  constexpr std::array<std::array<int, 3>, 4> rates{{{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}}};
  // Bit rates in kbit/s by [MPEG-1?][layer 1, 2, 3][index].
  constexpr int kbit[2][3][15] = {
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}};
  const bool mpeg1 = version == 3;
  const int layer_number = 4 - static_cast<int>(layer);
  SoundHeader header;
  header.sample_rate = rates[version][rate_index];
  header.channels = (frame >> 6 & 3) == 3 ? 1 : 2;
  const int samples_per_frame = layer_number == 1 ? 384 : (layer_number == 3 && !mpeg1 ? 576 : 1152);
  // The Xing or Info frame of a variable bit rate stream sits after the side information.
  const std::size_t side_info = mpeg1 ? (header.channels == 1 ? 17 : 32) : (header.channels == 1 ? 9 : 17);
  const std::size_t xing = at + 4 + side_info;
  if (xing + 12 <= bytes.size() && (bytes.substr(xing, 4) == "Xing" || bytes.substr(xing, 4) == "Info") &&
      (big_endian(bytes, xing + 4, 4) & 1) != 0) {
    header.seconds = static_cast<double>(big_endian(bytes, xing + 8, 4)) * samples_per_frame / header.sample_rate;
    return header;
  }
  const int bitrate = kbit[mpeg1 ? 1 : 0][layer_number - 1][bitrate_index] * 1000;
  if (bitrate == 0) throw Refusal{"its frames are free-format, whose length cannot be told before decoding"};
  header.seconds = static_cast<double>(file_size - std::min<std::uintmax_t>(at, file_size)) * 8 / bitrate;
  return header;
}

void check_common(const SoundHeader& header, std::string_view kind, double longest) {
  if (header.sample_rate < lowest_sample_rate)
    throw Refusal{"its sample rate, " + std::to_string(header.sample_rate) + " Hz, is below " +
                  std::to_string(lowest_sample_rate) + " Hz, the lowest the game plays"};
  if (header.sample_rate > highest_sample_rate)
    throw Refusal{"its sample rate, " + std::to_string(header.sample_rate) + " Hz, is above " +
                  std::to_string(highest_sample_rate) + " Hz, the highest the game plays"};
  if (header.channels > most_channels)
    throw Refusal{"it has " + std::to_string(header.channels) + " channels; " + std::string(kind) + " has at most " +
                  std::to_string(most_channels)};
  if (header.seconds > longest)
    throw Refusal{"it lasts " + seconds_text(header.seconds) + "; " + std::string(kind) + " lasts at most " +
                  seconds_text(longest)};
}

bool is_wav(std::string_view bytes) { return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE"; }

}  // namespace

SoundHeader check_effect(const std::filesystem::path& path, std::string_view bytes, MixerOutput output) {
  try {
    if (!is_wav(bytes)) throw Refusal{"it is not a WAV sound"};
    const SoundHeader header = wav_header(bytes, bytes.size());
    check_common(header, "an effect", longest_effect_seconds);
    const double decoded = std::ceil(header.seconds * output.rate) * output.frame_bytes;
    if (decoded > static_cast<double>(largest_decoded_effect))
      throw Refusal{"it decodes to " + std::to_string(static_cast<long long>(decoded)) + " bytes, more than the " +
                    file_reader::size_text(largest_decoded_effect) + " an effect may take"};
    return header;
  } catch (const Refusal& refusal) {
    throw FatalError("cannot load sound " + path.string() + ": " + refusal.reason);
  }
}

SoundHeader check_music(const std::filesystem::path& path, std::string_view start, std::uintmax_t file_size) {
  try {
    const SoundHeader header = is_wav(start) ? wav_header(start, file_size) : mp3_header(start, file_size);
    check_common(header, "a music track", longest_music_seconds);
    return header;
  } catch (const Refusal& refusal) {
    throw FatalError("cannot load music " + path.string() + ": " + refusal.reason);
  }
}

}  // namespace sound_limits
