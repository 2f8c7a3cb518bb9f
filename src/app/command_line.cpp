// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.hpp"

#include <charconv>
#include <system_error>

#include "base/excerpt.hpp"
#include "base/location_helper.hpp"
#include "platformer/level_file.hpp"
#include "platformer/platformer.hpp"

const std::string_view usage =
    "usage: hotfix [--level N] [--levels DIR]\n"
    "       hotfix --help | --version\n";

const std::string_view help =
    "usage: hotfix [--level N] [--levels DIR]\n"
    "       hotfix --help | --version\n"
    "\n"
    "A blob runs and jumps through tile levels; TAB turns the game into developer mode, a board\n"
    "of code blocks whose statements (Jump = 2, Vel = 2, ...) change how it runs and jumps.\n"
    "The game opens on its main menu; Start plays from the first level.\n"
    "\n"
    "  --level N     start at level N (from 1 to the last level) instead of level 1, with the\n"
    "                starting puzzle and the default rules; after the last level Start begins\n"
    "                again at level 1\n"
    "  --levels DIR  play the levels in DIR instead of the installed ones: DIR/Level1.grid,\n"
    "                Level2.grid, ... up to the last number with none missing before it (a\n"
    "                level pack, or a level of your own; hotfix-level checks and plays them)\n"
    "  --help        print this help\n"
    "  --version     print the version\n"
    "\n"
    "Exit status:\n"
    "  0  the player quit\n"
    "  1  a file of the game is missing or wrong (named on standard error), or no display\n"
    "  2  bad arguments\n"
    "  4  the help or the version could not be written (a full disk, a closed pipe)\n";

std::optional<int> level_number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || number < 1) return std::nullopt;
  return number;
}

CommandLine read_command_line(const std::vector<std::string>& arguments) {
  CommandLine command_line;
  bool level_given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help") {
      command_line.request = CommandLine::Request::Help;
      return command_line;
    }
    if (argument == "--version") {
      command_line.request = CommandLine::Request::Version;
      return command_line;
    }
    if (argument != "--level" && argument != "--levels") {
      throw BadCommandLine(argument.starts_with("-") ? "unknown option " + excerpt(argument)
                                                     : "unexpected argument " + excerpt(argument));
    }
    if (i + 1 == arguments.size())
      throw BadCommandLine(argument == "--level" ? "--level needs a level number" : "--levels needs a folder");
    const std::string& value = arguments[++i];
    // A second value would silently replace the first.
    if (argument == "--level") {
      if (level_given) throw BadCommandLine("--level given twice; give it once");
      level_given = true;
      const std::optional<int> number = level_number(value);
      if (!number) throw BadCommandLine("--level needs a level number from 1, not \"" + excerpt(value) + "\"");
      command_line.options.first_level = *number;
    } else {
      if (command_line.options.level_folder) throw BadCommandLine("--levels given twice; give it once");
      if (value.empty()) throw BadCommandLine("--levels needs a folder, not an empty name");
      command_line.options.level_folder = value;
    }
  }
  return command_line;
}

void prepare_levels(const LaunchOptions& options) {
  if (options.level_folder) {
    location_helper::use_level_folder(*options.level_folder);
    // Read as every level is, so that a missing, unreadable or malformed first level is named
    // in the loader's own words before a window opens.
    platformer::read_level(platformer::level_file_path(1));
  }
  if (options.first_level == 1) return;
  const int last = platformer::last_level();
  if (options.first_level > last) {
    throw BadCommandLine("there is no level " + std::to_string(options.first_level) + ": the levels in " +
                         location_helper::level_folder().string() + " go from 1 to " + std::to_string(last));
  }
}

int start_game(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const std::function<int(const LaunchOptions&)>& play) {
  try {
    const CommandLine command_line = read_command_line(arguments);
    if (command_line.request == CommandLine::Request::Help) {
      out << help;
      return 0;
    }
    if (command_line.request == CommandLine::Request::Version) {
      out << "hotfix " << HOTFIX_VERSION << '\n';
      return 0;
    }
    prepare_levels(command_line.options);
    return play(command_line.options);
  } catch (const BadCommandLine& bad) {
    err << "hotfix: " << bad.what() << '\n' << usage << "(hotfix --help shows every option)\n";
    return bad_command_line_status;
  }
}
