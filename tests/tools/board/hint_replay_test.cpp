// SPDX-License-Identifier: GPL-3.0-or-later
// The hint followed press by press, as a player would, reaches every map the campaign needs:
// from the starting puzzle, from every board the campaign's presses (maps/campaign.board)
// leave at a level's start, and from boards made by random presses, starting over with R
// where that is shorter; both the answers planned afresh at every press (what
// hotfix-board --hint prints) and the game's hint following its own plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <array>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/param_map.hpp"
#include "board_keys.hpp"
#include "campaign_board.hpp"
#include "dev_mode/board_hint.hpp"
#include "dev_mode/board_planner.hpp"
#include "dev_mode/dev_scene.hpp"
#include "dev_mode/rules_panel.hpp"

namespace {

using dev_mode::DevScene;
using Clock = std::chrono::steady_clock;

const std::vector<CampaignLine>& campaign_lines() {
  static const std::vector<CampaignLine> lines = read_campaign_board(std::string(HOTFIX_MAP_PROOFS_DIR) + "/campaign.board");
  return lines;
}

// The presses that make each board the replays start from, named.
struct StartingBoard {
  std::string name;
  std::string keys;
};

std::vector<StartingBoard> starting_boards() {
  std::vector<StartingBoard> boards = {{"starting_puzzle", ""}};
  for (const LevelStart& start : level_starts(campaign_lines()))
    boards.push_back({"level" + std::to_string(start.level) + "_start", start.keys});
  // Boards a player might make pressing at random (the same ones in every run).
  constexpr std::array<const char*, 9> moves = {"W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space"};
  for (unsigned seed : {1U, 2U, 3U}) {
    std::mt19937 random(seed);
    std::string presses;
    for (int press = 0; press < 200; ++press) presses += (presses.empty() ? "" : ",") + std::string(moves[random() % moves.size()]);
    boards.push_back({"random" + std::to_string(seed), presses});
  }
  return boards;
}

struct ReplayCase {
  StartingBoard board;
  std::string map;
  friend void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.board.name << " to " << c.map; }
};

std::vector<ReplayCase> replay_cases() {
  std::vector<ReplayCase> cases;
  for (const StartingBoard& board : starting_boards())
    for (const std::string& map : campaign_maps(campaign_lines())) cases.push_back({board, map});
  return cases;
}

bool factors_are(const DevScene& scene, const ParamMap& map) {
  return dev_mode::PlanGoal{map, false}.met_by(scene.processor.read_board().result);
}

// Each case starts from its board, laid by its presses, aiming at its map.
class HintReplay : public testing::TestWithParam<ReplayCase> {
 protected:
  void SetUp() override {
    const std::optional<ParamMap> map = parse_param_map(GetParam().map);
    ASSERT_TRUE(map);
    wanted = *map;
    press_keys(scene, parse_key_list(GetParam().board.keys), report);
  }

  ParamMap wanted;
  DevScene scene{{}, {}};
  std::ostringstream report;
};

// What hotfix-board --hint answers at every press, each answer planned afresh from the board
// as it stands (no memory of the answers before), its first press made, until the board says
// the map. Every answer has a plan, and following them never takes more presses than the
// first answer promised: later answers only ever confirm or shorten it.
TEST_P(HintReplay, FreshAnswersFollowedPressByPressReachTheMap) {
  const ReplayCase& c = GetParam();
  std::size_t answers = 0;
  std::size_t no_plans = 0;
  std::size_t promised = 0;
  std::vector<SDL_Keycode> followed;
  for (;;) {
    const std::unique_ptr<dev_mode::BoardPlanner> planner = dev_mode::BoardPlanner::for_hint(scene, wanted);
    planner->think();
    ++answers;
    if (!planner->plan()) {
      ++no_plans;
      break;
    }
    const std::vector<SDL_Keycode>& keys = planner->plan()->keys;
    if (answers == 1) promised = keys.size();
    if (keys.empty() || followed.size() >= promised) break;
    followed.push_back(keys.front());
    scene.update(keys.front(), report);
  }
  std::cout << c.board.name << " to " << c.map << ": " << answers << " answers, " << no_plans << " no plan, "
            << followed.size() << " presses followed, the first answer " << promised << '\n';
  EXPECT_EQ(no_plans, 0U);
  EXPECT_TRUE(factors_are(scene, wanted)) << "after " << key_list_text(followed) << ", promised in " << promised;
}

// The game's hint after H, followed press by press as the player sees it, shows each next press
// of its plan and ends with TAB to put the map in force.
TEST_P(HintReplay, TheGamesHintFollowedReachesTheMap) {
  // Aimed at the map from rules in force that differ from it (no level asks for jump 5).
  ParamMap other;
  other.set("jump", 5);
  dev_mode::BoardHint hint;
  hint.set_goal({wanted}, other);
  hint.update(SDLK_h, scene, Clock::time_point::max());
  if (factors_are(scene, wanted)) {
    EXPECT_TRUE(hint.line().starts_with("TAB puts ")) << hint.line();
    return;
  }
  const std::vector<SDL_Keycode> plan = hint.presses_left();
  ASSERT_FALSE(plan.empty()) << "no plan: " << hint.line();
  for (std::size_t press = 0; press < plan.size(); ++press) {
    ASSERT_EQ(hint.presses_left().size(), plan.size() - press) << hint.line();
    const SDL_Keycode key = hint.presses_left().front();
    scene.update(key, report);
    hint.update(key, scene, Clock::time_point::max());
  }
  EXPECT_TRUE(factors_are(scene, wanted));
  EXPECT_TRUE(hint.line().starts_with("TAB puts ")) << hint.line();
}

// The board the window test ends on, after the presses of the hint's plan for Jump = 2 from the
// starting puzzle: its rules panel says JUMP = 2 on a line of its own, and the game runs with it.
TEST(HintPlan, ForJumpTwoLeavesAPanelThatSaysJumpTwo) {
  DevScene scene({}, {});
  const ParamMap jump_two = *parse_param_map("{'jump': 2}");
  const std::unique_ptr<dev_mode::BoardPlanner> planner = dev_mode::BoardPlanner::for_hint(scene, jump_two);
  planner->think();
  ASSERT_TRUE(planner->plan());
  std::ostringstream report;
  for (SDL_Keycode key : planner->plan()->keys) scene.update(key, report);
  const dev_mode::RulesPanel panel = dev_mode::rules_panel(scene.grid, scene.processor.read_board());
  EXPECT_NE(std::ranges::find(panel.statements, "JUMP = 2"), panel.statements.end()) << testing::PrintToString(panel.statements);
  EXPECT_EQ(panel.factors, "jump 2 \u00b7 vel 1");
}

INSTANTIATE_TEST_SUITE_P(Campaign, HintReplay, testing::ValuesIn(replay_cases()),
                         [](const testing::TestParamInfo<ReplayCase>& info) {
                           std::string name = info.param.board.name + "_to_";
                           for (char letter : info.param.map)
                             if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                             else if (letter == '-') name += 'm';
                           return name == info.param.board.name + "_to_" ? name + "default" : name;
                         });

}  // namespace
