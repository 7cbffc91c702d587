// Scenario tests of the start-up: the start scene with its launcher on the headless engine, the real
// content, a scripted native side and a data folder that outlives a restart of the app.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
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
        lf::Application::SetVersion("1.0.0");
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
    EXPECT_EQ(SaveData::appVersion, lf::Application::Version());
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
    lf::Application::SetVersion("1.1.0");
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
// (stage 0), the start-up event and the store (stage 1), prices and the log switch (stage 3).
TEST_F(StartUpTest, TheNativeSideHearsTheStartUpInOrder) {
    Launch();
    Step(5);
    std::vector<std::pair<std::string, int>> seen;
    for (const ScriptedNativeSide::Record& r : side->Calls())
        seen.emplace_back(r.method, r.frame);
    const std::vector<std::pair<std::string, int>> expected = {{"GetTime", 1},     {"KidProtect", 1},
                                                               {"SimpleEvent", 2}, {"InitSDK", 2},
                                                               {"GetIAPInfo", 4},  {"LogControl", 4}};
    EXPECT_EQ(seen, expected);
    const auto& event = side->Calls()[2].argument;
    ASSERT_TRUE(event);
    EXPECT_NE(event->find("\"module_id\":\"1\""), std::string::npos) << *event;
    EXPECT_NE(event->find("\"Token\":\"Kx_module_conversion\""), std::string::npos) << *event;
}

// The hidden developer buttons act on the 25th tap only while the developer switch is on.
TEST_F(StartUpTest, TheHiddenButtonsActOnTheTwentyFifthTapOnlyWithTheDeveloperSwitch) {
    struct Case {
        bool developer;
        int taps;
        bool acts;
    };
    const Case cases[] = {{false, 24, false}, {false, 25, false}, {true, 24, false}, {true, 25, true}};
    MakeReturningPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.taps) + (c.developer ? " taps, switch on" : " taps, switch off"));
        Launch();
        Global::testMode = c.developer;
        Step(1);
        const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
        for (int i = 0; i < c.taps; ++i) {
            ASSERT_TRUE(lf::Input::TapObject("Canvas/btnDiamondMode"));
            Step(2);
            ASSERT_TRUE(lf::Input::TapObject("Canvas/btnTestMode"));
            Step(2);
        }
        auto* diamond = lf::GameObject::Find("Canvas/btnDiamondMode")->GetComponent<lf::Button>();
        auto* test = lf::GameObject::Find("Canvas/btnTestMode")->GetComponent<lf::Button>();
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + (c.acts ? 50000 : 0));
        EXPECT_EQ(diamond->Interactable(), !c.acts);
        EXPECT_EQ(test->Interactable(), !c.acts);
        EXPECT_EQ(Global::testMode, c.developer);
        if (c.acts) {
            // Disabled after acting: further taps grant nothing more.
            ASSERT_TRUE(lf::Input::TapObject("Canvas/btnDiamondMode"));
            Step(2);
            EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + 50000);
            // The grant reached the file: the next start reads it back.
            Launch();
            Step(1);
            EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + 50000);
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
