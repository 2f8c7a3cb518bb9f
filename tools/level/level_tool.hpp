// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// hotfix-level: checks level files and plays them headlessly with the game's own loader and
// player, so a level's design can be proved winnable without a window.
//
//   hotfix-level check FILE...
//   hotfix-level run FILE [--params MAP] [--inputs FILE] [--frames N] [--trace]
#include <ostream>
#include <string>
#include <vector>

// args without the program name; results go to out, problems (check's too) to err. Without
// --frames a scripted run ends with its inputs or after an hour of play, whichever comes first.
// Exit status: check 0 when every file is ok, else 1; run 0 for a finished run, 1 when the
// level cannot be loaded; 2 for bad arguments.
int level_tool_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
