// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: Help, Start and Quit buttons over the title picture.
#include <SDL.h>

#include "base/input.hpp"
#include "base/picture.hpp"
#include "base/window_picture.hpp"
#include "base/scene.hpp"
#include "screens/button.hpp"

namespace main_menu {

// The menu's pictures as loaded from "Textures/Misc", before any resize.
struct Pictures {
  Picture background_image;
  Picture start_button_image;
  Picture help_button_image;
  Picture quit_button_image;
  Picture logo_image;
};

// Throws FatalError naming the first picture that is missing or unreadable.
Pictures load_pictures();

// The menu laid out for one window size; the layout never follows later size changes.
struct Menu {
  WindowPicture background;
  Picture logo;
  Button start_button;
  Button help_button;
  Button quit_button;

  Menu(const Pictures& pictures, int width, int height);
  SceneEvent update(const Input& input);
  void draw(SDL_Surface& window) const;
  // Whether the last update changed what draw shows (a button grew or shrank).
  bool frame_changed() const { return frame_changed_; }

 private:
  bool frame_changed_ = true;
};

}  // namespace main_menu
