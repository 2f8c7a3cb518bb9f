// SPDX-License-Identifier: GPL-3.0-or-later
// The game itself, run as a player would start it, from an installed copy of its data in which
// one file is missing or broken: it must stop at once with a message naming that file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/location_helper.hpp"
#include "support/media_fixture.hpp"

namespace fs = std::filesystem;

namespace {

struct GameRun {
  int exit_status;
  std::string error_output;
};

enum class Replacement { None, Junk, Fifo };

// Whether relative lies at or below target ("Music/Musik/x.wav" below "Music").
bool at_or_below(const fs::path& relative, const fs::path& target) {
  auto [target_end, ignored] = std::mismatch(target.begin(), target.end(), relative.begin(), relative.end());
  return !target.empty() && target_end == target.end();
}

// An installed layout (bin/hotfix beside share/hotfix) whose data links to the real tree,
// except for the one file or folder that the test removes or replaces (with junk, a FIFO).
GameRun run_game_without(const std::string& relative_file, Replacement replacement,
                         const std::string& environment = "", int seconds = 60) {
  TempDir prefix;
  const fs::path data = prefix.path() / "share" / "hotfix";
  const fs::path& real_root = location_helper::project_root();
  for (const char* folder : {"Textures", "Music", "Levels"}) {
    for (const auto& entry : fs::recursive_directory_iterator(real_root / folder)) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = fs::relative(entry.path(), real_root);
      if (!at_or_below(relative, relative_file) || relative == fs::path(relative_file))
        fs::create_directories((data / relative).parent_path());
      if (at_or_below(relative, relative_file)) {
        if (replacement == Replacement::Junk) std::ofstream(data / relative) << "not what it claims to be";
        if (replacement == Replacement::Fifo) ::mkfifo((data / relative).c_str(), 0600);
      } else {
        fs::create_symlink(entry.path(), data / relative);
      }
    }
  }
  fs::create_directories(prefix.path() / "bin");
  fs::copy_file(HOTFIX_GAME_BINARY, prefix.path() / "bin" / "hotfix");
  fs::permissions(prefix.path() / "bin" / "hotfix", fs::perms::owner_exec, fs::perm_options::add);

  const fs::path errors = prefix.path() / "errors.txt";
  const std::string command = environment + " timeout " + std::to_string(seconds) + " '" + (prefix.path() / "bin" / "hotfix").string() + "' </dev/null >/dev/null 2>'" +
                              errors.string() + "'";
  const int status = std::system(command.c_str());
  std::stringstream text;
  text << std::ifstream(errors).rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

class MissingFile : public testing::TestWithParam<const char*> {};

TEST_P(MissingFile, StopsTheGameWithAMessageNamingTheFile) {
  const GameRun run = run_game_without(GetParam(), Replacement::None);
  EXPECT_EQ(run.exit_status, 1) << run.error_output;
  EXPECT_NE(run.error_output.find(GetParam()), std::string::npos) << run.error_output;
}

INSTANTIATE_TEST_SUITE_P(AtEveryLoadingMoment, MissingFile,
                         testing::Values("Textures/Misc/main_screen.png", "Textures/Misc/help_screen3.png",
                                         "Textures/Adventure/characters/rozi_fall.png",
                                         "Textures/Adventure/blocks/grass_inner_corner.png",
                                         "Music/SoudEffects/jump.wav", "Music/Musik/AmbientMenu.wav",
                                         "Textures/Dev/blocks/if_block.png", "Textures/Dev/characters/nurd_up.png",
                                         "Textures/Adventure/blocks/mode_game.png", "Levels/Level1.grid",
                                         "Textures/Misc/bluescreen_unknown.png"));

TEST(BrokenFile, UndecodablePictureStopsTheGameNamingIt) {
  const GameRun run = run_game_without("Textures/Misc/start_button.png", Replacement::Junk);
  EXPECT_EQ(run.exit_status, 1) << run.error_output;
  EXPECT_NE(run.error_output.find("Textures/Misc/start_button.png"), std::string::npos) << run.error_output;
}

TEST(BrokenFile, UndecodableSoundStopsTheGameNamingIt) {
  const GameRun run = run_game_without("Music/SoudEffects/death.wav", Replacement::Junk);
  EXPECT_EQ(run.exit_status, 1) << run.error_output;
  EXPECT_NE(run.error_output.find("Music/SoudEffects/death.wav"), std::string::npos) << run.error_output;
}

class FifoInPlaceOfAFile : public testing::TestWithParam<const char*> {};

TEST_P(FifoInPlaceOfAFile, StopsTheGameAtOnceNamingTheFile) {
  const GameRun run = run_game_without(GetParam(), Replacement::Fifo, "", 20);
  EXPECT_EQ(run.exit_status, 1) << run.error_output;
  EXPECT_NE(run.error_output.find(std::string("hotfix: cannot read ")), std::string::npos) << run.error_output;
  EXPECT_NE(run.error_output.find(GetParam()), std::string::npos) << run.error_output;
}

INSTANTIATE_TEST_SUITE_P(PictureSoundMusicAndLevel, FifoInPlaceOfAFile,
                         testing::Values("Textures/Misc/main_screen.png", "Music/SoudEffects/walk.wav",
                                         "Music/Musik/AmbientMenu.wav", "Levels/Level1.grid"));

class MissingInstalledFolder : public testing::TestWithParam<const char*> {};

TEST_P(MissingInstalledFolder, StopsTheGameNamingItInsteadOfUsingTheCheckout) {
  const GameRun run = run_game_without(GetParam(), Replacement::None);
  EXPECT_EQ(run.exit_status, 1) << run.error_output;
  EXPECT_NE(run.error_output.find(std::string("share/hotfix/") + GetParam() + " is missing"), std::string::npos)
      << run.error_output;
}

INSTANTIATE_TEST_SUITE_P(EveryDataFolder, MissingInstalledFolder, testing::Values("Textures", "Music", "Levels"));

TEST(NoSoundDevice, TheGameRunsSilently) {
  // No such audio driver: the mixer cannot open, and the game keeps running until stopped.
  const GameRun run = run_game_without("", Replacement::None, "SDL_AUDIODRIVER=no_such_driver", 3);
  EXPECT_EQ(run.exit_status, 124) << run.error_output;  // still running when timeout stopped it
  EXPECT_EQ(run.error_output, "");
}

TEST(NoSoundDevice, BrokenMusicStillStopsTheGameNamingIt) {
  const GameRun run = run_game_without("Music/Musik/AmbientMenu.wav", Replacement::Junk, "SDL_AUDIODRIVER=no_such_driver");
  EXPECT_EQ(run.exit_status, 1) << run.error_output;
  EXPECT_NE(run.error_output.find("Music/Musik/AmbientMenu.wav"), std::string::npos) << run.error_output;
}

// The decoration seed is for the screenshot script: one it cannot read is refused, named.
TEST(DecorationSeed, UnreadableSeedStopsTheGameNamingIt) {
  const GameRun run = run_game_without("", Replacement::None, "HOTFIX_DECORATION_SEED=12x");
  EXPECT_EQ(run.exit_status, 1) << run.error_output;
  EXPECT_NE(run.error_output.find("HOTFIX_DECORATION_SEED must be a whole number"), std::string::npos)
      << run.error_output;
  EXPECT_NE(run.error_output.find("\"12x\""), std::string::npos) << run.error_output;
}

}  // namespace
