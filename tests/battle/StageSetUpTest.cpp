// The battle controller's creation and set-up on the headless engine: the order of the set-up's calls,
// the tower introduction and its wait, the guide decision, the cameras by screen shape, and a stage that
// cannot be built.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/results/UnlockTowerShowData.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/windows/UIBase.h"
#include "profile/SaveData.h"
#include "tests/battle/BattleFixture.h"

namespace {

using lf::test::BattleFixture;
using Calls = std::vector<std::string>;

// The tower introduction window as the set-up sees it: it keeps what it was handed.
class FakeTowerShow : public UIBase {
  public:
    FakeTowerShow() = default;
    // Only the base is copied, so an instance cloned from the template starts with no data and
    // with opened at 0, whatever the template holds.
    FakeTowerShow(const FakeTowerShow& other) : UIBase(other) {}
    // Takes the first argument by exact type: any_cast throws std::bad_any_cast if the caller
    // packs anything but a shared_ptr to UnlockTowerShowData. The window's own callback is
    // ignored, so a test closes the window through data->CallBackAction.
    void Init(Callback, std::vector<std::any> args) override {
        GetGameObject().SetActive(true);
        if (!args.empty()) data = std::any_cast<std::shared_ptr<UnlockTowerShowData>>(args[0]);
        ++opened;
    }
    std::shared_ptr<UnlockTowerShowData> data;
    int opened = 0;
};

// Makes the window available to the asset store. Tests that want it call this before Load; leaving
// the call out is how a missing window is tested.
void RegisterTowerShowWindow() {
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/FUIUnlockTower", "FUIUnlockTower", [] {
        lf::GameObject* root = lf::GameObject::CreateTemplate("FUIUnlockTower");
        root->AddComponent<FakeTowerShow>();
        return root;
    });
}

// Looks for the instance by its "(Clone)" name, not for the template. Returns null when no window
// has been opened, which one test relies on.
FakeTowerShow* OpenTowerShow() {
    lf::GameObject* window = lf::GameObject::Find("FUIUnlockTower(Clone)");
    return window ? window->GetComponent<FakeTowerShow>() : nullptr;
}

// Everything up to the first frame's end, in the set-up's order.
const Calls kBeforeTheFrameEnds = {
    "LoginAndStageCheck", "PointStageStart",   "UIManager.Init", "UpdateEnergyText",
    "UpdateWaveText",     "TowerManager.Init", "FlagEnemyBegin", "RegisterSeat",
    "Hero.Init",          "Hero.UpdateHP",     "KeepItemSkill3", "TowerManager.InitTowerList",
    "UIOperation.Init",   "EnemyManager.Init",
};

// The base set-up runs first, then two cells are written over its map. The single seat goes with
// the single RegisterSeat entry in kBeforeTheFrameEnds, so another seat here would call for a
// change to that list too.
class StageSetUpTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        SetCell(1, 0, {6, 2});  // the cave
        SetCell(2, 2, {1, 1});  // one seat
    }
};

// Recording begins after Load, and the list is still empty then, so the steps compared below all
// ran within the single Step(1). With no tower and no guide, the two closing calls follow the
// fourteen common ones in that same frame.
TEST_F(StageSetUpTest, WithoutATowerToShowThePromptFollowsTheFirstFrame) {
    StageManager* s = Load();
    ASSERT_NE(s, nullptr);
    RecordSteps(*s);
    EXPECT_EQ(s->round, 1);
    EXPECT_TRUE(calls.empty());
    // The set-up starts before the first frame and ends at that frame's end.
    Step(1);
    EXPECT_FALSE(SceneMgr::isLoading);
    Calls expected = kBeforeTheFrameEnds;
    expected.insert(expected.end(), {"Input on", "StageFirstPause"});
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(s->GetHp(), 10);
    EXPECT_EQ(shownHp, 10);
    EXPECT_FLOAT_EQ(s->Energy(), 200);
    EXPECT_TRUE(s->inFirst);
}

// Walks through both waits in turn. The first ends only when the window's callback is run; the
// second is measured in game time. The call list must stay at kBeforeTheFrameEnds through both,
// which shows that input and the first pause come after them.
TEST_F(StageSetUpTest, ATowerToShowHoldsTheSetUpUntilItsWindowClosesThenOneSecondOfGameTime) {
    RegisterTowerShowWindow();
    stage["towerShow"] = "T201";
    StageManager* s = Load();
    ASSERT_NE(s, nullptr);
    RecordSteps(*s);
    Step(2);
    FakeTowerShow* window = OpenTowerShow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->opened, 1);
    // The callback is the only way the test can close the window, so going on without it would
    // mean calling an empty function.
    ASSERT_TRUE(window->data && window->data->CallBackAction);
    EXPECT_EQ(calls, kBeforeTheFrameEnds);
    // Paused, the window holds the set-up however long; closing it marks the tower and writes.
    SetTimeScale(0);
    StepSeconds(5);
    EXPECT_EQ(calls, kBeforeTheFrameEnds);
    EXPECT_FALSE(SaveData::GetTowerShowIsCompleted("T201"));
    // Runs what the window would run on closing. The completed mark is checked one frame later,
    // still at time scale 0, so saving it doesn't depend on game time.
    window->data->CallBackAction();
    Step(1);
    EXPECT_TRUE(SaveData::GetTowerShowIsCompleted("T201"));
    // The second is game time: nothing while paused, then both sides of it.
    StepSeconds(3);
    EXPECT_EQ(calls, kBeforeTheFrameEnds);
    SetTimeScale(1);
    // 0.9 s is still short of the second and 0.9 + 0.2 = 1.1 s is past it, so the check doesn't
    // hang on the exact frame in which the wait ends.
    StepSeconds(0.9);
    EXPECT_EQ(calls, kBeforeTheFrameEnds);
    StepSeconds(0.2);
    EXPECT_EQ(calls.back(), "StageFirstPause");
}

// The window is registered although it must not open: a null result then comes from the saved mark
// and not from a missing template. The mark is saved before Load.
TEST_F(StageSetUpTest, ATowerAlreadyShownIsNotShownAgain) {
    RegisterTowerShowWindow();
    SaveData::SaveTowerShowCompleted("T201");
    stage["towerShow"] = "T201";
    StageManager* s = Load();
    RecordSteps(*s);
    Step(2);
    EXPECT_EQ(OpenTowerShow(), nullptr);
    EXPECT_EQ(calls.back(), "StageFirstPause");
}

// No template is registered here, so the set-up goes on without waiting. The tower stays unmarked,
// because nobody has seen its introduction.
TEST_F(StageSetUpTest, ATowerShowWithoutItsWindowDoesNotHoldTheBattle) {
    stage["towerShow"] = "T201";
    StageManager* s = Load();
    RecordSteps(*s);
    Step(2);
    EXPECT_EQ(calls.back(), "StageFirstPause");
    EXPECT_FALSE(SaveData::GetTowerShowIsCompleted("T201"));
}

// GuideControlStarRound answers true, so the set-up hands its remaining work to StartGuide as a
// callback and stops there. The test keeps that callback in release and runs it by hand. The last
// step then appears without another frame.
TEST_F(StageSetUpTest, AGuideThatHoldsTheRoundsLeavesInputOff) {
    stage["gDataName"] = "GG01";
    StageManager* s = Load();
    RecordSteps(*s);
    s->steps.GuideControlStarRound.Register([](const std::string&) { return true; });
    std::function<void()> release;
    s->steps.StartGuide.Register([&](const std::string& name, std::function<void()> roundStart) {
        calls.push_back("StartGuide " + name);
        release = std::move(roundStart);
    });
    Step(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CreateGuide"), 1);
    EXPECT_EQ(calls.back(), "StartGuide GG01");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Input on"), 0);
    ASSERT_TRUE(release);
    release();
    EXPECT_EQ(calls.back(), "StageFirstPause");
}

TEST_F(StageSetUpTest, GuideDecisionsFollowTheSavedFlags) {
    // Each flag is freed by its own guide. The hero skill needs GG05 done, while the props are
    // free once GG08 is done or is this stage's guide, and the speed button likewise with GG09.
    // GG06 is needed only after GG05: with nothing done need is false, with GG05 done it is true,
    // and with both done it is false again.
    struct Case {
        const char* what;
        std::string guide;
        std::vector<std::string> done;
        bool need, disableReturn, disableHero, disableItem, disableSpeed;
    } cases[] = {
        {"no guide, new player", "", {}, false, true, true, true, true},
        {"no guide, all done", "", {"GG04", "GG05", "GG08", "GG09"}, false, false, false, false, false},
        {"GG01 not done", "GG01", {}, true, true, true, true, true},
        {"GG01 done", "GG01", {"GG01"}, false, true, true, true, true},
        {"GG06 before GG05", "GG06", {}, false, true, true, true, true},
        {"GG06 after GG05", "GG06", {"GG05"}, true, true, false, true, true},
        {"GG06 done", "GG06", {"GG05", "GG06"}, false, true, false, true, true},
        {"GG08 frees the props", "GG08", {}, true, true, true, false, true},
        {"GG09 frees the speed", "GG09", {}, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        // A new player each time: a clean engine and data folder.
        TearDown();
        // The flags must be saved after this call, since it brings the new data folder. The pairs
        // stay balanced: the first TearDown answers the framework's SetUp, and the framework's
        // TearDown answers the last SetUp here.
        SetUp();
        for (const std::string& key : c.done)
            SaveData::SaveGuideInfo(key);
        stage["gDataName"] = c.guide;
        StageManager* s = Load();
        ASSERT_NE(s, nullptr);
        RecordSteps(*s);
        // Asked directly, with no frame stepped after Load, so the answer rests on the stage's
        // guide name and the saved flags alone.
        const StageManager::StartGuideFlags f = s->NeedStartGuide();
        EXPECT_EQ(f.need, c.need) << c.what;
        EXPECT_EQ(f.disableReturnBtn, c.disableReturn) << c.what;
        EXPECT_EQ(f.disableHeroSkill, c.disableHero) << c.what;
        EXPECT_EQ(f.disableItemSkill, c.disableItem) << c.what;
        EXPECT_EQ(f.disableBtnSpeed, c.disableSpeed) << c.what;
    }
}

TEST_F(StageSetUpTest, CameraSizesFollowTheScreenShape) {
    // The shape is height divided by width, and both limits belong to the size 8 side: 1400 / 1000
    // = 1.4 gives 8 while 1401 keeps the scene's own size, and 1900 gives 8 while 1899 doesn't.
    struct Case {
        int width, height;
        float size;
        float topShift;
    } cases[] = {
        {1000, 1500, BattleScene::kCameraSize, 0},  // 1.5: the scene's own size, first as the reference
        {1000, 1400, 8, 0},                         // 1.4: squat
        {1000, 1900, 8, 0},                         // 1.9
        {1000, 2100, 9, -46},                       // 2.1: tall, the top bar moves down
        {1000, 1899, BattleScene::kCameraSize, 0},
        {1000, 1401, BattleScene::kCameraSize, 0},
    };
    // Filled by the 1500 row, which must stay first: a row before it would be measured against 0
    // instead of the bar's normal height.
    float referenceTop = 0;
    for (const auto& c : cases) {
        // The size is set before Load, and the cameras are read without a frame in between, so the
        // fitting has to be finished when Load returns.
        lf::Screen::SetSize(c.width, c.height);
        StageManager* s = Load();
        ASSERT_NE(s, nullptr);
        for (const char* path : {BattleScene::kMainCamera, BattleScene::kAboveCamera}) {
            lf::Camera* camera = lf::GameObject::Find(path)->GetComponent<lf::Camera>();
            EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size) << c.height << " " << path;
        }
        const float top = lf::GameObject::Find(BattleScene::kCanvasTop)->GetTransform().LocalPosition().y;
        if (c.height == 1500) referenceTop = top;
        EXPECT_FLOAT_EQ(top - referenceTop, c.topShift) << c.height;
    }
}

// Stage 2 has no configuration in the fixture's content. The error is logged during the load
// itself, while the change to the menu is checked after one more frame, when no controller may be
// left.
TEST_F(StageSetUpTest, AStageWithoutConfigurationGoesBackToTheMenu) {
    Global::currStage = 2;
    Load();
    EXPECT_EQ(log.Count("StageConfig Is Null", lf::LogType::Error), 1);
    Step(1);
    EXPECT_EQ(lf::SceneManager::GetActiveScene().Name(), "UIScene");
    EXPECT_EQ(StageManager::Instance(), nullptr);
}

TEST_F(StageSetUpTest, AStageWithoutItsMapOrThemeSaysWhichAndGoesBackToTheMenu) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        const char* logged;
    } cases[] = {
        {"no map", [](nlohmann::json& st) { st.erase("mapConfig"); }, "01_01 mapConfig"},
        {"no theme", [](nlohmann::json& st) { st["ThemeABName"] = "ABMap/Theme19"; }, "\"ABMap/Theme19\""},
    };
    // Each case damages the stage, so each starts again from this copy; otherwise the second case
    // would still lack its map.
    const nlohmann::json original = stage;
    for (const Case& c : cases) {
        stage = original;
        c.breakIt(stage);
        WriteContent();
        // Done after WriteContent, so that nothing it wrote for this theme survives. remove_all
        // accepts a folder that doesn't exist, so the first case passes through unharmed.
        std::filesystem::remove_all(assets.Path() / "GameRes/ABMap/Theme19");
        // Clears the lines of the case before, since the count of exactly one error is per case.
        log.Clear();
        ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate("NormalStage"));
        EXPECT_EQ(log.Count(c.logged, lf::LogType::Error), 1) << c.what;
        Step(1);
        EXPECT_EQ(lf::SceneManager::GetActiveScene().Name(), "UIScene") << c.what;
        EXPECT_EQ(StageManager::Instance(), nullptr) << c.what;
        EXPECT_EQ(log.Count("Hero.Init"), 0) << c.what;
    }
}

}  // namespace
