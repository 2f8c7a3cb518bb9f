// SPDX-License-Identifier: GPL-3.0-or-later
// hotfix-soak: the whole game and its main loop, headless (SDL's dummy video and audio), frames
// made as fast as they can be, played by random input over every scene: clicks anywhere on the
// menu and the help pages, held arrows there, the blob run and jumped at random, developer
// mode's keys on the board, the crash screen and the closing screen ended by a key or left to
// time out, and ESC, F11 and M now and then. Now and then a fresh level is played by its
// committed winning inputs instead, so doors, later levels and the closing screen come up too;
// and now and then the blob is struck down, so restarts come often.
// A click on Quit is undone (the run goes on); the run ends by closing the window, as a
// player's would, and the game's own exit status is the soak's.
//
//   hotfix-soak [--frames N] [--level-loads N] [--seed S] [--report-every N]
//
// Runs at least N frames (3000 unless told) and on until N level loads (a restart after a
// death or a level begun through its door; 0 unless told) have passed, but never beyond ten
// times the frames. Prints its seed first, so a run can be repeated, then the resident memory
// every report-every frames (10000 unless told), then what the run went through. The boards'
// evaluation reports are not shown. Exit status: the game's (0), 1 when the game stopped with
// an error, the level loads were not reached or SIGTERM or SIGINT cut the run short, 2 for bad arguments, 4 when what it printed could
// not be written ("hotfix-soak: cannot write standard output: REASON").
#include <SDL.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.hpp"
#include "base/actions.hpp"
#include "base/file_reader.hpp"
#include "base/run_guarded.hpp"
#include "base/standard_output.hpp"
#include "base/termination.hpp"
#include "input_script.hpp"
#include "platformer/platformer.hpp"

namespace {

constexpr int max_frames_factor = 10;  // how far past its frames a run may go for its level loads

struct Options {
  std::int64_t frames = 3000;
  std::int64_t level_loads = 0;
  std::uint64_t seed = std::random_device{}();
  std::int64_t report_every = 10000;
};

struct BadArguments {
  std::string message;
};

template <typename Number>
Number whole_number(std::string_view option, std::string_view text) {
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || stop != text.data() + text.size() || value < 0)
    throw BadArguments{std::string(option) + " needs a whole number"};
  return value;
}

Options parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 == argc) throw BadArguments{"usage: hotfix-soak [--frames N] [--level-loads N] [--seed S] [--report-every N]"};
    const std::string_view value = argv[++i];
    if (option == "--frames") options.frames = whole_number<std::int64_t>(option, value);
    else if (option == "--level-loads") options.level_loads = whole_number<std::int64_t>(option, value);
    else if (option == "--seed") options.seed = whole_number<std::uint64_t>(option, value);
    else if (option == "--report-every") options.report_every = std::max<std::int64_t>(1, whole_number<std::int64_t>(option, value));
    else throw BadArguments{"usage: hotfix-soak [--frames N] [--level-loads N] [--seed S] [--report-every N]"};
  }
  return options;
}

// A field of /proc/self/status ("VmRSS:", "VmHWM:") in MiB.
double status_mib(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024.0;
  }
  return 0;
}

void press(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&event);
}

void close_window() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

std::optional<InputScript> winning_inputs(int level) {
  const std::string path = HOTFIX_SOURCE_DIR "/tests/platformer/levels/Level" + std::to_string(level) + ".inputs";
  try {
    return InputScript::parse(file_reader::read_file(path, max_inputs_file_bytes, "an inputs file"));
  } catch (const std::exception&) {
    return std::nullopt;  // a level without a script is played at random
  }
}

// The keys of the actions table's rows that keep takes, in its order, each once.
template <typename Keep>
std::vector<SDL_Keycode> table_keys(Keep keep) {
  std::vector<SDL_Keycode> keys;
  for (const ActionBinding& row : actions::table())
    if (keep(row))
      for (SDL_Keycode key : row.keys)
        if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
  return keys;
}

// Leaving for the menu, full screen and mute are the main loop's: the soak presses none of them.
bool main_loop_action(const ActionBinding& row) {
  return row.action == Action::BackToMenu || row.action == Action::FullScreen || row.action == Action::Mute;
}

// The board's presses; TAB is pressed apart, more rarely.
const std::vector<SDL_Keycode> board_keys = table_keys([](const ActionBinding& row) {
  return row.is_pressed_in(PadUse::Board) && row.action != Action::SwitchMode && !main_loop_action(row);
});
// Every key the scenes know and a few they do not.
const std::vector<SDL_Keycode> any_keys = [] {
  std::vector<SDL_Keycode> keys = table_keys([](const ActionBinding& row) { return !main_loop_action(row); });
  keys.insert(keys.end(), {SDLK_q, SDLK_RETURN, SDLK_1});
  return keys;
}();

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

  // This frame's held keys and mouse, and the presses that become the next frame's key code.
  void play(MainLoop& loop) {
    const bool entered_game = loop.scene == Scene::GAME && last_scene_ != Scene::GAME;
    last_scene_ = loop.scene;
    if (loop.scene != Scene::GAME) script_.reset();
    // A level not yet begun (the blob has not left its start) is often played by its script.
    if (entered_game && loop.scenes.game.player.x == 0 && chance(0.03)) follow_script(loop.scenes.game.level);
    if (script_ && script_frame_ > script_->frames() + script_grace_frames) script_.reset();

    if (chance(1.0 / 12)) pick_held_keys();
    // The menu's buttons are a small part of the picture: the pointer moves more there.
    if (chance(loop.scene == Scene::MAIN_MENU ? 1.0 / 3 : 1.0 / 10)) pick_mouse();
    loop.input = Input{};
    for (SDL_Keycode key : held_) loop.input.hold(key);
    loop.input.mouse_x = mouse_x_;
    loop.input.mouse_y = mouse_y_;
    loop.input.left_button = left_button_;

    if (script_) {
      loop.input = as_input(script_->keys_at(++script_frame_));
      return;  // a level played by its script gets no other key
    }
    switch (loop.scene) {
      case Scene::GAME:
        if (chance(1.0 / 800)) press(actions::key_of(Action::SwitchMode));
        // Random running seldom finds a spike, so the soak strikes the blob down itself now
        // and then: the crash screen and the restart then take their own course.
        if (chance(1.0 / 30)) loop.scenes.game.player.alive = false;
        break;
      case Scene::DEV:
        if (chance(1.0 / 3)) press(pick(board_keys));
        if (chance(1.0 / 200)) press(actions::key_of(Action::SwitchMode));
        break;
      case Scene::BSOD:
      case Scene::ENDING:
        if (chance(1.0 / 20)) press(pick(any_keys));
        break;
      case Scene::HELPER:
        if (chance(1.0 / 150)) press(actions::key_of(Action::BackToMenu));  // besides the X, which is small
        break;
      case Scene::MAIN_MENU:
        break;
    }
    if (chance(1.0 / 3000)) press(actions::key_of(Action::BackToMenu));
    if (chance(1.0 / 2000)) press(actions::key_of(Action::FullScreen));
    if (chance(1.0 / 2000)) press(actions::key_of(Action::Mute));
  }

  // A door was touched: a campaign played by the scripts mostly carries on into the next level.
  void level_won(int next_level) {
    if (script_ && chance(0.7)) follow_script(next_level);
    else script_.reset();
  }

 private:
  static constexpr std::int64_t script_grace_frames = 120;  // after its last entry, before it is given up

  void follow_script(int level) {
    script_ = winning_inputs(level);
    script_frame_ = 0;
  }

  bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

  template <typename Keys>
  SDL_Keycode pick(const Keys& keys) {
    return keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random_)];
  }

  // Mostly onwards, sometimes back, often jumping, each by one of its keys.
  void pick_held_keys() {
    held_.clear();
    if (chance(0.25)) held_.push_back(pick(actions::binding(Action::RunLeft).keys));
    if (chance(0.6)) held_.push_back(pick(actions::binding(Action::RunRight).keys));
    if (chance(0.4)) held_.push_back(pick(actions::binding(Action::Jump).keys));
  }

  void pick_mouse() {
    mouse_x_ = std::uniform_int_distribution<int>(0, 1599)(random_);
    mouse_y_ = std::uniform_int_distribution<int>(0, 899)(random_);
    left_button_ = chance(0.3);
  }

  std::mt19937_64 random_;
  std::vector<SDL_Keycode> held_;
  int mouse_x_ = -1;
  int mouse_y_ = -1;
  bool left_button_ = false;
  Scene last_scene_ = Scene::MAIN_MENU;
  std::optional<InputScript> script_;
  std::int64_t script_frame_ = 0;
};

}  // namespace

namespace {

// What the run went through, counted from the scene before and after each frame.
struct Tally {
  std::map<Scene, std::int64_t> frames_in;
  std::int64_t restarts = 0;    // a level started again after a death
  std::int64_t levels_won = 0;  // a door touched
  std::int64_t endings = 0;     // the closing screen after the last level
  std::int64_t quits_undone = 0;

  std::int64_t level_loads() const { return restarts + levels_won; }
};

const char* scene_name(Scene scene) {
  switch (scene) {
    case Scene::MAIN_MENU: return "menu";
    case Scene::HELPER: return "help";
    case Scene::GAME: return "game";
    case Scene::DEV: return "developer";
    case Scene::BSOD: return "crash";
    case Scene::ENDING: return "closing";
  }
  return "?";
}

int soak(const Options& options) {
  std::printf("seed %llu\n", static_cast<unsigned long long>(options.seed));
  std::fflush(stdout);
  RandomPlayer player(options.seed);
  Tally tally;
  std::int64_t frame = 0;
  Scene scene_before = Scene::MAIN_MENU;
  int level_before = 0;
  bool closing = false;
  bool quit_held = false;
  double first_resident = 0;
  double last_resident = 0;
  bool gave_up = false;
  const auto started = std::chrono::steady_clock::now();

  GameHooks hooks;
  hooks.uncapped_clock = true;
  hooks.before_frame = [&](MainLoop& loop) {
    ++frame;
    scene_before = loop.scene;
    level_before = loop.scenes.game.level;
    ++tally.frames_in[loop.scene];
    player.play(loop);
  };
  hooks.after_present = [&](MainLoop& loop, const Display&, bool) {
    if (!loop.run && !closing) {
      if (!quit_held) ++tally.quits_undone;
      loop.run = true;
      quit_held = true;
    } else {
      quit_held = false;
    }
    const bool restarted = scene_before == Scene::BSOD && (loop.scene == Scene::GAME || loop.scene == Scene::DEV);
    const bool won = scene_before == Scene::GAME && (loop.scenes.game.level != level_before || loop.scene == Scene::ENDING);
    if (restarted) ++tally.restarts;
    if (won) ++tally.levels_won;
    if (won && loop.scene == Scene::ENDING) ++tally.endings;
    if (won) player.level_won(loop.scenes.game.level);

    if (frame % options.report_every == 0 || frame == 1) {
      last_resident = status_mib("VmRSS:");
      if (frame == 1) first_resident = last_resident;
      std::printf("frame %lld: level loads %lld, resident %.1f MiB\n", static_cast<long long>(frame),
                  static_cast<long long>(tally.level_loads()), last_resident);
      std::fflush(stdout);
    }
    const bool done = frame >= options.frames && tally.level_loads() >= options.level_loads;
    gave_up = !done && frame >= options.frames * max_frames_factor;
    if ((done || gave_up) && !closing) {
      closing = true;
      close_window();
    }
  };

  // The boards' evaluation reports would drown the figures.
  std::ostream no_report(nullptr);
  const int status = run_guarded([&] { return run_game(no_report, hooks); });
  if (status != 0) return status;

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("frames %lld in %.1f s (%.0f a second)\n", static_cast<long long>(frame), seconds,
              static_cast<double>(frame) / seconds);
  std::printf("level loads %lld: %lld restarts after a death, %lld levels won, closing screen %lld times\n",
              static_cast<long long>(tally.level_loads()), static_cast<long long>(tally.restarts),
              static_cast<long long>(tally.levels_won), static_cast<long long>(tally.endings));
  std::printf("frames per scene:");
  for (const Scene scene : {Scene::MAIN_MENU, Scene::HELPER, Scene::GAME, Scene::DEV, Scene::BSOD, Scene::ENDING})
    std::printf(" %s %lld", scene_name(scene), static_cast<long long>(tally.frames_in[scene]));
  std::printf("\nquit clicks undone: %lld\n", static_cast<long long>(tally.quits_undone));
  std::printf("resident memory: %.1f MiB at frame 1, %.1f MiB at the last report, peak %.1f MiB\n", first_resident,
              last_resident, status_mib("VmHWM:"));
  if (gave_up) {
    std::fprintf(stderr, "hotfix-soak: only %lld of %lld level loads in %lld frames\n",
                 static_cast<long long>(tally.level_loads()), static_cast<long long>(options.level_loads),
                 static_cast<long long>(frame));
    return 1;
  }
  if (!closing) {
    // SIGTERM or SIGINT ended the game before the run was over: figures, but no clean run.
    std::fprintf(stderr, "hotfix-soak: stopped by signal %d after %lld of %lld frames\n", termination::requested(),
                 static_cast<long long>(frame), static_cast<long long>(options.frames));
    return 1;
  }
  return 0;
}

int soak_reporting_bad_arguments(int argc, char** argv) {
  try {
    return soak(parse_options(argc, argv));
  } catch (const BadArguments& bad) {
    std::fprintf(stderr, "hotfix-soak: %s\n", bad.message.c_str());
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Headless whatever the desktop: no window on screen, no sound.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  standard_output::ignore_broken_pipes();
  return standard_output::finish("hotfix-soak", soak_reporting_bad_arguments(argc, argv));
}
