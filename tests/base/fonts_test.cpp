// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/fonts.hpp"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/fatal_error.hpp"
#include "support/reference_drawing.hpp"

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

TEST(Fonts, OneFaceAtOneSizeIsOpenedOnceAndLastsAsLongAsAnyoneHoldsIt) {
  Font first = fonts::open_font("Arial Black", 31);
  Font second = fonts::open_font("arial-black", 31);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_NE(fonts::open_font("Arial Black", 32).get(), first.get());
  const Picture before = fonts::render_text(*second, "TAB 2", Colour{0, 0, 0});
  first.reset();
  EXPECT_TRUE(reference::same_pixels(*before, *fonts::render_text(*second, "TAB 2", Colour{0, 0, 0})));
  second.reset();
  // Closed with its last holder: the next opening opens it anew.
  const Font reopened = fonts::open_font("Arial Black", 31);
  EXPECT_TRUE(reference::same_pixels(*before, *fonts::render_text(*reopened, "TAB 2", Colour{0, 0, 0})));
}

// fontconfig's configuration replaced, for one test, by one that knows only the fonts in the
// given folders (none: a machine without fonts); the machine's own comes back afterwards.
class OnlyTheseFonts {
 public:
  explicit OnlyTheseFonts(std::initializer_list<const char*> folders) : machine_(FcConfigReference(nullptr)) {
    FcConfig* config = FcConfigCreate();
    for (const char* folder : folders) FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder));
    FcConfigSetCurrent(config);  // holds its own reference
    FcConfigDestroy(config);
  }
  ~OnlyTheseFonts() {
    FcConfigSetCurrent(machine_);
    FcConfigDestroy(machine_);
  }
  OnlyTheseFonts(const OnlyTheseFonts&) = delete;
  OnlyTheseFonts& operator=(const OnlyTheseFonts&) = delete;

 private:
  FcConfig* machine_;
};

TEST(Fonts, WithoutTheFamilyOrTheStandInAnyInstalledFaceWillDo) {
  const OnlyTheseFonts dejavu_only({"/usr/share/fonts/truetype/dejavu"});
  ASSERT_TRUE(fonts::find_family(fonts::stand_in_family).empty());
  const auto file = fonts::font_file("Arial Black");
  EXPECT_NE(file.string().find("DejaVu"), std::string::npos) << file;
  Font font = fonts::open_font("Arialblack", 46);
  EXPECT_GT(fonts::render_text(*font, "1/4", Colour{0, 0, 0})->w, 10);
}

TEST(Fonts, OnlyAMachineWithoutFontsStopsTheGameSayingSo) {
  const OnlyTheseFonts none({});
  try {
    fonts::font_file("Arial Black");
    ADD_FAILURE() << "a font was found on a machine without fonts";
  } catch (const FatalError& error) {
    EXPECT_NE(std::string(error.what()).find("no font"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("Arial Black"), std::string::npos) << error.what();
  }
}

}  // namespace
