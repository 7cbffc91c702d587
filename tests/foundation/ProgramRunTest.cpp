// Runs of the desktop program itself (build/bin/lanternfield, next to this test program): what a player
// starting it sees on the error stream, its exit status and what it leaves in the data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string errors;
};

fs::path Program() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "lanternfield";
}

fs::path Source() {
    const char* dir = std::getenv("LANTERNFIELD_SOURCE_DIR");
    return dir ? dir : ".";
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// The program with `arguments`, under `environment` (assignments for env(1)), its error stream kept.
ProgramRun Start(const lf::test::TempDir& scratch, const std::string& environment,
                 const std::string& arguments) {
    const fs::path errors = scratch.Path() / "errors.txt";
    const std::string command = "env -u LANTERNFIELD_SAVE_SALT " + environment + " " +
                                Quoted(Program().string()) + " " + arguments + " > /dev/null 2> " +
                                Quoted(errors.string());
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// A folder where the save file should be: the run finishes its frames, says why on the error stream
// and changes nothing of the folder.
TEST(ProgramRunTest, AFolderNamedDataIsLeftAloneAndTheRunFinishes) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    lf::test::TempDir scratch;
    const fs::path data = scratch.Path() / "data";
    fs::create_directories(data / "Data");
    std::ofstream(data / "Data" / "inside") << "kept";
    const ProgramRun run = Start(scratch, "",
                                 "--headless --frames 30 --data-dir " + Quoted(data.string()) + " --assets " +
                                     Quoted((Source() / "assets").string()));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("lanternfield: cannot read the save file"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("in memory only"), std::string::npos) << run.errors;
    EXPECT_TRUE(fs::is_directory(data / "Data"));
    int entries = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(data / "Data"))
        entries += e.path().filename() == "inside";
    EXPECT_EQ(entries, 1);
    std::ifstream inside(data / "Data" / "inside");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(inside), std::istreambuf_iterator<char>()), "kept");
    EXPECT_FALSE(fs::exists(data / "Data.rejected"));
}

// A data folder that cannot be made (its parent is a file) is reported and the run goes on in memory.
TEST(ProgramRunTest, ADataFolderThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    lf::test::TempDir scratch;
    std::ofstream(scratch.Path() / "plain") << "a file";
    const fs::path data = scratch.Path() / "plain" / "data";
    const ProgramRun run = Start(scratch, "",
                                 "--headless --frames 30 --data-dir " + Quoted(data.string()) + " --assets " +
                                     Quoted((Source() / "assets").string()));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("cannot be written"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("lanternfield: the data folder"),
              run.errors.rfind("lanternfield: the data folder"))
        << "reported once";
}

// A refused salt setting stops the program with status 2 before anything is read or written.
TEST(ProgramRunTest, ARefusedSaltSettingStopsTheProgramBeforeAnythingIsWritten) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    struct Case {
        const char* setting;
        const char* said;
    };
    const Case cases[] = {{"LANTERNFIELD_SAVE_SALT=", "is set but empty"},
                          {"LANTERNFIELD_SAVE_SALT=abc", "has 3 characters"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        lf::test::TempDir scratch;
        const fs::path data = scratch.Path() / "data";
        const ProgramRun run =
            Start(scratch, c.setting, "--headless --frames 5 --data-dir " + Quoted(data.string()));
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
        EXPECT_FALSE(fs::exists(data));
    }
}

// --test-mode is one of the program's options.
TEST(ProgramRunTest, TheTestModeOptionIsListed) {
    lf::test::TempDir scratch;
    const fs::path out = scratch.Path() / "help.txt";
    const int status =
        std::system((Quoted(Program().string()) + " --help > " + Quoted(out.string())).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(out);
    const std::string help(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    EXPECT_NE(help.find("--test-mode"), std::string::npos) << help;
}

}  // namespace
