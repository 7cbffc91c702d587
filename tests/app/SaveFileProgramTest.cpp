// The built program and the save file: what a player starting it sees on the error stream, its exit
// status and what it leaves in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder where the save file should be: the run finishes its frames, says why on the error stream
// and changes nothing of the folder.
TEST(SaveFileProgramTest, AFolderNamedDataIsLeftAloneAndTheRunFinishes) {
    TempDir data;
    fs::create_directories(data.Path() / "Data");
    std::ofstream(data.Path() / "Data" / "inside") << "kept";
    ProgramRun::Launch launch;
    launch.args = {"--headless", "--frames", "30", "--data-dir", data.Str()};
    launch.env = {{"LANTERNFIELD_SAVE_SALT", std::nullopt}};
    std::string err;
    EXPECT_EQ(ProgramRun::Run(launch, nullptr, &err), 0) << err;
    EXPECT_NE(err.find("lanternfield: cannot read the save file"), std::string::npos) << err;
    EXPECT_NE(err.find("it is not a file but a folder"), std::string::npos) << err;
    EXPECT_NE(err.find("in memory only"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(data.Path() / "Data"));
    int entries = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(data.Path() / "Data"))
        entries += e.path().filename() == "inside";
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(ReadText(data.Path() / "Data" / "inside"), "kept");
    EXPECT_FALSE(fs::exists(data.Path() / "Data.rejected"));
}

// A refused salt setting stops the program with status 2 before anything is read or written: the data
// folder is not even made.
TEST(SaveFileProgramTest, ARefusedSaltSettingStopsTheProgramBeforeAnythingIsWritten) {
    struct Case {
        const char* value;
        const char* says;
    };
    const Case cases[] = {{"", "LANTERNFIELD_SAVE_SALT is set but empty"},
                          {"abc", "LANTERNFIELD_SAVE_SALT has 3 characters; the salt must have 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TempDir scratch;
        const fs::path data = scratch.Path() / "data";
        ProgramRun::Launch launch;
        launch.args = {"--headless", "--frames", "5", "--data-dir", data.string()};
        launch.env = {{"LANTERNFIELD_SAVE_SALT", std::string(c.value)}};
        std::string err;
        EXPECT_EQ(ProgramRun::Run(launch, nullptr, &err), 2);
        EXPECT_NE(err.find(std::string("lanternfield: ") + c.says), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(data));
    }
}

}  // namespace
}  // namespace lf::test
