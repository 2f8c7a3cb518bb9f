// SPDX-License-Identifier: GPL-3.0-or-later
// hotfix-levels-doc ROOT: writes ROOT/docs/levels.md, the campaign at a glance, and a picture of
// every level in ROOT/docs/levels/. For each Levels/LevelN.grid: its idea (Levels/LevelN.about),
// the maps its winning script (tests/platformer/levels/LevelN.inputs) puts in force, the frames
// that script takes, and which maps of a fixed table, and of the maps the scripts use, let
// hotfix-level solve finish it. The pictures are baked by the game's own terrain code with a
// fixed random seed, so a picture changes only when its level does.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_reader.hpp"
#include "base/media.hpp"
#include "base/param_map.hpp"
#include "base/picture.hpp"
#include "canvas.hpp"
#include "input_script.hpp"
#include "level_tool.hpp"
#include "platformer/block_images.hpp"
#include "platformer/grid.hpp"
#include "platformer/level_file.hpp"
#include "solver.hpp"

namespace fs = std::filesystem;
using namespace platformer;

namespace {

constexpr std::uint32_t decoration_seed = 1;
constexpr int picture_scale = 8;  // a cell 16 pixels wide
constexpr double frames_per_second = 60;

// The maps every level is tried with: the default, and the single changes the starting puzzle
// can make that defeat most ideas when they come too cheap.
constexpr const char* tried_maps[] = {"{}",           "{'jump': 0}",  "{'jump': 2}", "{'jump': -1}",
                                      "{'jump': 22}", "{'jump': 112}", "{'vel': 0}", "{'vel': 2}",
                                      "{'vel': -1}",  "{'vel': 22}"};

std::string read_text(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// "jump 2, vel -1"; "default" for the empty map; the map's text for any other kind of entry.
std::string label(const ParamMap& map) {
  if (map.empty()) return "default";
  std::string text;
  for (const auto& [key, value] : map.entries()) {
    const auto* number = std::get_if<std::int32_t>(&value);
    if (!number) return to_text(map);
    text += (text.empty() ? "" : ", ") + key + " " + std::to_string(*number);
  }
  return text;
}

struct LevelEntry {
  int number = 0;
  std::string idea;
  std::vector<ParamMap> needs;  // the maps the winning script puts in force, in order
  std::string solution;         // "1042 frames (17.4 s)", or what went wrong
};

std::string run_script(const fs::path& level, const fs::path& script) {
  std::ostringstream out, err;
  level_tool_main({"run", level.string(), "--inputs", script.string()}, out, err);
  const std::string said = out.str();
  const std::string last = said.substr(said.rfind('\n', said.size() - 2) + 1);
  if (last.rfind("win at frame ", 0) != 0) return "not won: " + last.substr(0, last.size() - 1) + err.str();
  const long frames = std::stol(last.substr(13));
  char text[64];
  std::snprintf(text, sizeof text, "%ld frames (%.1f s)", frames, static_cast<double>(frames) / frames_per_second);
  return text;
}

// The level as the game draws it, a cell of it picture_scale times smaller.
void save_picture(const Grid& grid, const fs::path& path) {
  Picture world = picture::blank(grid.width * block_size, grid.height * block_size);
  picture::fill(*world, {255, 255, 255});
  grid.draw(*world, 0);
  Picture small = picture::resized(*world, grid.width * block_size / picture_scale, grid.height * block_size / picture_scale);
  save_png(canvas_from_surface(*small), path);
}

// "yes", "no" (proven: no keys finish it with that map), or "?" (the search found no keys but
// cannot rule them out).
std::string finished_with(const Grid& grid, const ParamMap& map) {
  const SolveResult result = solve_level(grid, map, SolveLimits{.frames = 3600, .states = 1'000'000});
  if (!result.bound) return "no";
  return result.keys ? "yes" : "?";
}

int write_doc(const fs::path& root) {
  const BlockImages tiles = load_block_images();
  std::vector<LevelEntry> levels;
  std::vector<ParamMap> maps;
  for (const char* text : tried_maps) maps.push_back(*parse_param_map(text));
  for (int number = 1; fs::is_regular_file(root / "Levels" / ("Level" + std::to_string(number) + ".grid")); ++number) {
    LevelEntry entry;
    entry.number = number;
    const std::string name = "Level" + std::to_string(number);
    std::string idea = read_text(root / "Levels" / (name + ".about"));
    idea = idea.substr(0, idea.find_last_not_of(" \t\r\n") + 1);
    std::replace(idea.begin(), idea.end(), '\n', ' ');
    entry.idea = idea.empty() ? "(no " + name + ".about yet)" : idea;
    const fs::path script = root / "tests" / "platformer" / "levels" / (name + ".inputs");
    if (fs::is_regular_file(script)) {
      const InputScript inputs = InputScript::parse(read_text(script));
      for (const MapChange& change : inputs.map_changes()) {
        entry.needs.push_back(change.map);
        if (std::find(maps.begin(), maps.end(), change.map) == maps.end()) maps.push_back(change.map);
      }
      entry.solution = run_script(root / "Levels" / (name + ".grid"), script);
    } else {
      entry.solution = "no winning script";
    }
    levels.push_back(std::move(entry));
  }

  std::ostringstream doc;
  doc << "# The levels\n\n"
      << "Made by `cmake --build --preset release --target hotfix_levels_doc` from `Levels/` (each level's idea in\n"
      << "`Levels/LevelN.about`) and the winning scripts in `tests/platformer/levels/`; not edited by hand.\n\n"
      << "*Needs* lists the maps the winning script puts in force, in turn; *Solution* is that script's length.\n"
      << "*Finished with* lists the maps with which `hotfix-level solve` finds keys that finish the level from its\n"
      << "start (\"?\": it found none, but cannot rule them out; every map not listed is proven not to finish it\n"
      << "within a minute of play).\n\n"
      << "| Level | Idea | Needs | Solution | Finished with |\n|---|---|---|---|---|\n";
  for (const LevelEntry& level : levels) {
    Grid grid(0, 0, tiles);
    seed_decorations(decoration_seed);
    const fs::path grid_file = root / "Levels" / ("Level" + std::to_string(level.number) + ".grid");
    load_grid_file(grid_file, grid);
    save_picture(grid, root / "docs" / "levels" / ("Level" + std::to_string(level.number) + ".png"));
    std::string needs;
    for (const ParamMap& map : level.needs) needs += (needs.empty() ? "" : ", then ") + label(map);
    std::string finished;
    for (const ParamMap& map : maps) {
      const std::string answer = finished_with(grid, map);
      if (answer == "no") continue;
      finished += (finished.empty() ? "" : "; ") + label(map) + (answer == "?" ? " ?" : "");
    }
    doc << "| " << level.number << " | " << level.idea << " | " << (needs.empty() ? "none" : needs) << " | "
        << level.solution << " | " << (finished.empty() ? "none" : finished) << " |\n";
  }
  doc << '\n';
  for (const LevelEntry& level : levels)
    doc << "## Level " << level.number << "\n\n![Level " << level.number << "](levels/Level" << level.number
        << ".png)\n\n";
  std::ofstream(root / "docs" / "levels.md") << doc.str();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hotfix-levels-doc ROOT\n");
    return 2;
  }
  // The levels are drawn into pictures: no window opens.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  try {
    const MediaLibraries media;
    return write_doc(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hotfix-levels-doc: %s\n", error.what());
    return 1;
  }
}
