// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/grid_processor.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "board_fixture.hpp"

using dev_mode::GridProcessor;

namespace {

struct Evaluation {
  std::string report;
  ParamMap result;
};

Evaluation evaluate(std::string_view board_text) {
  TestBoard board(board_text);
  std::ostringstream report;
  ParamMap result = GridProcessor(board.grid).eval_grid(report);
  return {report.str(), std::move(result)};
}

// Each report line with its newline: Executed / --- pairs, then the map.
std::string lines(std::initializer_list<std::string_view> each) {
  std::string text;
  for (std::string_view line : each) (text += line) += '\n';
  return text;
}

}  // namespace

TEST(GridProcessor, WorkedExampleRunsTheIfAndSkipsItsActionRow) {
  const auto [report, result] = evaluate(
      "If    Num_1 Equal Num_1 . . . . .\n"
      ".     Vel   Equal Num_3 . . . . .\n"
      "Jump  Equal Minus Num_1 . . . . .\n"
      ".     .     .     .     . . . . .\n"
      ".     .     .     .     . . . . .\n"
      ".     .     .     .     . . . . .\n");
  EXPECT_EQ(report, lines({"Executed: True : ['Vel', 'Equal', 'Num_3']", "---", "{'vel': 3, 'jump': -1}"}));
  EXPECT_EQ(to_text(result), "{'vel': 3, 'jump': -1}");
}

TEST(GridProcessor, StartingPuzzleEvaluatesToTheEmptyMap) {
  const auto [report, result] = evaluate(starting_puzzle_text);
  EXPECT_EQ(report, lines({"Executed: False : []", "---", "{}"}));
  EXPECT_TRUE(result.empty());
}

TEST(GridProcessor, DeathInAFailedConditionKeepsTheActionsForTheDeath) {
  // The scan also reaches the Coin on the If's first action cell and writes its flag.
  const auto [report, result] = evaluate(
      "If Death .\n"
      ".  Coin  .\n");
  EXPECT_EQ(report, lines({"Executed: False : ['Coin']", "---", "{'on_death': {'coin_enable': True}, 'coin_enable': True}"}));
}

TEST(GridProcessor, DeathRuleWritesEvenAnEmptyActionMapButNeedsAnActionRow) {
  // An action row without flags or assignment still gives "on_death" = {}.
  EXPECT_EQ(evaluate("If Death .\n.  Num_1 .\n").report,
            lines({"Executed: False : ['Num_1']", "---", "{'on_death': {}}"}));
  // No action row (the If in the bottom row): nothing, Death or not.
  EXPECT_EQ(evaluate(". . .\nIf Death Num_1\n").report, lines({"Executed: False : []", "---", "{}"}));
  // A condition that reaches the Death block has no value, so it is false: kept for the death.
  EXPECT_EQ(evaluate("If Death Equal Death . .\n.  Jump  Equal Num_2 . .\n").report,
            lines({"Executed: False : ['Jump', 'Equal', 'Num_2']", "---", "{'on_death': {'jump': 2}}"}));
  // A true condition runs the actions outright, Death or not: the chain stops before the name.
  EXPECT_EQ(evaluate("If Not Num_1 Equal Num_2 Equal Death .\n.  Jump Equal Num_2 . . . .\n").report,
            lines({"Executed: True : ['Jump', 'Equal', 'Num_2']", "---", "{'jump': 2}"}));
}

TEST(GridProcessor, ConditionsNeedThreeCellsAndAValue) {
  struct Case {
    std::string_view board;
    std::string_view expected_report;
  };
  const Case cases[] = {
      // one or two cells are never a condition, however truthy they would read
      {"If Num_1 . . .\n.  Vel Equal Num_2 .\n", "Executed: False : ['Vel', 'Equal', 'Num_2']\n---\n{}\n"},
      {"If Num_1 Num_2 . .\n.  Vel Equal Num_2 .\n", "Executed: False : ['Vel', 'Equal', 'Num_2']\n---\n{}\n"},
      // three cells with an integer value: truthy unless 0, and shown as the integer
      {"If Num_2 Minus Num_2 .\n.  Vel Equal Num_2 .\n", "Executed: 0 : ['Vel', 'Equal', 'Num_2']\n---\n{}\n"},
      {"If Num_2 Plus Num_2 .\n.  Vel Equal Num_2 .\n", "Executed: 4 : ['Vel', 'Equal', 'Num_2']\n---\n{'vel': 2}\n"},
      // Not only acts inside the expression
      {"If Not Num_1 Equal Num_2\n.  Jump Equal Num_3 .\n", "Executed: True : ['Jump', 'Equal', 'Num_3']\n---\n{'jump': 3}\n"},
      // the If in the last column has no rows at all
      {". . If\n. . .\n", "Executed: False : []\n---\n{}\n"},
      // an empty action row gives nothing even for a true condition
      {"If Num_1 Equal Num_1 .\n. . . . .\n", "Executed: True : []\n---\n{}\n"},
      // a block right after a number runs into it: "1==1Coin" is no expression
      {"If Num_1 Equal Num_1 Coin\n. Coin . . .\n", "Executed: False : ['Coin']\n---\n{'coin_enable': True}\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(evaluate(c.board).report, c.expected_report) << c.board;
}

TEST(GridProcessor, AConditionRowIsStillScannedForItsOwnStatements) {
  // The Vel right of the If writes "vel" = 2 by itself, while the condition "Vel==2" has no value.
  const auto [report, result] = evaluate("If Vel Equal Num_2 .\n.  Coin . . .\n");
  EXPECT_EQ(report, lines({"Executed: False : ['Coin']", "---", "{'vel': 2, 'coin_enable': True}"}));
}

TEST(GridProcessor, AssignmentsWriteTheirValuesOrNothing) {
  struct Case {
    std::string_view row;
    std::string_view expected_map;
  };
  const Case cases[] = {
      {"Vel Equal Num_0 . . . .", "{'vel': 0}"},
      {"Vel Equal Minus Num_2 . . .", "{'vel': -2}"},
      {"Jump Equal Num_1 Equal Num_1 . .", "{'jump': True}"},
      {"Vel Equal Num_0 Num_5 . . .", "{}"},
      {"Vel Equal Num_1 Num_0 . . .", "{'vel': 10}"},
      {"Vel Num_2 . . . . .", "{}"},
      {"Vel Equal . . . . .", "{}"},
      // a Jump inside the Vel's row starts its own assignment; the Vel's "2Jump==3" has no value
      {"Vel Equal Num_2 Jump Equal Num_3 .", "{'jump': 3}"},
      // other blocks start nothing in the scan
      {"Coin Equal Num_1 . . . .", "{'coin_enable': True}"},
      {"Num_1 Equal Num_1 . . . .", "{}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_text(evaluate(std::string(c.row) + "\n").result), c.expected_map) << c.row;
  }
}

TEST(GridProcessor, ActionListsOfAnIfMayAssignAnyName) {
  // Through an If's action row any first block names the key: the flag first, then "coin" = 1.
  EXPECT_EQ(to_text(GridProcessor::execute_order({"Coin", "Equal", "Num_1"})), "{'coin_enable': True, 'coin': 1}");
  EXPECT_EQ(to_text(GridProcessor::execute_order({"Open", "Close", "Coin", "Open"})),
            "{'gate_open': True, 'coin_enable': True}");
}

TEST(GridProcessor, LaterWritesReplaceValuesInTheirFirstPlace) {
  EXPECT_EQ(to_text(evaluate("Open Coin Close\n").result), "{'gate_open': False, 'coin_enable': True}");
  EXPECT_EQ(to_text(evaluate("Vel Equal Num_1 .\n"
                             "Jump Equal Num_2 .\n"
                             "Vel Equal Num_3 .\n")
                        .result),
            "{'vel': 3, 'jump': 2}");
}

TEST(GridProcessor, AnActionRowUpToTheEdgeSkipsTheNextRowUpToItsFloor) {
  const auto [report, result] = evaluate(
      "If Num_1 Equal Num_1\n"
      ".  Coin  Coin  Coin\n"
      "Vel Equal Num_2 .\n"
      "Jump Equal Num_3 .\n");
  EXPECT_EQ(report, lines({"Executed: True : ['Coin', 'Coin', 'Coin']", "---", "{'coin_enable': True, 'jump': 3}"}));
}

TEST(GridProcessor, AVelOrJumpOnTheFirstActionCellRunsOnlyThroughTheIf) {
  // The condition is false, so the Vel below-right of the If writes nothing at all.
  EXPECT_EQ(to_text(evaluate("If Num_1 Equal Num_2 .\n.  Vel Equal Num_3 .\n").result), "{}");
  // An If there runs its own statement.
  EXPECT_EQ(evaluate("If . . . .\n.  If Num_1 Equal Num_1\n.  . Open . .\n").report,
            lines({"Executed: False : ['If', 'Num_1', 'Equal', 'Num_1']", "---", "Executed: True : ['Open']", "---",
                   "{'gate_open': True}"}));
}

TEST(GridProcessor, EvaluatingTwiceGivesTheSameMapAndReport) {
  TestBoard board("If Num_1 Equal Num_1 .\n.  Jump Equal Num_2 .\n");
  GridProcessor processor(board.grid);
  std::ostringstream first, second;
  EXPECT_EQ(processor.eval_grid(first), processor.eval_grid(second));
  EXPECT_EQ(first.str(), second.str());
  EXPECT_EQ(board.text(), "@ Num_1 Equal Num_1 .\n. Jump  Equal Num_2 .\n");
}

TEST(GridProcessor, TheReportIsSentOutAtTheEndOfEachEvaluation) {
  // A stream buffer like standard output's into a file or pipe, which passes text on only when
  // flushed.
  struct FlushCountingBuffer : std::stringbuf {
    int flushes = 0;
    int sync() override {
      ++flushes;
      return std::stringbuf::sync();
    }
  };
  TestBoard board("If .\n.  .\n");
  FlushCountingBuffer buffer;
  std::ostream report(&buffer);
  GridProcessor(board.grid).eval_grid(report);
  EXPECT_EQ(buffer.str(), lines({"Executed: False : []", "---", "{}"}));
  EXPECT_GE(buffer.flushes, 1);
}

TEST(GridProcessor, ConvertToValGivesOneTokenPerName) {
  EXPECT_EQ(GridProcessor::convert_to_val({"Num_0", "Num_9", "Plus", "Minus", "Equal", "Not", "Vel", "Death"}),
            (std::vector<std::string>{"0", "9", "+", "-", "==", " not ", "Vel", "Death"}));
}
