#pragma once
// Sound effects and the one music stream. When no audio device opens (a machine without
// sound, a broken sound server) the mixer runs on SDL's silent dummy device instead: every
// file is still decoded, so a missing or broken file stops the game the same way with or
// without sound.
#include <SDL_mixer.h>

#include <cstddef>
#include <filesystem>
#include <memory>

namespace audio {

// The game's effects are a few hundred KiB and its themes under 10 MiB; a file beyond these
// limits is refused before it is read.
inline constexpr std::size_t largest_sound_file = 16 * 1024 * 1024;
inline constexpr std::size_t largest_music_file = 64 * 1024 * 1024;

// Opens the mixer on the default device, or on the silent dummy device when none opens.
// Throws FatalError when not even that works.
void open_device();
void close_device();
bool device_open();
// Whether the mixer plays into the silent dummy device for want of a real one.
bool silent();

// Mute silences music and effects until it is lifted; volumes set meanwhile take effect then.
void set_muted(bool muted);
bool muted();

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const noexcept { Mix_FreeChunk(chunk); }
};

// A loaded sound effect (WAV).
struct Sound {
  std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
};

// Throws FatalError naming the path when the file is missing, not a regular file, too large
// or does not decode.
Sound load_sound(const std::filesystem::path& path);

// Sets the effect's volume (0.0 to 1.0) and starts one playback of it.
void play(Sound& sound, double volume);

// The music change: stop the stream, load the file, set its volume, play it looping for ever.
// The stream reads its file as it plays; its header is decoded here.
// Throws FatalError naming the path when the file is missing or does not decode.
void change_music(const std::filesystem::path& path, double volume);

// What change_music last started, for the scene tests.
struct MusicState {
  std::filesystem::path path;
  double volume = 0.0;
  int changes = 0;  // how many changes have run
};
const MusicState& music_state();

void stop_music();

// 0.0 to 1.0 to the mixer's 0 to 128.
int mixer_volume(double volume);

}  // namespace audio
