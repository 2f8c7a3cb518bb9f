// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raised plates with a word on them: the two mode badges and the menu buttons share this look.
#include <string_view>

#include "art_sources.hpp"

struct PlateColours {
  Rgba face, dark, light;
};

// A width x height plate with an ink rim, a lit top edge, a darker lip and the text centred
// in white over a one-pixel ink drop shadow, at the given scale.
Canvas plate(const ArtSources& art, int width, int height, std::string_view text, PlateColours colours,
             int text_scale = 1);

// A mode badge: a plate with an icon at its left end and the mode's name beside it.
Canvas badge(const ArtSources& art, std::string_view text, PlateColours colours, const Canvas& icon);
