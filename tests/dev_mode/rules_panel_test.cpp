#include "dev_mode/rules_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.hpp"

using dev_mode::GridProcessor;
using dev_mode::rules_panel;
using dev_mode::RulesPanel;

namespace {

struct PanelCase {
  const char* what;
  const char* board;
  std::vector<std::string> statements;
  std::string factors;
};

const PanelCase panel_cases[] = {
    {"the starting puzzle", starting_puzzle_text.data(),
     {"IF: a condition needs 3 blocks", "JUMP: needs = and a value", "VEL: needs = and a value"},
     "jump 1 \u00b7 vel 1"},
    {"an empty board", ". . .\n. . .\n", {}, "jump 1 \u00b7 vel 1"},
    {"an assignment", "Jump Equal Num_2 .\n", {"JUMP = 2"}, "jump 2 \u00b7 vel 1"},
    {"a negative number", "Jump Equal Minus Num_1\n", {"JUMP = -1"}, "jump -1 \u00b7 vel 1"},
    {"a sum", "Jump Equal Num_1 Plus Num_1\n", {"JUMP = 1 + 1"}, "jump 2 \u00b7 vel 1"},
    {"a difference", "Vel Equal Num_1 Num_2 Minus Num_1 Num_0\n", {"VEL = 12 - 10"}, "jump 1 \u00b7 vel 2"},
    {"a truth value counts as 1", "Jump Equal Num_1 Equal Num_1\n", {"JUMP = 1 = 1"}, "jump 1 \u00b7 vel 1"},
    {"an expression without a value", "Vel Equal Num_0 Num_5\n", {"VEL = 05: no value, nothing changes"},
     "jump 1 \u00b7 vel 1"},
    {"two assignments in one row", "Vel Equal Num_2 Jump Equal Num_3\n",
     {"VEL = 2 JUMP = 3: no value, nothing changes", "JUMP = 3"}, "jump 3 \u00b7 vel 1"},
    {"a true If", "If Num_1 Equal Num_1 .\n.  Vel   Equal Num_2 .\n", {"IF 1 = 1 THEN VEL = 2"}, "jump 1 \u00b7 vel 2"},
    {"a false If", "If Num_2 Minus Num_2 .\n.  Vel   Equal Num_2 .\n", {"IF 2 - 2 THEN VEL = 2: not true"},
     "jump 1 \u00b7 vel 1"},
    {"an If of two blocks", "If Num_1 Num_2 .\n.  Vel Equal Num_2\n", {"IF 12: a condition needs 3 blocks"},
     "jump 1 \u00b7 vel 1"},
    {"an If without a value", "If Num_1 Equal Plus .\n.  Vel Equal Num_2 .\n", {"IF 1 = +: the condition has no value"},
     "jump 1 \u00b7 vel 1"},
    {"an If with nothing below", "If Num_1 Equal Num_1\n.  .     .     .\n", {"IF 1 = 1: nothing in the row below"},
     "jump 1 \u00b7 vel 1"},
    {"a true If whose row gives nothing", "If Num_1 Equal Num_1\n.  Vel   .     .\n", {"IF 1 = 1 THEN VEL: gives nothing"},
     "jump 1 \u00b7 vel 1"},
    {"the Death rule, and the flag the scan reaches", "If Death .\n.  Coin  .\n",
     {"IF DEATH THEN COIN: kept for a death", "COIN"}, "jump 1 \u00b7 vel 1"},
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.what; }

class RulesPanelLines : public testing::TestWithParam<PanelCase> {};

TEST_P(RulesPanelLines, SayWhatTheBoardDoes) {
  const PanelCase& c = GetParam();
  TestBoard board(c.board);
  EXPECT_EQ(rules_panel(GridProcessor(board.grid).read_board()), (RulesPanel{c.statements, c.factors})) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Boards, RulesPanelLines, testing::ValuesIn(panel_cases));

TEST(RulesPanel, ReadsTheBoardWithoutWritingAnything) {
  TestBoard board("If Num_1 Equal Num_1 .\n.  Vel   Equal Num_2 .\n");
  testing::internal::CaptureStdout();
  const dev_mode::BoardReading reading = GridProcessor(board.grid).read_board();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(to_text(reading.result), "{'vel': 2}");
}

}  // namespace
