// How long one frame of each scene takes (update, the loop's answer, draw), headless.
// At 60 frames a second a frame has 16.7 ms; these figures show the headroom.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "app/main_loop.hpp"
#include "base/media.hpp"
#include "base/picture.hpp"
#include "app/startup.hpp"

namespace {

struct Game {
  Game() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    media = std::make_unique<MediaLibraries>();
    load_startup_assets();
    loop = std::make_unique<MainLoop>(1600, 900);
  }
  std::unique_ptr<MediaLibraries> media;
  std::unique_ptr<MainLoop> loop;
  Picture frame = picture::blank(1600, 900);
};

Game& game() {
  static Game the_game;
  return the_game;
}

void frames_of(benchmark::State& state, Scene scene, Input input) {
  Game& g = game();
  for (auto _ : state) {
    g.loop->scene = scene;
    g.loop->input = input;
    g.loop->update_and_draw(*g.frame);
  }
}

void BM_MainMenuFrame(benchmark::State& state) {
  Input hovering_start;
  hovering_start.mouse_x = 800;
  hovering_start.mouse_y = 530;
  frames_of(state, Scene::MAIN_MENU, hovering_start);
}

void BM_HelpFrameWhileSliding(benchmark::State& state) {
  Input right_held;
  right_held.hold(SDL_SCANCODE_RIGHT);
  frames_of(state, Scene::HELPER, right_held);
}

void BM_GameFrameRunning(benchmark::State& state) {
  Input running;
  running.hold(SDL_SCANCODE_D);
  frames_of(state, Scene::GAME, running);
}

void BM_DeveloperFrame(benchmark::State& state) { frames_of(state, Scene::DEV, Input{}); }

BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HelpFrameWhileSliding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameRunning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeveloperFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
