// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/window_picture.hpp"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>

#include "base/location_helper.hpp"
#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"
#include "support/reference_drawing.hpp"

namespace {

constexpr int window_width = 1600, window_height = 900;

Picture drawn_by(const WindowPicture& picture) {
  Picture window = picture::blank(window_width, window_height);
  picture::fill(*window, Colour{9, 9, 9});
  picture.draw(*window);
  return window;
}

// However a picture file is kept (decoded straight into runs, kept small and stretched, or
// resized), it draws what the picture decoded whole draws.
TEST(WindowPicture, LoadedFromItsFileDrawsWhatItsDecodedPictureDraws) {
  TempDir dir;
  // Window-sized pictures whose runs would save too little, or that are not opaque: neither
  // can be kept as runs.
  Picture noisy = picture::blank(window_width, window_height), see_through = picture::blank(window_width, window_height);
  for (int y = 0; y < window_height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(noisy->pixels) + static_cast<std::ptrdiff_t>(y) * noisy->pitch);
    for (int x = 0; x < window_width; ++x) row[x] = 0xFF000000u | static_cast<Uint32>((x * 7919 + y * 104729) & 0xFFFFFF);
  }
  picture::fill(*see_through, Colour{0, 0, 170});
  static_cast<Uint32*>(see_through->pixels)[0] = 0x80FFFFFFu;
  const std::filesystem::path noisy_path = dir.path() / "noisy.png", see_through_path = dir.path() / "see_through.png";
  ASSERT_EQ(IMG_SavePNG(noisy.get(), noisy_path.c_str()), 0);
  ASSERT_EQ(IMG_SavePNG(see_through.get(), see_through_path.c_str()), 0);

  const auto misc = [](const char* file) { return location_helper::asset_path({"Textures", "Misc", file}); };
  for (const std::filesystem::path& path : {misc("bluescreen_unknown.png"), misc("main_screen.png"), noisy_path, see_through_path}) {
    SCOPED_TRACE(path.string());
    const WindowPicture loaded = WindowPicture::load(path, picture::screen_slot, window_width, window_height);
    const WindowPicture decoded(picture::load_png(path, picture::screen_slot), window_width, window_height);
    EXPECT_TRUE(reference::same_pixels(*drawn_by(decoded), *drawn_by(loaded)));
  }
}

// A broken file stops the game naming it, as any picture does.
TEST(WindowPicture, ABrokenFileIsRefusedNamingIt) {
  TempDir dir;
  std::string bytes = file_bytes(location_helper::asset_path({"Textures", "Misc", "bluescreen_unknown.png"}));
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
  const std::filesystem::path path = dir.write("flipped.png", bytes);
  const std::string message =
      fatal_message([&] { WindowPicture::load(path, picture::screen_slot, window_width, window_height); });
  EXPECT_EQ(message.rfind("cannot load picture " + path.string() + ": ", 0), 0U) << message;
}

}  // namespace
