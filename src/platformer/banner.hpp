// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The banner in which the game speaks to the player over the level (the level card, a nudge):
// a dark box with a gold heading and lines of text, centred under the mode badge, clear of
// the badge, the status line beside it, the TAB hint and the height tag on the top edge.
#include <SDL.h>
#include <SDL_ttf.h>

#include "base/picture.hpp"
#include "platformer/coach.hpp"

namespace platformer {

// The gap between the mode badge's bottom and the banner's top.
inline constexpr int banner_gap_below_badge = 20;
// The widest a banner grows; longer lines are broken at spaces. It fits a 1366-pixel screen.
inline constexpr int banner_widest = 1000;

Picture banner_picture(TTF_Font& heading_font, TTF_Font& font, const BannerWords& words);

// Where the banner stands in a window `window_width` wide under a badge whose bottom edge is
// at `badge_bottom`.
SDL_Rect banner_place(const SDL_Surface& banner, int window_width, int badge_bottom);

}  // namespace platformer
