#include "base/location_helper.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/fatal_error.hpp"
#include "support/media_fixture.hpp"

namespace fs = std::filesystem;

namespace {

void make_asset_tree(const fs::path& root) {
  for (const char* folder : {"Textures", "Music", "Levels"}) fs::create_directories(root / folder);
}

TEST(ProjectRoot, FoundFromAnyWorkingDirectory) {
  const fs::path before = fs::current_path();
  TempDir elsewhere;
  fs::current_path(elsewhere.path());
  const fs::path root = location_helper::project_root();
  fs::current_path(before);
  EXPECT_TRUE(fs::is_directory(root / "src"));
  EXPECT_TRUE(fs::is_directory(root / "Levels"));
  EXPECT_EQ(location_helper::asset_path({"Levels", "Level1.grid"}), root / "Levels" / "Level1.grid");
}

TEST(ProjectRoot, DevelopmentTreeIsTheParentOfTheCodeFolder) {
  TempDir tree;
  make_asset_tree(tree.path());
  fs::create_directories(tree.path() / "src");
  fs::create_directories(tree.path() / "build" / "release" / "src" / "app");
  EXPECT_EQ(location_helper::find_root_from(tree.path() / "build" / "release" / "src" / "app"),
            fs::weakly_canonical(tree.path()));
}

TEST(ProjectRoot, InstalledCopyFindsItsDataBesideTheBinaryEvenAfterAMove) {
  TempDir prefix;
  make_asset_tree(prefix.path() / "share" / "hotfix");
  fs::create_directories(prefix.path() / "bin");
  EXPECT_EQ(location_helper::find_root_from(prefix.path() / "bin"),
            fs::weakly_canonical(prefix.path() / "share" / "hotfix"));

  TempDir moved_to;
  fs::rename(prefix.path() / "share", moved_to.path() / "share");
  fs::rename(prefix.path() / "bin", moved_to.path() / "bin");
  EXPECT_EQ(location_helper::find_root_from(moved_to.path() / "bin"),
            fs::weakly_canonical(moved_to.path() / "share" / "hotfix"));
}

TEST(ProjectRoot, NoTreeAnywhereIsAnErrorNotAGuess) {
  TempDir empty;
  fs::create_directories(empty.path() / "bin");
  EXPECT_THROW(location_helper::find_root_from(empty.path() / "bin"), FatalError);
}

}  // namespace
