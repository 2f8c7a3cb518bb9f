#pragma once
// The help pages' words, written as text (tools/assets/help/pages.txt); screens.cpp draws each
// page, with its picture, into the next help picture (help_screen.png, help_screen2.png, ...).
//
// A pages file holds one entry per line; blank lines are passed over and a line whose first
// character (after any spaces) is "#" is a comment:
//   page <title>                  starts the next page; the title goes in the header band
//   heading <words>               a heading line, gold and larger
//   text <words>                  a line of text
//   key <keys> | <what they do>   the keys in gold, what they do in the second column;
//                                 "key | <words>" goes on with the description above
//   gap                           the space of an empty line
//   caption <words>               words under the page's picture; a page's captions go under
//                                 its pictures in the order screens.cpp draws them
// The words are used as written, spaces inside them included.
#include <filesystem>
#include <string>
#include <vector>

struct HelpLine {
  std::string text;  // "" for a gap; a tab splits keys from what they do
  bool heading = false;
  friend bool operator==(const HelpLine&, const HelpLine&) = default;
};

struct HelpPageText {
  std::string title;
  std::vector<HelpLine> lines;
  std::vector<std::string> captions;
};

// Throws std::runtime_error naming the file and line for anything malformed.
std::vector<HelpPageText> parse_help_pages(const std::filesystem::path& path);
