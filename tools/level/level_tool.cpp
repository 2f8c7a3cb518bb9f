#include "level_tool.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>

#include "base/excerpt.hpp"
#include "base/fatal_error.hpp"
#include "base/file_reader.hpp"
#include "base/param_map.hpp"
#include "input_script.hpp"
#include "platformer/block_images.hpp"
#include "platformer/grid.hpp"
#include "platformer/level_file.hpp"
#include "platformer/player.hpp"
#include "solver.hpp"
#include "timing_windows.hpp"

using namespace platformer;

namespace {

constexpr std::int64_t default_frame_limit = 3600;
// Without --frames a scripted run ends with its inputs, but after an hour of play at the latest:
// an entry such as R*9223372036854775807 must not keep it going for ever.
constexpr std::int64_t longest_unasked_run = 60 * 60 * 60;
constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_bad_arguments = 2;
constexpr int exit_not_ruled_out = 3;

constexpr std::string_view help =
    "usage: hotfix-level check FILE...\n"
    "       hotfix-level run FILE [--params MAP] [--inputs FILE] [--frames N] [--trace]\n"
    "       hotfix-level solve FILE [--params MAP] [--frames N]\n"
    "       hotfix-level windows FILE --inputs FILE [--params MAP]\n"
    "       hotfix-level --help | --version\n"
    "\n"
    "Checks level files and plays them headless with the game's own loader and blob.\n"
    "\n"
    "  check FILE...   read each level file and print \"FILE: ok W x H\", or what is wrong on\n"
    "                  standard error\n"
    "  run FILE        play the level from its start and print how the run ends:\n"
    "                  \"win at frame N\", \"dead at frame N\" or \"running at frame N\"\n"
    "  solve FILE      search the held keys frame by frame for the fewest frames to the door\n"
    "                  and print them as an inputs file, or \"no solution within N frames\"\n"
    "  windows FILE    for inputs that win the level, print each jump they need and each stop\n"
    "                  (a direction let go, no key held next) with how many frames sooner or\n"
    "                  later it could come and still win, each side counted up to 8:\n"
    "                  \"jump at frame N: W frames (E sooner, L later)\"\n"
    "\n"
    "  --params MAP    the parameter map from the first frame on, in the form the board's\n"
    "                  report prints, e.g. \"{'jump': 2, 'vel': -1}\" (default {})\n"
    "  --inputs FILE   the held keys, one line per frame: L, R, J, a mix such as RJ, or - for\n"
    "                  none; KEYS*N holds them N frames; a line =MAP puts MAP in force from\n"
    "                  the next frame on, as leaving developer mode does; # starts a comment\n"
    "  --frames N      play or search N frames at most (run: as long as the inputs but at most\n"
    "                  an hour of play, 216000, else 3600; solve: 3600)\n"
    "  --trace         run: print every frame: frame x y x_vel y_vel on_ground alive win coins\n"
    "  --help          print this help\n"
    "  --version       print the version\n"
    "\n"
    "Exit status:\n"
    "  0  done (check: every file is ok; solve: keys found)\n"
    "  1  check: a file is wrong; run, solve, windows: a file cannot be read; windows: the\n"
    "     inputs do not win; solve: no keys at all\n"
    "     finish the level within the frames, a proof for that budget\n"
    "  2  bad arguments\n"
    "  3  solve: no keys found, but the search cannot rule them out\n"
    "  4  what it printed could not be written (a full disk, a closed pipe)\n";

struct BadArguments {
  std::string message;
};

// Each good file's size on standard output, each problem on standard error, as run's are.
int check(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  int status = exit_ok;
  for (const std::string& file : files) {
    try {
      const LevelLayout layout = read_level_text(read_level_file(file));
      out << file << ": ok " << layout.width << " x " << layout.height << '\n';
    } catch (const LevelFileError& error) {
      err << level_problem_report(file, error) << '\n';
      status = exit_failed;
    } catch (const FatalError& error) {
      err << "hotfix-level: " << error.what() << '\n';
      status = exit_failed;
    }
  }
  return status;
}

struct Options {
  std::string level_file;
  ParamMap param;
  std::optional<InputScript> inputs;
  std::optional<std::int64_t> frames;
  bool trace = false;
};

// The options after "COMMAND FILE"; allowed lists the ones this command takes.
Options parse_options(const std::vector<std::string>& args, std::initializer_list<std::string_view> allowed) {
  if (args.size() < 2) throw BadArguments{args[0] + " needs a level file"};
  Options options;
  options.level_file = args[1];
  std::set<std::string> given;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (std::find(allowed.begin(), allowed.end(), option) == allowed.end())
      throw BadArguments{"unknown option " + excerpt(option) + " for " + args[0]};
    if (option == "--trace") {
      options.trace = true;
      continue;
    }
    if (i + 1 == args.size()) throw BadArguments{option + " needs a value"};
    // A second value would silently replace the first.
    if (!given.insert(option).second) throw BadArguments{option + " given twice; give it once"};
    const std::string& value = args[++i];
    if (option == "--params") {
      std::string problem;
      std::optional<ParamMap> param = parse_param_map(value, &problem);
      if (!param) throw BadArguments{"cannot read the parameter map " + excerpt(value) + ": " + problem};
      options.param = std::move(*param);
    } else if (option == "--inputs") {
      try {
        options.inputs = InputScript::parse(file_reader::read_file(value, max_inputs_file_bytes, "an inputs file"));
      } catch (const std::invalid_argument& error) {
        throw BadArguments{value + ": " + error.what()};
      }
    } else {
      std::int64_t frames = 0;
      const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (value.empty() || error != std::errc{} || stop != value.data() + value.size() || frames < 0)
        throw BadArguments{"--frames needs a whole number of frames, not " + excerpt(value)};
      options.frames = frames;
    }
  }
  return options;
}

// Shortest text that reads back as the same double.
std::string exact(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, result.ptr};
}

// The level with one-pixel tiles: the game's own loader and baking, without a picture worth
// keeping.
struct HeadlessLevel {
  explicit HeadlessLevel(const std::string& file) { load_grid_file(file, grid); }
  BlockImages tiles = make_block_images([](std::string_view) { return picture::blank(1, 1); });
  Grid grid{0, 0, tiles};
};

int run(const Options& options, std::ostream& out, std::ostream& err) {
  HeadlessLevel level(options.level_file);
  Player player = Player::at_start(level.grid);
  std::int64_t limit = default_frame_limit;
  if (options.frames) {
    limit = *options.frames;
  } else if (options.inputs) {
    limit = std::min(options.inputs->frames(), longest_unasked_run);
    if (options.inputs->frames() > longest_unasked_run)
      err << "hotfix-level: the inputs last " << options.inputs->frames() << " frames; without --frames a run stops after "
          << longest_unasked_run << " (an hour of play)\n";
  }
  for (std::int64_t frame = 1; frame <= limit; ++frame) {
    if (options.inputs)
      player.update(as_input(options.inputs->keys_at(frame)), options.inputs->map_at(frame, options.param));
    else
      player.update(as_input({}), options.param);
    if (options.trace)
      out << frame << ' ' << player.x << ' ' << player.y << ' ' << exact(player.x_vel) << ' ' << exact(player.y_vel)
          << ' ' << player.on_ground << ' ' << player.alive << ' ' << player.win << ' ' << player.coin_counter
          << '\n';
    // A frame with both a door and a death counts as a death, as in the game.
    if (!player.alive) {
      out << "dead at frame " << frame << '\n';
      return exit_ok;
    }
    if (player.win) {
      out << "win at frame " << frame << '\n';
      return exit_ok;
    }
  }
  out << "running at frame " << limit << '\n';
  return exit_ok;
}

// Each side of a window is counted this far: twice the widest window the campaign asks for.
constexpr int window_reach = 8;

int windows(const Options& options, std::ostream& out, std::ostream& err) {
  if (!options.inputs) throw BadArguments{"windows needs --inputs"};
  const HeadlessLevel level(options.level_file);
  const std::optional<std::vector<TimingWindow>> found =
      timing_windows(level.grid, *options.inputs, options.param, window_reach);
  if (!found) {
    err << "hotfix-level: the inputs do not win " << options.level_file << '\n';
    return exit_failed;
  }
  for (const TimingWindow& window : *found)
    out << (window.kind == TimingWindow::Kind::Jump ? "jump" : "stop") << " at frame " << window.frame << ": "
        << window.frames() << " frames (" << window.earlier << " sooner, " << window.later << " later)\n";
  return exit_ok;
}

int solve(const Options& options, std::ostream& out) {
  const HeadlessLevel level(options.level_file);
  SolveLimits limits;
  if (options.frames) limits.frames = *options.frames;
  const SolveResult result = solve_level(level.grid, options.param, limits);
  if (!result.bound) {
    out << "no solution within " << limits.frames << " frames\n";
    return exit_failed;
  }
  if (!result.keys) {
    out << "no solution found within " << limits.frames << " frames, but not ruled out: a blob free to choose "
        << "its speed in every frame reaches the door in frame " << *result.bound
        << (result.state_limit_reached ? "; the search stopped at its state limit\n" : "\n");
    return exit_not_ruled_out;
  }
  std::int64_t frames = 0;
  for (const KeyRun& run : *result.keys) frames += run.frames;
  out << "# hotfix-level solve: win at frame " << frames
      << (frames == *result.bound ? ", the shortest possible\n"
                                  : ", and no keys win before frame " + std::to_string(*result.bound) + "\n");
  if (!options.param.empty()) out << '=' << to_text(options.param) << '\n';
  out << to_text(*result.keys);
  return exit_ok;
}

}  // namespace

int level_tool_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    if (args.size() == 1 && args[0] == "--help") {
      out << help;
      return exit_ok;
    }
    if (args.size() == 1 && args[0] == "--version") {
      out << "hotfix-level " << HOTFIX_VERSION << '\n';
      return exit_ok;
    }
    if (args.empty()) throw BadArguments{"no command"};
    if (args[0] == "check") {
      if (args.size() == 1) throw BadArguments{"check needs a level file"};
      return check(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    }
    if (args[0] == "run") return run(parse_options(args, {"--params", "--inputs", "--frames", "--trace"}), out, err);
    if (args[0] == "solve") return solve(parse_options(args, {"--params", "--frames"}), out);
    if (args[0] == "windows") return windows(parse_options(args, {"--params", "--inputs"}), out, err);
    throw BadArguments{(args[0].starts_with("-") ? "unknown option " : "unknown command ") + excerpt(args[0])};
  } catch (const BadArguments& bad) {
    err << "hotfix-level: " << bad.message << " (hotfix-level --help shows the usage)\n";
    return exit_bad_arguments;
  } catch (const std::exception& error) {
    // A file that cannot be read, or memory running out: named, never an abort.
    err << "hotfix-level: " << error.what() << '\n';
    return exit_failed;
  }
}
