#include "level_tool.hpp"

#include <charconv>
#include <cstdint>
#include <optional>

#include "base/fatal_error.hpp"
#include "base/file_reader.hpp"
#include "base/param_map.hpp"
#include "input_script.hpp"
#include "platformer/block_images.hpp"
#include "platformer/grid.hpp"
#include "platformer/level_file.hpp"
#include "platformer/player.hpp"

using namespace platformer;

namespace {

constexpr std::int64_t default_frame_limit = 3600;
constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_bad_arguments = 2;

constexpr std::string_view usage =
    "usage: hotfix-level check FILE...\n"
    "       hotfix-level run FILE [--params MAP] [--inputs FILE] [--frames N] [--trace]\n";

struct BadArguments {
  std::string message;
};

int check(const std::vector<std::string>& files, std::ostream& out) {
  int status = exit_ok;
  for (const std::string& file : files) {
    try {
      const LevelLayout layout = read_level_text(read_level_file(file));
      out << file << ": ok " << layout.width << " x " << layout.height << '\n';
    } catch (const LevelFileError& error) {
      out << level_problem_report(file, error) << '\n';
      status = exit_failed;
    } catch (const FatalError& error) {
      out << "hotfix-level: " << error.what() << '\n';
      status = exit_failed;
    }
  }
  return status;
}

struct RunOptions {
  std::string level_file;
  ParamMap param;
  std::optional<InputScript> inputs;
  std::optional<std::int64_t> frames;
  bool trace = false;
};

RunOptions parse_run_options(const std::vector<std::string>& args) {
  if (args.size() < 2) throw BadArguments{"run needs a level file"};
  RunOptions options;
  options.level_file = args[1];
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--trace") {
      options.trace = true;
      continue;
    }
    if (option != "--params" && option != "--inputs" && option != "--frames")
      throw BadArguments{"unknown option " + option};
    if (i + 1 == args.size()) throw BadArguments{option + " needs a value"};
    const std::string& value = args[++i];
    if (option == "--params") {
      std::optional<ParamMap> param = parse_param_map(value);
      if (!param) throw BadArguments{"cannot read the parameter map " + value};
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
        throw BadArguments{"--frames needs a whole number of frames, not " + value};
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

int run(const RunOptions& options, std::ostream& out, std::ostream& err) {
  // One-pixel tiles: the game's own loader and baking, without a picture worth keeping.
  const BlockImages tiles = make_block_images([](std::string_view) { return picture::blank(1, 1); });
  Grid grid(0, 0, tiles);
  try {
    load_grid_file(options.level_file, grid);
  } catch (const FatalError& error) {
    err << "hotfix-level: " << error.what() << '\n';
    return exit_failed;
  }
  Player player;
  player.grid = &grid;
  const std::int64_t limit =
      options.frames ? *options.frames : options.inputs ? options.inputs->frames() : default_frame_limit;
  for (std::int64_t frame = 1; frame <= limit; ++frame) {
    player.update(as_input(options.inputs ? options.inputs->keys_at(frame) : HeldKeys{}), options.param);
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

}  // namespace

int level_tool_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    if (!args.empty() && args[0] == "check" && args.size() > 1)
      return check(std::vector<std::string>(args.begin() + 1, args.end()), out);
    if (!args.empty() && args[0] == "run") return run(parse_run_options(args), out, err);
    throw BadArguments{args.empty() ? "no command" : "cannot understand " + args[0] + " here"};
  } catch (const BadArguments& bad) {
    err << "hotfix-level: " << bad.message << '\n' << usage;
    return exit_bad_arguments;
  } catch (const std::exception& error) {
    // A file that cannot be read, or memory running out: named, never an abort.
    err << "hotfix-level: " << error.what() << '\n';
    return exit_failed;
  }
}
