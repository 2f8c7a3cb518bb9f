// SPDX-License-Identifier: GPL-3.0-or-later
// The committed proofs that the maps the levels need can be made on the board: every
// maps/NAME.keys, pressed on the starting puzzle, leaves a board whose evaluation report ends
// in the map NAME stands for; and maps/campaign.board, the presses that make every map the
// levels' scripts use in turn on one board, as a player going through the campaign does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/param_map.hpp"
#include "board_keys.hpp"
#include "campaign_board.hpp"
#include "dev_mode/dev_scene.hpp"
#include "support/map_names.hpp"

namespace {

TEST(MapNames, StandForTheMapsInTheirOrder) {
  ParamMap both;
  both.set("jump", 2);
  both.set("vel", -1);
  EXPECT_EQ(map_file_name(both), "jump2_vel-1");
  EXPECT_EQ(map_of_file_name("jump2_vel-1"), both);
  ParamMap flag;
  flag.set("coin_enable", true);
  EXPECT_EQ(map_file_name(flag), std::nullopt);
  EXPECT_EQ(map_file_name(ParamMap{}), std::nullopt);
  for (const char* not_a_name : {"", "jump", "jump02", "jump2_", "_jump2", "jump2_jump3", "Jump2", "jump+2", "2"})
    EXPECT_EQ(map_of_file_name(not_a_name), std::nullopt) << not_a_name;
}

// The last line of the board's evaluation report once keys have been pressed on it.
std::string map_after(dev_mode::DevScene& scene, const std::string& keys) {
  std::ostringstream report;
  press_keys(scene, parse_key_list(keys), report);
  report.str({});
  scene.processor.eval_grid(report);
  std::string last_line;
  std::istringstream lines(report.str());
  for (std::string line; std::getline(lines, line);) last_line = line;
  return last_line;
}

std::vector<std::string> committed_key_files() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(HOTFIX_MAP_PROOFS_DIR))
    if (entry.path().extension() == ".keys") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class MapProof : public testing::TestWithParam<std::string> {};

TEST_P(MapProof, TurnsTheStartingPuzzleIntoItsMap) {
  const std::optional<ParamMap> wanted = map_of_file_name(GetParam());
  ASSERT_TRUE(wanted) << GetParam() << ".keys: not the name of a map, such as jump2 or jump2_vel-1";
  std::ifstream file(std::string(HOTFIX_MAP_PROOFS_DIR) + "/" + GetParam() + ".keys");
  std::string keys;
  std::getline(file, keys);
  dev_mode::DevScene scene({}, {});
  EXPECT_EQ(map_after(scene, keys), to_text(*wanted));
}

INSTANTIATE_TEST_SUITE_P(Committed, MapProof, testing::ValuesIn(committed_key_files()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& letter : name)
                             if (letter == '-') letter = 'm';
                           return name;
                         });

// A change a level's script makes, and where: "6 {'jump': 2}".
struct CampaignChange {
  int level = 0;
  std::string map;
  friend bool operator==(const CampaignChange&, const CampaignChange&) = default;
  friend std::ostream& operator<<(std::ostream& out, const CampaignChange& change) {
    return out << "level " << change.level << " " << change.map;
  }
};

// The maps the levels' scripts put in force, in the order the campaign plays them.
std::vector<CampaignChange> maps_the_scripts_use() {
  std::vector<CampaignChange> changes;
  for (int level = 1;; ++level) {
    std::ifstream script(std::string(HOTFIX_LEVEL_SCRIPTS_DIR) + "/Level" + std::to_string(level) + ".inputs");
    if (!script) return changes;
    for (std::string line; std::getline(script, line);) {
      if (line.empty() || line[0] != '=') continue;
      const std::optional<ParamMap> map = parse_param_map(std::string_view(line).substr(1));
      if (map) changes.push_back({level, to_text(*map)});
    }
  }
}

// The board is never reset: each map the campaign needs must come from the board the earlier
// ones left, not only from the starting puzzle.
TEST(CampaignBoard, MakesEveryMapTheScriptsUseInTurnOnOneBoard) {
  std::vector<CampaignChange> made;
  dev_mode::DevScene scene({}, {});
  for (const CampaignLine& line : read_campaign_board(std::string(HOTFIX_MAP_PROOFS_DIR) + "/campaign.board")) {
    const CampaignChange change{line.level, line.map};
    EXPECT_EQ(map_after(scene, line.keys), change.map) << change;
    made.push_back(change);
  }
  EXPECT_EQ(made, maps_the_scripts_use()) << "campaign.board follows the levels' scripts";
}

}  // namespace
