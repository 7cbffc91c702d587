#include "app/AssetsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

TEST(AssetsFolderTest, TheContentFolderIsTheNearestBesideTheProgram) {
    TempDir root;
    const fs::path bin = root.Path() / "build" / "bin";
    fs::create_directories(bin);
    // None yet, and an "assets" without "GameRes" is none.
    EXPECT_EQ(AssetsFolder::Beside(bin), std::nullopt);
    fs::create_directories(root.Path() / "build" / "assets");
    EXPECT_EQ(AssetsFolder::Beside(bin), std::nullopt);
    // The repository's, two folders up; then one nearer wins.
    fs::create_directories(root.Path() / "assets" / "GameRes");
    EXPECT_EQ(AssetsFolder::Beside(bin), root.Path() / "assets");
    fs::create_directories(bin / "assets" / "GameRes");
    EXPECT_EQ(AssetsFolder::Beside(bin), bin / "assets");
    // More than two folders up is too far.
    const fs::path deep = root.Path() / "a" / "b" / "c";
    fs::create_directories(deep);
    EXPECT_EQ(AssetsFolder::Beside(deep), std::nullopt);
    EXPECT_EQ(AssetsFolder::Beside(deep.parent_path()), root.Path() / "assets");
}

TEST(AssetsFolderTest, TheProgramFolderIsWhereTheRunningProgramLives) {
    const fs::path folder = AssetsFolder::ProgramFolder("ignored-when-the-system-says");
    EXPECT_TRUE(fs::exists(folder / "app_tests")) << folder;
}

}  // namespace
}  // namespace lf::test
