// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help slideshow: four full-window pictures paged with the arrow keys, a counter and an
// X button that leaves the screen.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/fonts.hpp"
#include "base/input.hpp"
#include "base/pending_picture.hpp"
#include "base/picture.hpp"
#include "base/run_picture.hpp"
#include "base/scene.hpp"
#include "screens/button.hpp"

namespace helper {

// One help picture on the screen, filling the window when x is 0. An opaque page is kept as
// runs of one colour and stretches of pixels where they take less than half the memory of its
// pixels (a help page's flat areas), any other as a picture.
struct Slide {
  int x;
  int y;

  // The picture fitted to the window's size (kept as it is when it has that size already).
  Slide(int x, int y, int width, int height, Picture picture);
  // A slide whose picture is still to be decoded.
  Slide(int x, int y) : x(x), y(y) {}
  void take(Picture picture, int width, int height);
  void take(PendingPicture::Made made, int width, int height);

  // Whether its picture is made, its size, and whether it hides whatever lies below it.
  bool made() const { return image_ || runs_; }
  int width() const { return runs_ ? runs_->width() : image_->w; }
  int height() const { return runs_ ? runs_->height() : image_->h; }
  bool opaque() const { return runs_ || picture::copied_whole(*image_); }
  void draw(SDL_Surface& win) const;

 private:
  Picture image_;  // none when kept as runs
  std::optional<RunPicture> runs_;
};

// The help pictures as loaded from "Textures/Misc", before any resize.
struct Pictures {
  Picture exit_button_image;
  std::array<Picture, 4> images;  // the slides, in the order shown
};

// Throws FatalError naming the first picture that is missing or unreadable.
Pictures load_pictures();

// The help pictures as start-up leaves them: the X picture, and the pages read and checked
// (a missing or broken page stops the game there), to be decoded while the game runs.
struct PendingPictures {
  Picture exit_button_image;
  std::array<PendingPicture, 4> pages;  // in the order shown
};

// Throws FatalError naming the first picture that is missing or unreadable.
PendingPictures load_pending_pictures();

// What the slideshow is made from, loaded at start-up before the window opens.
struct Assets {
  PendingPictures pictures;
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
  std::vector<std::optional<PendingPicture>> pending_pages;  // by slide; none once made
  int page_width;
  int page_height;

  // The slides take the pictures over: a help picture is held once, as the screen shows it.
  Slideshow(Pictures pictures, TTF_Font& font, int width, int height);
  Slideshow(PendingPictures pictures, TTF_Font& font, int width, int height);

  // Decodes the pages still pending until the deadline; the main loop gives it a slice of every
  // frame, whatever scene is on, so they are ready long before the screen is opened.
  void make_pages(PendingPicture::Clock::time_point deadline);

  // window_width is the window's current width: slides come in from just beyond its edge.
  SceneEvent update(const Input& input, int window_width);
  void draw(SDL_Surface& window) const;

  // "2/4": the current slide's number and the number of slides.
  std::string slide_position() const;

  // Whether the last update changed what draw shows (a slide moved, the X grew or shrank).
  bool frame_changed() const { return frame_changed_; }

 private:
  // Everything draw reads that an update may change.
  struct Look {
    int slide_index, last_slide_index, incoming_x, outgoing_x;
    bool incoming_made, outgoing_made;
    double exit_scale;
    std::string position;  // what the counter says
    friend bool operator==(const Look&, const Look&) = default;
  };
  Look look() const;
  bool frame_changed_ = true;

  // The slide's picture, decoded now if it is still pending.
  void make_page_now(int index);
};

}  // namespace helper
