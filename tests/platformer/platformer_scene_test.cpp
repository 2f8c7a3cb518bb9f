// The game scene with the real art and the starter levels, driven frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "base/fonts.hpp"
#include "base/location_helper.hpp"
#include "game_scene_fixture.hpp"
#include "level_fixture.hpp"
#include "platformer/platformer.hpp"
#include "platformer/player_animation.hpp"
#include "platformer/world_rect.hpp"
#include "support/reference_drawing.hpp"

namespace {

ParamMap jump_factor_of(std::int32_t factor) {
  ParamMap param;
  param.set("jump", factor);
  return param;
}

TEST_F(GameScene, CameraGlidesBackToTheStartAfterARestart) {
  scene.camx = 4616;
  start(1);
  std::vector<std::int64_t> path;
  for (int frame = 0; frame < 5; ++frame) {
    update();
    path.push_back(scene.camx);
  }
  EXPECT_EQ(path, (std::vector<std::int64_t>{2116, 866, 241, 0, 0}));
}

TEST_F(GameScene, TabSwitchesOncePerPress) {
  start(1);
  EXPECT_EQ(update(SDLK_TAB), SceneEvent::Switch);
  EXPECT_EQ(update(), SceneEvent::None);
  EXPECT_EQ(update(SDLK_SPACE), SceneEvent::None) << "only TAB is read from the key code";
}

TEST_F(GameScene, FallingIntoAPitCrashes) {
  start(1);  // level 1 opens with a pit that a blob only running right falls into
  const Input right = platformer::holding({SDLK_RIGHT});
  SceneEvent event = SceneEvent::None;
  for (int frame = 0; frame < 600 && event == SceneEvent::None; ++frame) event = update(0, right);
  EXPECT_EQ(event, SceneEvent::Bsod);
  EXPECT_EQ(update(SDLK_TAB), SceneEvent::Bsod) << "a dead blob stays dead until the restart";
}

TEST_F(GameScene, BadgeAndHintStayPutWhateverTheWindowWidth) {
  start(1);
  const Picture badge = picture::enlarged(
      *picture::load_png(location_helper::asset_path({"Textures", "Adventure", "blocks", "mode_game.png"}), picture::badge_slot), 3);
  const Font font = fonts::open_font("Arial Black", 24);
  const Picture hint = fonts::render_text(*font, "Press TAB to change MODE", Colour{0, 0, 0});
  for (int window_width : {1600, 1000}) {
    Picture window = picture::blank(window_width, height);
    scene.draw(*window);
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

TEST_F(GameScene, StatusLineBesideTheBadgeFollowsTheLevelAndTheRules) {
  start(2);
  EXPECT_EQ(scene.status_text(), "Level 2 \u00b7 coins 0") << "before the first frame";
  update(0, no_keys, jump_factor_of(2));
  EXPECT_EQ(scene.status_text(), "Level 2 \u00b7 coins 0 \u00b7 jump 2 \u00b7 vel 1");
}

TEST_F(GameScene, MarkerAboveTheBlobWhileItIsAboveTheWindow) {
  start(1);
  const ParamMap triple = jump_factor_of(3);
  scene.player.x = 400;  // out from under the start's ceiling
  for (int frame = 0; frame < 40; ++frame) update(0, no_keys, triple);
  ASSERT_FALSE(scene.marker) << "standing on the floor";
  const Input jump = platformer::holding({SDLK_UP});
  int frame = 0;
  while (!scene.marker && ++frame < 40) update(0, jump, triple);
  ASSERT_TRUE(scene.marker) << "a triple jump leaves the window";
  const platformer::HeightMarker marker = *scene.marker;
  const platformer::Player& blob = scene.player;
  EXPECT_EQ(marker.x, blob.x - scene.camx + 64);

  Picture window = picture::blank(width, height);
  scene.draw(*window);
  const Font font = fonts::open_font("Arial Black", 20);
  const Picture tag = platformer::height_marker_picture(*font, marker.cells_above);
  const platformer::HudLayout hud = scene.hud_layout(width);
  ASSERT_TRUE(hud.marker);
  EXPECT_EQ(hud.marker->x, std::max(0, marker.x - tag->w / 2)) << "centred above the blob";
  EXPECT_LT(hud.marker->y, 100) << "near the top edge";
  EXPECT_TRUE(reference::shows_at(*window, *tag, hud.marker->x, hud.marker->y));

  for (int fall = 0; fall < 60; ++fall) update(0, no_keys, triple);
  EXPECT_FALSE(scene.marker) << "landed again";
}

// The card and the nudges in their place: under the badge, centred, clear of the badge, the
// status line beside it and the TAB hint, and small enough for a 1366 x 768 screen.
TEST_F(GameScene, TheLevelCardAndTheNudgesStandClearOfEverythingElseOnTop) {
  const Font hint_font = fonts::open_font("Arial Black", 24);
  const Font small_font = fonts::open_font("Arial Black", 20);
  const Picture hint = fonts::render_text(*hint_font, "Press TAB to change MODE", Colour{0, 0, 0});
  const auto expect_clear = [&](const char* what) {
    SCOPED_TRACE(what);
    const std::optional<SDL_Rect> area = scene.banner_area(width);
    ASSERT_TRUE(area);
    const Picture status = fonts::render_text(*small_font, scene.status_text(), Colour{0, 0, 0});
    const SDL_Rect badge{10, 10, 198, 48};
    const SDL_Rect status_line{10 + 198 + 16, 10 + (48 - status->h) / 2, status->w, status->h};
    const SDL_Rect hint_box{width - hint->w - 40, 20, hint->w, hint->h};
    for (const SDL_Rect& other : {badge, status_line, hint_box}) EXPECT_FALSE(SDL_HasIntersection(&*area, &other));
    EXPECT_EQ(area->y, 10 + 48 + 20) << "20 pixels below the badge";
    EXPECT_NEAR(area->x + area->w / 2.0, width / 2.0, 1) << "centred";
    EXPECT_LE(area->w, 1366);
    EXPECT_LE(area->y + area->h, 768);
    Picture window = picture::blank(width, height);
    scene.draw(*window);
    const SDL_Color edge = picture::pixel_at(*window, area->x + 1, area->y + area->h / 2);
    EXPECT_EQ(std::tuple(edge.r, edge.g, edge.b), std::tuple(240, 196, 64)) << "drawn last, over the level";
  };

  start(11);
  scene.enter_level();
  update();
  EXPECT_EQ(scene.coach.banner(), (platformer::BannerWords{"Level 11", {"The wall"}}));
  expect_clear("the card");
  start(11);
  scene.enter_level();
  update(0, no_keys, *parse_param_map("{'jump': -1, 'vel': 22}"));
  ASSERT_EQ(scene.coach.banner()->lines.size(), 2u);
  expect_clear("the card with the rules carried over");

  start(11);
  scene.enter_level();
  for (int death = 0; death < platformer::stuck_deaths; ++death) {
    start(11);
    update();
    scene.player.alive = false;
    update();
  }
  start(11);
  update();
  ASSERT_TRUE(scene.coach.banner());
  EXPECT_FALSE(scene.coach.showing_card());
  EXPECT_EQ(scene.coach.banner()->lines,
            std::vector<std::string>{scene.teaching.nudges.front()});
  expect_clear("a nudge after three deaths");
}

TEST_F(GameScene, EveryInitializeReadsTheLevelsTeaching) {
  start(11);
  EXPECT_EQ(scene.teaching, platformer::load_teaching(11));
  EXPECT_EQ(scene.teaching.needed_maps, std::vector<ParamMap>{*parse_param_map("{'jump': 2}")});
  EXPECT_EQ(scene.teaching.nudges.size(), 3u);
  start(1);
  EXPECT_TRUE(scene.teaching.nudges.empty());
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

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The marker follows the blob along the window, under the badge, the hint and the level card
// too: no piece covers another, wherever the blob is (the frame is always 1600 wide).
TEST_F(GameScene, NoPieceOverTheLevelCoversAnother) {
  for (const bool card : {false, true}) {
    start(11);
    if (card) scene.enter_level();
    scene.camx = 0;
    scene.level = 20;  // the longest status line: two digits and both factors
    for (std::int64_t blob_x : {0, 64, 200, 700, 1200, 1500}) {
      scene.player.x = blob_x;
      scene.player.y = -2000;
      update(0, no_keys, *parse_param_map("{'jump': -1, 'vel': 22}"));
      ASSERT_TRUE(scene.marker) << blob_x;
      const platformer::HudLayout hud = scene.hud_layout(width);
      ASSERT_TRUE(hud.marker);
      ASSERT_EQ(hud.banner.has_value(), card);
      std::vector<std::pair<const char*, SDL_Rect>> pieces{
          {"badge", hud.badge}, {"status line", hud.status}, {"hint", hud.hint}, {"marker", *hud.marker}};
      if (hud.banner) pieces.emplace_back("level card", *hud.banner);
      for (std::size_t a = 0; a < pieces.size(); ++a)
        for (std::size_t b = a + 1; b < pieces.size(); ++b)
          EXPECT_FALSE(overlap(pieces[a].second, pieces[b].second))
              << pieces[a].first << " and " << pieces[b].first << " with the blob at x " << blob_x;
    }
  }
}

}  // namespace
