// SPDX-License-Identifier: GPL-3.0-or-later
// Every scene's frames, drawn as the game draws them, against fingerprints of the same frames
// as they were drawn before the drawing was made faster: the menu at rest and with Start grown,
// every help page and a slide half-way, level 1 played by its winning inputs, developer mode
// before and after a few moves, the crash screen and the closing screen; some of them also as
// full screen (1920 x 1080, 1366 x 768 with bars) and a shrunk window (1552 x 873) show them.
//
// When a change is meant to alter what a scene shows, write the fingerprints anew and commit them:
//   HOTFIX_WRITE_SCENE_FRAMES=tests/app/scene_frames.txt build/test/tests/app/test_scene_frames
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_loop.hpp"
#include "app/scenes.hpp"
#include "app/startup.hpp"
#include "base/display.hpp"
#include "base/picture.hpp"
#include "input_script.hpp"
#include "platformer/grid.hpp"
#include "platformer/platformer.hpp"

namespace {

constexpr std::uint32_t decoration_seed = 20261225;

// FNV-1a over the colour of every pixel, row by row; the fourth byte, which no screen shows,
// is left out.
std::uint64_t fingerprint(const SDL_Surface& frame) {
  std::uint64_t hash = 14695981039346656037ull;
  for (int y = 0; y < frame.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame.pixels) + static_cast<std::ptrdiff_t>(y) * frame.pitch);
    for (int x = 0; x < frame.w; ++x) {
      const Uint32 colour = row[x] & 0x00FFFFFFu;
      for (int byte = 0; byte < 3; ++byte) {
        hash ^= (colour >> (8 * byte)) & 0xFFu;
        hash *= 1099511628211ull;
      }
    }
  }
  return hash;
}

InputScript level1_winning_inputs() {
  std::ifstream file(HOTFIX_SOURCE_DIR "/tests/platformer/levels/Level1.inputs");
  std::stringstream text;
  text << file.rdbuf();
  return InputScript::parse(text.str());
}

class SceneFrames {
 public:
  SceneFrames() {
    platformer::seed_decorations(decoration_seed);
    scenes_.emplace(load_startup_assets(), no_report_, 1600, 900);
    loop_.emplace(*scenes_, 1600, 900);
  }

  // Every frame named, in the order drawn.
  std::map<std::string, std::uint64_t> draw_all() {
    MainLoop& loop = *loop_;
    loop.input = Input{};
    loop.input.mouse_x = 100;
    loop.input.mouse_y = 100;
    step("menu", {{1920, 1080}, {1552, 873}});
    loop.input.mouse_x = 800;  // on Start
    loop.input.mouse_y = 530;
    for (int frame = 0; frame < 9; ++frame) step();
    step("menu_start_grown", {{1366, 768}});

    loop.scene = Scene::HELPER;
    loop.input = Input{};
    loop.input.mouse_x = 100;
    loop.input.mouse_y = 100;
    step("help_1");
    loop.input.hold(SDLK_RIGHT);
    for (int frame = 1; frame <= 120; ++frame) {
      if (frame == 13) step("help_1_to_2", {{1552, 873}});
      else if (frame == 40) step("help_2", {{1920, 1080}});
      else if (frame == 80) step("help_3");
      else if (frame == 120) step("help_4");
      else step();
    }
    loop.input = Input{};
    loop.input.mouse_x = 1540;  // on the X
    loop.input.mouse_y = 50;
    for (int frame = 0; frame < 9; ++frame) step();
    step("help_4_x_grown");

    loop.scene = Scene::GAME;
    const InputScript script = level1_winning_inputs();
    for (int frame = 1; frame <= 120 && loop.scene == Scene::GAME; ++frame) {
      loop.input = as_input(script.keys_at(frame));
      if (frame % 30 == 0) step("game_" + std::to_string(frame), frame == 60 ? Screens{{1920, 1080}, {1552, 873}, {1366, 768}} : Screens{});
      else step();
    }

    loop.scene = Scene::DEV;
    loop.input = Input{};
    step("developer", {{1920, 1080}, {1552, 873}});
    for (const SDL_Keycode key : {SDLK_d, SDLK_s, SDLK_s, SDLK_RIGHT}) {
      loop.key = key;
      step();
    }
    step("developer_moved");

    loop.scene = Scene::BSOD;
    scenes_->crash.ticker = 0;
    step("crash", {{1920, 1080}, {1552, 873}});

    loop.scene = Scene::ENDING;
    scenes_->closing.ticker = 0;
    step("closing", {{1920, 1080}, {1552, 873}});
    return prints_;
  }

 private:
  struct ScreenSize {
    int width, height;
  };
  using Screens = std::vector<ScreenSize>;

  // One frame; a named one is fingerprinted, and so is each stretched copy of it.
  void step(const std::string& name = {}, const Screens& screens = {}) {
    loop_->update_and_draw(*frame_, true);  // a frame that would look the same is not drawn again
    if (name.empty()) return;
    prints_[name] = fingerprint(*frame_);
    for (const ScreenSize& size : screens) {
      const Picture screen = picture::blank(size.width, size.height);
      show_stretched(*screen, *frame_);
      prints_[name + "@" + std::to_string(size.width) + "x" + std::to_string(size.height)] = fingerprint(*screen);
    }
  }

  std::ostream no_report_{nullptr};
  std::optional<Scenes> scenes_;
  std::optional<MainLoop> loop_;
  Picture frame_ = picture::blank(1600, 900);
  std::map<std::string, std::uint64_t> prints_;
};

const char* const fingerprints_file = HOTFIX_SOURCE_DIR "/tests/app/scene_frames.txt";

TEST(SceneFrames, EverySceneDrawsTheFramesItDrewBefore) {
  const std::map<std::string, std::uint64_t> drawn = SceneFrames().draw_all();
  if (const char* write_to = std::getenv("HOTFIX_WRITE_SCENE_FRAMES")) {
    std::ofstream out(write_to);
    for (const auto& [name, print] : drawn) out << name << ' ' << std::hex << print << '\n';
    GTEST_SKIP() << "fingerprints written to " << write_to;
  }
  std::ifstream in(fingerprints_file);
  ASSERT_TRUE(in) << "cannot read " << fingerprints_file;
  std::map<std::string, std::uint64_t> expected;
  std::string name;
  std::uint64_t print = 0;
  while (in >> name >> std::hex >> print) expected[name] = print;
  EXPECT_EQ(expected.size(), drawn.size()) << "the frames named in " << fingerprints_file << " and the frames drawn";
  for (const auto& [frame, print_drawn] : drawn) {
    const auto known = expected.find(frame);
    if (known == expected.end()) {
      ADD_FAILURE() << frame << " is not in " << fingerprints_file;
    } else {
      EXPECT_EQ(known->second, print_drawn) << frame << " differs from the frame drawn before";
    }
  }
}

}  // namespace
