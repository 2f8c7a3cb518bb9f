#pragma once
// The help slideshow's pictures (Textures/Misc/help_screen.png, help_screen2.png, ...): each
// page's words from the help text, over the board's backdrop, with pictures made of the game's
// own tiles, blocks and characters, so `out` must hold those first.
#include <vector>

#include "art_sources.hpp"
#include "help_text.hpp"
#include "ttf_text.hpp"

namespace help_pages {

// Throws std::runtime_error naming the help text's file and line when a page does not fit its
// picture: too many or too few pages, captions or examples, a line too wide, a rule without
// a picture.
void make(const ArtSources& art, TtfText& text, const HelpText& help, PictureList& out);

}  // namespace help_pages
