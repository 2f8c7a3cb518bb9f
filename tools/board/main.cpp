// hotfix-board [BOARD_FILE] [--keys KEYS]
//
// Lays the developer scene's starting puzzle, or the board in BOARD_FILE (6 lines of 9 cells:
// block names, "." for floor, a trailing "*" for a locked cell, "@" for the avatar's floor
// cell; without "@" the avatar starts at (1, 2)), feeds the comma-separated KEYS one a frame
// through the scene's own key handling (W A S D E Up Down Left Right Space Backspace Tab Q), then prints
// the board, the avatar's state and the board's evaluation report. Exit 0; 1 when the board
// file cannot be read; 2 for a bad board file, key name or argument.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_reader.hpp"
#include "dev_mode/board_text.hpp"
#include "dev_mode/dev_scene.hpp"

namespace {

constexpr int unreadable_status = 1;
constexpr int bad_input_status = 2;

constexpr std::array<std::pair<std::string_view, SDL_Keycode>, 13> key_names = {{
    {"W", SDLK_w},
    {"A", SDLK_a},
    {"S", SDLK_s},
    {"D", SDLK_d},
    {"E", SDLK_e},
    {"Up", SDLK_UP},
    {"Down", SDLK_DOWN},
    {"Left", SDLK_LEFT},
    {"Right", SDLK_RIGHT},
    {"Space", SDLK_SPACE},
    {"Backspace", SDLK_BACKSPACE},
    {"Tab", SDLK_TAB},
    {"Q", SDLK_q},
}};

struct BadInput {
  std::string message;
};

std::vector<SDL_Keycode> parse_keys(std::string_view list) {
  std::vector<SDL_Keycode> keys;
  if (list.empty()) return keys;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view name = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const auto* found = std::find_if(key_names.begin(), key_names.end(), [&](const auto& entry) { return entry.first == name; });
    if (found == key_names.end())
      throw BadInput{"unknown key \"" + std::string(name) + "\"; keys are W A S D E Up Down Left Right Space Backspace Tab Q"};
    keys.push_back(found->second);
    if (comma == std::string_view::npos) return keys;
    start = comma + 1;
  }
}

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
  const dev_mode::Block& stand = scene.grid.block_at(scene.player.x, scene.player.y);
  if (!layout.avatar && stand != dev_mode::Block{})
    throw BadInput{path + ": the avatar's start cell (1, 2) holds " + std::string(dev_mode::block_name(stand.type)) +
                   (stand.locked ? " (locked)" : "") + "; mark a floor cell with \"@\" for the avatar"};
}

struct Arguments {
  std::optional<std::string> board_file;
  std::optional<std::string> keys;
};

Arguments parse_arguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--keys") {
      if (i + 1 >= argc) throw BadInput{"--keys needs a comma-separated list of keys"};
      // A second list would silently replace the first; put every key in one list.
      if (arguments.keys) throw BadInput{"--keys given twice; put every key in one comma-separated list"};
      arguments.keys = argv[++i];
    } else if (argument.starts_with("--") || arguments.board_file) {
      throw BadInput{"usage: hotfix-board [BOARD_FILE] [--keys KEYS]"};
    } else {
      arguments.board_file = std::string(argument);
    }
  }
  return arguments;
}

int run(int argc, char** argv) {
  const Arguments arguments = parse_arguments(argc, argv);
  const std::vector<SDL_Keycode> keys = parse_keys(arguments.keys.value_or(""));
  dev_mode::DevScene scene(dev_mode::Image_storage{}, dev_mode::AvatarImages{});
  if (arguments.board_file) lay_board_file(*arguments.board_file, scene);
  // With no main loop here, a Tab's "switch" goes nowhere.
  for (SDL_Keycode key : keys) scene.update(key);

  const dev_mode::DevPlayer& player = scene.player;
  std::cout << dev_mode::board_text(scene.grid, player) << "avatar " << player.x << ' ' << player.y << " facing "
            << dev_mode::dir_name(player.direction) << " select " << dev_mode::dir_name(player.select_dir) << " held "
            << (player.selected ? 1 : 0) << '\n';
  scene.processor.eval_grid();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
