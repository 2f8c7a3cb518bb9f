// The game scene with the real art and the starter levels, driven frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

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
  SceneEvent update(SDL_Keycode key = 0, const Input& input = no_keys, const ParamMap& param = no_param) {
    return platformer::update(key, width, param, input);
  }
};

ParamMap jump_factor_of(std::int32_t factor) {
  ParamMap param;
  param.set("jump", factor);
  return param;
}

// Whether every fully covered pixel of the picture shows, in its colour, at (x, y) of the window.
bool shows_at(const SDL_Surface& window, const SDL_Surface& shown, int x, int y) {
  for (int row = 0; row < shown.h; ++row)
    for (int column = 0; column < shown.w; ++column) {
      const SDL_Color expected = picture::pixel_at(shown, column, row);
      const SDL_Color seen = picture::pixel_at(window, x + column, y + row);
      if (expected.a == 255 && (seen.r != expected.r || seen.g != expected.g || seen.b != expected.b)) return false;
    }
  return true;
}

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
  start(1);  // level 1 opens with a pit that a blob only running right falls into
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

TEST_F(GameScene, StatusLineBesideTheBadgeFollowsTheLevelTheCoinsAndTheRules) {
  start(2);
  EXPECT_EQ(platformer::scene().status_text(), "Level 2 \u00b7 coins 0") << "before the first frame";
  update(0, no_keys, jump_factor_of(2));
  EXPECT_EQ(platformer::scene().status_text(), "Level 2 \u00b7 coins 0 \u00b7 jump 2 \u00b7 vel 1");

  start(1);
  std::ifstream file(std::string(HOTFIX_LEVEL_SCRIPTS_DIR) + "/Level1.inputs");
  const InputScript script =
      InputScript::parse(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  for (std::int64_t frame = 1; frame < script.frames(); ++frame) update(0, as_input(script.keys_at(frame)));
  const int coins = platformer::scene().player.coin_counter;
  ASSERT_GT(coins, 0) << "the winning run of level 1 takes coins on the way";
  EXPECT_EQ(platformer::scene().status_text(), "Level 1 \u00b7 coins " + std::to_string(coins));

  Picture window = picture::blank(width, height);
  platformer::draw(*window);
  const Font font = fonts::open_font("Arial Black", 20);
  const Picture words = fonts::render_text(*font, platformer::scene().status_text(), Colour{0, 0, 0});
  // Right of the 198 x 48 badge at (10, 10), centred on it.
  EXPECT_TRUE(shows_at(*window, *words, 10 + 198 + 16, 10 + (48 - words->h) / 2));
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(GameScene, MarkerAboveTheBlobWhileItIsAboveTheWindow) {
  start(1);
  const ParamMap triple = jump_factor_of(3);
  platformer::scene().player.x = 400;  // out from under the start's ceiling
  for (int frame = 0; frame < 40; ++frame) update(0, no_keys, triple);
  ASSERT_FALSE(platformer::scene().marker) << "standing on the floor";
  const Input jump = as_input({false, false, true});
  int frame = 0;
  while (!platformer::scene().marker && ++frame < 40) update(0, jump, triple);
  ASSERT_TRUE(platformer::scene().marker) << "a triple jump leaves the window";
  const platformer::HeightMarker marker = *platformer::scene().marker;
  const platformer::Player& blob = platformer::scene().player;
  EXPECT_EQ(marker.x, blob.x - platformer::scene().camx + 64);

  Picture window = picture::blank(width, height);
  platformer::draw(*window);
  const Font font = fonts::open_font("Arial Black", 20);
  const Picture tag = platformer::height_marker_picture(*font, marker.cells_above);
  const platformer::HudLayout hud = platformer::scene().hud_layout(width);
  ASSERT_TRUE(hud.marker);
  EXPECT_EQ(hud.marker->x, std::max(0, marker.x - tag->w / 2)) << "centred above the blob";
  EXPECT_LT(hud.marker->y, 100) << "near the top edge";
  EXPECT_TRUE(shows_at(*window, *tag, hud.marker->x, hud.marker->y));

  for (int fall = 0; fall < 60; ++fall) update(0, no_keys, triple);
  EXPECT_FALSE(platformer::scene().marker) << "landed again";
}

// The marker follows the blob along the window, under the badge and the hint too: it covers
// neither them nor the status line, wherever the blob is (the frame is always 1600 wide).
TEST_F(GameScene, NoPieceOverTheLevelCoversAnother) {
  for (int window_width : {width}) {
    start(1);
    platformer::GameScene& game = platformer::scene();
    game.level = 20;  // the longest status line: two digits and both factors
    game.camx = 0;
    for (std::int64_t blob_x : {0, 64, 200, 700, 1200, 1500}) {
      game.player.x = blob_x;
      game.player.y = -2000;
      update(0, no_keys, *parse_param_map("{'jump': -1, 'vel': 22}"));
      ASSERT_TRUE(game.marker) << blob_x;
      const platformer::HudLayout hud = game.hud_layout(window_width);
      ASSERT_TRUE(hud.marker);
      const std::vector<std::pair<const char*, SDL_Rect>> pieces{
          {"badge", hud.badge}, {"status line", hud.status}, {"hint", hud.hint}, {"marker", *hud.marker}};
      for (std::size_t a = 0; a < pieces.size(); ++a)
        for (std::size_t b = a + 1; b < pieces.size(); ++b)
          EXPECT_FALSE(overlap(pieces[a].second, pieces[b].second))
              << pieces[a].first << " and " << pieces[b].first << " with the blob at x " << blob_x << " in a window "
              << window_width << " wide";
    }
  }
}

TEST_F(GameScene, LevelFilesAreFoundByNumber) {
  // The campaign is every Level<N>.grid shipped, numbered from 1 without a gap.
  std::set<int> numbers;
  for (const auto& entry : std::filesystem::directory_iterator(HOTFIX_LEVELS_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("Level") && name.ends_with(".grid")) numbers.insert(std::stoi(name.substr(5)));
  }
  ASSERT_FALSE(numbers.empty());
  const int last = *numbers.rbegin();
  EXPECT_EQ(static_cast<int>(numbers.size()), last) << "a level number is missing";
  EXPECT_TRUE(platformer::level_exists(1));
  EXPECT_TRUE(platformer::level_exists(last));
  EXPECT_FALSE(platformer::level_exists(last + 1));
  EXPECT_FALSE(platformer::level_exists(0));
}

// Today's straightforward frame: white, then every cell of the level and the blob, the badge
// with the status line beside it and the hint, each picture blended.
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
  const Picture status = fonts::render_text(*game.assets.overlay_font, game.status_text(), Colour{0, 0, 0});
  reference::draw_blended(*frame, *status, 10 + badge->w + 16, 10 + (badge->h - status->h) / 2);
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
