#include "base/music.hpp"

#include "base/audio.hpp"
#include "base/location_helper.hpp"

namespace music {

std::filesystem::path track_path(Track track) {
  switch (track) {
    case Track::Platformer: return location_helper::asset_path({"Music", "Musik", "AmbientPlatformer.mp3"});
    case Track::Developer: return location_helper::asset_path({"Music", "Musik", "AmbientDeveloper.wav"});
    case Track::Menu: break;
  }
  return location_helper::asset_path({"Music", "Musik", "AmbientMenu.wav"});
}

void change(Track track, double volume) { audio::change_music(track_path(track), volume); }

}  // namespace music
