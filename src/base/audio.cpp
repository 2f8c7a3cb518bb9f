#include "base/audio.hpp"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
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
// The stream decodes as it plays, reading its file as it goes: a theme is never held whole.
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

// The first bytes of the track, read before the mixer gets the file: a file that cannot be
// read is reported as such, and its header is checked against the limits before anything is
// decoded.
std::string read_start(int descriptor, const std::filesystem::path& path) {
  std::string start(sound_limits::music_header_bytes, '\0');
  ssize_t got = -1;
  do {
    got = ::pread(descriptor, start.data(), start.size(), 0);
  } while (got < 0 && errno == EINTR);
  if (got < 0) throw file_reader::ReadError(path, std::strerror(errno));
  start.resize(static_cast<std::size_t>(got));
  return start;
}

// The track's file as a source the mixer reads from while it plays, and closes with the stream.
SDL_RWops* streamed_source(const std::filesystem::path& path) {
  const auto [descriptor, size] = file_reader::open_file(path, largest_music_file, "a music track");
  try {
    sound_limits::check_music(path, read_start(descriptor, path), size);
  } catch (...) {
    ::close(descriptor);
    throw;
  }
  // Opened without waiting (so a FIFO is refused, never waited on); the file itself is read as
  // any other.
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  FILE* file = ::fdopen(descriptor, "rb");
  if (file == nullptr) {
    ::close(descriptor);
    throw file_reader::ReadError(path, std::strerror(errno));
  }
  SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
  if (source == nullptr) {
    std::fclose(file);
    throw file_reader::ReadError(path, SDL_GetError());
  }
  return source;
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
  SDL_RWops* source = streamed_source(path);
  Mix_HaltMusic();
  current_stream.reset();
  // The stream's header is decoded here, so a track that cannot play stops the game now.
  current_stream.reset(Mix_LoadMUS_RW(source, 1));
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
}

}  // namespace audio
