// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game in a real window, played by a script through every scene: the menu with the
// pointer on Start, Help clicked and all four pages turned, back to the menu, Start clicked and
// level 1 played by its winning inputs, TAB to developer mode and a few moves there, TAB back,
// the blob struck down and the crash screen held, then the closing screen held. Prints what the
// process costs: CPU a frame in each scene (all threads), the frame interval's median and 99th
// percentile between frames drawn one after the other (and its 99th percentile between any
// two frames, drawn or kept), peak resident memory and the time from launch to the first frame
// on screen.
//
// With --floor it measures instead what any game must pay here: every pixel of the window
// written and the window shown, 60 times a second, by SDL as the game shows its frames (on
// X11, with MIT-SHM).
//
//   hotfix-measure [--fullscreen] [--floor] [--frames-per-scene N] [--launched-at EPOCH_SECONDS]
//
// --launched-at is the wall-clock moment the process was started (bash: $EPOCHREALTIME);
// without it start-up is counted from main. Every figure is one line, "name value".
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "base/frame_clock.hpp"
#include "base/run_guarded.hpp"
#include "input_script.hpp"

namespace {

using WallClock = std::chrono::system_clock;

// CPU time of the whole process, all threads, in milliseconds.
double process_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double steady_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// VmHWM from /proc/self/status, in MiB.
double peak_resident_mib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

InputScript level1_winning_inputs() {
  std::ifstream file(HOTFIX_SOURCE_DIR "/tests/platformer/levels/Level1.inputs");
  std::stringstream text;
  text << file.rdbuf();
  return InputScript::parse(text.str());
}

// The frames right after a scene change (music loaded, a level started) are left out of the
// scene's figure.
constexpr int settling_frames = 10;

struct Options {
  bool fullscreen = false;
  bool floor = false;
  int frames_per_scene = 180;
  WallClock::time_point launched = WallClock::now();
};

// The floor: the window's own surface written whole and shown, at 60 frames a second.
int measure_floor(const Options& options) {
  // The window's own pixels, as the game draws into them, not an OpenGL texture behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1600, 900,
                                        options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (window == nullptr) return 1;
  FrameClock clock;
  const int frames = settling_frames + options.frames_per_scene;
  double cpu_at_start = 0;
  int width = 0, height = 0;
  for (int frame = 0; frame < frames; ++frame) {
    if (frame == settling_frames) cpu_at_start = process_cpu_ms();
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (screen == nullptr) return 1;
    width = screen->w;
    height = screen->h;
    const Uint32 colour = SDL_MapRGB(screen->format, static_cast<Uint8>(frame), 80, 160);
    for (int y = 0; y < screen->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + static_cast<std::ptrdiff_t>(y) * screen->pitch);
      std::fill_n(row, screen->w, colour);
    }
    SDL_UpdateWindowSurface(window);
    clock.wait();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    }
  }
  std::printf("floor_size %dx%d\n", width, height);
  std::printf("floor_ms %.3f\n", (process_cpu_ms() - cpu_at_start) / options.frames_per_scene);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Where the script is, scene by scene.
enum class Stage { Menu, Help, Game, Developer, Crash, Closing, Done };
constexpr std::array stage_names{"menu", "help", "game", "developer", "crash", "closing"};

int measure_game(const Options& options) {
  const InputScript script = level1_winning_inputs();
  const int n = options.frames_per_scene;
  int frame = 0;
  double startup_ms = 0;
  double cpu_at_first_frame = 0;
  std::string presenter;
  struct Presented {
    double ms;
    bool drawn;
  };
  std::vector<Presented> presented;
  Stage stage = Stage::Menu;
  int stage_frame = 0;
  double stage_cpu_start = 0;
  std::map<Stage, double> cpu_per_frame;

  const auto press = [](MainLoop& loop, SDL_Keycode key) { loop.handle_events({{InputEvent::Kind::KeyDown, key, false}}); };
  const auto point = [](MainLoop& loop, int x, int y, bool held) {
    loop.input = Input{};
    loop.input.mouse_x = x;
    loop.input.mouse_y = y;
    loop.input.left_button = held;
  };
  const auto next_stage = [&] {
    cpu_per_frame[stage] = (process_cpu_ms() - stage_cpu_start) / (stage_frame - settling_frames);
    stage = static_cast<Stage>(static_cast<int>(stage) + 1);
    stage_frame = 0;
  };

  GameHooks hooks;
  hooks.before_frame = [&](MainLoop& loop) {
    ++frame;
    if (frame == 2 && options.fullscreen) loop.toggle_fullscreen();
    if (stage_frame == settling_frames) stage_cpu_start = process_cpu_ms();
    if (stage_frame == settling_frames + n) next_stage();
    const int at = stage_frame++;
    switch (stage) {
      case Stage::Menu:
        point(loop, 800, 530, false);  // on Start, which grows
        break;
      case Stage::Help:
        if (at == 0) point(loop, 478, 530, true);  // Help
        else {
          point(loop, 100, 100, false);
          loop.input.hold(SDLK_RIGHT);  // every page in turn
        }
        break;
      case Stage::Game:
        if (at == 0) {
          press(loop, SDLK_ESCAPE);
          point(loop, 800, 530, true);  // Start
        } else {
          loop.input = as_input(script.keys_at(at));
        }
        break;
      case Stage::Developer:
        loop.input = Input{};
        if (at == 0) press(loop, SDLK_TAB);
        else if (at % 40 == 20) press(loop, at % 80 == 20 ? SDLK_d : SDLK_a);
        break;
      case Stage::Crash:
        loop.input = Input{};
        if (at == 0) press(loop, SDLK_TAB);
        if (at == 2) loop.scenes.game.player.alive = false;
        loop.scenes.crash.ticker = 0;  // held on screen
        break;
      case Stage::Closing:
        loop.input = Input{};
        if (at == 0) loop.scene = Scene::ENDING;
        loop.scenes.closing.ticker = 0;
        break;
      case Stage::Done: loop.run = false; break;
    }
  };
  hooks.after_present = [&](MainLoop&, const Display& display, bool drawn) {
    presented.push_back({steady_ms(), drawn});
    if (frame == 1) {
      startup_ms = std::chrono::duration<double, std::milli>(WallClock::now() - options.launched).count();
      cpu_at_first_frame = process_cpu_ms();
      presenter = display.presenter();
    }
  };
  std::ostringstream reports;
  const int status = run_guarded([&] { return run_game(reports, hooks); });
  if (status != 0) return status;

  // Between two frames drawn one after the other, as an animation shows them; and between any
  // two frames, where a frame drawn after one that was not comes later by the work it does.
  std::vector<double> intervals, every_interval;
  for (std::size_t i = settling_frames + 1; i < presented.size(); ++i) {
    const double interval = presented[i].ms - presented[i - 1].ms;
    every_interval.push_back(interval);
    if (presented[i].drawn && presented[i - 1].drawn) intervals.push_back(interval);
  }
  std::printf("presenter %s\n", presenter.c_str());
  std::printf("first_frame_ms %.1f\n", startup_ms);
  std::printf("first_frame_cpu_ms %.1f\n", cpu_at_first_frame);
  for (const auto& [measured, ms] : cpu_per_frame)
    std::printf("%s_ms %.3f\n", stage_names[static_cast<std::size_t>(measured)], ms);
  std::printf("interval_p50_ms %.3f\n", percentile(intervals, 0.5));
  std::printf("interval_p99_ms %.3f\n", percentile(intervals, 0.99));
  std::printf("every_interval_p99_ms %.3f\n", percentile(every_interval, 0.99));
  std::printf("vmhwm_mib %.1f\n", peak_resident_mib());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--floor") {
      options.floor = true;
    } else if (arg == "--frames-per-scene" && i + 1 < argc) {
      options.frames_per_scene = std::max(settling_frames, std::stoi(argv[++i]));
    } else if (arg == "--launched-at" && i + 1 < argc) {
      options.launched = WallClock::time_point(std::chrono::duration_cast<WallClock::duration>(
          std::chrono::duration<double>(std::stod(argv[++i]))));
    } else {
      std::cerr << "usage: hotfix-measure [--fullscreen] [--floor] [--frames-per-scene N] [--launched-at EPOCH_SECONDS]\n";
      return 2;
    }
  }
  return options.floor ? measure_floor(options) : measure_game(options);
}
