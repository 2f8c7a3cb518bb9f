// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_line.hpp"

#include <gtest/gtest.h>

#include "base/fonts.hpp"

namespace {

TEST(TextLine, RendersAgainOnlyWhenTheWordsChange) {
  Font font = fonts::open_font("Arial Black", 18);
  TextLine line(Colour{0, 0, 0});
  EXPECT_EQ(line.picture(), nullptr);

  line.show(*font, "coins 1");
  const SDL_Surface* first = line.picture();
  ASSERT_NE(first, nullptr);
  const int first_width = first->w;
  line.show(*font, "coins 1");
  EXPECT_EQ(line.picture(), first) << "the same words keep their picture";

  line.show(*font, "coins 12");
  EXPECT_EQ(line.text(), "coins 12");
  ASSERT_NE(line.picture(), nullptr);
  EXPECT_GT(line.picture()->w, first_width) << "a new picture for the longer words";
}

}  // namespace
