// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: what each option asks for, how a bad one is refused, and the real
// binary answering --help and --version without a display.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal_error.hpp"
#include "base/location_helper.hpp"
#include "platformer/platformer.hpp"
#include "support/media_fixture.hpp"

namespace fs = std::filesystem;

namespace {

// Two levels of the smallest kind, as a player's pack would hold them.
constexpr const char* tiny_level = "2;2\nAG\nDG\n";

struct Started {
  int status = -1;
  std::string out;
  std::string err;
  std::optional<LaunchOptions> played;  // what play was given, if it ran
};

class CommandLineTest : public testing::Test {
 protected:
  ~CommandLineTest() override { location_helper::use_level_folder({}); }  // the installed levels again

  static Started start(const std::vector<std::string>& arguments) {
    Started started;
    std::ostringstream out;
    std::ostringstream err;
    started.status = start_game(arguments, out, err, [&](const LaunchOptions& options) {
      started.played = options;
      return 0;
    });
    started.out = out.str();
    started.err = err.str();
    return started;
  }
};

TEST_F(CommandLineTest, NoOptionPlaysTheInstalledLevelsFromLevelOne) {
  const Started started = start({});
  ASSERT_TRUE(started.played);
  EXPECT_EQ(started.played->first_level, 1);
  EXPECT_FALSE(started.played->level_folder);
  EXPECT_EQ(location_helper::level_folder(), location_helper::asset_path({"Levels"}));
  EXPECT_EQ(started.out + started.err, "");
}

TEST_F(CommandLineTest, HelpAndVersionPrintAndDoNotPlay) {
  const Started help = start({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_FALSE(help.played);
  EXPECT_TRUE(help.out.starts_with("usage: hotfix [--level N] [--levels DIR]\n")) << help.out;
  for (const char* option : {"--level N", "--levels DIR", "--version", "Exit status"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;

  const Started version = start({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_FALSE(version.played);
  EXPECT_EQ(version.out, std::string("hotfix ") + HOTFIX_VERSION + "\n");
}

TEST_F(CommandLineTest, LevelSetsTheFirstLevelUpToTheLastOne) {
  const int last = platformer::last_level();
  ASSERT_GT(last, 1);
  for (int level : {2, last}) {
    const Started started = start({"--level", std::to_string(level)});
    ASSERT_TRUE(started.played) << started.err;
    EXPECT_EQ(started.played->first_level, level);
  }
}

struct BadCase {
  std::vector<std::string> arguments;
  std::string message;
};

// The arguments as typed, for the test's name.
void PrintTo(const BadCase& bad, std::ostream* out) {
  for (const std::string& argument : bad.arguments) *out << '[' << argument << ']';
}

class BadCommandLineTest : public CommandLineTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadCommandLineTest, IsRefusedWithStatusTwoAndTheUsageBeforeAnythingStarts) {
  const Started started = start(GetParam().arguments);
  EXPECT_EQ(started.status, bad_command_line_status);
  EXPECT_FALSE(started.played);
  EXPECT_EQ(started.out, "");
  EXPECT_TRUE(started.err.starts_with("hotfix: " + GetParam().message + "\n" + std::string(usage))) << started.err;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, BadCommandLineTest,
    testing::Values(BadCase{{"--fullscreen"}, "unknown option --fullscreen"},
                    BadCase{{"-h"}, "unknown option -h"},
                    BadCase{{"Level3.grid"}, "unexpected argument Level3.grid"},
                    BadCase{{"--level"}, "--level needs a level number"},
                    BadCase{{"--levels"}, "--levels needs a folder"},
                    BadCase{{"--levels", ""}, "--levels needs a folder, not an empty name"},
                    BadCase{{"--level", "0"}, "--level needs a level number from 1, not \"0\""},
                    BadCase{{"--level", "-3"}, "--level needs a level number from 1, not \"-3\""},
                    BadCase{{"--level", "6x"}, "--level needs a level number from 1, not \"6x\""},
                    BadCase{{"--level", "+6"}, "--level needs a level number from 1, not \"+6\""},
                    BadCase{{"--level", "99999999999999999999"},
                            "--level needs a level number from 1, not \"99999999999999999999\""},
                    BadCase{{"--level", "2", "--level", "3"}, "--level given twice; give it once"},
                    BadCase{{"--levels", "a", "--levels", "b"}, "--levels given twice; give it once"}));

TEST_F(CommandLineTest, ALevelBeyondTheLastIsRefusedNamingTheRange) {
  const int last = platformer::last_level();
  const Started started = start({"--level", std::to_string(last + 1)});
  EXPECT_EQ(started.status, bad_command_line_status);
  EXPECT_FALSE(started.played);
  EXPECT_NE(started.err.find("there is no level " + std::to_string(last + 1) + ": the levels in " +
                             location_helper::asset_path({"Levels"}).string() + " go from 1 to " +
                             std::to_string(last)),
            std::string::npos)
      << started.err;
}

TEST_F(CommandLineTest, LevelsPlaysAPackUpToItsLastLevelWithNoneMissingBeforeIt) {
  TempDir pack;
  pack.write("Level1.grid", tiny_level);
  pack.write("Level2.grid", tiny_level);
  pack.write("Level4.grid", tiny_level);  // beyond the gap: no door leads there
  const Started started = start({"--levels", pack.path().string(), "--level", "2"});
  ASSERT_TRUE(started.played) << started.err;
  EXPECT_EQ(started.played->first_level, 2);
  EXPECT_EQ(location_helper::level_folder(), pack.path());
  EXPECT_EQ(platformer::last_level(), 2);

  const Started beyond = start({"--level", "4", "--levels", pack.path().string()});
  EXPECT_EQ(beyond.status, bad_command_line_status);
  EXPECT_NE(beyond.err.find("go from 1 to 2"), std::string::npos) << beyond.err;
}

TEST_F(CommandLineTest, APackWithoutAReadableFirstLevelStopsTheGameNamingTheFile) {
  TempDir pack;
  pack.write("Level2.grid", tiny_level);
  TempDir folder_in_its_place;
  fs::create_directories(folder_in_its_place.path() / "Level1.grid");
  TempDir malformed;
  malformed.write("Level1.grid", "2;2\nAG\nDG\nAG\n");  // a third column in a level two wide
  const struct {
    fs::path folder;
    std::string message;
  } cases[] = {
      {pack.path(), "cannot read " + (pack.path() / "Level1.grid").string()},
      {folder_in_its_place.path(), "cannot read " + (folder_in_its_place.path() / "Level1.grid").string()},
      {pack.path() / "no such folder", "cannot read " + (pack.path() / "no such folder" / "Level1.grid").string()},
      {malformed.path(), (malformed.path() / "Level1.grid").string() + ":4"},
  };
  for (const auto& [folder, message] : cases) {
    try {
      start({"--levels", folder.string()});
      ADD_FAILURE() << "no error for " << folder;
    } catch (const FatalError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
    }
  }
}

// The real game, as a player starts it: a display it cannot use would stop it with status 1,
// so these answers come before any media library starts.
struct GameRun {
  int status;
  std::string out;
  std::string err;
};

GameRun run_game_binary(const std::string& arguments) {
  TempDir scratch;
  const std::string command = "DISPLAY= SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=no_such_driver timeout 60 '" +
                              std::string(HOTFIX_GAME_BINARY) + "' " + arguments + " </dev/null >'" +
                              (scratch.path() / "out").string() + "' 2>'" + (scratch.path() / "err").string() + "'";
  const int status = std::system(command.c_str());
  std::stringstream out;
  std::stringstream err;
  out << std::ifstream(scratch.path() / "out").rdbuf();
  err << std::ifstream(scratch.path() / "err").rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.str(), err.str()};
}

TEST(GameBinary, AnswersHelpAndVersionWithoutADisplay) {
  const GameRun asked_for_help = run_game_binary("--help");
  EXPECT_EQ(asked_for_help.status, 0) << asked_for_help.err;
  EXPECT_EQ(asked_for_help.out, help);
  const GameRun version = run_game_binary("--version");
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_EQ(version.out, std::string("hotfix ") + HOTFIX_VERSION + "\n");
  EXPECT_EQ(asked_for_help.err + version.err, "");
}

TEST(GameBinary, RefusesABadCommandLineWithStatusTwoBeforeAnyWindow) {
  for (const char* arguments : {"--no-such-option", "--level 100000", "--level"}) {
    const GameRun run = run_game_binary(arguments);
    EXPECT_EQ(run.status, bad_command_line_status) << arguments << ": " << run.err;
    EXPECT_NE(run.err.find(std::string(usage)), std::string::npos) << arguments << ": " << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
