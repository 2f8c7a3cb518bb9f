// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line. It is read before any media library starts, so --help and
// --version work without a display or a sound card, and a bad option is refused before a
// window opens.
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platformer/platformer.hpp"

// How the player asked the game to start. Without options: the installed levels from level 1.
struct LaunchOptions {
  int first_level = platformer::first_level;          // --level N
  std::optional<std::filesystem::path> level_folder;  // --levels DIR
};

// What the command line asks for: to play, or only to print the help or the version.
struct CommandLine {
  enum class Request { Play, Help, Version };
  Request request = Request::Play;
  LaunchOptions options;
};

// An option the game does not know, a value missing or malformed, an option given twice, a
// level that is not there: the game stops before it starts, with status 2 and the usage.
class BadCommandLine : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The synopsis printed after a bad command line, and the whole help.
extern const std::string_view usage;
extern const std::string_view help;

inline constexpr int bad_command_line_status = 2;

// "6" -> 6; anything but a whole number from 1 up (a sign, a fraction, trailing letters, a
// number too large for an int) -> nothing. Whether that level is there is not looked at.
std::optional<int> level_number(std::string_view text);

// The arguments after the program's name; throws BadCommandLine. Reads no file: --level's
// number is checked against the levels by prepare_levels.
CommandLine read_command_line(const std::vector<std::string>& arguments);

// Points the game at the chosen level folder and checks the levels against the options: the
// folder's Level1.grid is read and checked as the game reads a level file (a FatalError naming
// it when it cannot be), and the first level must be one the doors lead to, from 1 to the last level
// (BadCommandLine otherwise).
void prepare_levels(const LaunchOptions& options);

// The game's entry: reads the command line, prints the help, the version or what is wrong
// with it (with the usage, status 2), else prepares the levels and returns what play returns.
int start_game(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const std::function<int(const LaunchOptions&)>& play);
