// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/pending_picture.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/location_helper.hpp"
#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"
#include "support/reference_drawing.hpp"

namespace {

const std::filesystem::path help_page = location_helper::asset_path({"Textures", "Misc", "help_screen2.png"});

// Decoded a slice at a time, the page is the picture load_png makes of it, pixel for pixel.
TEST(PendingPicture, DecodedInSlicesGivesWhatLoadingGives) {
  PendingPicture pending(help_page, picture::screen_slot);
  EXPECT_FALSE(pending.ready());
  int slices = 0;
  while (!pending.decode_until(PendingPicture::Clock::time_point::min())) ++slices;
  EXPECT_GT(slices, 10) << "a slice decodes a few rows, not the whole page";
  ASSERT_TRUE(pending.ready());
  const Picture made = pending.take();
  EXPECT_TRUE(reference::same_pixels(*picture::load_png(help_page, picture::screen_slot), *made));
  EXPECT_FALSE(pending.take()) << "taken once";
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
