/*
 * Checks the file log from the engine's log call to the text on disk. Each test works in its own
 * directory with a fixed clock, so whole lines can be compared. Most tests call Init, log through
 * the engine or the game's own loggers, and read the file back. Others cover the switches, a file
 * that disappears while the log is running, the start from the game's first scene and the engine
 * reset. One test skips the file and compares what the game loggers hand to the engine log.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/DateTime.h"
#include "foundation/log/Debuger.h"
#include "foundation/log/LogHelper.h"
#include "foundation/log/LogManager.h"
#include "foundation/log/LogTool.h"
#include "foundation/startup/GameScenes.h"
#include "tests/support/EngineTest.h"

namespace {

class LogManagerTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The seed and the test's name keep runs and tests apart, and anything left from an
        // earlier run with the same name is removed first.
        dir = std::filesystem::temp_directory_path() /
              ("lanternfield-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The log file is expected under this path, so it has to be set before a test calls Init.
        lf::Application::SetPersistentDataPath(dir.string());
        LogManager::SetClock([] { return lf::DateTime::FromParts(2024, 3, 1, 9, 5, 0); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path File() const { return dir / "Log.txt"; }
    // Opens the file anew on each call and so sees only what has really reached the disk. A
    // missing file gives an empty list.
    std::vector<std::string> Lines() const {
        std::ifstream in(File());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir;
};

constexpr const char* kStamp = "03/01/2024 09:05:00";

TEST_F(LogManagerTest, GoldenFileUnderAFixedClock) {
    LogManager::Init(true, true, 1);
    Step(11, 0.5);  // 5.5 s of real time
    lf::Debug::LogWarning("careful");
    // An error takes two lines in the file, the second one with an empty text.
    lf::Debug::LogError("broken");
    lf::Debug::Log("plain");
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "03/01/2024 09:05:00 : LanternfieldGame Log!",
                           "03/01/2024 09:05:00(5.5)         : careful",
                           "03/01/2024 09:05:00(5.5)         : Error : broken",
                           "03/01/2024 09:05:00(5.5)         : ",
                           "03/01/2024 09:05:00(5.5)         : plain",
                       }));
}

TEST_F(LogManagerTest, SecondsArePaddedButNeverCut) {
    LogManager::Init(true, true, 1);
    // The seconds and their closing bracket are padded to 12 characters. Time adds up from case to
    // case: 0.25 + 40 * 0.25 = 10.25, then + 12345.5 = 12355.75, then + 1234567.25 = 1246923.
    // Reordering the cases would therefore change the expected texts.
    struct Case {
        int frames;
        double dt;
        const char* seconds;
    } cases[] = {{0, 0, "0)          "},
                 {1, 0.25, "0.25)       "},
                 {40, 0.25, "10.25)      "},
                 {1, 12345.5, "12355.75)   "},
                 {1, 1234567.25, "1246923)    "}};
    std::vector<std::string> expected = {std::string(kStamp) + " : LanternfieldGame Log!"};
    for (const Case& c : cases) {
        if (c.frames) Step(c.frames, c.dt);
        lf::Debug::Log("x");
        expected.push_back(std::string(kStamp) + "(" + c.seconds + " : x");
    }
    EXPECT_EQ(Lines(), expected);
}

TEST_F(LogManagerTest, ALongerSecondsTextIsNotCut) {
    LogManager::Init(true, true, 1);
    // These digits and the bracket come to 13 characters, one more than the padded width, so the
    // text runs on without any padding.
    Step(1, 0.0001234567);
    lf::Debug::Log("x");
    EXPECT_EQ(Lines().back(), std::string(kStamp) + "(0.0001234567) : x");
}

TEST_F(LogManagerTest, FileFlagOffCreatesNothing) {
    LogManager::Init(false, true, 1);
    lf::Debug::LogWarning("nothing");
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_FALSE(LogManager::IsStarted());
    // The switch still reads true although no log was started, so it cannot tell whether one is
    // running; IsStarted can.
    EXPECT_TRUE(LogManager::m_IsOpenFileLog);
}

TEST_F(LogManagerTest, SecondInitKeepsTheRunningLogAndWritesEachLineOnce) {
    LogManager::Init(true, true, 1);
    lf::Debug::Log("from the language scene");
    LogManager::Init(true, true, 1);
    lf::Debug::Log("from the start scene");
    const std::vector<std::string> lines = Lines();
    // One header and two messages. A second listener would write the last message twice, and a
    // recreated file would have lost the first one.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("from the language scene"), std::string::npos);
    EXPECT_NE(lines[2].find("from the start scene"), std::string::npos);
}

TEST_F(LogManagerTest, RecreatesTheFileAtStart) {
    { std::ofstream(File()) << "an old run\n"; }
    LogManager::Init(true, true, 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{std::string(kStamp) + " : LanternfieldGame Log!"});
}

TEST_F(LogManagerTest, FileLogSwitchedOffWritesNothing) {
    LogManager::Init(true, true, 1);
    LogManager::OpenOrCloseFileLog(false);
    lf::Debug::Log("hidden");
    LogManager::OpenOrCloseFileLog(true);
    lf::Debug::Log("shown");
    const std::vector<std::string> lines = Lines();
    // The header and the shown line only: what is logged while the switch is off is dropped, not
    // held back as it is when the file is missing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("shown"), std::string::npos);
}

TEST_F(LogManagerTest, EntriesWaitWhileTheFileIsGoneAndAreBounded) {
    LogManager::Init(true, true, 1);
    std::filesystem::remove(File());
    lf::Debug::Log("kept");
    EXPECT_FALSE(std::filesystem::exists(File()));  // nothing recreates it
    // The entry that could not be written waits in this list.
    EXPECT_EQ(LogManager::m_pushList.size(), 1u);
    { std::ofstream(File()) << ""; }
    // The next entry triggers the write and goes in behind the waiting one, so the order is kept.
    // The header is missing because it is written only at the start.
    lf::Debug::Log("after");
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(": kept"), std::string::npos);
    EXPECT_NE(lines[1].find(": after"), std::string::npos);

    std::filesystem::remove(File());
    for (std::size_t i = 0; i < LogManager::kMaxPending + 5; ++i)
        lf::Debug::Log("line " + std::to_string(i));
    EXPECT_EQ(LogManager::m_pushList.size(), LogManager::kMaxPending);
    { std::ofstream(File()) << ""; }
    lf::Debug::Log("back");
    lines = Lines();
    // The list's full content, ending with the entry just logged, comes after one extra line at
    // the top that gives the number of dropped entries.
    ASSERT_EQ(lines.size(), LogManager::kMaxPending + 1);
    EXPECT_NE(lines[0].find("6"), std::string::npos) << lines[0];  // the oldest six made room
    EXPECT_NE(lines[1].find(": line 6"), std::string::npos);
    EXPECT_NE(lines.back().find(": back"), std::string::npos);
}

TEST_F(LogManagerTest, SwitchedOffGameLogWritesNothingButTheBusErrorsStillDo) {
    LogManager::Init(true, true, 1);
    // This flag mutes LogHelper before anything reaches the engine log; Debuger does not depend on
    // it.
    LogHelper::enableLog = false;
    LogHelper::Log("quiet");
    LogHelper::LogFormat("quiet {0}", 2);
    Debuger::LogError("bus");
    EXPECT_EQ(log.Count("quiet"), 0);
    const std::vector<std::string> lines = Lines();
    // The header, the error and the empty line that follows an error.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find(": Error : bus"), std::string::npos);
}

TEST_F(LogManagerTest, TheGameLoggers) {
    LogTool::LogArray("T", {"a", "b"});
    LogTool::LogRedInfo("hot");
    LogTool::Log("Head", "body");
    // Leaves no entry, which is why six calls make five lines and the exception is found at index
    // 3.
    LogTool::LogAssertion("never");
    LogTool::LogException(std::runtime_error("thrown"));
    // The format {0,-4} fills "ab" up to four characters on the right, and D2 writes 7 with two
    // digits.
    LogHelper::LogWarningFormat("{0,-4}|{1:D2}", "ab", 7);
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Lines()[0].message, "T:[a][b]");
    EXPECT_EQ(log.Lines()[1].message, "<color=red> hot </color>");
    EXPECT_EQ(log.Lines()[2].message, "Title = Head\nMessage =body");
    EXPECT_EQ(log.Lines()[3].type, lf::LogType::Exception);
    EXPECT_EQ(log.Lines()[3].message, "thrown");
    EXPECT_EQ(log.Lines()[4].message, "ab  |07");
    LogTool::Open = false;
    LogTool::Log("off");
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST_F(LogManagerTest, TheStartSceneStartsTheFileLog) {
    lanternfield::RegisterGameScenes();
    // Init is not called here: the file can only come from the scene's own start-up.
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate(lanternfield::kStartScene));
    Step(1);  // the launcher starts the start-up in the scene's first frame
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(Lines().front(), std::string(kStamp) + " : LanternfieldGame Log!");
}

TEST_F(LogManagerTest, EngineResetStopsTheListener) {
    LogManager::Init(true, true, 1);
    lf::Engine::Reset();
    lf::Debug::Log("after reset");
    // Only the header is left, so the message logged after the reset no longer reached the file.
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_FALSE(LogManager::IsStarted());
}

}  // namespace
