// The built program as a newcomer meets it: what it refuses before a run, where it finds its content,
// what it does without a display or a sound device, and what it leaves in the data folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopOptions.h"
#include "tests/app/Picture.h"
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
    EXPECT_EQ(ProgramRun::Run({{"--fullscreen"}, {}, {}, {}}, nullptr, &err), 2);
    EXPECT_EQ(Lines(err).front(), "lanternfield: unknown option --fullscreen");
    EXPECT_NE(err.find("usage: lanternfield"), std::string::npos);
}

TEST_F(ProgramTest, FromAnyFolderTheProgramFindsTheContentBesideIt) {
    // A run asking for a screenshot of an early frame draws that frame only: it takes no longer than one
    // without, whatever the number of frames.
    ProgramRun::Launch launch;
    launch.args = {"--headless", "--frames", "3000",       "--screenshot", "x.png",
                   "--at-frame", "2",        "--data-dir", data.Str(),     "--verbose"};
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

// The words of a text with every run of spaces and line ends as one space.
std::string Words(const std::string& text) {
    std::string out;
    for (char c : text) {
        bool space = c == ' ' || c == '\n';
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    return out;
}

TEST_F(ProgramTest, TheReadmeNamesEveryOptionAndEveryFileLeftInTheDataFolder) {
    std::ifstream in(ProgramRun::Source() / "README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The table of options is the program's own, row for row, and so is the exit status.
    std::vector<std::string> rows;
    const size_t table = readme.find("| option | meaning |\n| --- | --- |\n");
    ASSERT_NE(table, std::string::npos);
    for (const std::string& line : Lines(readme.substr(table))) {
        if (line.empty()) break;
        rows.push_back(line);
    }
    std::vector<std::string> expected{"| option | meaning |", "| --- | --- |"};
    for (const DesktopOptions::Described& d : DesktopOptions::Options())
        expected.push_back(std::string("| ") + d.option + " | " + d.meaning + " |");
    EXPECT_EQ(rows, expected);
    EXPECT_NE(readme.find(std::string("\n") + DesktopOptions::kExitStatus + "\n"), std::string::npos);
    // --help names every option of the table with its meaning, and the exit status.
    std::string usage;
    ASSERT_EQ(ProgramRun::Run({{"--help"}, {}, {}, {}}, &usage), 0);
    const std::string help = Words(usage);
    for (const std::string& row : std::vector<std::string>(expected.begin() + 2, expected.end())) {
        // "| `--language CNS\\|EN` | the text table to use |" as the terminal shows it.
        std::string plain;
        for (size_t i = 2; i + 2 < row.size(); ++i)
            if (row[i] != '`' && !(row[i] == '\\' && row[i + 1] == '|')) plain += row[i];
        const size_t split = plain.find(" | ");
        const std::string option = plain.substr(0, split), meaning = plain.substr(split + 3);
        EXPECT_NE(help.find(" " + option + " " + Words(meaning)), std::string::npos)
            << option << " is not in --help as the README has it:\n"
            << usage;
    }
    EXPECT_NE(help.find(Words(DesktopOptions::kExitStatus)), std::string::npos) << usage;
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

TEST_F(ProgramTest, ANewPlayersRunKeepsTheTerminalQuiet) {
    ProgramRun::Launch launch;
    launch.args = {"--headless", "--frames", "90", "--data-dir", data.Str()};
    std::string out, err;
    ASSERT_EQ(ProgramRun::Run(launch, &out, &err), 0) << err;
    EXPECT_EQ(out, "");
    std::set<std::string> seen;
    for (const std::string& line : Lines(err)) {
        EXPECT_TRUE(line.starts_with("[Warning] ") || line.starts_with("[Error] ")) << line;
        EXPECT_TRUE(seen.insert(line).second) << line << " came twice";
    }
    // The whole log is still in the file, messages and repeats too.
    std::ifstream in(data.Path() / "Log.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A new player's first scene change leads into the intro comic.
    EXPECT_NE(log.find(" : LoadScene : ComicScene\n"), std::string::npos) << log;
    // Verbose: every message on the standard output.
    launch.args.push_back("--verbose");
    ASSERT_EQ(ProgramRun::Run(launch, &out, &err), 0) << err;
    EXPECT_NE(out.find("\n初始化内购\n"), std::string::npos) << out;
}

TEST_F(ProgramTest, ASignalEndsARunAsAClosedWindowDoesWithItsOutputWhole) {
    struct Case {
        const char* name;
        int signal;
        bool window;  // on the off-screen driver, without sound
    };
    const Case cases[] = {
        {"SIGTERM, headless", SIGTERM, false},
        {"SIGINT, headless", SIGINT, false},
        {"SIGTERM, in a window", SIGTERM, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        ProgramRun::Launch launch;
        // Endless, with every log line on the standard output, which is a file: written in blocks, so a
        // run killed by the signal would leave it empty.
        launch.args = {"--verbose", "--data-dir", folder.Str()};
        if (c.window)
            launch.env = {{"SDL_VIDEODRIVER", "offscreen"},
                          {"SDL_AUDIODRIVER", "dummy"},
                          ProgramRun::WindowLibraries()};
        else
            launch.args.push_back("--headless");
        ProgramRun run(launch);
        // The signal comes once the first battle has been loaded.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string log;
        while (run.Running() && std::chrono::steady_clock::now() < until &&
               log.find("LoadScene : NormalStage") == std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream in(folder.Path() / "Log.txt");
            log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ASSERT_TRUE(run.Running()) << run.Err();
        ASSERT_EQ(kill(run.Pid(), c.signal), 0);
        ASSERT_EQ(run.Wait(20), 0) << run.Err();
        std::vector<std::string> err = Lines(run.Err());
        ASSERT_FALSE(err.empty());
        if (!c.window) {
            EXPECT_EQ(err.front(),
                      "lanternfield: a headless run without --frames runs until stopped (Ctrl+C, "
                      "SIGINT or SIGTERM)");
        }
        EXPECT_TRUE(err.back().starts_with(std::string("lanternfield: stopped by ") +
                                           (c.signal == SIGTERM ? "SIGTERM" : "SIGINT") + " after frame "))
            << err.back();
        // Everything up to the run's own end reached the file, whole lines only.
        const std::string& out = run.Out();
        EXPECT_NE(out.find("\nLoadScene : NormalStage\n"), std::string::npos) << out;
        EXPECT_TRUE(out.ends_with("ABOperation disabled\n")) << out;
        // The save file is the game's, not cut short, and no write was left half done.
        EXPECT_TRUE(fs::is_regular_file(folder.Path() / "Data"));
        EXPECT_FALSE(fs::exists(folder.Path() / "Data.tmp"));
    }
}

TEST_F(ProgramTest, AScreenshotOfTheBoardIsSmallAndTheSameForTheSameRun) {
    std::vector<std::string> bytes;
    for (int run = 0; run < 2; ++run) {
        TempDir folder;
        const std::string shot = (work.Path() / ("board" + std::to_string(run) + ".png")).string();
        ProgramRun::Launch launch;
        launch.args = {"--headless", "--frames",   "200",          "--seed", "3",
                       "--data-dir", folder.Str(), "--screenshot", shot};
        std::string err;
        ASSERT_EQ(ProgramRun::Run(launch, nullptr, &err), 0) << err;
        std::ifstream in(shot, std::ios::binary);
        bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::string problem;
        std::optional<Picture> picture = Picture::ReadPng(shot, problem);
        ASSERT_TRUE(picture) << problem;
        EXPECT_EQ(picture->width, 540);
        EXPECT_EQ(picture->height, 960);
        // The board is on it: far more than the clear colour alone.
        std::set<std::vector<uint8_t>> colours;
        for (size_t i = 0; i + 2 < picture->rgb.size() && colours.size() < 50; i += 3 * 97)
            colours.insert({picture->rgb[i], picture->rgb[i + 1], picture->rgb[i + 2]});
        EXPECT_GE(colours.size(), 10u);
    }
    EXPECT_LT(bytes[0].size(), 300u * 1024);
    EXPECT_EQ(bytes[0], bytes[1]);
}

TEST_F(ProgramTest, TheContentToolFindsTheContentAsTheGameDoesAndSaysWhatItChecked) {
    ProgramRun::Launch launch;
    launch.program = ProgramRun::ContentProgram();
    launch.folder = work.Path();
    // From another folder, with no folder named: the content beside the program, one summary line.
    launch.args = {"check"};
    std::string out, err;
    ASSERT_EQ(ProgramRun::Run(launch, &out, &err, 120), 0) << out << err;
    std::vector<std::string> lines = Lines(out);
    ASSERT_EQ(lines.size(), 1u) << out;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("checked [0-9]+ files below " + Assets() +
                                                      "/GameRes in [0-9]+ asset families: no problems")))
        << lines[0];
    // A folder that is no content folder is refused as the game refuses it.
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"check", "no-such-folder"}, "no-such-folder does not exist"},
        {{"check", "file.txt"}, "file.txt is a file, not a folder"},
        {{"check", "empty"}, "empty holds no \"GameRes\" folder, so it is not a content folder"},
        {{"draw", "1-1", "empty"}, "empty holds no \"GameRes\" folder, so it is not a content folder"},
        {{"generate", "file.txt"}, "file.txt is a file, not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        launch.args = c.args;
        EXPECT_EQ(ProgramRun::Run(launch, &out, &err), 2);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "lanternfield-content: " + c.says + "\n");
    }
}

// The generator writes into a target that is new or empty, from the tuning asset of the content beside the
// program: the stages it makes there are the committed ones.
TEST_F(ProgramTest, TheContentToolGeneratesIntoANewOrEmptyFolder) {
    ProgramRun::Launch launch;
    launch.program = ProgramRun::ContentProgram();
    launch.folder = work.Path();
    for (const char* target : {"empty", "new/target"}) {
        SCOPED_TRACE(target);
        launch.args = {"generate", target};
        std::string out, err;
        ASSERT_EQ(ProgramRun::Run(launch, &out, &err, 120), 0) << out << err;
        EXPECT_EQ(err, "");
        const std::string stage = "GameRes/ABStage/Chapter01/Stage01/01_01.json";
        std::ifstream made(work.Path() / target / stage, std::ios::binary), committed(Assets() + "/" + stage);
        const std::string madeBytes{std::istreambuf_iterator<char>(made), std::istreambuf_iterator<char>()};
        const std::string committedBytes{std::istreambuf_iterator<char>(committed),
                                         std::istreambuf_iterator<char>()};
        EXPECT_FALSE(madeBytes.empty());
        EXPECT_EQ(madeBytes, committedBytes);
    }
}

}  // namespace
}  // namespace lf::test
