#pragma once
// The help slideshow: four full-window pictures paged with the arrow keys, a counter and an
// X button that leaves the screen.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <string>
#include <vector>

#include "base/fonts.hpp"
#include "base/input.hpp"
#include "base/picture.hpp"
#include "base/scene.hpp"
#include "screens/button.hpp"

namespace helper {

// One help picture on the screen, filling the window when x is 0.
struct Slide {
  Picture image;
  int x;
  int y;

  // The picture is kept as it is when it has the window's size already.
  Slide(int x, int y, int width, int height, Picture picture);
  void draw(SDL_Surface& win) const;
};

// The help pictures as loaded from "Textures/Misc", before any resize.
struct Pictures {
  Picture exit_button_image;
  std::array<Picture, 4> images;  // the slides, in the order shown
};

// Throws FatalError naming the first picture that is missing or unreadable.
Pictures load_pictures();

// What the slideshow is made from, loaded at start-up before the window opens.
struct Assets {
  Pictures pictures;
  Font font;  // the counter's; the slideshow uses it for as long as it lives
};

// The pictures, then the counter's font.
Assets load_assets();

// The screen's state; it lives for the whole run, so leaving and returning resumes it.
struct Slideshow {
  TTF_Font& font;  // the counter's
  Button exit_button;
  std::vector<Slide> slides;
  int slide_index = 0;       // the slide at rest, or the one moving in
  int last_slide_index = 0;  // the one moving out
  Picture slide_position_text;
  std::string shown_slide_position;  // what slide_position_text says

  // The slides take the pictures over: a help picture is held once, as the screen shows it.
  Slideshow(Pictures pictures, TTF_Font& font, int width, int height);

  // window_width is the window's current width: slides come in from just beyond its edge.
  SceneEvent update(const Input& input, int window_width);
  void draw(SDL_Surface& window) const;

  // "2/4": the current slide's number and the number of slides.
  std::string slide_position() const;
};

}  // namespace helper
