// SPDX-License-Identifier: GPL-3.0-or-later
// What one frame's button draw costs at rest and enlarged: the enlarged draw resizes the
// picture anew every frame, so it is the one to watch.
#include <benchmark/benchmark.h>

#include "screens/button.hpp"

namespace {

void draw_start_button(benchmark::State& state, double scale) {
  Picture frame = picture::blank(1600, 900);
  Button button(640, 450, 320, 160, *picture::blank(64, 32));
  button.scale = scale;
  for (auto _ : state) {
    button.draw(*frame);
    benchmark::DoNotOptimize(frame->pixels);
  }
}

BENCHMARK_CAPTURE(draw_start_button, at_rest, 1.0);
BENCHMARK_CAPTURE(draw_start_button, enlarged_1_1, 1.1);
BENCHMARK_CAPTURE(draw_start_button, enlarged_1_2, 1.2);

}  // namespace
