// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching files: what a level tells a new player, read line by line, and every fault stopped
// with the file and line named.
#include <gtest/gtest.h>

#include "platformer/level_file.hpp"
#include "platformer/level_teaching.hpp"
#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"

using namespace platformer;

namespace {

ParamMap map_of(const std::string& text) { return *parse_param_map(text); }

TEST(LevelTeaching, TitleNudgesAndNeededMapsInTheirOrder) {
  const LevelTeaching teaching = read_teaching_text(
      "\xEF\xBB\xBF# a comment\r\n"
      "title  The wall \n"
      "\n"
      "needs {}\n"
      "  needs {'jump': 2, 'vel': 2}\n"
      "nudge Too tall? TAB opens the game's code.\n"
      "nudge JUMP = 2 \u00b7 twice as high.\r"
      "nudge In developer mode press H.");
  EXPECT_EQ(teaching.title, "The wall");
  EXPECT_EQ(teaching.nudges, (std::vector<std::string>{"Too tall? TAB opens the game's code.",
                                                        "JUMP = 2 \u00b7 twice as high.", "In developer mode press H."}));
  EXPECT_EQ(teaching.needed_maps, (std::vector<ParamMap>{{}, map_of("{'jump': 2, 'vel': 2}")}));
  EXPECT_EQ(read_teaching_text(""), LevelTeaching{}) << "an empty file teaches nothing";
}

struct BrokenTeaching {
  const char* name;
  std::string text;
  int line;
  std::string problem;
};

void PrintTo(const BrokenTeaching& broken, std::ostream* out) { *out << broken.name; }

class BrokenTeachingText : public testing::TestWithParam<BrokenTeaching> {};

TEST_P(BrokenTeachingText, NamesTheLineAtFault) {
  const BrokenTeaching& broken = GetParam();
  try {
    read_teaching_text(broken.text);
    ADD_FAILURE() << "read";
  } catch (const LevelFileError& error) {
    EXPECT_EQ(error.line, broken.line);
    EXPECT_NE(error.problem.find(broken.problem), std::string::npos) << error.problem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    LevelTeaching, BrokenTeachingText,
    testing::Values(
        BrokenTeaching{"an unknown entry", "title A\nhint press H\n", 2, "\"hint\" is not an entry"},
        BrokenTeaching{"a second title", "title A\n\ntitle B\n", 3, "a second title"},
        BrokenTeaching{"a title without words", "title   \n", 1, "\"title\" needs its words"},
        BrokenTeaching{"a nudge without words", "nudge\n", 1, "\"nudge\" needs its words"},
        BrokenTeaching{"a fourth nudge", "nudge a\nnudge b\nnudge c\nnudge d\n", 4, "beyond the 3"},
        BrokenTeaching{"a map the report cannot write", "needs {'jump': 2\n", 1, "is not a map"},
        BrokenTeaching{"needs without a map", "needs\n", 1, "is not a map"},
        BrokenTeaching{"a nudge too long for the banner", "nudge " + std::string(91, 'w') + "\n", 1,
                       "91 characters long; at most 90"}),
    [](const testing::TestParamInfo<BrokenTeaching>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(LevelTeaching, LongLinesCountCharactersNotBytes) {
  // 90 middle dots are 180 bytes: still a nudge that fits.
  std::string dots;
  for (int i = 0; i < 90; ++i) dots += "\u00b7";
  EXPECT_EQ(read_teaching_text("nudge " + dots).nudges.front(), dots);
}

TEST(LevelTeaching, AMissingFileTeachesNothingAndABrokenOneStopsTheGameNamingFileAndLine) {
  TempDir dir;
  EXPECT_EQ(load_teaching_file(dir.path() / "Level6.teach"), LevelTeaching{});
  const std::filesystem::path broken = dir.write("Level7.teach", "title A\nnudge\n");
  EXPECT_EQ(fatal_message([&] { load_teaching_file(broken); }),
            broken.string() + ":2: \"nudge\" needs its words after it");
}

TEST(LevelTeaching, FilesThatCannotBeReadAreNamed) {
  TempDir dir;
  for (const OddFile& odd : odd_files(dir)) {
    if (!level_file_present(odd.path)) continue;  // a missing file teaches nothing
    EXPECT_EQ(fatal_message([&] { load_teaching_file(odd.path); }).rfind("cannot read " + odd.path.string() + ": ", 0), 0u)
        << odd.what;
  }
}

}  // namespace
