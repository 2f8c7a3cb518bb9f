// SPDX-License-Identifier: GPL-3.0-or-later
#include "campaign_board.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

std::vector<CampaignLine> read_campaign_board(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw BadCampaignBoard(path.string() + ": cannot be read");
  std::vector<CampaignLine> lines;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    // The map may hold blanks; the level is before the first, the presses after the last.
    const std::size_t level_end = line.find(' ');
    const std::size_t keys_start = line.rfind(' ') + 1;
    CampaignLine parsed;
    const bool level_read = level_end != std::string::npos &&
                            std::from_chars(line.data(), line.data() + level_end, parsed.level).ptr == line.data() + level_end;
    if (!level_read || level_end + 1 >= keys_start - 1)
      throw BadCampaignBoard(path.string() + ":" + std::to_string(number) + ": not LEVEL MAP PRESSES: " + line);
    parsed.map = line.substr(level_end + 1, keys_start - level_end - 2);
    parsed.keys = line.substr(keys_start);
    lines.push_back(std::move(parsed));
  }
  return lines;
}

std::vector<LevelStart> level_starts(const std::vector<CampaignLine>& lines) {
  std::vector<LevelStart> starts;
  std::string keys;
  int level = 0;
  for (const CampaignLine& line : lines) {
    if (line.level != level && !keys.empty()) starts.push_back({line.level, keys});
    level = line.level;
    keys += (keys.empty() ? "" : ",") + line.keys;
  }
  return starts;
}

std::vector<std::string> campaign_maps(const std::vector<CampaignLine>& lines) {
  std::vector<std::string> maps;
  for (const CampaignLine& line : lines)
    if (std::ranges::find(maps, line.map) == maps.end()) maps.push_back(line.map);
  return maps;
}
