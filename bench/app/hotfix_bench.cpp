// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of every scene and one level load, each beside a plain copy of one 1600 x 900
// frame: the copy is the floor of any full redraw, so each frame row also prints its cost as
// a multiple of it ("x_copy"), which stays comparable from machine to machine. With
// --benchmark_repetitions each repetition of a row is divided by the same repetition of the
// copy. Two rows show the game frame as full screen (1920 x 1080) and a shrunk window
// (1552 x 873) show it, stretched.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <ctime>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/main_loop.hpp"
#include "app/scenes.hpp"
#include "app/startup.hpp"
#include "base/display.hpp"
#include "base/media.hpp"
#include "base/picture.hpp"
#include "board_keys.hpp"
#include "campaign_board.hpp"
#include "dev_mode/board_hint.hpp"
#include "dev_mode/board_planner.hpp"
#include "input_script.hpp"
#include "platformer/platformer.hpp"

namespace {

// Frames and copies are timed in this thread's CPU time: on a busy machine the time the
// benchmark waits for a core counts in neither.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<Clock>;
  static time_point now() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return time_point(duration(static_cast<std::int64_t>(spent.tv_sec) * 1'000'000'000 + spent.tv_nsec));
  }
};

constexpr int frame_width = 1600;
constexpr int frame_height = 900;

// Which repetition a call of a row times. Google Benchmark runs a row's repetitions one after
// another: the first after shorter calls that settle the iteration count, every later one
// with that count. So a call's repetition is the number of calls of the row before it that
// ran as many iterations.
class Repetitions {
 public:
  std::size_t of(const benchmark::State& state) { return calls_with_count_[state.max_iterations]++; }

 private:
  std::map<benchmark::IterationCount, std::size_t> calls_with_count_;
};

// Seconds per copy of the frame, per repetition of the frame_copy_reference row.
std::vector<double> copy_seconds;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

InputScript level1_winning_inputs() {
  std::ifstream file(HOTFIX_SOURCE_DIR "/tests/platformer/levels/Level1.inputs");
  std::stringstream text;
  text << file.rdbuf();
  return InputScript::parse(text.str());
}

// The game scene made on freshly loaded assets, its first level load timed: it is the one that
// meets fresh memory.
double first_level_load_seconds() {
  platformer::GameAssets assets = platformer::load_game_assets();
  const Clock::time_point start = Clock::now();
  const platformer::GameScene first(std::move(assets), platformer::first_level, frame_width, frame_height);
  return seconds_since(start);
}

// The whole game as start-up leaves it.
struct Game {
  Game() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    media = std::make_unique<MediaLibraries>();
    first_load_seconds = first_level_load_seconds();
    scenes = std::make_unique<Scenes>(load_startup_assets(), no_report, frame_width, frame_height);
    loop = std::make_unique<MainLoop>(*scenes, frame_width, frame_height);
  }
  // Destroyed in the reverse order: the scenes before the media libraries stop.
  std::unique_ptr<MediaLibraries> media;
  std::ostream no_report{nullptr};
  std::unique_ptr<Scenes> scenes;
  std::unique_ptr<MainLoop> loop;
  Picture frame = picture::blank(frame_width, frame_height);
  double first_load_seconds = 0;
};

Game& game() {
  static Game the_game;
  return the_game;
}

// The frame of the current repetition as a multiple of the copy in the same repetition.
void report_copies(benchmark::State& state, Repetitions& repetitions, double total_seconds) {
  const std::size_t repetition = repetitions.of(state);
  if (repetition < copy_seconds.size() && copy_seconds[repetition] > 0 && state.iterations() > 0)
    state.counters["x_copy"] = total_seconds / static_cast<double>(state.iterations()) / copy_seconds[repetition];
}

// Frames of one scene; prepare sets each frame's input (and pauses the timing for anything
// costly); screen, if given, takes the drawn frame stretched as the display would. The average
// frame is also reported as a multiple of the frame copy, timed apart from the set-up.
template <typename Prepare>
void frames_of(benchmark::State& state, Repetitions& repetitions, Scene scene, Prepare prepare, SDL_Surface* screen = nullptr) {
  Game& g = game();
  double total = 0;
  for (auto _ : state) {
    g.loop->scene = scene;
    prepare(state, *g.loop);
    const Clock::time_point start = Clock::now();
    g.loop->update_and_draw(*g.frame);
    if (screen != nullptr) show_stretched(*screen, *g.frame);
    total += seconds_since(start);
  }
  benchmark::DoNotOptimize(g.frame->pixels);
  report_copies(state, repetitions, total);
}

void frame_copy_reference(benchmark::State& state) {
  const Picture source = picture::blank(frame_width, frame_height);
  const Picture target = picture::blank(frame_width, frame_height);
  const std::size_t bytes = static_cast<std::size_t>(source->pitch) * frame_height;
  double total = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::memcpy(target->pixels, source->pixels, bytes);
    benchmark::ClobberMemory();
    total += seconds_since(start);
  }
  static Repetitions repetitions;
  const std::size_t repetition = repetitions.of(state);
  if (copy_seconds.size() <= repetition) copy_seconds.resize(repetition + 1);
  if (state.iterations() > 0) copy_seconds[repetition] = total / static_cast<double>(state.iterations());
}

// The blob plays level 1 by its winning inputs, running and jumping so that the camera
// scrolls; at the door, or should it die, the level starts again (untimed).
void game_frames(benchmark::State& state, Repetitions& repetitions, SDL_Surface* screen) {
  static const InputScript script = level1_winning_inputs();
  std::int64_t frame = 0;
  frames_of(state, repetitions, Scene::GAME, [&](benchmark::State& timed, MainLoop& loop) {
    platformer::GameScene& game = loop.scenes.game;
    if (loop.scene != Scene::GAME || !game.player.alive || game.player.win || frame >= script.frames()) {
      timed.PauseTiming();
      game.level = platformer::first_level;
      game.initialize(frame_width, frame_height);
      game.camx = 0;
      loop.scene = Scene::GAME;
      frame = 0;
      timed.ResumeTiming();
    }
    loop.input = as_input(script.keys_at(++frame));
  }, screen);
}

void game_frame(benchmark::State& state) {
  static Repetitions repetitions;
  game_frames(state, repetitions, nullptr);
}

// The game frame stretched onto a screen: full screen at 1920 x 1080, and a window that a
// small desktop shrank to 1552 x 873.
void fullscreen_frame(benchmark::State& state) {
  static Repetitions repetitions;
  static const Picture screen = picture::blank(1920, 1080);
  game_frames(state, repetitions, screen.get());
}

void shrunk_frame(benchmark::State& state) {
  static Repetitions repetitions;
  static const Picture screen = picture::blank(1552, 873);
  game_frames(state, repetitions, screen.get());
}

// The board with the avatar standing still.
void dev_frame(benchmark::State& state) {
  static Repetitions repetitions;
  frames_of(state, repetitions, Scene::DEV, [](benchmark::State&, MainLoop& loop) { loop.key = 0; });
}

// The board while the hint thinks: each time it has answered it is aimed anew, by turns at
// Jump = 2 with Vel = 2 and at Jump = -1 with Vel = 2, so every frame spends its slice on the
// search. max_frame_us is the slowest frame.
void dev_frame_hint_thinking(benchmark::State& state) {
  static Repetitions repetitions;
  Game& g = game();
  const std::array<ParamMap, 2> aims = {*parse_param_map("{'jump': 2, 'vel': 2}"), *parse_param_map("{'jump': -1, 'vel': 2}")};
  std::size_t aim = 0;
  g.scenes->dev.set_hint_goal({aims[aim]}, ParamMap{});
  bool shown = g.scenes->dev.hint().shown();
  double slowest = 0;
  Clock::time_point frame_start = Clock::now();
  frames_of(state, repetitions, Scene::DEV, [&](benchmark::State& timed, MainLoop& loop) {
    slowest = std::max(slowest, seconds_since(frame_start));
    loop.key = shown ? 0 : SDLK_h;
    shown = true;
    if (!g.scenes->dev.hint().thinking() && g.scenes->dev.hint().step()) {
      timed.PauseTiming();
      aim = 1 - aim;
      g.scenes->dev.set_hint_goal({aims[aim]}, ParamMap{});
      timed.ResumeTiming();
    }
    frame_start = Clock::now();
  });
  state.counters["max_frame_us"] = slowest * 1e6;
}

// The cursor rests on Start for ten frames, then leaves for ten: the button grows and shrinks
// through every size of its animation.
void menu_frame(benchmark::State& state) {
  static Repetitions repetitions;
  std::int64_t frame = 0;
  frames_of(state, repetitions, Scene::MAIN_MENU, [&](benchmark::State&, MainLoop& loop) {
    const bool on_start = (frame++ / 10) % 2 == 0;
    loop.input.mouse_x = on_start ? 800 : 100;
    loop.input.mouse_y = on_start ? 530 : 100;
    loop.input.left_button = false;
  });
}

// The right arrow held through the three changes to the last slide, then the left arrow back:
// nearly every frame moves two slides.
void help_frame(benchmark::State& state) {
  constexpr int frames_per_sweep = 3 * 40;
  static Repetitions repetitions;
  std::int64_t frame = 0;
  frames_of(state, repetitions, Scene::HELPER, [&](benchmark::State&, MainLoop& loop) {
    const bool rightwards = (frame++ / frames_per_sweep) % 2 == 0;
    loop.input = Input{};
    loop.input.hold(rightwards ? SDLK_RIGHT : SDLK_LEFT);
  });
}

// The crash screen, kept from giving way.
void bsod_frame(benchmark::State& state) {
  static Repetitions repetitions;
  frames_of(state, repetitions, Scene::BSOD, [](benchmark::State&, MainLoop& loop) {
    loop.key = 0;
    loop.scenes.crash.ticker = 0;
  });
}

// initialize of a 100 x 7 level: the file read and checked, every cell composed.
void level_load(benchmark::State& state) {
  Game& g = game();
  for (auto _ : state) {
    g.scenes->game.level = platformer::first_level;
    g.scenes->game.initialize(frame_width, frame_height);
  }
  state.counters["first_load_us"] = g.first_load_seconds * 1e6;
}

// The hint's search to its answer, as the game runs it spread over frames: from the starting
// puzzle and from the board the campaign's presses leave at each level's start, to every map
// the campaign puts in force. Rows board_hint_<board>_<map>, in milliseconds, with the plan's
// presses.
void board_hint(benchmark::State& state, const std::string& keys, const ParamMap& wanted) {
  dev_mode::DevScene scene({}, {});
  std::ostream no_report(nullptr);
  press_keys(scene, parse_key_list(keys), no_report);
  std::size_t presses = 0;
  for (auto _ : state) {
    const std::unique_ptr<dev_mode::BoardPlanner> planner = dev_mode::BoardPlanner::for_hint(scene, wanted);
    planner->think();
    presses = planner->plan() ? planner->plan()->keys.size() : 0;
    state.counters["no_plan"] = planner->plan() ? 0 : 1;
  }
  state.counters["presses"] = static_cast<double>(presses);
}

// The boards the hint rows plan from (name, presses) and the maps they aim at: the starting
// puzzle and the board the campaign's presses leave at each level's start, every map the
// campaign puts in force.
struct HintCases {
  std::vector<std::pair<std::string, std::string>> boards = {{"start", ""}};
  std::vector<std::string> maps;
};

HintCases hint_cases() {
  HintCases cases;
  const std::vector<CampaignLine> lines = read_campaign_board(HOTFIX_SOURCE_DIR "/tests/dev_mode/maps/campaign.board");
  for (const LevelStart& start : level_starts(lines)) cases.boards.emplace_back("level" + std::to_string(start.level), start.keys);
  cases.maps = campaign_maps(lines);
  return cases;
}

// The game's hint searching, one frame's slice at a time as developer mode gives it, from
// every board and to every map of the board_hint rows: the longest single slice in wall time
// (max_slice_us) and in this thread's CPU time (max_slice_cpu_us), the first slice counting
// the planner's setting up, against the slice of hint_slice_us.
void hint_longest_slice(benchmark::State& state) {
  const HintCases cases = hint_cases();
  ParamMap other;  // rules in force that differ from every map aimed at
  other.set("jump", 5);
  double longest_wall = 0;
  double longest_cpu = 0;
  std::size_t slices = 0;
  for (auto _ : state) {
    for (const auto& [name, presses] : cases.boards) {
      dev_mode::DevScene scene({}, {});
      std::ostream no_report(nullptr);
      press_keys(scene, parse_key_list(presses), no_report);
      for (const std::string& map : cases.maps) {
        dev_mode::BoardHint hint;
        hint.set_goal({*parse_param_map(map)}, other);
        SDL_Keycode key = SDLK_h;
        do {
          const Clock::time_point cpu_start = Clock::now();
          const std::chrono::steady_clock::time_point wall_start = std::chrono::steady_clock::now();
          hint.update(key, scene, wall_start + dev_mode::hint_slice);
          longest_wall = std::max(longest_wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count());
          longest_cpu = std::max(longest_cpu, seconds_since(cpu_start));
          ++slices;
          key = 0;
        } while (hint.thinking());
      }
    }
  }
  state.counters["max_slice_us"] = longest_wall * 1e6;
  state.counters["max_slice_cpu_us"] = longest_cpu * 1e6;
  state.counters["slices"] = static_cast<double>(slices);
  state.counters["hint_slice_us"] = static_cast<double>(dev_mode::hint_slice.count());
}

bool register_hint_rows() {
  const HintCases cases = hint_cases();
  for (const auto& [name, presses] : cases.boards) {
    for (const std::string& map : cases.maps) {
      std::string row = "board_hint_" + name + "_";
      for (char letter : map)
        if (std::isalnum(static_cast<unsigned char>(letter)) || letter == '-') row += letter;
      benchmark::RegisterBenchmark(row.c_str(), board_hint, presses, *parse_param_map(map))
          ->Unit(benchmark::kMillisecond)
          ->Iterations(3);
    }
  }
  benchmark::RegisterBenchmark("hint_longest_slice", hint_longest_slice)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  return true;
}

const bool hint_rows = register_hint_rows();

// The copy first: every later row divides by it.
BENCHMARK(frame_copy_reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(game_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullscreen_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(shrunk_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(dev_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(dev_frame_hint_thinking)->Unit(benchmark::kMicrosecond);
BENCHMARK(menu_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(help_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(bsod_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(level_load)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
