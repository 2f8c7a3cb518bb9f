// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/board_text.hpp"

#include <gtest/gtest.h>

#include "board_fixture.hpp"

using dev_mode::BoardTextError;
using dev_mode::parse_board;

TEST(BoardText, ReadsAnyLineEndAndWritesColumnsLinedUp) {
  TestBoard board("Equal* .\r\n\r\n@ No*\rArrow_right Locked\n");
  EXPECT_EQ(board.text(), "Equal*      .\n@           No*\nArrow_right Locked\n");
  EXPECT_EQ(board.grid.block_at(0, 0), (dev_mode::Block{dev_mode::BlockType::Equal, true}));
  EXPECT_EQ((dev_mode::Cell{board.player.x, board.player.y}), (dev_mode::Cell{0, 1}));
}

TEST(BoardText, MessagesNameTheLineWhateverTheLineEnds) {
  for (std::string_view text : {". .\r\n. .\r\n. Jumpp\r\n", ". .\r. .\r. Jumpp\r", ". .\n\n. Jumpp\n"}) {
    try {
      parse_board(text);
      ADD_FAILURE() << "accepted a misspelt block";
    } catch (const BoardTextError& error) {
      EXPECT_STREQ(error.what(), "line 3: \"Jumpp\" is not a block kind, \".\" or \"@\"");
    }
  }
}

TEST(BoardText, RejectsWhatIsNotABoard) {
  for (std::string_view text : {"If . Coins", "If .\n.", "@ .\n. @", "@* .", "if .", "", "\n \n"})
    EXPECT_THROW(parse_board(text), BoardTextError) << '"' << text << '"';
}

TEST(BoardText, MessagesQuoteOnlyTheStartOfAHugeCell) {
  try {
    parse_board(". " + std::string(100'000, 'Q') + "\n");
    FAIL() << "accepted";
  } catch (const BoardTextError& error) {
    EXPECT_LT(std::string(error.what()).size(), 200U) << error.what();
  }
}

TEST(BoardText, AByteOrderMarkBeforeTheFirstCellIsNotPartOfIt) {
  EXPECT_EQ(TestBoard("\xEF\xBB\xBF" "Equal* .\n@ No\n").text(), TestBoard("Equal* .\n@ No\n").text());
}
