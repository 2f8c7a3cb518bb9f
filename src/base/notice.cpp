#include "base/notice.hpp"

namespace {

constexpr Colour text_colour{255, 255, 255};
constexpr Colour box_colour{24, 26, 36};
constexpr int padding = 12;

}  // namespace

Notice::Notice() : font_(fonts::open_font(fonts::game_family, font_size)) {}

void Notice::show(std::string_view text) {
  text_ = text;
  Picture words = fonts::render_text(*font_, text, text_colour);
  picture_ = picture::blank(words->w + 2 * padding, words->h + 2 * padding);
  picture::fill(*picture_, box_colour);
  picture::draw(*picture_, *words, padding, padding);
  frames_left_ = shown_frames;
}

void Notice::tick() {
  if (frames_left_ > 0) --frames_left_;
}

void Notice::draw(SDL_Surface& window) const {
  if (!showing() || !picture_) return;
  picture::draw(window, *picture_, (window.w - picture_->w) / 2, top);
}
