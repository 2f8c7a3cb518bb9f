// What one frame of the help screen costs: the counter is rendered anew by every update, and
// a change in progress draws two full-window slides.
#include <benchmark/benchmark.h>

#include "base/fonts.hpp"
#include "base/media.hpp"
#include "screens/helper.hpp"

namespace {

helper::Pictures plain_pictures() {
  return helper::Pictures{picture::blank(32, 32),
                          {picture::blank(400, 225), picture::blank(400, 225), picture::blank(400, 225),
                           picture::blank(400, 225)}};
}

void help_frame(benchmark::State& state, bool changing) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);  // headless, whatever the desktop
  MediaLibraries media;
  Font font = fonts::open_font("Arialblack", 46);
  helper::Slideshow show{plain_pictures(), *font, 1600, 900};
  Picture window = picture::blank(1600, 900);
  Input input;
  for (auto _ : state) {
    // Back to slide 1 at rest each time, so every frame is the first of a change, or at rest.
    show.slide_index = show.last_slide_index = 0;
    for (helper::Slide& slide : show.slides) slide.x = 0;
    input.hold(SDLK_RIGHT, changing);
    show.update(input, 1600);
    show.draw(*window);
    benchmark::DoNotOptimize(window->pixels);
  }
}

BENCHMARK_CAPTURE(help_frame, at_rest, false);
BENCHMARK_CAPTURE(help_frame, changing, true);

}  // namespace
