// The built program as a newcomer meets it: what it refuses before a run, where it finds its content,
// what it does without a display or a sound device, and what it leaves in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest() {
        std::ofstream(work.Path() / "file.txt") << "not a folder";
        fs::create_directories(work.Path() / "empty");
        fs::create_directories(work.Path() / "script-folder");
    }
    std::string At(const std::string& name) const { return (work.Path() / name).string(); }
    std::string Assets() const { return (ProgramRun::Source() / "assets").string(); }

    TempDir work, data;
};

TEST_F(ProgramTest, WhatCannotWorkIsRefusedAtStartWithOneMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--headless"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames takes a whole number of frames, 0 or more"},
        {{"--frames", "1.5"}, "--frames takes a whole number of frames, 0 or more"},
        {{"--frames", "99999999999"},
         "--frames 99999999999 is more than the program can count (at most 2147483647)"},
        {{"--at-frame", "99999999999", "--screenshot", "x.png"}, "is more than the program can count"},
        {{"--seed", "99999999999999999999"},
         "--seed 99999999999999999999 is more than the program can count"},
        {{"--fixed-dt", "nan"}, "--fixed-dt takes seconds per frame"},
        {{"--language", "FR"}, "--language takes CNS or EN"},
        {{"--store", "free"}, "--store takes ask, buy, decline or silent (not \"free\")"},
        {{"--videos", "Reward"}, "--videos takes ask, reward, skip or none (not \"Reward\")"},
        {{"--store"}, "--store needs a value"},
        {{"--at-frame", "3"}, "--at-frame 3 needs --screenshot FILE"},
        {{"--frames", "5", "--screenshot", "x.png", "--at-frame", "6"},
         "--at-frame 6 is beyond the last frame of the run (--frames 5)"},
        {{"--frames", "0", "--screenshot", "x.png"}, "--frames 0 runs no frame to take the screenshot of"},
        {{"--assets", "no-such-folder"}, "--assets: no-such-folder does not exist"},
        {{"--assets", "file.txt"}, "--assets: file.txt is a file, not a folder"},
        {{"--assets", "empty"}, "--assets: empty holds no \"GameRes\" folder"},
        {{"--screenshot", "missing/x.png"},
         "cannot write the screenshot missing/x.png: no such folder missing"},
        {{"--screenshot", "empty"}, "cannot write the screenshot empty: empty is a folder"},
        {{"--input-script", "script-folder"}, "the input script script-folder is a folder, not a file"},
        {{"--input-script", "no-script.txt"}, "no input script no-script.txt"},
        {{"--data-dir", "file.txt/data"}, "cannot make the data folder file.txt/data"},
    };
    for (const Case& c : cases) {
        ProgramRun::Launch launch;
        launch.args = {"--headless", "--data-dir", data.Str()};
        launch.args.insert(launch.args.end(), c.args.begin(), c.args.end());
        launch.folder = work.Path();
        std::string out, err;
        SCOPED_TRACE(c.says);
        EXPECT_EQ(ProgramRun::Run(launch, &out, &err), 2);
        std::vector<std::string> lines = Lines(err);
        ASSERT_EQ(lines.size(), 1u) << err;
        EXPECT_EQ(lines[0].rfind("lanternfield: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_EQ(out, "");
    }
    // An unknown option is followed by the usage.
    std::string err;
    EXPECT_EQ(ProgramRun::Run({{"--fullscreen"}, {}, {}}, nullptr, &err), 2);
    EXPECT_EQ(Lines(err).front(), "lanternfield: unknown option --fullscreen");
    EXPECT_NE(err.find("usage: lanternfield"), std::string::npos);
}

TEST_F(ProgramTest, FromAnyFolderTheProgramFindsTheContentBesideIt) {
    // A run asking for a screenshot of an early frame draws that frame only: it takes no longer than one
    // without, whatever the number of frames.
    ProgramRun::Launch launch;
    launch.args = {"--headless", "--frames", "3000",       "--screenshot", "x.png",
                   "--at-frame", "2",        "--data-dir", data.Str()};
    launch.folder = work.Path();
    std::string out, err;
    ASSERT_EQ(ProgramRun::Run(launch, &out, &err), 0) << err;
    EXPECT_NE(out.find("GameLauncher: assets at " + (ProgramRun::Source() / "assets" / "GameRes").string()),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("lanternfield: wrote x.png (frame 2, 540 x 960)"), std::string::npos) << out;
    EXPECT_TRUE(fs::is_regular_file(work.Path() / "x.png"));
    // The general configuration is content: found, it is not reported missing.
    EXPECT_EQ(err.find("ABConfig/General"), std::string::npos) << err;
}

TEST_F(ProgramTest, WithoutADisplayTheProgramSaysSoInsteadOfRunningInvisibly) {
    struct Case {
        std::vector<std::pair<std::string, std::optional<std::string>>> env;
        std::string says;
    };
    // A display number nobody serves.
    std::string unserved = ":" + std::to_string(4000 + getpid() % 1000);
    const Case cases[] = {
        {{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
         "no display to open a window on"},
        {{{"DISPLAY", unserved}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
         "cannot open a window on DISPLAY=" + unserved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ProgramRun::Launch launch;
        // Endless: today's off-screen fall-back would never end on its own.
        launch.args = {"--data-dir", data.Str()};
        launch.env = c.env;
        launch.env.push_back(ProgramRun::WindowLibraries());
        std::string err;
        EXPECT_EQ(ProgramRun::Run(launch, nullptr, &err, 10), 2);
        std::vector<std::string> lines = Lines(err);
        ASSERT_EQ(lines.size(), 1u) << err;
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
    }
}

TEST_F(ProgramTest, TheOffscreenDriverWhenAskedForAndSilenceWithoutASoundDevice) {
    ProgramRun::Launch launch;
    launch.args = {"--frames", "3", "--data-dir", data.Str()};
    launch.env = {{"SDL_VIDEODRIVER", "offscreen"},
                  {"SDL_AUDIODRIVER", "alsa"},
                  {"AUDIODEV", "lanternfield-no-such-device"},
                  ProgramRun::WindowLibraries()};
    std::string out, err;
    ASSERT_EQ(ProgramRun::Run(launch, &out, &err), 0) << err;
    int soundLines = 0;
    for (const std::string& line : Lines(err)) {
        EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
        soundLines += line.find("sound") != std::string::npos;
    }
    EXPECT_EQ(soundLines, 1) << err;
    EXPECT_NE(err.find("No sound device ("), std::string::npos) << err;
    EXPECT_NE(err.find("): the game plays silently"), std::string::npos) << err;
}

TEST_F(ProgramTest, TheReadmeNamesEveryOptionAndEveryFileLeftInTheDataFolder) {
    std::ifstream in(ProgramRun::Source() / "README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Every option of the usage has its row in the table of options.
    std::string usage;
    ASSERT_EQ(ProgramRun::Run({{"--help"}, {}, {}}, &usage), 0);
    std::set<std::string> options;
    for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        size_t end = usage.find_first_of(" ]\n", at);
        options.insert(usage.substr(at, end - at));
    }
    EXPECT_GE(options.size(), 10u);
    for (const std::string& option : options)
        EXPECT_NE(readme.find("| `" + option), std::string::npos) << option << " has no row in README.md";
    // Every file a run leaves in the data folder is named there in double quotes.
    ProgramRun::Launch launch;
    launch.args = {"--headless", "--frames", "300", "--data-dir", data.Str()};
    ASSERT_EQ(ProgramRun::Run(launch), 0);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(data.Path())) {
        ++files;
        const std::string name = entry.path().filename().string();
        EXPECT_NE(readme.find("\"" + name + "\""), std::string::npos) << name << " is not named in README.md";
    }
    EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace lf::test
