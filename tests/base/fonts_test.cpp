#include "base/fonts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Fonts, FamilyNamesCompareWithoutCaseSpacesOrPunctuation) {
  EXPECT_EQ(fonts::family_key("Arial Black"), "arialblack");
  EXPECT_EQ(fonts::family_key("Arialblack"), "arialblack");
  EXPECT_EQ(fonts::family_key("  DejaVu-Sans "), fonts::family_key("dejavusans"));
}

TEST(Fonts, LookupIgnoresSpellingAndPrefersTheHeaviestFace) {
  const auto plain = fonts::find_family("DejaVu Sans");
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(fonts::find_family("dejavu-sans"), plain);
  EXPECT_NE(plain.filename().string().find("Bold"), std::string::npos) << plain;
}

TEST(Fonts, MissingFamilyFallsBackToTheHeavyStandIn) {
  const auto file = fonts::font_file("No Such Family Anywhere");
  EXPECT_EQ(file, fonts::find_family(fonts::stand_in_family));
  EXPECT_NE(file.filename().string().find("Black"), std::string::npos) << file;
}

TEST(Fonts, RendersAntiAliasedTextOnTransparency) {
  Font font = fonts::open_font("Arial Black", 24);
  Picture text = fonts::render_text(*font, "Press TAB to change MODE", Colour{0, 0, 0});
  EXPECT_GT(text->w, 100);
  EXPECT_EQ(picture::pixel_at(*text, 0, 0).a, 0);
  bool partly_covered = false;
  for (int y = 0; y < text->h && !partly_covered; ++y)
    for (int x = 0; x < text->w; ++x) {
      const Uint8 alpha = picture::pixel_at(*text, x, y).a;
      if (alpha > 0 && alpha < 255) partly_covered = true;
    }
  EXPECT_TRUE(partly_covered);
}

}  // namespace
