// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// System fonts by family name. Names compare without regard to case, spaces and punctuation,
// so "Arial Black" and "Arialblack" are one family. When the family is not installed, Lato
// Black (Debian's fonts-lato) stands in: a heavy sans face that reads well on the game's art;
// without Lato, any face fontconfig offers will do. Only a machine without fonts stops the game.
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/picture.hpp"

// Every font is closed by its last holder, while the font library still runs: the scenes that
// hold fonts are destroyed before the media libraries stop. Holders of one face at one size
// share it (open_font).
struct FontDeleter {
  void operator()(TTF_Font* font) const noexcept { TTF_CloseFont(font); }
};
using Font = std::shared_ptr<TTF_Font>;

namespace fonts {

// The family the game writes in: the status line, the hints, the rules panel, the notices.
inline constexpr std::string_view game_family = "Arial Black";
inline constexpr std::string_view stand_in_family = "Lato";

// Lower-cased letters and digits of a family name: "Arial Black" -> "arialblack".
std::string family_key(std::string_view family);

// The file of the heaviest installed face of the family, or an empty path when none is installed.
std::filesystem::path find_family(std::string_view family);

// fontconfig's own choice of an installed scalable face for the family (its nearest match,
// which may be any family), or an empty path when no font is installed at all.
std::filesystem::path any_face(std::string_view family);

// The family's heaviest face, else the stand-in's, else any face fontconfig offers. Throws
// FatalError only when no font is installed at all.
std::filesystem::path font_file(std::string_view family);

Font open_font(std::string_view family, int size);

// One line of text, anti-aliased, on a transparent background.
Picture render_text(TTF_Font& font, std::string_view text, Colour colour);

// Text broken at spaces into lines no wider than width pixels, left-aligned.
Picture render_wrapped(TTF_Font& font, std::string_view text, Colour colour, int width);

}  // namespace fonts
