// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_files.hpp"

#include <lame/lame.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

void write_frames(const std::filesystem::path& path, const std::vector<float>& interleaved, int channels) {
  std::filesystem::create_directories(path.parent_path());
  SF_INFO info{};
  info.samplerate = synth::sample_rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
  // Clip rather than wrap any sample beyond full scale.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const auto frames = static_cast<sf_count_t>(interleaved.size() / channels);
  const sf_count_t written = sf_writef_float(file, interleaved.data(), frames);
  sf_close(file);
  if (written != frames) throw std::runtime_error("cannot write all of " + path.string());
}

std::vector<float> interleave(const synth::Stereo& sound) {
  std::vector<float> frames(sound.frames() * 2);
  for (std::size_t n = 0; n < sound.frames(); ++n) {
    frames[2 * n] = std::clamp(sound.left[n], -1.0f, 1.0f);
    frames[2 * n + 1] = std::clamp(sound.right[n], -1.0f, 1.0f);
  }
  return frames;
}

struct LameDeleter {
  void operator()(lame_global_flags* flags) const noexcept { lame_close(flags); }
};
struct HipDeleter {
  void operator()(hip_t decoder) const noexcept { hip_decode_exit(decoder); }
};

}  // namespace

void write_wav(const std::filesystem::path& path, const synth::Stereo& sound) {
  write_frames(path, interleave(sound), 2);
}

void write_wav_mono(const std::filesystem::path& path, const std::vector<float>& sound) {
  write_frames(path, sound, 1);
}

std::vector<unsigned char> encode_mp3(const synth::Stereo& sound, int kilobits_per_second) {
  std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
  if (!lame) throw std::runtime_error("cannot start the MP3 encoder");
  lame_set_in_samplerate(lame.get(), synth::sample_rate);
  lame_set_out_samplerate(lame.get(), synth::sample_rate);
  lame_set_num_channels(lame.get(), 2);
  lame_set_brate(lame.get(), kilobits_per_second);
  lame_set_quality(lame.get(), 2);
  lame_set_bWriteVbrTag(lame.get(), 1);  // the info tag carries the encoder delay and padding
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot set up the MP3 encoder");

  const std::vector<float> frames = interleave(sound);
  const int frame_count = static_cast<int>(sound.frames());
  std::vector<unsigned char> encoded(static_cast<std::size_t>(1.25 * frame_count + 7200));
  int size = lame_encode_buffer_interleaved_ieee_float(lame.get(), frames.data(), frame_count, encoded.data(),
                                                       static_cast<int>(encoded.size()));
  if (size < 0) throw std::runtime_error("cannot encode the sound as MP3");
  const int tail = lame_encode_flush(lame.get(), encoded.data() + size, static_cast<int>(encoded.size()) - size);
  if (tail < 0) throw std::runtime_error("cannot finish encoding the sound as MP3");
  encoded.resize(static_cast<std::size_t>(size + tail));

  // The first frame was left blank for the info tag; fill it in now that the length is known.
  unsigned char tag[2880];
  const std::size_t tag_size = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
  if (tag_size > 0 && tag_size <= encoded.size()) std::copy(tag, tag + tag_size, encoded.begin());
  return encoded;
}

synth::Stereo decode_mp3(const std::vector<unsigned char>& encoded) {
  std::unique_ptr<std::remove_pointer_t<hip_t>, HipDeleter> hip(hip_decode_init());
  if (!hip) throw std::runtime_error("cannot start the MP3 decoder");
  std::vector<unsigned char> input = encoded;  // the decoder takes its input as writable
  synth::Stereo decoded;
  constexpr std::size_t most_per_frame = 1152;
  short left[most_per_frame], right[most_per_frame];
  // One frame out per call: hand it all the bytes once, then take what it holds frame by
  // frame. The first calls read the headers and the info tag and give nothing; once frames
  // have come, nothing means the end.
  std::size_t bytes_to_hand = input.size();
  constexpr int header_calls = 4;
  for (int empty_calls = 0; empty_calls < header_calls;) {
    const int frames = hip_decode1(hip.get(), input.data(), bytes_to_hand, left, right);
    bytes_to_hand = 0;
    if (frames < 0) throw std::runtime_error("cannot decode the MP3 just made");
    if (frames == 0) {
      if (decoded.frames() > 0) break;
      ++empty_calls;
      continue;
    }
    for (int n = 0; n < frames; ++n) {
      decoded.left.push_back(left[n] / 32768.0f);
      decoded.right.push_back(right[n] / 32768.0f);
    }
  }
  return decoded;
}

void write_mp3(const std::filesystem::path& path, const synth::Stereo& sound, int kilobits_per_second) {
  const std::vector<unsigned char> encoded = encode_mp3(sound, kilobits_per_second);
  std::filesystem::create_directories(path.parent_path());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
  // The last bytes may only reach the disk on closing, so a failed close is a failed write.
  const bool written = std::fwrite(encoded.data(), 1, encoded.size(), file) == encoded.size();
  if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path.string());
}
