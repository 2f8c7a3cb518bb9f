// The game scene with the real art and the starter levels, driven frame by frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/fonts.hpp"
#include "base/location_helper.hpp"
#include "input_script.hpp"
#include "platformer/platformer.hpp"
#include "platformer/player_animation.hpp"
#include "platformer/world_rect.hpp"
#include "support/reference_drawing.hpp"

namespace {

constexpr int width = 1600;
constexpr int height = 900;
const ParamMap no_param;
const Input no_keys;

class GameScene : public testing::Test {
 protected:
  static void SetUpTestSuite() { platformer::load_assets(); }

  void start(int level) {
    platformer::scene().level = level;
    platformer::initialize(width, height);
  }
  SceneEvent update(SDL_Keycode key = 0, const Input& input = no_keys) {
    return platformer::update(key, width, no_param, input);
  }
};

TEST_F(GameScene, CameraGlidesBackToTheStartAfterARestart) {
  platformer::scene().camx = 4616;
  start(1);
  std::vector<std::int64_t> path;
  for (int frame = 0; frame < 5; ++frame) {
    update();
    path.push_back(platformer::scene().camx);
  }
  EXPECT_EQ(path, (std::vector<std::int64_t>{2116, 866, 241, 0, 0}));
}

TEST_F(GameScene, TabSwitchesOncePerPress) {
  start(1);
  EXPECT_EQ(update(SDLK_TAB), SceneEvent::Switch);
  EXPECT_EQ(update(), SceneEvent::None);
  EXPECT_EQ(update(SDLK_SPACE), SceneEvent::None) << "only TAB is read from the key code";
}

TEST_F(GameScene, ScriptedRunReachesTheDoorAndKeepsSayingNext) {
  start(1);
  std::ifstream file(std::string(HOTFIX_LEVEL_SCRIPTS_DIR) + "/Level1.inputs");
  const InputScript script =
      InputScript::parse(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  SceneEvent event = SceneEvent::None;
  std::int64_t frame = 0;
  while (event == SceneEvent::None && frame < script.frames()) event = update(0, as_input(script.keys_at(++frame)));
  EXPECT_EQ(event, SceneEvent::Next);
  EXPECT_EQ(frame, script.frames());
  EXPECT_EQ(update(SDLK_TAB), SceneEvent::Next) << "the TAB is lost while the door is reached";
  EXPECT_LE(platformer::scene().camx, 11200);
  start(1);
  EXPECT_EQ(update(), SceneEvent::None) << "initialize brings a fresh player";
}

TEST_F(GameScene, FallingIntoAPitCrashes) {
  start(3);  // a pit soon after the start
  const Input right = as_input({false, true, false});
  SceneEvent event = SceneEvent::None;
  for (int frame = 0; frame < 600 && event == SceneEvent::None; ++frame) event = update(0, right);
  EXPECT_EQ(event, SceneEvent::Bsod);
  EXPECT_EQ(update(SDLK_TAB), SceneEvent::Bsod) << "a dead blob stays dead until the restart";
}

TEST_F(GameScene, BadgeAndHintStayPutWhateverTheWindowWidth) {
  start(1);
  const Picture badge = picture::enlarged(
      *picture::load_png(location_helper::asset_path({"Textures", "Adventure", "blocks", "mode_game.png"})), 3);
  const Font font = fonts::open_font("Arial Black", 24);
  const Picture hint = fonts::render_text(*font, "Press TAB to change MODE", Colour{0, 0, 0});
  for (int window_width : {1600, 1000}) {
    Picture window = picture::blank(window_width, height);
    platformer::draw(*window);
    // Every opaque pixel of the badge shows at (10, 10) onwards.
    for (int y = 0; y < badge->h; y += 3) {
      for (int x = 0; x < badge->w; x += 3) {
        const SDL_Color expected = picture::pixel_at(*badge, x, y);
        const SDL_Color shown = picture::pixel_at(*window, 10 + x, 10 + y);
        if (expected.a == 255) {
          ASSERT_EQ(shown.r, expected.r) << x << "," << y;
          ASSERT_EQ(shown.b, expected.b) << x << "," << y;
        }
      }
    }
    // The hint's darkest pixels lie inside its box, which ends 40 pixels from the right edge.
    const int right_end = window_width - 40;
    bool dark_inside = false, dark_right_of_it = false;
    for (int y = 20; y < 20 + hint->h; ++y) {
      for (int x = right_end - hint->w; x < window_width; ++x) {
        const SDL_Color pixel = picture::pixel_at(*window, x, y);
        const bool dark = pixel.r < 10 && pixel.g < 10 && pixel.b < 10;
        (x < right_end ? dark_inside : dark_right_of_it) |= dark;
      }
    }
    EXPECT_TRUE(dark_inside) << window_width;
    EXPECT_FALSE(dark_right_of_it) << window_width;
  }
}

TEST_F(GameScene, LevelFilesAreFoundByNumber) {
  EXPECT_TRUE(platformer::level_exists(1));
  EXPECT_TRUE(platformer::level_exists(11));
  EXPECT_FALSE(platformer::level_exists(12));
  EXPECT_FALSE(platformer::level_exists(0));
}

// Today's straightforward frame: white, then every cell of the level and the blob, the badge
// and the hint, each picture blended.
Picture straightforward_frame(const Picture& badge, const Picture& hint) {
  const platformer::GameScene& game = platformer::scene();
  Picture frame = picture::blank(width, height);
  picture::fill(*frame, Colour{255, 255, 255});
  for (int y = 0; y < game.grid->height; ++y)
    for (int x = 0; x < game.grid->width; ++x)
      reference::draw_blended(*frame, *game.grid->grid[y][x].texture,
                              platformer::screen_coordinate(x * platformer::block_size - game.camx),
                              y * platformer::block_size);
  reference::draw_blended(*frame, game.assets.player_images.of(platformer::choose_pose(game.player)),
                          platformer::screen_coordinate(game.player.x - game.camx),
                          platformer::screen_coordinate(game.player.y));
  reference::draw_blended(*frame, *badge, 10, 10);
  reference::draw_blended(*frame, *hint, width - hint->w - 40, 20);
  return frame;
}

TEST_F(GameScene, EveryFrameOfARunIsTheStraightforwardDrawingToThePixel) {
  const Picture badge = picture::enlarged(
      *picture::load_png(location_helper::asset_path({"Textures", "Adventure", "blocks", "mode_game.png"})), 3);
  const Picture hint = fonts::render_text(*platformer::scene().assets.font, "Press TAB to change MODE", Colour{0, 0, 0});
  std::ifstream file(std::string(HOTFIX_LEVEL_SCRIPTS_DIR) + "/Level1.inputs");
  const InputScript script =
      InputScript::parse(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  platformer::scene().camx = 0;
  start(1);
  Picture frame = picture::blank(width, height);
  for (std::int64_t played = 0; played < script.frames(); ++played) {
    update(0, as_input(script.keys_at(played + 1)));
    if (played % 97 != 0) continue;  // frames all along the level, at every kind of camera offset
    platformer::draw(*frame);
    ASSERT_TRUE(reference::same_pixels(*straightforward_frame(badge, hint), *frame))
        << "frame " << played << ", camera at " << platformer::scene().camx;
  }
  // A level narrower than the window is drawn against its right edge, white to its left.
  platformer::scene().camx = -320;
  platformer::draw(*frame);
  EXPECT_TRUE(reference::same_pixels(*straightforward_frame(badge, hint), *frame));
}

}  // namespace
