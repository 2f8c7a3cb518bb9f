// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/helper.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/actions.hpp"
#include "base/asset_names.hpp"
#include "base/cursor.hpp"
#include "base/location_helper.hpp"

namespace helper {
namespace {

constexpr Colour WHITE{255, 255, 255};
constexpr double button_scale = 2.5;     // the X button's edge per pixel of the X picture's width
constexpr int button_screen_offset = 10;  // from the window's top and right edges
constexpr int slide_animation_speed = 40;  // pixels per frame
constexpr std::string_view font_family = "Arialblack";
constexpr int font_size = 46;

Picture misc_picture(std::string_view file, picture::PictureSlot slot) {
  return picture::load_png(location_helper::asset_path({asset_names::misc_folder, file}), slot);
}

// The X button is square, sized from the X picture's width alone.
Button exit_button_for(const SDL_Surface& image, int window_width) {
  const int button_width = static_cast<int>(image.w * button_scale);
  const int button_height = button_width;
  return Button(window_width - button_width - button_screen_offset, button_screen_offset, button_width,
                button_height, image);
}

}  // namespace

Slide::Slide(int x, int y, int width, int height, Picture picture) : x(x), y(y) { take(std::move(picture), width, height); }

void Slide::take(Picture picture, int width, int height) {
  image_ = picture::fitted(std::move(picture), width, height);
  runs_ = RunPicture::smaller_form(*image_);
  if (runs_) image_.reset();
}

void Slide::take(PendingPicture::Made made, int width, int height) {
  if (!made.runs) return take(std::move(made.picture), width, height);
  if (made.runs->width() == width && made.runs->height() == height) {
    runs_ = std::move(made.runs);
    image_.reset();
    return;
  }
  // A page of another size than the window's: resized from its pixels.
  Picture pixels = picture::unwritten(made.runs->width(), made.runs->height());
  made.runs->draw(*pixels, 0, 0);
  picture::settle_blending(*pixels);
  take(std::move(pixels), width, height);
}

void Slide::draw(SDL_Surface& win) const {
  if (runs_) runs_->draw(win, x, y);
  else picture::draw(win, *image_, x, y);
}

Pictures load_pictures() {
  using asset_names::misc::help_slides;
  using picture::screen_slot;
  return Pictures{misc_picture(asset_names::misc::close_button, picture::close_button_slot),
                  {misc_picture(help_slides[0], screen_slot), misc_picture(help_slides[1], screen_slot),
                   misc_picture(help_slides[2], screen_slot), misc_picture(help_slides[3], screen_slot)}};
}

PendingPictures load_pending_pictures() {
  const auto page = [](std::string_view file) {
    return PendingPicture(location_helper::asset_path({"Textures", "Misc", file}), picture::screen_slot);
  };
  return PendingPictures{misc_picture("X.png", picture::close_button_slot),
                         {page("help_screen.png"), page("help_screen2.png"), page("help_screen3.png"), page("help_screen4.png")}};
}

Slideshow::Slideshow(Pictures pictures, TTF_Font& font, int width, int height)
    : font(font), exit_button(exit_button_for(*pictures.exit_button_image, width)), page_width(width), page_height(height) {
  for (Picture& image : pictures.images) slides.emplace_back(0, 0, width, height, std::move(image));
}

Slideshow::Slideshow(PendingPictures pictures, TTF_Font& font, int width, int height)
    : font(font), exit_button(exit_button_for(*pictures.exit_button_image, width)), page_width(width), page_height(height) {
  for (PendingPicture& page : pictures.pages) {
    slides.emplace_back(0, 0);
    pending_pages.emplace_back(std::move(page));
  }
}

void Slideshow::make_pages(PendingPicture::Clock::time_point deadline) {
  for (std::size_t i = 0; i < pending_pages.size(); ++i) {
    if (!pending_pages[i]) continue;
    if (!pending_pages[i]->decode_until(deadline)) return;  // the slice is spent
    make_page_now(static_cast<int>(i));
    if (PendingPicture::Clock::now() >= deadline) return;
  }
}

void Slideshow::make_page_now(int index) {
  const auto i = static_cast<std::size_t>(index);
  if (i >= pending_pages.size() || !pending_pages[i]) return;
  slides[i].take(pending_pages[i]->take(), page_width, page_height);
  pending_pages[i].reset();
}

Slideshow::Look Slideshow::look() const {
  const Slide& incoming = slides[slide_index];
  const Slide& outgoing = slides[last_slide_index];
  return Look{slide_index,     last_slide_index, incoming.x,        outgoing.x,
              incoming.made(), outgoing.made(), exit_button.scale, shown_slide_position};
}

SceneEvent Slideshow::update(const Input& input, int window_width) {
  const Look before = look();
  cursor::set(exit_button.cursor_collision(input) ? CursorShape::Hand : CursorShape::Arrow);

  // A change starts only while the current slide rests; the right arrow wins when both apply.
  const int last = static_cast<int>(slides.size()) - 1;
  if (slides[slide_index].x == 0) {
    if (actions::held(input, Action::NextSlide) && slide_index < last) {
      last_slide_index = slide_index;
      ++slide_index;
      slides[slide_index].x = window_width;
    } else if (actions::held(input, Action::PreviousSlide) && slide_index > 0) {
      last_slide_index = slide_index;
      --slide_index;
      slides[slide_index].x = -window_width;
    }
  }

  // Both slides move together and stay exactly one window apart, so they arrive together.
  Slide& incoming = slides[slide_index];
  Slide& outgoing = slides[last_slide_index];
  if (incoming.x < 0) {
    incoming.x = std::min(0, incoming.x + slide_animation_speed);
    outgoing.x = std::min(outgoing.x + slide_animation_speed, window_width);
  } else if (incoming.x > 0) {
    incoming.x = std::max(0, incoming.x - slide_animation_speed);
    outgoing.x = std::max(-window_width, outgoing.x - slide_animation_speed);
  }
  // The slides this frame draws, should the screen be opened before they were decoded.
  make_page_now(slide_index);
  make_page_now(last_slide_index);

  // Rendered again only when the counter changes.
  if (const std::string position = slide_position(); !slide_position_text || position != shown_slide_position) {
    slide_position_text = fonts::render_text(font, position, WHITE);
    shown_slide_position = position;
  }
  const bool leaving = exit_button.update(input);
  frame_changed_ = look() != before;
  return leaving ? SceneEvent::Exit : SceneEvent::None;
}

namespace {

// The part of the window that the slides drawn paint over entirely: the one at rest, or the
// two moving side by side, when every one of them is opaque. Empty when some slide lets the
// background through.
SDL_Rect covered_by(const std::vector<const Slide*>& drawn) {
  SDL_Rect covered{0, 0, 0, 0};
  for (const Slide* slide : drawn) {
    if (!slide->opaque()) return SDL_Rect{0, 0, 0, 0};
    const SDL_Rect area{slide->x, slide->y, slide->width(), slide->height()};
    if (covered.w == 0) {
      covered = area;
      continue;
    }
    // Side by side at one height and touching or overlapping, they cover their union.
    if (area.y != covered.y || area.h != covered.h || area.x > covered.x + covered.w || covered.x > area.x + area.w)
      return SDL_Rect{0, 0, 0, 0};
    SDL_UnionRect(&covered, &area, &covered);
  }
  return covered;
}

}  // namespace

void Slideshow::draw(SDL_Surface& window) const {
  const Slide& current = slides[slide_index];
  std::vector<const Slide*> drawn;
  if (current.x != 0) drawn.push_back(&slides[last_slide_index]);
  drawn.push_back(&current);
  // White only where the slides leave the window uncovered: they paint over the rest.
  picture::fill_around(window, covered_by(drawn), WHITE);
  for (const Slide* slide : drawn) slide->draw(window);
  exit_button.draw(window);
  if (slide_position_text)
    picture::draw(window, *slide_position_text, 2 * button_screen_offset, button_screen_offset);
}

std::string Slideshow::slide_position() const {
  return std::to_string(slide_index + 1) + "/" + std::to_string(slides.size());
}

Assets load_assets() {
  PendingPictures loaded = load_pending_pictures();
  return Assets{std::move(loaded), fonts::open_font(font_family, font_size)};
}

}  // namespace helper
