// The committed proofs that the maps the levels need can be made on the board: every
// maps/NAME.keys, pressed on the starting puzzle, leaves a board whose evaluation report ends
// in the map NAME stands for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board_keys.hpp"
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
  std::ostringstream report;
  for (SDL_Keycode key : parse_key_list(keys)) scene.update(key, report);
  report.str({});
  scene.processor.eval_grid(report);
  std::string last_line;
  std::istringstream lines(report.str());
  for (std::string line; std::getline(lines, line);) last_line = line;
  EXPECT_EQ(last_line, to_text(*wanted));
}

INSTANTIATE_TEST_SUITE_P(Committed, MapProof, testing::ValuesIn(committed_key_files()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& letter : name)
                             if (letter == '-') letter = 'm';
                           return name;
                         });

}  // namespace
