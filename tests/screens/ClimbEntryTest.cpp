// The climb window and the daily entry: the floor, the floors left and the bar at floors 1 and 25, a
// chest claimed (granted, shown and written once), the fight on the saved map (11, 50, 100), and the
// daily entry locked and open.
#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/PropType.h"
#include "foundation/records/ResourceType.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "monetisation/chests/ChestTemplates.h"
#include "screens/climb/UIClamp.h"
#include "screens/climb/UIDaily.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

class ClimbEntryTest : public MenuTest {
  protected:
    UIClamp* OpenClimb() {
        auto* climb = dynamic_cast<UIClamp*>(UIMgr::Instance()->OpenUI(CommonUI::Climp, true));
        EXPECT_TRUE(climb);
        if (climb) climb->Init(nullptr, {});
        return climb;
    }
    static std::string Format(const char* key, int n) {
        return TextFormat::Format(RVLocalization::GetText(key), n);
    }
    // Everything a diamond chest can hold, added up.
    static int Holdings() {
        return SaveData::GetResourceCount(ResourceType::Gold) +
               SaveData::GetResourceCount(ResourceType::Diamond) + SaveData::GetPropCount(PropType::PropOne) +
               SaveData::GetPropCount(PropType::PropTwo) + SaveData::GetPropCount(PropType::PropThree);
    }
};

TEST_F(ClimbEntryTest, TheFloorTheFloorsLeftAndTheBarAtFloorsOneAndTwentyFive) {
    ASSERT_TRUE(OpenMenu());
    struct Case {
        const char* what;
        int floor, claimed;
        int leftAward, leftStage;
        float bar;
    } cases[] = {
        {"floor 1, nothing cleared", 1, 0, 0, 10, 0},
        {"floor 25, one chest claimed", 25, 1, 1, 6, 0.4f * UIClamp::kBarWidth},
        {"floor 21, both chests claimed", 21, 2, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::SaveClimbStage(c.floor);
        SaveData::SaveClimbAward(c.claimed);
        UIClamp* climb = OpenClimb();
        ASSERT_TRUE(climb);
        EXPECT_EQ(climb->leftAward, c.leftAward);
        EXPECT_EQ(climb->leftStage, c.leftStage);
        EXPECT_NEAR(climb->rectFg->SizeDelta().x, c.bar, 0.01);
        EXPECT_EQ(climb->rectFg->SizeDelta().y, UIClamp::kBarHeight);
        EXPECT_EQ(climb->txtStage->GetText(), Format("UI_UIClampText_CURRENT_STAGE", c.floor));
        const bool chest = c.leftAward > 0;
        EXPECT_EQ(climb->txtNeedStage->GetText(),
                  chest ? RVLocalization::GetText("UI_UIClampVictoryText_OPEN_BOX")
                        : Format("UI_UIClampText_LEFT_STAGE", c.leftStage));
        EXPECT_EQ(climb->objPrizeBg->ActiveSelf(), chest);
        EXPECT_EQ(climb->btnAward->Interactable(), chest);
        if (chest) {
            // The prompt fades out and back on real time, also while the game is paused.
            SetTimeScale(0);
            StepSeconds(0.5);
            EXPECT_NEAR(climb->txtNeedStage->GetColor().a, 0.5f, 0.05f);
            StepSeconds(0.5);
            EXPECT_NEAR(climb->txtNeedStage->GetColor().a, 0.0f, 0.05f);
            StepSeconds(0.5);
            EXPECT_NEAR(climb->txtNeedStage->GetColor().a, 0.5f, 0.05f);
            SetTimeScale(1);
        }
        climb->OnClose();
        StepSeconds(0.3);
    }
}

// A claim grants the chest, opens the chest window with it and writes the claim; the last claimable chest
// stops the prompt and greys the button, and a tap on it then does nothing.
TEST_F(ClimbEntryTest, AChestClaimIsGrantedShownAndWrittenOnce) {
    SaveData::SaveClimbStage(25);
    SaveData::SaveClimbAward(1);
    SaveData::Write();
    ChestTemplates::RegisterAll();
    ASSERT_TRUE(OpenMenu());
    UIClamp* climb = OpenClimb();
    ASSERT_TRUE(climb);
    const int before = Holdings();
    Tap(climb->btnAward.Get());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::ShopBoxShow));
    EXPECT_GT(Holdings(), before);
    EXPECT_EQ(SaveData::GetCurrClimbAward(), 2);
    EXPECT_EQ(climb->leftAward, 0);
    EXPECT_FALSE(climb->btnAward->Interactable());
    EXPECT_FALSE(climb->objPrizeBg->ActiveSelf());
    EXPECT_EQ(climb->txtNeedStage->GetText(), Format("UI_UIClampText_LEFT_STAGE", 6));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(climb->txtNeedStage->GetColor().a, 1);

    // Once only: the grey button, tapped again, grants and opens nothing more.
    const int after = Holdings();
    UIMgr::Instance()->inUseUI.back()->uiScript->OnClose();
    StepSeconds(0.5);
    climb->OnChestClick();
    EXPECT_EQ(Holdings(), after);
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::Climp));
    EXPECT_EQ(SaveData::GetCurrClimbAward(), 2);

    // The claim is on disk: the next start reads it.
    const std::string folder = Application::PersistentDataPath();
    Engine::Reset();
    Application::SetPersistentDataPath(folder);
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::GetCurrClimbAward(), 2);
    EXPECT_EQ(Holdings(), after);
}

// The fight takes the saved climb map as a running stage number: a multiple of 50 is a chapter's last
// stage; no saved map is map 11.
TEST_F(ClimbEntryTest, TheClimbFightLoadsTheStageOfItsMap) {
    ASSERT_TRUE(OpenMenu());
    struct Case {
        const char* what;
        int map;
        int chapter, stage;
    } cases[] = {
        {"no saved map", -1, 1, 11}, {"map 11", 11, 1, 11},   {"map 50", 50, 1, 50},
        {"map 100", 100, 2, 50},     {"map 137", 137, 3, 37},
    };
    SaveData::SaveClimbStage(3);
    UIClamp* climb = OpenClimb();
    ASSERT_TRUE(climb);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.map > 0) SaveData::SaveClimbMap(c.map);
        Global::currChapter = Global::currStage = 0;
        log.Clear();
        Tap(climb->btnFight.Get());
        EXPECT_TRUE(log.Contains("LoadScene : ClimbStage"));
        EXPECT_EQ(Global::currChapter, c.chapter);
        EXPECT_EQ(Global::currStage, c.stage);
        EXPECT_TRUE(Global::isClimbTower);
        EXPECT_TRUE(Global::currConfig);
    }
}

// The daily entry hides itself while the daily system is locked; open, its fight loads the day's map.
TEST_F(ClimbEntryTest, TheDailyEntryHidesWhileLockedAndOtherwiseFightsTheDaysMap) {
    ASSERT_TRUE(OpenMenu());
    GameObject* go = Instantiate(ABOperation::Load<GameObject>("UIDaily", "ABPrefab/UI/UIGame").Get(),
                                 UIMgr::Instance()->SecondFolder.Get());
    ASSERT_TRUE(go);
    auto* daily = go->GetComponent<UIDaily>();
    ASSERT_TRUE(daily);
    SaveData::SaveDailyStatus(-1, 0);
    daily->Init(nullptr, {});
    EXPECT_FALSE(go->ActiveSelf());

    SaveData::SaveDailyStatus(2, 100);
    go->SetActive(true);
    daily->Init(nullptr, {});
    EXPECT_TRUE(go->ActiveSelf());
    log.Clear();
    Tap(daily->btnFight.Get());
    EXPECT_TRUE(log.Contains("LoadScene : DailyStage"));
    EXPECT_EQ(Global::currChapter, 2);
    EXPECT_EQ(Global::currStage, 50);
}

}  // namespace
}  // namespace lf::test
