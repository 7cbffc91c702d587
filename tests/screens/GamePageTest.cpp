// The game page and the top bar: the countdown labels, the gift button's hidden states, one gold-double
// countdown per page, the folder's timing, the mode switch across a reload, the counters' best fit and the
// head bar's first action.
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/routine/Scheduler.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/records/ResourceType.h"
#include "foundation/text/RVLocalization.h"
#include "screens/BtnFolderControl.h"
#include "screens/UIHeadBar.h"
#include "screens/UIResources.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

using GamePageTest = MenuTest;

TEST_F(GamePageTest, CountdownLabelsShowMinutesAndSecondsWithHoursAboveAnHour) {
    struct Case {
        const char* what;
        std::string (*text)(TimeSpan);
        TimeSpan left;
        const char* shown;
    } cases[] = {
        {"the buff two seconds in", &UIGame::DoubleCoinText, TimeSpan::FromSeconds(3598), "59:58"},
        {"the gift a day minus 54:51", &UIGame::NewBoyGiftText, TimeSpan::FromSeconds(23 * 3600 + 5 * 60 + 9),
         "23:05:09"},
        {"the gift under an hour", &UIGame::NewBoyGiftText, TimeSpan::FromSeconds(45 * 60 + 10), "45:10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.left), c.shown) << c.what;
}

// The gift button: hidden while locked, bought, over or never stamped; otherwise counting down on real
// time until 1 s is left, when it hides.
TEST_F(GamePageTest, TheGiftButtonHidesWhenLockedBoughtOverOrAtItsLastSecond) {
    Tune([](GlobalConfig& g) { g.newBoyGiftTimeLimit = 1.5f; });  // one whole hour counts
    SaveData::SaveTime(SaveTimeEnum::NewBoyGift, Global::DateTimeNow());
    SaveData::maxStage = 7;
    ASSERT_TRUE(OpenMenu());
    UIGame* game = Game();
    ASSERT_TRUE(game);
    const DateTime now = Global::DateTimeNow();
    struct Case {
        const char* what;
        std::function<void()> state;
        bool shown;
    } cases[] = {
        {"45:10 left",
         [now] { SaveData::SaveTime(SaveTimeEnum::NewBoyGift, now - TimeSpan::FromSeconds(14 * 60 + 50)); },
         true},
        {"locked before stage 7", [] { SaveData::maxStage = 6; }, false},
        {"bought", [] { SaveData::haveBuyNewBoyGift = true; }, false},
        {"its 1.5 hours over",
         [now] { SaveData::SaveTime(SaveTimeEnum::NewBoyGift, now - TimeSpan::FromHours(1.5)); }, false},
        {"never stamped", [this] { Unstamp("NewBoyGift"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::maxStage = 7;
        SaveData::haveBuyNewBoyGift = false;
        SaveData::SaveTime(SaveTimeEnum::NewBoyGift, now - TimeSpan::FromSeconds(14 * 60 + 50));
        c.state();
        game->NewBoyBtnControl();
        EXPECT_EQ(game->btnNewBoyGift->GetGameObject().ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(game->txtNewBoyGift->GetText(), "45:10");
        }
    }
    // Two seconds left: still shown after the first second, hidden at the second, also while paused.
    SaveData::SaveTime(SaveTimeEnum::NewBoyGift, Global::DateTimeNow() - TimeSpan::FromSeconds(3598));
    game->NewBoyBtnControl();
    SetTimeScale(0);
    EXPECT_TRUE(game->btnNewBoyGift->GetGameObject().ActiveSelf());
    StepSeconds(0.98);
    EXPECT_TRUE(game->btnNewBoyGift->GetGameObject().ActiveSelf());
    StepSeconds(0.06);
    EXPECT_FALSE(game->btnNewBoyGift->GetGameObject().ActiveSelf());
}

// Each entry of the page during the buff keeps one countdown running, not one more per entry; it counts
// on game time and turns back to the button's label when the buff ends.
TEST_F(GamePageTest, OneGoldDoubleCountdownPerPageWhateverTheEntries) {
    ASSERT_TRUE(OpenMenu());
    UIGame* game = Game();
    ASSERT_TRUE(game);
    SaveData::SaveTime(SaveTimeEnum::ADForCoinDouble, Global::DateTimeNow() - TimeSpan::FromSeconds(2));
    const size_t before = detail::Scheduler::Get().WaitingCount();
    game->Init(nullptr, {});
    const size_t oneEntry = detail::Scheduler::Get().WaitingCount();
    EXPECT_GT(oneEntry, before);
    game->Init(nullptr, {});
    game->Init(nullptr, {});
    EXPECT_EQ(detail::Scheduler::Get().WaitingCount(), oneEntry);
    EXPECT_EQ(game->txtDoubleCoin->GetText(), "59:58");
    EXPECT_FALSE(game->aniDoubleCoin->GetBool(UIGame::kPlay));
    // The buff's last seconds: one more second of game time ends it.
    SaveData::SaveTime(SaveTimeEnum::ADForCoinDouble, Global::DateTimeNow() - TimeSpan::FromSeconds(3599.5));
    game->SetTxtCtrl();
    StepSeconds(1.1);
    EXPECT_EQ(game->txtDoubleCoin->GetText(), RVLocalization::GetText("UI_UIGameText_GOLD_DOUBLE"));
    EXPECT_TRUE(game->aniDoubleCoin->GetBool(UIGame::kPlay));
}

// Opening the folder of three buttons takes 0.45 s of real time for its height, the buttons fading in
// 0.1 s apart; its toggle is off meanwhile.
TEST_F(GamePageTest, TheFolderOfThreeButtonsOpensIn045Seconds) {
    ASSERT_TRUE(OpenMenu());
    StepSeconds(0.5);  // the closing at creation
    BtnFolderControl* folder = Game()->btnOther.Get();
    ASSERT_TRUE(folder && folder->isClosed);
    ASSERT_EQ(folder->btnNum, 3);
    ASSERT_EQ(folder->transFolder->SizeDelta().y, 0);
    const float open = folder->OpenHeight();
    SetTimeScale(0);  // real time: the pause does not hold it
    Tap(folder->btnShow.Get());
    EXPECT_FALSE(folder->btnShow->Interactable());
    StepSeconds(0.14, 0.01);
    EXPECT_GT(folder->grops[0]->Alpha(), 0);
    EXPECT_EQ(folder->grops[1]->Alpha(), 0);
    StepSeconds(0.30, 0.01);  // 0.44 s
    EXPECT_LT(folder->transFolder->SizeDelta().y, open);
    StepSeconds(0.02, 0.01);  // 0.46 s
    EXPECT_FLOAT_EQ(folder->transFolder->SizeDelta().y, open);
    EXPECT_TRUE(folder->btnShow->Interactable());
    EXPECT_FALSE(folder->isClosed);
    for (const auto& group : folder->grops)
        EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

// The mode switch, the settings and the rating state live in the profile: a reload keeps them.
TEST_F(GamePageTest, TheModeSwitchIsSavedAndShown) {
    ASSERT_TRUE(OpenMenu());
    UIGame* game = Game();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->txtChallenge->GetText(), RVLocalization::GetText("UI_UIGameText_NORMAL_MODE"));
    Tap(game->btnChallenge.Get());
    EXPECT_EQ(game->txtChallenge->GetText(), RVLocalization::GetText("UI_UIGameText_CHALLENGE_MODE"));
    const std::string folder = Application::PersistentDataPath();
    Engine::Reset();
    Application::SetPersistentDataPath(folder);
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_TRUE(SaveData::challengeOn);
}

// A balance of more than four characters uses best-fit sizing: 12345 does, 9999 does not.
TEST_F(GamePageTest, TheCountersUseBestFitAboveFourCharacters) {
    ASSERT_TRUE(OpenMenu());
    UIResources* counters = Panel()->uiResources.Get();
    ASSERT_TRUE(counters);
    for (const auto& [diamonds, bestFit] : {std::pair{12345, true}, std::pair{9999, false}}) {
        SaveData::SaveResourceCount(ResourceType::Diamond, diamonds, 0, false);
        counters->Init();
        EXPECT_EQ(counters->txtDiamond->GetText(), std::to_string(diamonds));
        EXPECT_EQ(counters->txtDiamond->ResizeTextForBestFit(), bestFit) << diamonds;
    }
    // A purchase while the menu is open rolls the counter to the new balance in 1 s of real time.
    SaveData::SaveResourceCount(ResourceType::Diamond, 10999, 0, false);
    counters->UpdateDiamond();
    StepSeconds(0.5);
    EXPECT_NE(counters->txtDiamond->GetText(), "10999");
    StepSeconds(0.6);
    EXPECT_EQ(counters->txtDiamond->GetText(), "10999");
    EXPECT_TRUE(counters->txtDiamond->ResizeTextForBestFit());
}

// The head bar's button keeps the action of its first Init; later Inits only refresh the head and level.
TEST_F(GamePageTest, TheHeadBarKeepsItsFirstAction) {
    ASSERT_TRUE(OpenMenu());
    UIHeadBar* bar = Panel()->uiHeadBar.Get();
    ASSERT_TRUE(bar);
    int second = 0;
    bar->Init([&second] { ++second; });
    Tap(bar->btnHead.Get());
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Panel()->TargetIndex, -1);  // the panel's first action: the hero page
    EXPECT_EQ(bar->txtLevel->GetText(), "Lv" + std::to_string(SaveData::GetHeroLevel(SaveData::currHero)));
}

}  // namespace
}  // namespace lf::test
