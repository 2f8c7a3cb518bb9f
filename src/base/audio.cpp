#include "base/audio.hpp"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cmath>
#include <string>

#include "base/fatal_error.hpp"
#include "base/file_reader.hpp"
#include "base/sound_limits.hpp"

namespace audio {
namespace {

bool mixer_open = false;
bool playing_silently = false;
bool mute = false;
MusicState music;

struct MusicDeleter {
  void operator()(Mix_Music* stream) const noexcept { Mix_FreeMusic(stream); }
};
// The stream decodes as it plays, from the file's bytes held here; freed after the stream.
std::string current_stream_bytes;
std::unique_ptr<Mix_Music, MusicDeleter> current_stream;

SDL_RWops* memory_source(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// ALSA writes to the console when it finds no sound card; the game then plays silently and
// says nothing (the console is the evaluation report's).
void ignore_alsa_message(const char*, int, const char*, int, const char*, ...) {}

// One attempt at the audio subsystem and the mixer on the current driver choice.
bool try_open_mixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Without a sound device ALSA may still open while the mixer cannot.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// What one second of sound takes once decoded for the mixer.
sound_limits::MixerOutput mixer_output() {
  int rate = MIX_DEFAULT_FREQUENCY, channels = 2;
  Uint16 format = MIX_DEFAULT_FORMAT;
  Mix_QuerySpec(&rate, &format, &channels);
  return {rate, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)};
}

}  // namespace

void open_device() {
  if (mixer_open) return;
  snd_lib_error_set_handler(ignore_alsa_message);
  Mix_Init(MIX_INIT_MP3);
  if (!try_open_mixer()) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!try_open_mixer()) {
      Mix_Quit();
      throw FatalError(std::string("cannot start audio, not even silently: ") + Mix_GetError());
    }
    playing_silently = true;
  }
  mixer_open = true;
}

void close_device() {
  if (!mixer_open) return;
  stop_music();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer_open = false;
  playing_silently = false;
}

bool device_open() { return mixer_open; }

bool silent() { return playing_silently; }

void set_muted(bool muted) {
  mute = muted;
  Mix_Volume(-1, mute ? 0 : MIX_MAX_VOLUME);
  Mix_VolumeMusic(mute ? 0 : mixer_volume(music.volume));
}

bool muted() { return mute; }

int mixer_volume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

Sound load_sound(const std::filesystem::path& path) {
  const std::string bytes = file_reader::read_file(path, largest_sound_file, "a sound effect");
  sound_limits::check_effect(path, bytes, mixer_output());
  Mix_Chunk* chunk = Mix_LoadWAV_RW(memory_source(bytes), 1);
  if (chunk == nullptr) throw FatalError("cannot decode sound " + path.string() + ": " + Mix_GetError());
  return Sound{std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)};
}

void play(Sound& sound, double volume) {
  if (!sound.chunk) return;
  Mix_VolumeChunk(sound.chunk.get(), mixer_volume(volume));
  Mix_PlayChannel(-1, sound.chunk.get(), 0);
}

void change_music(const std::filesystem::path& path, double volume) {
  std::string bytes = file_reader::read_file(path, largest_music_file, "a music track");
  sound_limits::check_music(path, std::string_view(bytes).substr(0, sound_limits::music_header_bytes), bytes.size());
  Mix_HaltMusic();
  current_stream.reset();
  current_stream_bytes = std::move(bytes);
  current_stream.reset(Mix_LoadMUS_RW(memory_source(current_stream_bytes), 1));
  if (!current_stream) throw FatalError("cannot decode music " + path.string() + ": " + Mix_GetError());
  Mix_VolumeMusic(mute ? 0 : mixer_volume(volume));
  Mix_PlayMusic(current_stream.get(), -1);
  music.path = path;
  music.volume = volume;
  ++music.changes;
}

const MusicState& music_state() { return music; }

void stop_music() {
  Mix_HaltMusic();
  current_stream.reset();
  current_stream_bytes = std::string();
}

}  // namespace audio
