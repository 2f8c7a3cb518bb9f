#pragma once
// The full-window pictures and menu widgets of Textures/Misc: title, buttons, studio logo, the
// help pages and their X button, the crash screen and the closing screen. They reuse the tiles
// and characters already made, so `out` must hold those first.
#include <filesystem>

#include "art_sources.hpp"
#include "base/asset_names.hpp"
#include "base/fonts.hpp"
#include "help_text.hpp"
#include "ttf_text.hpp"

namespace screens {

inline const std::filesystem::path misc_folder = asset_names::misc_folder;

// Full-window pictures are 1600 x 900, or 400 x 225 pixel art that the game enlarges four times.
inline constexpr int art_width = 400, art_height = 225, art_scale = 4;
inline constexpr int window_width = art_width * art_scale, window_height = art_height * art_scale;

// The family whose heaviest face writes the long texts (the game's stand-in when it is missing).
inline constexpr std::string_view text_family = "DejaVu Sans";
// The headings are in the game's own family.
inline constexpr std::string_view heading_family = fonts::game_family;

// The help pictures carry the words of `help`, one page each, in order.
void make(const ArtSources& art, TtfText& text, const HelpText& help, PictureList& out);

// A picture made earlier in `out`, by its path; throws std::runtime_error when absent.
const Canvas& made(const PictureList& out, const std::filesystem::path& path);

}  // namespace screens
