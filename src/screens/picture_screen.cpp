// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/picture_screen.hpp"

#include "base/asset_names.hpp"
#include "base/location_helper.hpp"

PictureScreen::PictureScreen(std::string_view file, int width, int height)
    : background(WindowPicture::load(location_helper::asset_path({asset_names::misc_folder, file}), picture::screen_slot,
                                     width, height)) {}

void PictureScreen::draw(SDL_Surface& window) const { background.draw(window); }
