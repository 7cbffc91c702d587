// The pre-battle window: its title in the shown numbering, the start energy with and without the video's
// bonus, the stage's marks, the prop slots' lock and their count after the prop shop, the fight's scene,
// and a stage that has no configuration.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/records/PropType.h"
#include "foundation/records/StageConfig.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "monetisation/props/UIBuyProp.h"
#include "profile/StageStatus.h"
#include "screens/prepare/UIPrepareFight.h"
#include "screens/prepare/UIPrepareProp.h"
#include "screens/prepare/UIPreparePropPin.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

class PrepareFightTest : public MenuTest {
  protected:
    // Opens the window for a real stage, with its configuration as a stage button passes it.
    UIPrepareFight* Open(int chapter, int stage) {
        return OpenWith(Global::GetStageConfig(chapter, stage), chapter, stage);
    }
    UIPrepareFight* OpenWith(std::shared_ptr<const StageConfig> config, int chapter, int stage) {
        UIBase* window = UIMgr::Instance()->OpenUI(CommonUI::UIPrepareFightMain, true);
        auto* prepare = dynamic_cast<UIPrepareFight*>(window);
        EXPECT_TRUE(prepare);
        if (!prepare) return nullptr;
        prepare->Init(nullptr, {std::any(config), std::any(chapter), std::any(stage)});
        return prepare;
    }
    static std::string StageTitle(int shown) {
        return TextFormat::Format(RVLocalization::GetText("UI_UIManagerText_STAGE"), shown);
    }
    static UIPrepareProp* Slot(UIPrepareFight& window, int i) { return window.preparePin->props[i].Get(); }
    static bool Shown(const Ref<GameObject>& go) { return go && go->ActiveSelf(); }
};

// The title carries the stage's number within its shown chapter: the first chapter's second half
// counts again from 1.
TEST_F(PrepareFightTest, TheTitleShowsTheStageNumberOfTheShownChapter) {
    ASSERT_TRUE(OpenMenu());
    const int f1 = Global::GetGlobalConfig()->FirstTwoChapterStages.at(0);
    struct Case {
        const char* what;
        int chapter, stage, shown;
    } cases[] = {
        {"the first half's stage 5", 1, 5, 5},
        {"the first half's last stage", 1, f1, f1},
        {"the second half's first stage", 1, f1 + 1, 1},
        {"the second half's stage 3", 1, f1 + 3, 3},
        {"chapter 3, stage 7", 3, 7, 7},
    };
    for (const Case& c : cases) {
        UIPrepareFight* window = Open(c.chapter, c.stage);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->txtTitleStage->GetText(), StageTitle(c.shown)) << c.what;
        window->OnClose();
        StepSeconds(0.3);
    }
}

// The start energy is the stage's own, raised by the tuning's bonus while a watched video's energy waits
// for its battle.
TEST_F(PrepareFightTest, TheStartEnergyCarriesTheVideoBonusWhileItWaits) {
    ASSERT_TRUE(OpenMenu());
    const int initEnergy = Global::GetStageConfig(1, 5)->InitEnergy;
    const int bonus = Global::GetGlobalConfig()->adRewardEnergy;
    ASSERT_GT(bonus, 0);
    struct Case {
        const char* what;
        bool waiting;
        int shown;
    } cases[] = {{"no video watched", false, initEnergy},
                 {"a watched video's energy waiting", true, initEnergy + bonus}};
    for (const Case& c : cases) {
        Global::SuperInitEnergy = c.waiting;
        UIPrepareFight* window = Open(1, 5);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->txtEnergy->GetText(), std::to_string(c.shown)) << c.what;
        EXPECT_EQ(window->txtBuffShow->GetText(), "+" + std::to_string(bonus)) << c.what;
        window->OnClose();
        StepSeconds(0.3);
    }
    // After a video watched in the window the energy counts up on real time, paused or not.
    Global::SuperInitEnergy = false;
    UIPrepareFight* window = Open(1, 5);
    SetTimeScale(0);
    window->EnergyAni();
    StepSeconds(0.7);
    const int halfway = std::stoi(window->txtEnergy->GetText());
    EXPECT_GT(halfway, initEnergy);
    EXPECT_LT(halfway, initEnergy + bonus);
    StepSeconds(0.9);
    EXPECT_EQ(window->txtEnergy->GetText(), std::to_string(initEnergy + bonus));
}

// Stars, the barrier mark and the challenge mark follow the saved result; a stage never played shows
// none. The boss button is there on boss stages only.
TEST_F(PrepareFightTest, TheMarksFollowTheSavedResultAndTheBossButtonTheBossStages) {
    SaveData::maxChapter = 1;
    SaveData::maxStage = 12;
    SaveData::SaveStageStage(1, 4, 2, true, false);
    ASSERT_TRUE(OpenMenu());
    UIPrepareFight* window = Open(1, 4);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->objStars.size(), 3u);
    EXPECT_TRUE(Shown(window->objStars[0]));
    EXPECT_TRUE(Shown(window->objStars[1]));
    EXPECT_FALSE(Shown(window->objStars[2]));
    EXPECT_TRUE(window->imgAllClear->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(window->objChallenge));
    EXPECT_FALSE(window->btnBossFight->GetGameObject().ActiveSelf());
    window->OnClose();
    StepSeconds(0.3);

    ASSERT_TRUE(Global::GetGlobalConfig()->IsBossStage(1, 10));
    window = Open(1, 10);
    for (const Ref<GameObject>& star : window->objStars)
        EXPECT_FALSE(Shown(star));
    EXPECT_FALSE(window->imgAllClear->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->btnBossFight->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->btnFight->GetGameObject().ActiveSelf());
}

// The props open once the player is past 1-6; until then the lock covers both slots and answers with
// its message.
TEST_F(PrepareFightTest, ThePropSlotsAreLockedUntilStageSixOfChapterOneIsPassed) {
    struct Case {
        const char* what;
        int maxChapter, maxStage;
        bool locked;
    } cases[] = {
        {"a new player", 0, 0, true}, {"1-5 cleared", 1, 5, true},   {"1-6 cleared", 1, 6, true},
        {"1-7 cleared", 1, 7, false}, {"in chapter 2", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::maxChapter = c.maxChapter;
        SaveData::maxStage = c.maxStage;
        // A fresh window object: the lock is decided when the slots are made.
        UIMgr* menu = UIMgr::Instance();
        if (!menu) {
            ASSERT_TRUE(OpenMenu());
            menu = UIMgr::Instance();
        }
        UIPrepareFight* window = Open(1, 8);
        ASSERT_TRUE(window);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Slot(*window, i)->btnLock->GetGameObject().ActiveSelf(), c.locked);
        if (c.locked) {
            Tap(Slot(*window, 0)->btnLock.Get());
            EXPECT_EQ(Toasts().back(), RVLocalization::GetText("UI_UINewTalentText_UNOPEN"));
        }
        window->OnClose();
        StepSeconds(0.3);
        menu->CommonWinDict.erase(CommonUI::UIPrepareFightMain);
        Destroy(&window->GetGameObject());
        Step();
    }
}

// With none of a prop the slot shows no count and offers the shop; what the shop sells shows in the
// window still open below it once the shop closes.
TEST_F(PrepareFightTest, AfterTheShopClosesTheOpenWindowShowsTheBoughtCount) {
    SaveData::maxChapter = 1;
    SaveData::maxStage = 12;
    SaveData::SavePropCount(PropType::PropOne, 0);
    SaveData::SavePropCount(PropType::PropThree, 2);
    ASSERT_TRUE(OpenMenu());
    UIPrepareFight* window = Open(1, 8);
    ASSERT_TRUE(window);
    UIPrepareProp* one = Slot(*window, 0);
    UIPrepareProp* three = Slot(*window, 1);
    EXPECT_EQ(one->currAward.rewardThingType, "1");
    EXPECT_EQ(three->currAward.rewardThingType, "3");
    EXPECT_FALSE(one->txtCount->GetGameObject().ActiveSelf());
    EXPECT_TRUE(one->btnMore->GetGameObject().ActiveSelf());
    EXPECT_TRUE(three->txtCount->GetGameObject().ActiveSelf());
    EXPECT_FALSE(three->btnMore->GetGameObject().ActiveSelf());

    Tap(one->btnMore.Get());
    ASSERT_EQ(TopWindow(), static_cast<int>(CommonUI::UIBuyProp));
    auto* shop = dynamic_cast<UIBuyProp*>(UIMgr::Instance()->inUseUI.back()->uiScript.Get());
    ASSERT_TRUE(shop);
    SaveData::SavePropCount(PropType::PropOne, 3);
    shop->OnClose();
    StepSeconds(0.5);
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::UIPrepareFightMain));
    EXPECT_TRUE(one->txtCount->GetGameObject().ActiveSelf());
    EXPECT_EQ(one->txtCount->GetText(), "3");
    EXPECT_FALSE(one->btnMore->GetGameObject().ActiveSelf());
}

// Both fight buttons select the stage with its configuration and load the battle of the mode.
TEST_F(PrepareFightTest, TheFightLoadsTheModesSceneWithTheStage) {
    ASSERT_TRUE(OpenMenu());
    struct Case {
        const char* what;
        bool challenge;
        bool boss;
        const char* scene;
    } cases[] = {
        {"normal, fight", false, false, "NormalStage"},
        {"normal, boss fight", false, true, "NormalStage"},
        {"challenge, fight", true, false, "ChallengeStage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global::SetIsChallenge(c.challenge);
        Global::currChapter = 0;
        UIPrepareFight* window = Open(2, 10);
        ASSERT_TRUE(window);
        log.Clear();
        Tap(c.boss ? window->btnBossFight.Get() : window->btnFight.Get());
        EXPECT_TRUE(log.Contains(std::string("LoadScene : ") + c.scene));
        EXPECT_EQ(Global::currChapter, 2);
        EXPECT_EQ(Global::currStage, 10);
        EXPECT_EQ(Global::currConfig, window->currConfig);
        EXPECT_FALSE(Global::isClimbTower);
        EXPECT_EQ(Global::pointCurrStage, 10);
    }
}

// A stage without a configuration opens the window with no start energy, and its fight only logs the
// missing stage, as the scene manager does, and loads nothing.
TEST_F(PrepareFightTest, AStageWithoutAConfigurationShowsNoEnergyAndItsFightOnlyLogs) {
    ASSERT_TRUE(OpenMenu());
    ASSERT_FALSE(Global::GetStageConfig(1, 77));
    Global::SuperInitEnergy = true;
    UIPrepareFight* window = OpenWith(nullptr, 1, 77);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->txtEnergy->GetText(), "");
    window->EnergyAni();
    StepSeconds(2);
    EXPECT_EQ(window->txtEnergy->GetText(), "");
    log.Clear();
    Tap(window->btnFight.Get());
    EXPECT_TRUE(log.Contains("关卡1_77配置不存在"));
    EXPECT_FALSE(log.Contains("LoadScene"));
    Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "UIScene");
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::UIPrepareFightMain));
}

}  // namespace
}  // namespace lf::test
