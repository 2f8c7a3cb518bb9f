#include "base/location_helper.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/fatal_error.hpp"
#include "support/media_fixture.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path no_checkout;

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
  EXPECT_EQ(location_helper::find_root_from(tree.path() / "build" / "release" / "src" / "app", no_checkout),
            fs::weakly_canonical(tree.path()));
}

TEST(ProjectRoot, InstalledCopyFindsItsDataBesideTheBinaryEvenAfterAMove) {
  TempDir prefix;
  make_asset_tree(prefix.path() / "share" / "hotfix");
  fs::create_directories(prefix.path() / "bin");
  EXPECT_EQ(location_helper::find_root_from(prefix.path() / "bin", no_checkout),
            fs::weakly_canonical(prefix.path() / "share" / "hotfix"));

  TempDir moved_to;
  fs::rename(prefix.path() / "share", moved_to.path() / "share");
  fs::rename(prefix.path() / "bin", moved_to.path() / "bin");
  EXPECT_EQ(location_helper::find_root_from(moved_to.path() / "bin", no_checkout),
            fs::weakly_canonical(moved_to.path() / "share" / "hotfix"));
}

TEST(ProjectRoot, NoTreeAnywhereIsAnErrorNotAGuess) {
  TempDir empty;
  fs::create_directories(empty.path() / "bin");
  EXPECT_THROW(location_helper::find_root_from(empty.path() / "bin", no_checkout), FatalError);
}

std::string root_error(const fs::path& executable_dir, const fs::path& checkout) {
  try {
    location_helper::find_root_from(executable_dir, checkout);
  } catch (const FatalError& error) {
    return error.what();
  }
  return "";
}

TEST(ProjectRoot, InstalledCopyMissingAFolderNamesItInsteadOfUsingTheCheckout) {
  TempDir checkout;
  make_asset_tree(checkout.path());
  for (const char* missing : {"Textures", "Music", "Levels"}) {
    TempDir prefix;
    make_asset_tree(prefix.path() / "share" / "hotfix");
    fs::remove(prefix.path() / "share" / "hotfix" / missing);
    fs::create_directories(prefix.path() / "bin");
    const std::string error = root_error(prefix.path() / "bin", checkout.path());
    EXPECT_NE(error.find((fs::weakly_canonical(prefix.path()) / "share" / "hotfix" / missing).string()),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
  }
}

TEST(ProjectRoot, InstalledFolderThatIsALoopOfLinksIsCalledOneNotMissing) {
  TempDir checkout;
  make_asset_tree(checkout.path());
  for (const fs::path& looped : {fs::path("share") / "hotfix" / "Music", fs::path("share") / "hotfix"}) {
    TempDir prefix;
    make_asset_tree(prefix.path() / "share" / "hotfix");
    fs::remove_all(prefix.path() / looped);
    fs::create_symlink(prefix.path() / "elsewhere", prefix.path() / looped);
    fs::create_symlink(prefix.path() / looped, prefix.path() / "elsewhere");
    fs::create_directories(prefix.path() / "bin");
    const std::string error = root_error(prefix.path() / "bin", checkout.path());
    EXPECT_NE(error.find(looped.filename().string() + " is a loop of symbolic links"), std::string::npos) << error;
  }
}

TEST(ProjectRoot, OnlyABuildFolderFallsBackToItsCheckout) {
  TempDir checkout;
  make_asset_tree(checkout.path());
  TempDir build;
  fs::create_directories(build.path() / "src" / "app");
  std::ofstream(build.path() / "CMakeCache.txt") << "# configured\n";
  EXPECT_EQ(location_helper::find_root_from(build.path() / "src" / "app", checkout.path()), checkout.path());

  TempDir copied_elsewhere;
  fs::create_directories(copied_elsewhere.path() / "bin");
  EXPECT_EQ(root_error(copied_elsewhere.path() / "bin", checkout.path()).find("cannot find the game's data"), 0U);
}

}  // namespace
