// SPDX-License-Identifier: GPL-3.0-or-later
// hotfix-board-picture: developer mode at a level, as the game opens it from that level (the
// hint aimed at what the level needs, the rules in force the default ones), driven by key
// names one a frame and drawn headless by the game's own start-up and drawing code at
// 1600 x 900; after each press (and once the hint has answered) the frame is written as
// OUT_DIR/press-N.png, N the presses made, press-0.png before the first. The window test
// compares the real window's pixels with them. Built with the tools, not installed.
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/scenes.hpp"
#include "app/startup.hpp"
#include "base/input.hpp"
#include "base/media.hpp"
#include "base/picture.hpp"
#include "base/run_guarded.hpp"
#include "board_keys.hpp"
#include "canvas.hpp"
#include "platformer/platformer.hpp"

namespace {

constexpr int frame_width = 1600;
constexpr int frame_height = 900;
constexpr int bad_input_status = 2;
constexpr std::string_view tool_usage = "usage: hotfix-board-picture --level N --keys KEYS OUT_DIR\n";

// The frames a hint may take to answer before the tool gives up on it: far beyond any plan.
constexpr int most_thinking_frames = 100'000;

void write_frame(const dev_mode::DevMode& dev, const std::filesystem::path& path) {
  const Picture frame = picture::blank(frame_width, frame_height);
  dev.draw_game(*frame);
  save_png(canvas_from_surface(*frame), path);
}

int draw(int level, const std::vector<KeyPress>& presses, const std::filesystem::path& out_dir) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  MediaLibraries media;
  std::ostream no_report(nullptr);
  Scenes scenes(load_startup_assets(), no_report, frame_width, frame_height, level);
  dev_mode::DevMode& dev = scenes.dev;
  dev.set_hint_goal(scenes.game.teaching.needed_maps, ParamMap{});
  const auto settle = [&] {
    for (int frame = 0; dev.hint().thinking() && frame < most_thinking_frames; ++frame) dev.update(0, Input{});
  };
  dev.update(0, Input{});  // the first frame, as the game shows developer mode
  write_frame(dev, out_dir / "press-0.png");
  for (std::size_t press = 0; press < presses.size(); ++press) {
    Input held;
    held.hold(presses[press].key);
    dev.update(presses[press].key, held);
    for (int frame = 1; frame < presses[press].frames; ++frame) dev.update(0, held);
    settle();
    write_frame(dev, out_dir / ("press-" + std::to_string(press + 1) + ".png"));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() != 5 || arguments[0] != "--level" || arguments[2] != "--keys") {
    std::cerr << tool_usage;
    return bad_input_status;
  }
  const std::optional<int> level = level_number(arguments[1]);
  if (!level) {
    std::cerr << "hotfix-board-picture: no level " << arguments[1] << '\n' << tool_usage;
    return bad_input_status;
  }
  std::vector<KeyPress> presses;
  try {
    presses = parse_key_list(arguments[3]);
  } catch (const BadKeyName& bad) {
    std::cerr << "hotfix-board-picture: " << bad.what() << '\n';
    return bad_input_status;
  }
  return run_guarded([&] {
    if (!platformer::level_exists(*level)) {
      std::cerr << "hotfix-board-picture: no level " << *level << '\n';
      return bad_input_status;
    }
    return draw(*level, presses, std::filesystem::path(arguments[4]));
  });
}
