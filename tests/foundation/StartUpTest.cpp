// Scenario tests of the start-up: the start scene with its launcher on the headless engine, the real
// content, a scripted native side and a data folder that outlives a restart of the app.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/ui/Button.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/log/LogManager.h"
#include "foundation/startup/FowardScene.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"
#include "units/hero/Hero.h"

namespace {

using lf::ScriptedNativeSide;

class StartUpTest : public lf::test::EngineTest {
  protected:
    // The app version belongs to the host and outlives engine resets: every start here runs the same one.
    void SetUp() override {
        EngineTest::SetUp();
        hostVersion = lf::Application::Version();
        lf::Application::SetVersion(Global::kAppVersion);
    }
    void TearDown() override {
        lf::Application::SetVersion(hostVersion);
        EngineTest::TearDown();
    }

    // Starts the app afresh on the test's data folder: a clean engine (the profile store, the bridge and
    // the scenes go with it), the real content, a scripted native side and the start scene.
    void Launch() {
        lf::Engine::Reset();
        lf::Application::SetPersistentDataPath(data.Str());
        lf::AssetStore::SetAssetsDir(Source() / "assets");
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        lf::Native::Install(std::move(scripted));
        lanternfield::RegisterGameScenes();
        log.Clear();
        ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate(lanternfield::kStartScene));
    }

    static std::filesystem::path Source() {
        const char* dir = std::getenv("LANTERNFIELD_SOURCE_DIR");
        return dir ? dir : ".";
    }

    // A player who has played the first guided battles: their next start waits at the start button.
    void MakeReturningPlayer() {
        Launch();
        Step(6);
        SaveData::SaveGuideInfo("GG04");
        SaveData::Write();
    }

    std::filesystem::path DataFile() const { return data.Path() / "Data"; }
    std::string ActiveScene() const { return lf::SceneManager::GetActiveScene().Name(); }
    int SceneRequests(const std::string& name) const { return log.Count("LoadScene : " + name); }

    std::string hostVersion;
    lf::test::TempDir data;
    ScriptedNativeSide* side = nullptr;  // owned by the engine until the next Launch
};

// The first start on an empty folder seeds the new player, writes it and enters the first battle on
// the fourth frame, one frame after each stage, without a tap.
TEST_F(StartUpTest, AFirstStartSeedsTheNewPlayerAndEntersTheFirstBattleWithoutATap) {
    Launch();
    Step(1);  // stage 0: profile
    EXPECT_TRUE(std::filesystem::exists(DataFile()));
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Girl));
    EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Girl), 1);
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Girl), 1);
    EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Girl, "HS1001"), 1);
    EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Girl, "HS1002"), 1);
    EXPECT_FALSE(SaveData::CheckHeroUnlock(HeroClass::Hero2));
    EXPECT_TRUE(SaveData::CheckTowerUnlock("T201"));
    EXPECT_EQ(SaveData::GetTalentWallLevel("TTW305"), 1);
    for (PropType prop : {PropType::PropOne, PropType::PropTwo, PropType::PropThree})
        EXPECT_EQ(SaveData::GetPropCount(prop), 0);
    EXPECT_EQ(SaveData::GetPlayerFighting(), 0);
    EXPECT_EQ(SaveData::currHero, HeroClass::Girl);
    EXPECT_EQ(SaveData::firstChapterStatus, 1);
    EXPECT_FLOAT_EQ(SaveData::appVersion, 2.8f);
    EXPECT_TRUE(SaveData::IsNewBoy());
    EXPECT_NE(SaveData::GetSaveTime(SaveTimeEnum::FeelbackTag), lf::DateTime());
    EXPECT_GE(SaveData::WriteCount(), 1);
    EXPECT_TRUE(LogManager::IsStarted());
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Log.txt"));

    Step(2);  // stages 1 and 2
    EXPECT_EQ(SceneRequests("NormalStage"), 0);
    Step(1);  // stage 3
    EXPECT_EQ(SceneRequests("NormalStage"), 1);
    EXPECT_TRUE(SceneMgr::isLoading);
    EXPECT_EQ(Global::currChapter, 1);
    EXPECT_EQ(Global::currStage, 1);
    Step(1);
    EXPECT_EQ(ActiveScene(), "NormalStage");
    EXPECT_EQ(log.Errors(), 0);
}

// Start-up reaches the day's tasks only through the features' hook: without it the call is logged and
// the start goes on to the first battle on the same frame.
TEST_F(StartUpTest, WithoutTheFeaturesHookTheDailyTasksAreSkippedLoggedAndTheFirstBattleStillComes) {
    GameHooks::ClearAll();
    Launch();
    Step(2);  // stages 0 and 1
    EXPECT_EQ(log.Count("GameHooks.DailyStartUp: nothing is registered", lf::LogType::Warning), 1);
    EXPECT_EQ(log.Count("DailyTaskControl"), 0);
    Step(2);
    EXPECT_EQ(SceneRequests("NormalStage"), 1);
    EXPECT_EQ(log.Errors(), 0);
}

// A returning player with the first guided battles done: stage 0 writes nothing, the seeding does not
// run again, and the screen waits at the start button until it is tapped; the tap leads to the menu.
TEST_F(StartUpTest, AReturningPlayerWaitsAtTheStartButtonAndATapLoadsTheMenu) {
    MakeReturningPlayer();
    SaveData::SaveResourceCount(ResourceType::Gold, 777, 777, false);
    SaveData::Write();

    Launch();
    Step(1);
    EXPECT_EQ(SaveData::WriteCount(), 0);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 777);
    Step(60);
    EXPECT_EQ(SceneRequests("NormalStage"), 0);
    EXPECT_EQ(SceneRequests("UIScene"), 0);
    EXPECT_EQ(ActiveScene(), lanternfield::kStartScene);

    ASSERT_TRUE(lf::Input::TapObject("Canvas/btn4"));
    Step(3);
    EXPECT_EQ(SceneRequests("UIScene"), 1);
    EXPECT_EQ(ActiveScene(), "UIScene");
    int menuEvents = 0;
    for (const ScriptedNativeSide::Record& r : side->Calls())
        menuEvents += r.method == "SimpleEvent" && r.argument &&
                      r.argument->find("\"module_id\":\"2\"") != std::string::npos;
    EXPECT_EQ(menuEvents, 1);
}

// Before the start button is bound, a tap does nothing: the button only leads on from the fourth frame.
TEST_F(StartUpTest, TheStartButtonIsBoundOnlyAfterTheLastStage) {
    MakeReturningPlayer();
    Launch();
    ASSERT_TRUE(lf::Input::TapObject("Canvas/btn4"));
    Step(3);  // pressed in frame 1, released in frame 2: stage 3 has not run yet
    EXPECT_EQ(SceneRequests("UIScene"), 0);
    Step(5);
    EXPECT_EQ(SceneRequests("UIScene"), 0);
}

// A save file that fails its digest holds nothing of the player: it is kept aside, and the start seeds
// a new player as on a first start (our store's mend: seeding follows NeedsNewPlayerSeed, not only a
// load result of 0).
TEST_F(StartUpTest, ARejectedSaveFileIsKeptAsideAndTheNewPlayerIsSeeded) {
    std::filesystem::create_directories(data.Path());
    std::ofstream(DataFile(), std::ios::binary) << "not a profile at all";
    Launch();
    Step(1);
    auto* scene = lf::GameObject::Find("FowardScene")->GetComponent<FowardScene>();
    EXPECT_EQ(scene->LoadType, -1);
    EXPECT_TRUE(scene->isFirstGame);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Data.rejected"));
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Girl));
    EXPECT_TRUE(SaveData::CheckTowerUnlock("T201"));
    Step(3);
    EXPECT_EQ(SceneRequests("NormalStage"), 1);

    // The seeded file reads back as a profile on the next start.
    Launch();
    Step(1);
    EXPECT_EQ(lf::GameObject::Find("FowardScene")->GetComponent<FowardScene>()->LoadType, 1);
}

namespace fs = std::filesystem;

// The error stream while it lives.
class ErrorStreamCapture {
  public:
    ErrorStreamCapture() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~ErrorStreamCapture() { std::cerr.rdbuf(old_); }
    ErrorStreamCapture(const ErrorStreamCapture&) = delete;
    ErrorStreamCapture& operator=(const ErrorStreamCapture&) = delete;
    std::string Text() const { return text_.str(); }

  private:
    std::ostringstream text_;
    std::streambuf* old_;
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void PutBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every way a start can find the save file, and what each leaves: where the original bytes are
// afterwards, whether the new player was seeded, whether the run keeps its profile in memory (and says
// so on the error stream). Every start reaches its last stage: a read error is a result, never an
// exception, and nothing waits on a pipe.
TEST_F(StartUpTest, TheStartUpOutcomeTable) {
    MakeReturningPlayer();
    Launch();  // a start that settles what the first one wrote: the next leaves the file as it is
    Step(6);
    const std::string good = ReadBytes(DataFile());
    std::string tampered = good;
    tampered[tampered.find("\"Girl\"") + 1] = 'X';
    const std::string badJson =
        R"({"Hero":{"Level":})" + std::string("|") + SaveData::Digest(R"({"Hero":{"Level":})") + "|2.8";
    const std::string huge(64u * 1024u * 1024u, '|');
    using DiskStep = ProfileDisk::Step;

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;  // what is in the data folder before the start
        ProfileDisk::Fault fault;                      // what the file system refuses
        bool seeded;
        bool inMemory;
        bool holdsPlayer;                            // the profile in memory holds a player (seeded or read)
        const char* said;                            // on the error stream; nullptr: nothing
        std::function<void(const fs::path&)> check;  // what is on disk afterwards
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}, nullptr, true, false, true, nullptr,
         [](const fs::path& d) { EXPECT_NE(ReadBytes(d / "Data").find("\"Girl\""), std::string::npos); }},
        {"good file", [&](const fs::path& d) { PutBytes(d / "Data", good); }, nullptr, false, false, true,
         nullptr, [&](const fs::path& d) { EXPECT_EQ(ReadBytes(d / "Data"), good); }},
        {"digest mismatch", [&](const fs::path& d) { PutBytes(d / "Data", tampered); }, nullptr, true, false,
         true, nullptr, [&](const fs::path& d) { EXPECT_EQ(ReadBytes(d / "Data.rejected"), tampered); }},
        {"bad JSON", [&](const fs::path& d) { PutBytes(d / "Data", badJson); }, nullptr, true, false, true,
         nullptr, [&](const fs::path& d) { EXPECT_EQ(ReadBytes(d / "Data.rejected"), badJson); }},
        {"unreadable file", [&](const fs::path& d) { PutBytes(d / "Data", good); },
         [](DiskStep step, const fs::path& path) {
             return step == DiskStep::Open && path.filename() == "Data"
                        ? std::make_error_code(std::errc::permission_denied)
                        : std::error_code();
         },
         false, true, false, "cannot read the save file",
         [&](const fs::path& d) {
             EXPECT_EQ(ReadBytes(d / "Data"), good);
             EXPECT_FALSE(fs::exists(d / "Data.rejected"));
         }},
        {"a folder named Data",
         [](const fs::path& d) {
             fs::create_directory(d / "Data");
             PutBytes(d / "Data" / "inside", "kept");
         },
         nullptr, false, true, false, "it is not a file but a folder",
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_directory(d / "Data"));
             EXPECT_EQ(ReadBytes(d / "Data" / "inside"), "kept");
         }},
        {"a pipe named Data", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "Data").c_str(), 0644), 0); },
         nullptr, false, true, false, "it is not a file but a pipe",
         [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "Data")); }},
        {"Data.rejected taken by a folder",
         [&](const fs::path& d) {
             PutBytes(d / "Data", tampered);
             fs::create_directory(d / "Data.rejected");
         },
         nullptr, false, true, false, "could not be kept aside",
         [&](const fs::path& d) {
             EXPECT_EQ(ReadBytes(d / "Data"), tampered);
             EXPECT_TRUE(fs::is_directory(d / "Data.rejected"));
             EXPECT_FALSE(fs::exists(d / "Data.rejected.1"));
         }},
        {"a 64 MB file", [&](const fs::path& d) { PutBytes(d / "Data", huge); }, nullptr, true, false, true,
         nullptr,
         [&](const fs::path& d) {
             EXPECT_EQ(fs::file_size(d / "Data.rejected"), huge.size());
             EXPECT_EQ(ReadBytes(d / "Data.rejected"), huge);
             EXPECT_LT(fs::file_size(d / "Data"), 10000u);  // the seeded profile
         }},
        {"a read-only folder", [&](const fs::path& d) { PutBytes(d / "Data", good); },
         [](DiskStep step, const fs::path&) {
             return step == DiskStep::Create ? std::make_error_code(std::errc::read_only_file_system)
                                             : std::error_code();
         },
         false, true, true, "cannot be written",
         [&](const fs::path& d) {
             EXPECT_EQ(ReadBytes(d / "Data"), good);
             EXPECT_EQ(SaveData::GetGuideInfo("GG04"), true);  // the profile was read
         }},
        {"a second rejection",
         [&](const fs::path& d) {
             PutBytes(d / "Data.rejected", "the first one");
             PutBytes(d / "Data", tampered);
         },
         nullptr, true, false, true, nullptr,
         [&](const fs::path& d) {
             EXPECT_EQ(ReadBytes(d / "Data.rejected"), "the first one");
             EXPECT_EQ(ReadBytes(d / "Data.rejected.1"), tampered);
         }},
        {"an eleventh rejection",
         [&](const fs::path& d) {
             PutBytes(d / "Data.rejected", "copy 0");
             for (int i = 1; i <= 9; ++i)
                 PutBytes(d / ("Data.rejected." + std::to_string(i)), "copy " + std::to_string(i));
             PutBytes(d / "Data", tampered);
         },
         nullptr, true, false, true, nullptr,
         [&](const fs::path& d) {
             EXPECT_FALSE(fs::exists(d / "Data.rejected"));  // the oldest goes
             for (int i = 1; i <= 9; ++i)
                 EXPECT_EQ(ReadBytes(d / ("Data.rejected." + std::to_string(i))),
                           "copy " + std::to_string(i));
             EXPECT_EQ(ReadBytes(d / "Data.rejected.10"), tampered);
             int kept = 0;
             for (const fs::directory_entry& e : fs::directory_iterator(d))
                 kept += e.path().filename().string().rfind("Data.rejected", 0) == 0;
             EXPECT_EQ(kept, SaveData::kKeptRejected);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::directory_entry& e : fs::directory_iterator(data.Path()))
            fs::remove_all(e.path());
        c.prepare(data.Path());
        Launch();
        SaveData::SetFileFault(c.fault);
        ErrorStreamCapture errors;
        Step(1);  // stage 0: the profile
        EXPECT_EQ(lf::GameObject::Find("FowardScene")->GetComponent<FowardScene>()->isFirstGame, c.seeded);
        Step(3);
        EXPECT_EQ(SaveData::InMemoryOnly(), c.inMemory);
        EXPECT_EQ(SaveData::CheckHeroUnlock(HeroClass::Girl), c.holdsPlayer);
        if (c.said)
            EXPECT_NE(errors.Text().find(c.said), std::string::npos) << errors.Text();
        else
            EXPECT_EQ(errors.Text(), "");
        // The last stage ran.
        int logSwitch = 0;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            logSwitch += r.method == "LogControl";
        EXPECT_EQ(logSwitch, 1);
        c.check(data.Path());
        SaveData::SetFileFault(nullptr);
    }
}

// A file that passes its digest but holds a bad entry keeps everything else: no seeding, the returning
// player's start with the first-chapter status brought up to date.
TEST_F(StartUpTest, AFileWithABadEntryIsNotSeeded) {
    MakeReturningPlayer();
    SaveData::SaveResourceCount(ResourceType::Gold, 777, 777, false);
    SaveData::firstChapterStatus = 2;
    SaveData::Write();
    std::ifstream in(DataFile(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.substr(0, text.find('|')));
    json["Hero"]["Girl"]["Level"] = "not a number";
    const std::string body = json.dump();
    std::ofstream(DataFile(), std::ios::binary | std::ios::trunc)
        << body + "|" + SaveData::Digest(body) + "|" + lf::Application::Version();

    Launch();
    Step(1);
    auto* scene = lf::GameObject::Find("FowardScene")->GetComponent<FowardScene>();
    EXPECT_EQ(scene->LoadType, -1);
    EXPECT_FALSE(scene->isFirstGame);
    EXPECT_FALSE(SaveData::NeedsNewPlayerSeed());
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 777);
    EXPECT_EQ(SaveData::firstChapterStatus, 1);  // chapter 1 selected, first half not reached
    Step(10);
    EXPECT_EQ(SceneRequests("NormalStage"), 0);
}

// A newer app version rewrites the profile once in stage 0 and nothing is seeded.
TEST_F(StartUpTest, ANewerAppVersionRewritesTheProfileOnce) {
    MakeReturningPlayer();
    lf::Application::SetVersion("2.9");
    Launch();
    Step(1);
    EXPECT_EQ(SaveData::WriteCount(), 1);
    EXPECT_EQ(log.Count("ReWriteBegin"), 1);
    EXPECT_EQ(log.Count("ReWriteCompleted"), 1);
    EXPECT_FALSE(lf::GameObject::Find("FowardScene")->GetComponent<FowardScene>()->isFirstGame);
    Launch();
    Step(1);
    EXPECT_EQ(SaveData::WriteCount(), 0);
}

// With chapter 1 selected, the first-chapter status turns 2 exactly when the furthest stage reaches the
// end of the chapter's first half; another selected chapter leaves it alone.
TEST_F(StartUpTest, TheFirstChapterStatusFollowsTheFurthestStage) {
    Launch();
    Step(1);
    const GlobalConfig* config = Global::GetGlobalConfig();
    ASSERT_TRUE(config);
    ASSERT_FALSE(config->FirstTwoChapterStages.empty());
    const int half = config->FirstTwoChapterStages[0];
    struct Case {
        int selected, maxChapter, maxStage, before, after;
    };
    const Case cases[] = {
        {1, 1, half - 1, 2, 1}, {1, 1, half, 1, 2}, {1, 2, 0, 1, 2}, {2, 1, half, 1, 1}, {2, 1, 0, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " " + std::to_string(c.maxChapter) + "-" +
                     std::to_string(c.maxStage));
        SaveData::currSelectChapter = c.selected;
        SaveData::maxChapter = c.maxChapter;
        SaveData::maxStage = c.maxStage;
        SaveData::firstChapterStatus = c.before;
        FowardScene::SetSelectChapter();
        EXPECT_EQ(SaveData::firstChapterStatus, c.after);
    }
}

// The native side hears the start-up in this order and in these frames: login time, child protection
// (stage 0), the day's task draw, the start-up event and the store (stage 1), prices and the log switch
// (stage 3).
TEST_F(StartUpTest, TheNativeSideHearsTheStartUpInOrder) {
    Launch();
    Step(5);
    std::vector<std::pair<std::string, int>> seen;
    for (const ScriptedNativeSide::Record& r : side->Calls())
        seen.emplace_back(r.method, r.frame);
    const std::vector<std::pair<std::string, int>> expected = {
        {"GetTime", 1}, {"KidProtect", 1}, {"SimpleEvent", 2}, {"SimpleEvent", 2},
        {"InitSDK", 2}, {"GetIAPInfo", 4}, {"LogControl", 4}};
    EXPECT_EQ(seen, expected);
    const auto& draw = side->Calls()[2].argument;
    ASSERT_TRUE(draw);
    EXPECT_NE(draw->find("\"Token\":\"Kx_daily_task_create\""), std::string::npos) << *draw;
    const auto& event = side->Calls()[3].argument;
    ASSERT_TRUE(event);
    EXPECT_NE(event->find("\"module_id\":\"1\""), std::string::npos) << *event;
    EXPECT_NE(event->find("\"Token\":\"Kx_module_conversion\""), std::string::npos) << *event;
}

// Test mode is reached by 25 taps of the hidden button, but only in a program started with --test-mode:
// the 24th tap does nothing, the 25th switches test mode on once and disables the button. The diamond
// button counts only while test mode is on, and acts on its own 25th tap.
TEST_F(StartUpTest, TheHiddenButtonsActOnTheTwentyFifthTapOnlyWithTheTestModeOption) {
    struct Case {
        bool option;  // --test-mode
        int testTaps, diamondTaps;
        bool testMode, granted;
    };
    const Case cases[] = {
        {false, 25, 25, false, false},
        {true, 24, 25, false, false},
        {true, 25, 24, true, false},
        {true, 25, 25, true, true},
    };
    MakeReturningPlayer();
    auto tap = [this](const char* path, int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(lf::Input::TapObject(path));
            Step(2);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option ? "with" : "without") + " --test-mode, " +
                     std::to_string(c.testTaps) + " and " + std::to_string(c.diamondTaps) + " taps");
        Launch();
        Global::testModeAllowed = c.option;
        Step(1);
        const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
        tap("Canvas/btnTestMode", c.testTaps);
        auto* test = lf::GameObject::Find("Canvas/btnTestMode")->GetComponent<lf::Button>();
        EXPECT_EQ(Global::testMode, c.testMode);
        EXPECT_EQ(test->Interactable(), !c.testMode);
        tap("Canvas/btnDiamondMode", c.diamondTaps);
        auto* diamond = lf::GameObject::Find("Canvas/btnDiamondMode")->GetComponent<lf::Button>();
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + (c.granted ? 50000 : 0));
        EXPECT_EQ(diamond->Interactable(), !c.granted);
        if (c.granted) {
            // Disabled after acting: further taps grant nothing more.
            tap("Canvas/btnDiamondMode", 1);
            EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + 50000);
            // The grant reached the file: the next start reads it back, with test mode off again.
            Launch();
            Step(1);
            EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + 50000);
            EXPECT_FALSE(Global::testMode);
        }
    }
}

// The language pick records the default language and leads into the start scene, which starts the
// file log only once although both scenes ask for it.
TEST_F(StartUpTest, TheLanguagePickLeadsIntoTheStartSceneWithOneFileLog) {
    Launch();
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate(lanternfield::kLanguageScene));
    Step(1);
    EXPECT_TRUE(LogManager::IsStarted());
    lf::Debug::Log("logged in the language pick");
    ASSERT_TRUE(lf::Input::TapObject("Canvas/btnEnglish"));
    Step(3);
    EXPECT_EQ(Global::DefuatLanguage, lf::SystemLanguage::English);
    EXPECT_EQ(ActiveScene(), lanternfield::kStartScene);
    Step(4);
    // The start scene's own start-up ran and kept the file the language pick began.
    EXPECT_EQ(SceneRequests("NormalStage"), 1);
    std::ifstream file(data.Path() / "Log.txt");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("logged in the language pick"), std::string::npos);
    EXPECT_NE(text.find("LoadScene : NormalStage"), std::string::npos);
}

}  // namespace
