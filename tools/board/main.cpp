// SPDX-License-Identifier: GPL-3.0-or-later
// hotfix-board: developer mode's board driven headless by key names, and searched for the presses
// that make it say a wanted parameter map. The help text below is the usage.
#include <SDL.h>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_reader.hpp"
#include "base/param_map.hpp"
#include "base/standard_output.hpp"
#include "board_keys.hpp"
#include "dev_mode/board_planner.hpp"
#include "dev_mode/board_text.hpp"
#include "dev_mode/dev_scene.hpp"

namespace {

constexpr int not_found_status = 1;
constexpr int unreadable_status = 1;
constexpr int bad_input_status = 2;

constexpr std::string_view help =
    "usage: hotfix-board [BOARD_FILE] [--keys KEYS] [--solve MAP | --hint MAP]\n"
    "       hotfix-board --help | --version\n"
    "\n"
    "Lays developer mode's starting puzzle, or the board in BOARD_FILE, and drives it with the\n"
    "developer scene's own keys, headless.\n"
    "\n"
    "  BOARD_FILE    6 lines of 9 cells: block names (If, Num_2, Jump...), \".\" for the floor,\n"
    "                a trailing \"*\" for a locked cell, \"@\" for the avatar's floor cell (without\n"
    "                one the avatar starts at (1, 2))\n"
    "  --keys KEYS   press the comma-separated KEYS one a frame: W A S D E Up Down Left Right\n"
    "                Space Backspace Tab R H Q, KEY*N holding it down for N frames (a held\n"
    "                Backspace goes on undoing); then print the board, the avatar's state and\n"
    "                the board's evaluation report. R lays the starting puzzle again (or the\n"
    "                BOARD_FILE's board)\n"
    "  --solve MAP   search the fewest presses (after --keys, if given) that make the board\n"
    "                evaluate to exactly MAP, e.g. \"{'jump': 2}\", and print them in the --keys\n"
    "                form, or \"no sequence found\"\n"
    "  --hint MAP    developer mode's hint: the next press towards a board that gives the game\n"
    "                MAP's jump and vel factors, and how many presses the plan takes, e.g.\n"
    "                \"D 17 presses\"; \"R ...\" when starting over from the starting puzzle is\n"
    "                shorter, \"Tab 0 presses\" when the board says it already, \"no plan\"\n"
    "                when none is found within the search's bounds; the whole plan on stderr\n"
    "  --help        print this help\n"
    "  --version     print the version\n"
    "\n"
    "Exit status:\n"
    "  0  done (--solve: a sequence found; --hint: a plan)\n"
    "  1  the board file cannot be read; --solve: no sequence found (not a proof that there is\n"
    "     none, unless it says every board was searched); --hint: no plan\n"
    "  2  a bad board file, key name, map or argument\n"
    "  4  what it printed could not be written (a full disk, a closed pipe)\n";

struct BadInput {
  std::string message;
};

// Far beyond any 6 x 9 board, however wide its spacing; a bigger file (or an endless one such
// as a device) is refused rather than read until memory runs out.
constexpr std::size_t largest_board_file = 64 * 1024;

// The file's board on the scene's grid, the avatar on its "@" or at its usual start.
void lay_board_file(const std::string& path, dev_mode::DevScene& scene) {
  dev_mode::BoardLayout layout;
  try {
    layout = dev_mode::parse_board(file_reader::read_file(path, largest_board_file, "a board file"));
    dev_mode::lay_out(layout, scene.grid, scene.player);
  } catch (const dev_mode::BoardTextError& error) {
    throw BadInput{path + ": " + error.what()};
  }
  // The arrow and the two overlays are pictures drawn over cells, never blocks on the board.
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      const dev_mode::BlockType type = layout.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].type;
      if (type == dev_mode::BlockType::Arrow_right || type == dev_mode::BlockType::Locked ||
          type == dev_mode::BlockType::Selected)
        throw BadInput{path + ": the cell at (" + std::to_string(x) + ", " + std::to_string(y) + ") holds " +
                       std::string(dev_mode::block_name(type)) + ", which is a picture only, not a block for the board"};
    }
  }
  const dev_mode::Block& stand = scene.grid.block_at(scene.player.x, scene.player.y);
  if (!layout.avatar && stand != dev_mode::Block{})
    throw BadInput{path + ": the avatar's start cell (1, 2) holds " + std::string(dev_mode::block_name(stand.type)) +
                   (stand.locked ? " (locked)" : "") + "; mark a floor cell with \"@\" for the avatar"};
}

struct Arguments {
  std::optional<std::string> board_file;
  std::optional<std::string> keys;
  std::optional<ParamMap> solve;
  std::optional<ParamMap> hint;
  bool help = false;
  bool version = false;
};

Arguments parse_arguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" && argc == 2) {
      arguments.help = true;
    } else if (argument == "--version" && argc == 2) {
      arguments.version = true;
    } else if (argument == "--keys") {
      if (i + 1 >= argc) throw BadInput{"--keys needs a comma-separated list of keys"};
      // A second list would silently replace the first; put every key in one list.
      if (arguments.keys) throw BadInput{"--keys given twice; put every key in one comma-separated list"};
      arguments.keys = argv[++i];
    } else if (argument == "--solve" || argument == "--hint") {
      std::optional<ParamMap>& map = argument == "--solve" ? arguments.solve : arguments.hint;
      const std::string option(argument);
      if (i + 1 >= argc) throw BadInput{option + " needs a parameter map, e.g. \"{'jump': 2}\""};
      if (map) throw BadInput{option + " given twice"};
      std::string problem;
      map = parse_param_map(argv[++i], &problem);
      if (!map) throw BadInput{"cannot read the parameter map " + std::string(argv[i]) + ": " + problem};
      if (arguments.solve && arguments.hint) throw BadInput{"--solve or --hint, not both"};
    } else if (argument.starts_with("-")) {
      throw BadInput{"unknown option " + std::string(argument) + " (hotfix-board --help shows the usage)"};
    } else if (arguments.board_file) {
      throw BadInput{"one board file at most (hotfix-board --help shows the usage)"};
    } else {
      arguments.board_file = std::string(argument);
    }
  }
  return arguments;
}

std::string plan_text(const dev_mode::BoardPlanner& planner) {
  const dev_mode::Plan& plan = *planner.plan();
  return std::to_string(plan.keys.size()) + " presses, " +
         (plan.fewest ? "the fewest there are" : "found by the guided search; fewer may do") + " (" +
         std::to_string(planner.states_seen()) + " boards looked at)";
}

int solve(const dev_mode::DevScene& scene, const ParamMap& wanted) {
  dev_mode::BoardPlanner planner(scene, {wanted, true}, false);
  planner.think();
  if (planner.plan()) {
    std::cout << key_list_text(planner.plan()->keys) << '\n';
    std::cerr << "hotfix-board: " << plan_text(planner) << '\n';
    return 0;
  }
  std::cout << "no sequence found\n";
  std::cerr << "hotfix-board: "
            << (planner.every_board_searched() ? "every board the avatar can make was searched"
                                               : "every sequence of up to " + std::to_string(planner.presses_searched()) +
                                                     " presses was tried, then a guided search")
            << " (" << planner.states_seen() << " boards looked at)\n";
  return not_found_status;
}

// The hint's answer, as the game plans it.
int hint(const dev_mode::DevScene& scene, const ParamMap& wanted) {
  const std::unique_ptr<dev_mode::BoardPlanner> planner = dev_mode::BoardPlanner::for_hint(scene, wanted);
  planner->think();
  if (!planner->plan()) {
    std::cout << "no plan\n";
    std::cerr << "hotfix-board: no plan within " << planner->states_seen() << " boards\n";
    return not_found_status;
  }
  const dev_mode::Plan& plan = *planner->plan();
  std::cout << (plan.keys.empty() ? "Tab" : key_name(plan.keys.front())) << ' ' << plan.keys.size() << " presses"
            << (plan.starts_over() ? ", starting over from the starting puzzle" : "") << '\n';
  std::cerr << "hotfix-board: " << key_list_text(plan.keys) << ": " << plan_text(*planner) << '\n';
  return 0;
}

int run(int argc, char** argv) {
  const Arguments arguments = parse_arguments(argc, argv);
  if (arguments.help) {
    std::cout << help;
    return 0;
  }
  if (arguments.version) {
    std::cout << "hotfix-board " << HOTFIX_VERSION << '\n';
    return 0;
  }
  std::vector<KeyPress> keys;
  try {
    keys = parse_key_list(arguments.keys.value_or(""));
  } catch (const BadKeyName& bad) {
    throw BadInput{bad.what()};
  }
  dev_mode::DevScene scene(dev_mode::Image_storage{}, dev_mode::AvatarImages{});
  if (arguments.board_file) lay_board_file(*arguments.board_file, scene);
  // R goes back to the board the file laid.
  if (arguments.board_file) scene.keep_as_starting_puzzle();
  // With no main loop here, a Tab's "switch" goes nowhere.
  std::ostringstream reports;  // E's reports while the keys are pressed
  press_keys(scene, keys, arguments.solve || arguments.hint ? reports : std::cout);
  if (arguments.solve) return solve(scene, *arguments.solve);
  if (arguments.hint) return hint(scene, *arguments.hint);

  const dev_mode::DevPlayer& player = scene.player;
  std::cout << dev_mode::board_text(scene.grid, player) << "avatar " << player.x << ' ' << player.y << " facing "
            << dev_mode::dir_name(player.direction) << " select " << dev_mode::dir_name(player.select_dir) << " held "
            << (player.selected ? 1 : 0) << '\n';
  scene.processor.eval_grid(std::cout);
  return 0;
}

int run_reporting_errors(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const BadInput& bad) {
    std::cerr << "hotfix-board: " << bad.message << '\n';
    return bad_input_status;
  } catch (const std::exception& error) {
    // A board file that cannot be read, or memory running out: named, never an abort.
    std::cerr << "hotfix-board: " << error.what() << '\n';
    return unreadable_status;
  }
}

}  // namespace

int main(int argc, char** argv) {
  standard_output::ignore_broken_pipes();
  return standard_output::finish("hotfix-board", run_reporting_errors(argc, argv));
}
