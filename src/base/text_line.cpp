// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_line.hpp"

#include "base/fonts.hpp"

void TextLine::show(TTF_Font& font, std::string_view text) {
  if (picture_ && text == text_) return;
  picture_ = fonts::render_text(font, text, colour_);
  text_ = text;
}
