#pragma once
// The help pages' words, written as text (tools/assets/help/pages.txt); screens.cpp draws each
// page, with its pictures, into the next help picture (help_screen.png, help_screen2.png, ...).
//
// A pages file holds one entry per line; blank lines are passed over and a line whose first
// character (after any spaces) is "#" is a comment:
//   hint <words>                  words for every page's header band, beside the game's page
//                                 counter (once in the file)
//   page <title>                  starts the next page; the title goes in the header band
//   heading <words>               a heading line, gold and larger
//   text <words>                  a line of text
//   key <keys> | <what they do>   the keys in gold, what they do in the second column;
//                                 "key | <words>" goes on with the description above
//   gap                           the space of an empty line
//   caption <words>               words under one of the page's pictures, in the order
//                                 screens.cpp draws them; each page takes as many as it has
//   example <statement> | <name> | <line> [| <line> ...]
//                                 a rule shown as blocks ("JUMP = - 1": JUMP, VEL, =, -, and
//                                 the digits), its name in gold, a picture of what it does to
//                                 the blob (screens.cpp has one for each rule it can show)
//                                 and the lines that explain it
//   presses <file>                a key sequence of the developer board (as hotfix-board
//                                 --keys writes it), the file named from the pages file's folder
//   board <count> | <line> [| <line>]
//                                 the board after the first <count> presses, drawn by the
//                                 board's own code, with one or two caption lines under it
//   makes <map>                   what the board says after all the presses, checked when the
//                                 pages are drawn: {'jump': 2}
// The words are used as written, spaces inside them included.
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/param_map.hpp"

// Every entry keeps where it was written ("tools/assets/help/pages.txt:12"), so a page that
// does not fit names the line to change.
struct HelpLine {
  std::string text;  // "" for a gap; a tab splits keys from what they do
  bool heading = false;
  std::string where;
};

struct HelpExample {
  std::string statement;
  std::string name;
  std::vector<std::string> lines;
  std::string where;
};

struct HelpBoard {
  std::size_t presses = 0;
  std::vector<std::string> caption;
  std::string where;
};

// The presses a page's boards follow and the map they end in.
struct HelpPresses {
  std::vector<SDL_Keycode> keys;
  std::string where;
  std::optional<ParamMap> makes;
  std::string makes_where;
};

struct HelpPageText {
  std::string title;
  std::vector<HelpLine> lines;
  std::vector<std::string> captions;
  std::vector<HelpExample> examples;
  std::string where;
  std::optional<HelpPresses> presses;
  std::vector<HelpBoard> boards;
};

struct HelpText {
  std::string file;  // for messages about the whole file
  std::string hint;
  std::vector<HelpPageText> pages;
};

// Throws std::runtime_error naming the file and line for anything malformed.
HelpText parse_help_pages(const std::filesystem::path& path);
