#include "base/music.hpp"

#include "base/asset_names.hpp"
#include "base/audio.hpp"
#include "base/location_helper.hpp"

namespace music {

std::filesystem::path track_path(Track track) {
  switch (track) {
    case Track::Platformer:
      return location_helper::asset_path({asset_names::theme_folder, asset_names::theme::platformer});
    case Track::Developer:
      return location_helper::asset_path({asset_names::theme_folder, asset_names::theme::developer});
    case Track::Menu: break;
  }
  return location_helper::asset_path({asset_names::theme_folder, asset_names::theme::menu});
}

void change(Track track, double volume) { audio::change_music(track_path(track), volume); }

}  // namespace music
