// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/pending_picture.hpp"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>

#include "base/location_helper.hpp"
#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"
#include "support/reference_drawing.hpp"

namespace {

const std::filesystem::path help_page = location_helper::asset_path({"Textures", "Misc", "help_screen2.png"});

// Decoded a slice at a time, the page is the picture load_png makes of it, pixel for pixel:
// as runs for a page of large flat areas, whole for a picture that lets what is below show
// through.
TEST(PendingPicture, DecodedInSlicesGivesWhatLoadingGives) {
  TempDir dir;
  Picture see_through = picture::blank(300, 40);
  picture::fill(*see_through, Colour{0, 0, 170});
  static_cast<Uint32*>(see_through->pixels)[5] = 0x80FFFFFFu;
  const std::filesystem::path see_through_path = dir.path() / "see_through.png";
  ASSERT_EQ(IMG_SavePNG(see_through.get(), see_through_path.c_str()), 0);
  struct Case {
    std::filesystem::path path;
    bool as_runs;
    int fewest_slices;
  };
  for (const Case& c : {Case{help_page, true, 10}, Case{see_through_path, false, 1}}) {
    SCOPED_TRACE(c.path.string());
    PendingPicture pending(c.path, picture::screen_slot);
    EXPECT_FALSE(pending.ready());
    int slices = 0;
    while (!pending.decode_until(PendingPicture::Clock::time_point::min())) ++slices;
    EXPECT_GE(slices, c.fewest_slices) << "a slice decodes a few rows, not the whole page";
    ASSERT_TRUE(pending.ready());
    PendingPicture::Made made = pending.take();
    EXPECT_EQ(made.runs.has_value(), c.as_runs);
    EXPECT_EQ(made.picture != nullptr, !c.as_runs);
    const Picture loaded = picture::load_png(c.path, picture::screen_slot);
    Picture drawn = picture::blank(loaded->w, loaded->h);
    if (made.runs) made.runs->draw(*drawn, 0, 0);
    else drawn = std::move(made.picture);
    EXPECT_TRUE(reference::same_pixels(*loaded, *drawn));
    const PendingPicture::Made again = pending.take();
    EXPECT_FALSE(again.runs || again.picture) << "taken once";
    EXPECT_FALSE(pending.ready());
  }
}

// A page whose header is sound but whose pixels are broken, or cut short, stops the game when
// it is checked, naming the file, as loading it would.
TEST(PendingPicture, ABrokenPageIsRefusedWhenItIsChecked) {
  TempDir dir;
  const std::string page = file_bytes(help_page);
  std::string flipped = page;
  flipped[page.size() / 2] = static_cast<char>(flipped[page.size() / 2] ^ 0x5A);
  for (const auto& [name, bytes] : {std::pair{"flipped.png", flipped}, std::pair{"cut.png", page.substr(0, page.size() / 2)}}) {
    const std::filesystem::path path = dir.write(name, bytes);
    const std::string checked = fatal_message([&] { PendingPicture(path, picture::screen_slot); });
    EXPECT_EQ(checked.rfind("cannot load picture " + path.string() + ": ", 0), 0U) << checked;
    EXPECT_NE(fatal_message([&] { picture::load_png(path, picture::screen_slot); }), "") << name;
  }
  // And one that cannot be read at all is a read error, as for any picture.
  for (const OddFile& odd : odd_files(dir))
    EXPECT_EQ(fatal_message([&] { PendingPicture(odd.path, picture::screen_slot); }).rfind("cannot read " + odd.path.string(), 0), 0U)
        << odd.what;
}

}  // namespace
