// The whole game in a real window, played by a script: Start is clicked in the first frame,
// then the blob plays level 1 by its winning inputs. Prints what the process costs: CPU per
// frame (all threads), how far the frame interval strays from 1/60 s, peak resident memory
// and the time from launch to the first frame on screen.
//
//   hotfix-measure [--frames N] [--fullscreen] [--launched-at EPOCH_SECONDS]
//
// --launched-at is the wall-clock moment the process was started (bash: $EPOCHREALTIME);
// without it start-up is counted from main.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "base/run_guarded.hpp"
#include "input_script.hpp"

namespace {

using WallClock = std::chrono::system_clock;

constexpr double frame_period_ms = 1000.0 / 60.0;

// User and system time of the whole process, all threads, in milliseconds.
double process_cpu_ms() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name may hold spaces; the fields after its closing parenthesis are plain.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;  // state .. cmajflt
  long long user = 0, system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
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

}  // namespace

int main(int argc, char** argv) {
  const WallClock::time_point main_entered = WallClock::now();
  WallClock::time_point launched = main_entered;
  int frames = 600;
  bool fullscreen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--fullscreen") {
      fullscreen = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      frames = std::max(2, std::stoi(argv[++i]));
    } else if (arg == "--launched-at" && i + 1 < argc) {
      launched = WallClock::time_point(std::chrono::duration_cast<WallClock::duration>(
          std::chrono::duration<double>(std::stod(argv[++i]))));
    } else {
      std::cerr << "usage: hotfix-measure [--frames N] [--fullscreen] [--launched-at EPOCH_SECONDS]\n";
      return 2;
    }
  }

  const InputScript script = level1_winning_inputs();
  int frame = 0;
  double startup_ms = 0;
  double cpu_at_first_frame = 0;
  std::string presenter;
  std::vector<double> presented_ms;  // on the steady clock, one per frame
  presented_ms.reserve(static_cast<std::size_t>(frames));

  GameHooks hooks;
  hooks.before_frame = [&](MainLoop& loop) {
    ++frame;
    if (frame == 2 && fullscreen) loop.toggle_fullscreen();
    if (frame == 1) {
      loop.input = Input{};
      loop.input.mouse_x = 800;  // on Start
      loop.input.mouse_y = 530;
      loop.input.left_button = true;
    } else {
      loop.input = as_input(script.keys_at(frame - 1));
    }
  };
  hooks.after_present = [&](MainLoop& loop, const Display& display) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    presented_ms.push_back(std::chrono::duration<double, std::milli>(now).count());
    if (frame == 1) {
      startup_ms = std::chrono::duration<double, std::milli>(WallClock::now() - launched).count();
      cpu_at_first_frame = process_cpu_ms();
      presenter = display.presenter();
    }
    if (frame >= frames) loop.run = false;
  };
  const int status = run_guarded([&] { return run_game(std::cout, hooks); });
  if (status != 0) return status;

  std::vector<double> distances;
  for (std::size_t i = 1; i < presented_ms.size(); ++i)
    distances.push_back(std::abs(presented_ms[i] - presented_ms[i - 1] - frame_period_ms));
  const double cpu_per_frame = (process_cpu_ms() - cpu_at_first_frame) / static_cast<double>(frames - 1);

  std::printf("way to the screen: %s%s\n", presenter.c_str(), fullscreen ? ", full screen" : ", window");
  std::printf("frames: %d\n", frames);
  std::printf("start-up to first frame: %.0f ms (process CPU until then: %.0f ms)\n", startup_ms, cpu_at_first_frame);
  std::printf("process CPU per frame: %.2f ms\n", cpu_per_frame);
  std::printf("frame interval off 1/60 s: median %.2f ms, 99th percentile %.2f ms\n", percentile(distances, 0.5),
              percentile(distances, 0.99));
  std::printf("peak resident memory (VmHWM): %.0f MiB\n", peak_resident_mib());
  return 0;
}
