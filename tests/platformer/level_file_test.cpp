#include <gtest/gtest.h>

#include "base/fatal_error.hpp"
#include "level_fixture.hpp"
#include "platformer/level_file.hpp"
#include "platformer/player.hpp"
#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"

using namespace platformer;

namespace {

Grid load_text(const std::string& text) {
  TempDir dir;
  Grid grid(1, 1, plain_tiles());
  load_grid_file(dir.write("Level.grid", text), grid);
  return grid;
}

// The rows of a loaded grid as seen on screen, for comparing whole layouts at a glance.
std::vector<std::string> rows_of(const Grid& grid) {
  const std::string letters = "AGPSCD";
  std::vector<std::string> rows;
  for (int y = 0; y < grid.height; ++y) {
    std::string row;
    for (int x = 0; x < grid.width; ++x) row += letters[static_cast<int>(grid.get_block(x, y)) - 1];
    rows.push_back(row);
  }
  return rows;
}

TEST(LevelFile, ColumnsOfTheFileAreTheLevelTurnedOnItsSide) {
  const Grid grid = load_text("3;4\nAAGG\nACAG\nAADG\n");
  EXPECT_EQ(grid.width, 3);
  EXPECT_EQ(grid.height, 4);
  EXPECT_EQ(rows_of(grid), (std::vector<std::string>{"AAA", "ACA", "GAD", "GGG"}));
}

struct LayoutCase {
  const char* name;
  std::string text;
  std::vector<std::string> rows;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name << ": " << testing::PrintToString(c.text); }

class LevelLayoutCase : public testing::TestWithParam<LayoutCase> {};

TEST_P(LevelLayoutCase, Loads) { EXPECT_EQ(rows_of(load_text(GetParam().text)), GetParam().rows); }

INSTANTIATE_TEST_SUITE_P(
    LevelFile, LevelLayoutCase,
    testing::Values(
        LayoutCase{"CrLfLineEnds", "2;2\r\nAG\r\nGA\r\n", {"AG", "GA"}},
        LayoutCase{"CrLineEnds", "2;2\rAG\rGA", {"AG", "GA"}},
        LayoutCase{"MixedLineEnds", "2;2\nAG\r\nGA\r", {"AG", "GA"}},
        LayoutCase{"HeaderWhiteSpace", " \t 2 ;\t2  \nAG\nGA\n", {"AG", "GA"}},
        LayoutCase{"HeaderExtraFieldsIgnored", "2;2;extra;9\nAG\nGA\n", {"AG", "GA"}},
        LayoutCase{"HeaderPlusSign", "+2;2\nAG\nGA\n", {"AG", "GA"}},
        LayoutCase{"LeadingSpacesDoNotCountAsCells", "2;3\n  GG\t\n", {"GA", "GA", "AA"}},
        LayoutCase{"UnknownCharactersAreAir", "1;5\ngG xD\n", {"A", "G", "A", "A", "D"}},
        LayoutCase{"EveryLegendKind", "1;6\nAGPSDC\n", {"A", "G", "P", "S", "D", "C"}},
        LayoutCase{"StartMarkIsAir", "1;3\nBAG\n", {"A", "A", "G"}},
        LayoutCase{"ShortColumnsAndMissingColumnsStayAir", "3;3\nG\n", {"GAA", "AAA", "AAA"}},
        LayoutCase{"BlankLineLeavesItsColumnAir", "3;1\nG\n \t\nG\n", {"GAG"}},
        LayoutCase{"TrailingBlankLinesAccepted", "2;1\nG\nG\n\n  \n\r\n", {"GG"}},
        LayoutCase{"ZeroWidthHeaderAlone", "0;7\n", {"", "", "", "", "", "", ""}},
        LayoutCase{"NegativeHeightHasNoRows", "5;-2\n\n", {}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(LevelFile, StartMarkSaysWhereTheBlobStarts) {
  TempDir dir;
  Grid grid(1, 1, plain_tiles());
  load_grid_file(dir.write("Marked.grid", "3;4\nAAAG\nAABG\nAAAG\n"), grid);
  EXPECT_EQ(grid.start_column, 1);
  EXPECT_EQ(grid.start_row, 2);
  const Player blob = Player::at_start(grid);
  EXPECT_EQ(blob.x, 128);
  EXPECT_EQ(blob.y, 256);
  EXPECT_EQ(blob.grid, &grid);
  load_grid_file(dir.write("Unmarked.grid", "3;4\nAAAG\n"), grid);
  EXPECT_EQ(grid.start_column, 0) << "without a mark the top-left cell, whatever the last level said";
  EXPECT_EQ(grid.start_row, 0);
}

TEST(LevelFile, WideHeaderWithFewColumnsLeavesTheRestAir) {
  const Grid grid = load_text("100;7\nAAAAAGG\nAAAAAGG\nAAAAAGG\n");
  EXPECT_EQ(grid.width, 100);
  EXPECT_EQ(grid.get_block(2, 6), BlockType::GROUND);
  for (int x = 3; x < 100; ++x)
    for (int y = 0; y < 7; ++y) ASSERT_EQ(grid.get_block(x, y), BlockType::AIR) << x << "," << y;
}

struct RejectionCase {
  const char* name;
  std::string text;
  int line;
  int column;  // 0: the line as a whole
};

void PrintTo(const RejectionCase& c, std::ostream* out) {
  *out << c.name << ": " << testing::PrintToString(c.text) << ", fault at " << c.line << ":" << c.column;
}

class LevelRejection : public testing::TestWithParam<RejectionCase> {};

TEST_P(LevelRejection, NamesWhereTheFaultLies) {
  try {
    read_level_text(GetParam().text);
    FAIL() << "accepted";
  } catch (const LevelFileError& error) {
    EXPECT_EQ(error.line, GetParam().line) << error.problem;
    EXPECT_EQ(error.column, GetParam().column) << error.problem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    LevelFile, LevelRejection,
    testing::Values(RejectionCase{"EmptyFile", "", 1, 0}, RejectionCase{"NoSeparator", "100 7\n", 1, 0},
                    RejectionCase{"WidthNotANumber", "x;7\n", 1, 1}, RejectionCase{"HeightMissing", "3;\n", 1, 3},
                    RejectionCase{"HeightWithTrailingText", "3; 7 cells\n", 1, 4},
                    RejectionCase{"DoubleSign", "--3;7\n", 1, 1}, RejectionCase{"Fraction", "3.5;7\n", 1, 1},
                    RejectionCase{"ColumnLongerThanHeight", "2;3\nAAG\n  AAGG\n", 3, 6},
                    RejectionCase{"MoreColumnsThanWidth", "2;3\nAAG\nAAG\nG\n", 4, 0},
                    RejectionCase{"SecondStart", "2;3\nABG\n BG\n", 3, 2},
                    RejectionCase{"SecondStartInTheSameColumn", "1;3\nBBG\n", 2, 2},
                    // A blank line counts as a column, so it pushes the next one past the width.
                    RejectionCase{"BlankColumnCountsTowardsTheWidth", "2;3\nAAG\n\nG\n", 4, 0},
                    RejectionCase{"ZeroWidthWithAColumn", "0;3\nG\n", 2, 0},
                    RejectionCase{"ZeroHeightWithAColumn", "3;0\nG\n", 2, 1},
                    RejectionCase{"HugeSize", "100000000;100000000\n", 1, 0},
                    RejectionCase{"ProductOverflowsWithoutTheLimit", "4294967296;4294967296\n", 1, 0},
                    RejectionCase{"MoreCellsThanTheLimit", "4097;1\n", 1, 0},
                    RejectionCase{"LongSideOfAnEmptyLevel", "5000;0\n", 1, 0},
                    RejectionCase{"BeyondSixtyFourBits", "99999999999999999999;7\n", 1, 1}),
    [](const testing::TestParamInfo<RejectionCase>& info) { return info.param.name; });

TEST(LevelFile, LimitItselfIsAccepted) {
  const LevelLayout layout = read_level_text("4096;1\n");
  EXPECT_EQ(layout.width, 4096);
}

TEST(LevelFile, RejectionStopsWithTheFileNamedAndTheGridUntouched) {
  TempDir dir;
  const auto file = dir.write("Broken.grid", "2;2\nGGG\n");
  Grid grid(1, 1, plain_tiles());
  grid.set_block(0, 0, BlockType::DOOR);
  try {
    load_grid_file(file, grid);
    FAIL() << "accepted";
  } catch (const FatalError& error) {
    EXPECT_EQ(std::string(error.what()).rfind(file.string() + ":2:", 0), 0u) << error.what();
  }
  EXPECT_EQ(grid.width, 1);
  EXPECT_EQ(grid.get_block(0, 0), BlockType::DOOR);
}

TEST(LevelFile, MissingFileIsNamed) {
  TempDir dir;
  Grid grid(1, 1, plain_tiles());
  const auto missing = dir.path() / "Level99.grid";
  try {
    load_grid_file(missing, grid);
    FAIL() << "loaded";
  } catch (const FatalError& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos);
  }
  EXPECT_THROW(load_grid_file(dir.path(), grid), FatalError);
}

TEST(LevelFile, AByteOrderMarkBeforeTheHeaderIsNotPartOfIt) {
  const LevelLayout layout = read_level_text("\xEF\xBB\xBF" "3;4\nAAGG\n");
  EXPECT_EQ(layout.width, 3);
  EXPECT_EQ(layout.height, 4);
  EXPECT_THROW(read_level_text("3;\xEF\xBB\xBF" "4\n"), LevelFileError) << "only at the very start";
}

TEST(LevelFile, MessagesQuoteOnlyTheStartOfALongLine) {
  for (const std::string& header : {std::string(20'000'000, 'x') + ";7", "1;" + std::string(1'000'000, '9')}) {
    try {
      read_level_text(header + "\n");
      ADD_FAILURE() << "accepted";
    } catch (const LevelFileError& error) {
      EXPECT_LT(error.problem.size(), 200U);
      EXPECT_NE(error.problem.find("..."), std::string::npos) << error.problem;
    }
  }
}

TEST(LevelFile, OddFilesAreRefusedAtOnceNamingThePath) {
  TempDir dir;
  Grid grid(1, 1, plain_tiles());
  std::vector<OddFile> odd = odd_files(dir);
  // A valid level followed by endless blank lines is as much too large as any other file.
  std::string padded = "1;1\nG\n";
  padded.resize(max_level_file_bytes + 1, '\n');
  odd.push_back({"level_and_blank_lines", dir.write("Padded.grid", padded)});
  for (const OddFile& file : odd) {
    try {
      load_grid_file(file.path, grid);
      ADD_FAILURE() << file.what << " loaded";
    } catch (const FatalError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("cannot read " + file.path.string() + ": ", 0), 0U) << error.what();
    }
  }
  padded.resize(max_level_file_bytes);
  EXPECT_NO_THROW(load_grid_file(dir.write("AtTheLimit.grid", padded), grid));
}

TEST(LevelFile, AnythingUnderALevelsNameIsThereToBeLoaded) {
  TempDir dir;
  for (const OddFile& odd : odd_files(dir)) EXPECT_EQ(level_file_present(odd.path), odd.what != "missing") << odd.what;
  std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "broken_link");
  EXPECT_TRUE(level_file_present(dir.path() / "broken_link"));
}

TEST(LevelFile, LevelNumbersHaveNoLeadingZeros) {
  EXPECT_EQ(level_file_name(10), "Level10.grid");
  EXPECT_EQ(level_file_name(1), "Level1.grid");
}

TEST(Grid, OutsideTheGridIsNo) {
  const Grid grid = grid_of_rows({"GGG", "GGG"});
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {-1, -1}})
    EXPECT_EQ(grid.get_block(x, y), BlockType::NO) << x << "," << y;
  EXPECT_EQ(grid.get_block(2, 1), BlockType::GROUND);
}

TEST(Grid, RegenerateDropsEveryCellForFreshAir) {
  Grid grid = grid_of_rows({"GD"});
  grid.bake_textures([](int, int high) { return high; });
  const CellPicture door = grid.grid[0][1].texture;
  grid.regenerate(3, 2);
  EXPECT_EQ(grid.width, 3);
  EXPECT_EQ(grid.grid.size(), 2u);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(grid.get_block(x, y), BlockType::AIR);
      EXPECT_EQ(grid.grid[y][x].texture, grid.grid[0][0].texture) << "every fresh cell shows the air tile";
    }
  }
  EXPECT_NE(grid.grid[0][1].texture, door);
}

}  // namespace
