// SPDX-License-Identifier: GPL-3.0-or-later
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

const std::string loose_note = ": in no rule; a rule starts with JUMP, VEL or IF";

const PanelCase panel_cases[] = {
    {"the starting puzzle", starting_puzzle_text.data(),
     {"IF ? THEN ?: the condition needs 3 blocks, so this row does nothing", "JUMP: needs = and a value",
      "VEL: needs = and a value", "2, 2 -, =, 1, 1, =, 0" + loose_note},
     "jump 1 \u00b7 vel 1"},
    {"an empty board", ". . .\n. . .\n", {}, "jump 1 \u00b7 vel 1"},
    {"an assignment", "Jump Equal Num_2 .\n", {"JUMP = 2"}, "jump 2 \u00b7 vel 1"},
    {"a negative number", "Jump Equal Minus Num_1\n", {"JUMP = -1"}, "jump -1 \u00b7 vel 1"},
    {"a sum", "Jump Equal Num_1 Plus Num_1\n", {"JUMP = 1 + 1"}, "jump 2 \u00b7 vel 1"},
    {"digits side by side", "Jump Equal Num_2 Num_1 .\n", {"JUMP = 21: 2 1 reads as 21"}, "jump 21 \u00b7 vel 1"},
    {"a truth value counts as 1", "Jump Equal Num_1 Equal Num_1\n", {"JUMP = 1 = 1"}, "jump 1 \u00b7 vel 1"},
    {"an assignment without its value", "Jump Equal . .\n", {"JUMP = needs a value"}, "jump 1 \u00b7 vel 1"},
    {"the hole ends the row", "Jump Equal No Num_2\n",
     {"JUMP = needs a value; the hole ends this row", "2" + loose_note}, "jump 1 \u00b7 vel 1"},
    {"the edge ends the row", "Vel Equal Minus\n",
     {"VEL = -: nothing follows the -, so nothing changes; the board's edge ends this row"}, "jump 1 \u00b7 vel 1"},
    {"a number starting with 0", "Vel Equal Num_0 Num_5 .\n", {"VEL = 05: a number cannot start with 0, so nothing changes"},
     "jump 1 \u00b7 vel 1"},
    {"= not right after the name", "Jump Num_2 Equal .\n", {"JUMP 2 =: = must come right after JUMP"},
     "jump 1 \u00b7 vel 1"},
    {"two assignments in one row", "Vel Equal Num_2 Jump Equal Num_3\n",
     {"VEL = 2 JUMP = 3: JUMP cannot be part of a value, so nothing changes", "JUMP = 3"}, "jump 3 \u00b7 vel 1"},
    {"loose blocks before a statement", "Num_2 Jump Equal Num_1 .\n", {"JUMP = 1", "2" + loose_note},
     "jump 1 \u00b7 vel 1"},
    {"a true If", "If Num_1 Equal Num_1 .\n.  Vel   Equal Num_2 .\n", {"IF 1 = 1 THEN VEL = 2"}, "jump 1 \u00b7 vel 2"},
    {"a false If", "If Num_2 Minus Num_2 .\n.  Vel   Equal Num_2 .\n",
     {"IF 2 - 2 THEN VEL = 2: 2 - 2 is not true, so this row does nothing"}, "jump 1 \u00b7 vel 1"},
    {"an If without a condition", "If . . . .\n.  Jump Equal Num_2 .\n",
     {"IF ? THEN JUMP = 2: the condition needs 3 blocks, so this row does nothing"}, "jump 1 \u00b7 vel 1"},
    {"an If of two blocks", "If Num_1 Num_2 .\n.  Vel Equal Num_2\n",
     {"IF 12 THEN VEL = 2: the condition needs 3 blocks, so this row does nothing"}, "jump 1 \u00b7 vel 1"},
    {"an If whose condition a hole cuts short", "If Num_1 No Equal Num_1\n.  Vel Equal Num_2 .\n",
     {"IF 1 THEN VEL = 2: the condition needs 3 blocks, so this row does nothing; the hole ends this row",
      "= 1" + loose_note},
     "jump 1 \u00b7 vel 1"},
    {"an If without a value", "If Num_1 Equal Plus .\n.  Vel Equal Num_2 .\n",
     {"IF 1 = + THEN VEL = 2: nothing follows the +, so this row does nothing"}, "jump 1 \u00b7 vel 1"},
    {"an If whose condition is a rule", "If Jump Equal Num_2 .\n.  Vel Equal Num_2 .\n",
     {"IF JUMP = 2 THEN VEL = 2: a condition holds numbers only, and JUMP = 2 is a rule of its own, so the row below "
      "does nothing",
      "JUMP = 2"},
     "jump 2 \u00b7 vel 1"},
    {"an If whose condition holds a name", "If Num_1 Equal Vel .\n.  Jump Equal Num_2 .\n",
     {"IF 1 = VEL THEN JUMP = 2: a condition holds numbers only, not VEL, so this row does nothing",
      "VEL: needs = and a value"},
     "jump 1 \u00b7 vel 1"},
    {"an If with nothing below", "If Num_1 Equal Num_1\n.  .     .     .\n", {"IF 1 = 1 THEN ?: nothing in the row below"},
     "jump 1 \u00b7 vel 1"},
    {"a true If whose row gives nothing", "If Num_1 Equal Num_1\n.  Vel   .     .\n",
     {"IF 1 = 1 THEN VEL: needs = and a value"}, "jump 1 \u00b7 vel 1"},
    {"a true If whose row a hole cuts short", "If Num_1 Equal Num_1 .\n.  Jump Equal No .\n",
     {"IF 1 = 1 THEN JUMP =: needs a value; the hole ends this row"}, "jump 1 \u00b7 vel 1"},
    {"a true If whose row is no statement", "If Num_1 Equal Num_1 .\n.  Num_2 Equal Num_2 .\n",
     {"IF 1 = 1 THEN 2 = 2: the row below starts with no JUMP or VEL"}, "jump 1 \u00b7 vel 1"},
    {"an action row running past the edge", "If Num_1 Equal Num_1\n.  Vel Equal Num_2\nJump Equal Num_2 .\n",
     {"IF 1 = 1 THEN VEL = 2", "JUMP = 2: passed over, the row above runs on past the board's edge"},
     "jump 1 \u00b7 vel 2"},
    {"the Death rule, and the flag the scan reaches", "If Death .\n.  Coin  .\n",
     {"IF DEATH THEN COIN: kept for the blob's death, which nothing in these levels reads",
      "COIN: nothing in these levels reads it"},
     "jump 1 \u00b7 vel 1"},
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.what; }

class RulesPanelLines : public testing::TestWithParam<PanelCase> {};

TEST_P(RulesPanelLines, SayWhatTheBoardDoes) {
  const PanelCase& c = GetParam();
  TestBoard board(c.board);
  const RulesPanel panel = rules_panel(board.grid, GridProcessor(board.grid).read_board());
  EXPECT_EQ(panel.statements, c.statements) << c.what;
  EXPECT_EQ(panel.factors, c.factors) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Boards, RulesPanelLines, testing::ValuesIn(panel_cases));

TEST(RulesPanel, ReadsTheBoardWithoutWritingAnything) {
  TestBoard board("If Num_1 Equal Num_1 .\n.  Vel   Equal Num_2 .\n");
  testing::internal::CaptureStdout();
  const dev_mode::BoardReading reading = GridProcessor(board.grid).read_board();
  rules_panel(board.grid, reading);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(to_text(reading.result), "{'vel': 2}");
}

}  // namespace
