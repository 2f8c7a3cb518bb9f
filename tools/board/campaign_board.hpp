// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board through the campaign (tests/dev_mode/maps/campaign.board): for each map a level's
// script puts in force, in turn, the presses that make it from the board the earlier ones left.
// One line each, "LEVEL MAP PRESSES" ("11 {'jump': 2} D,Down,W"), blank lines and lines
// starting with # aside.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct CampaignLine {
  int level = 0;
  std::string map;   // as written, e.g. "{'jump': 2}"
  std::string keys;  // as hotfix-board's --keys reads them
};

struct BadCampaignBoard : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file's lines in order; throws BadCampaignBoard naming the file and line for a file that
// cannot be read or a line that is not LEVEL MAP PRESSES.
std::vector<CampaignLine> read_campaign_board(const std::filesystem::path& path);

// The presses that make the board a level opens with, for each level whose lines follow
// others' (the first level's board is the starting puzzle).
struct LevelStart {
  int level = 0;
  std::string keys;
};
std::vector<LevelStart> level_starts(const std::vector<CampaignLine>& lines);

// Every map the lines put in force, once each, in the order they first come.
std::vector<std::string> campaign_maps(const std::vector<CampaignLine>& lines);
