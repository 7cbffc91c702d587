// The prize windows and the reward description in the menu, stepped frame by frame: the prize window's
// icon row, the list's close on game time and its wait for a chest, a chest granted and written before
// the chest window opens, the floating single prize, and the description's kinds.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "monetisation/rewards/UICommonPrize.h"
#include "monetisation/rewards/UICommonPrizeNormal.h"
#include "monetisation/rewards/UICommonPrizeSingle.h"
#include "monetisation/rewards/UICommonShow.h"
#include "monetisation/rewards/UIRewardShowProp.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {
namespace {

// The chest window's stand-in: what the profile held when it opened.
class ChestWindowProbe : public RecordingWindow {
  public:
    // The counts are taken on entry, so whatever the profile holds here was granted before the
    // window opened. The base class keeps the arguments in received for the test to inspect.
    void Init(Callback callback, std::vector<std::any> args) override {
        writesAtOpen = SaveData::WriteCount();
        goldAtOpen = SaveData::GetResourceCount(ResourceType::Gold);
        RecordingWindow::Init(std::move(callback), std::move(args));
    }
    // Neither count can be negative in a real reading, so -1 makes the comparisons fail if Init
    // never ran.
    int writesAtOpen = -1;
    int goldAtOpen = -1;
};

class PrizeWindowsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        Random::InitState(39);
        PrizeTemplates::RegisterAll();
        // The probe takes the chest window's template name, so opening a chest creates the probe
        // and the real window's animation and logic stay out of the test.
        TestTemplate<ChestWindowProbe>("UIShopBoxShow");
        menu = Menu();
    }
    // Gives null when the window was never opened or is of another type. Permanent windows stay in
    // the dictionary after closing, so a result that is not null does not mean the window is
    // visible.
    template <class T>
    T* Window(PermanentUI id) {
        if (!menu->PermanentWinDict.count(id)) return nullptr;
        return dynamic_cast<T*>(menu->PermanentWinDict.at(id)->uiScript.Get());
    }
    static std::vector<Award> Golds(int n) {
        return std::vector<Award>(static_cast<size_t>(n), Award(AwardType::Gold, 10, ""));
    }
    // The icon list keeps hidden icons for reuse, so its size says how many were created and this
    // count says how many are on screen. An empty reference counts as hidden.
    static int ActiveIcons(const std::vector<Ref<GameObject>>& icons) {
        int n = 0;
        for (const auto& go : icons)
            n += go && go->ActiveSelf() ? 1 : 0;
        return n;
    }
    UIMgr* menu = nullptr;
};

TEST_F(PrizeWindowsTest, ThePrizeWindowCentresItsRowOfIcons140Apart) {
    Helper::ShowCommonPrizeLevelUp(Golds(3), "", BoxFrom::None);
    auto* window = Window<UICommonPrize>(PermanentUI::CommonPrize);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->rewardObjs.size(), 3u);
    // Icon i of n sits at (i - (n - 1) / 2) * 140. With three icons that gives -140, 0 and 140,
    // and with one icon it gives 0.
    const float expected[] = {-140, 0, 140};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(window->rewardObjs[i]->GetTransform().LocalPosition().x, expected[i]) << i;
        EXPECT_FLOAT_EQ(window->rewardObjs[i]->GetTransform().LocalPosition().y, UICommonPrize::kIconY);
        EXPECT_FALSE(window->rewardObjs[i]->GetComponent<UIRewardShowProp>()->btnSelf->Interactable())
            << "icons here open no description";
    }
    EXPECT_EQ(window->boxRewardList[0]->txtName->GetText(),
              RVLocalization::GetText("UI_AllPropDesText_GOLD_NAME"));
    // Fewer awards reuse the icons and hide the rest; a single icon sits at 0.
    Helper::ShowCommonPrizeLevelUp(Golds(1), "", BoxFrom::None);
    // The size stays at 3 although one award is shown, which proves that the spare icons were
    // hidden and not destroyed.
    EXPECT_EQ(window->rewardObjs.size(), 3u);
    EXPECT_EQ(ActiveIcons(window->rewardObjs), 1);
    EXPECT_FLOAT_EQ(window->rewardObjs[0]->GetTransform().LocalPosition().x, 0);
    Helper::ShowCommonPrizeLevelUp(Golds(3), "", BoxFrom::None);
    EXPECT_EQ(ActiveIcons(window->rewardObjs), 3) << "equally many shows every icon again";
}

// The cases share one window, so each must undo what the one before it set. The hero row follows
// two chests and fails if the chest flag or the locked exit button is left over.
TEST_F(PrizeWindowsTest, APrizeWindowTitlesItsSingleAwardByKind) {
    struct Case {
        Award award;
        BoxFrom from;
        const char* title;
        bool holdsChest;
    };
    // A chest's title depends on its source as well: from the shop it is titled as a box, from the
    // farm as a reward received. The other kinds are titled by kind alone, with diamonds falling
    // to the normal title.
    const Case cases[] = {
        {Award(AwardType::NewTalent, 1, "TTW301"), BoxFrom::None, "UI_UICommonPrizeText_TALENT", false},
        {Award(AwardType::Chest, 1, "1"), BoxFrom::Shop, "UI_UICommonPrizeText_BOX", true},
        {Award(AwardType::Chest, 1, "1"), BoxFrom::Farm, "UI_UICommonPrizeText_GET_REWARD", true},
        {Award(AwardType::Hero, 1, "Hero3"), BoxFrom::None, "UI_UICommonPrizeText_HERO", false},
        {Award(AwardType::TowerAtk, 0.1f, ""), BoxFrom::None, "UI_UICommonPrizeText_TOWER_ATK", false},
        {Award(AwardType::Diamond, 5, ""), BoxFrom::None, "UI_UICommonPrizeText_NORMAL", false},
    };
    for (const Case& c : cases) {
        Helper::ShowCommonPrizeLevelUp({c.award}, "why", c.from);
        auto* window = Window<UICommonPrize>(PermanentUI::CommonPrize);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->txtTitle->GetText(), RVLocalization::GetText(c.title)) << c.title;
        EXPECT_EQ(window->isBox, c.holdsChest) << c.title;
        EXPECT_EQ(window->btnExit->Interactable(), !c.holdsChest) << c.title;
        // The detail line shows the award's own description, not the reason "why" passed in with
        // it.
        EXPECT_EQ(window->txtDetail->GetText(), PrizeHelper::GetPropDes(c.award)) << c.title;
    }
}

TEST_F(PrizeWindowsTest, TheListClosesItself1Point5SecondsOfGameTimeLaterAndHoldsWhilePaused) {
    Helper::ShowCommonPrize(Golds(2), "", BoxFrom::None);
    auto* list = Window<UICommonPrizeNormal>(PermanentUI::CommonPrizeNormal);
    ASSERT_TRUE(list);
    // At time scale 0 three real seconds pass, twice the wait, and none of it may count. A timer
    // on real time would close the list here.
    SetTimeScale(0);
    StepSeconds(3);
    EXPECT_TRUE(list->GetGameObject().ActiveSelf()) << "paused, the wait stands";
    SetTimeScale(1);
    // This stops just short of 1.5 s. Had any of the paused time been counted, the list would
    // already be closing.
    StepSeconds(1.44);
    EXPECT_TRUE(list->GetGameObject().ActiveSelf());
    StepSeconds(0.1);  // past 1.5 s: the close animation runs 0.2 s of real time
    // The closing animation takes 0.2 s, so 0.3 s leaves a margin before the window must be
    // inactive.
    StepSeconds(0.3);
    EXPECT_FALSE(list->GetGameObject().ActiveSelf());
}

TEST_F(PrizeWindowsTest, TheListWaitsForAChestOnlyWhenTheFirstAwardIsOne) {
    Helper::ShowCommonPrize({Award(AwardType::Chest, 1, "2")}, "why", BoxFrom::Shop);
    auto* list = Window<UICommonPrizeNormal>(PermanentUI::CommonPrizeNormal);
    ASSERT_TRUE(list);
    // Four seconds is well past the 1.5 s after which a list without a chest closes.
    StepSeconds(4);
    EXPECT_TRUE(list->GetGameObject().ActiveSelf()) << "a chest waits for its button";
    EXPECT_FALSE(list->btnExit->Interactable());
    EXPECT_TRUE(list->btnGetBoxPrize->GetGameObject().ActiveSelf());

    // A chest second in the list is no chest of the window's: it closes as any list.
    Helper::ShowCommonPrize({Award(AwardType::Gold, 5, ""), Award(AwardType::Chest, 1, "2")}, "",
                            BoxFrom::Shop);
    // The same window was locked by the chest above, so showing a new list has to unlock the exit
    // button again.
    EXPECT_TRUE(list->btnExit->Interactable());
    // Two seconds cover the 1.5 s wait and the 0.2 s closing animation.
    StepSeconds(2);
    EXPECT_FALSE(list->GetGameObject().ActiveSelf());
    EXPECT_TRUE(menu->inUseUI.empty()) << "no chest window opened";
}

TEST_F(PrizeWindowsTest, AChestIsGrantedAndWrittenBeforeTheChestWindowOpens) {
    // Both windows have their own chest button, and each has to keep the same order: grant, write,
    // then open.
    for (bool fromList : {true, false}) {
        // The baselines are read anew for each window, because the first chest has already changed
        // the profile.
        const int writes = SaveData::WriteCount();
        const int gold = SaveData::GetResourceCount(ResourceType::Gold);
        const std::vector<Award> chest = {Award(AwardType::Chest, 1, "3")};
        if (fromList) {
            Helper::ShowCommonPrize(chest, "test chest", BoxFrom::Sign);
            Window<UICommonPrizeNormal>(PermanentUI::CommonPrizeNormal)->btnGetBoxPrize->OnClick().Invoke();
        } else {
            Helper::ShowCommonPrizeLevelUp(chest, "test chest", BoxFrom::Sign);
            Window<UICommonPrize>(PermanentUI::CommonPrize)->btnGetBoxPrize->OnClick().Invoke();
        }
        // Calling back on an empty vector is undefined, so the test must stop here if the click
        // opened nothing.
        ASSERT_FALSE(menu->inUseUI.empty()) << fromList;
        auto* box = dynamic_cast<ChestWindowProbe*>(menu->inUseUI.back()->uiScript.Get());
        ASSERT_TRUE(box) << fromList;
        // The write count must have grown by the time the window opened. If the game is closed
        // during the opening animation, the chest's contents are then already in the profile.
        EXPECT_GT(box->writesAtOpen, writes) << fromList;
        // Equality is allowed, so a chest that holds no gold passes too.
        EXPECT_GE(box->goldAtOpen, gold) << fromList;
        // The pointer form of any_cast gives null on a wrong type instead of throwing. The chest's
        // details travel at position 1 and its source at position 2.
        const auto* info = std::any_cast<ChestInfo>(&box->received.at(1));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->chestLevel, 3);
        EXPECT_EQ(std::any_cast<BoxFrom>(box->received.at(2)), BoxFrom::Sign);
        // The window must leave the stack before the next pass, or that pass could find this probe
        // at the back and accept its old counts.
        box->OnClose();
    }
}

TEST_F(PrizeWindowsTest, TheSinglePrizeRisesAndFadesOnRealTimeAndNeedsAPosition) {
    // Without a position the window is still created, but it gets no icon. The second call adds
    // one to the same window.
    Helper::ShowCommonPrizeSingle({Award(AwardType::Gold, 3, "")});
    auto* single = Window<UICommonPrizeSingle>(PermanentUI::CommonPrizeSingle);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->GetTransform().ChildCount(), 0) << "without a position nothing shows";
    Helper::ShowCommonPrizeSingle({Award(AwardType::Gold, 3, "")}, Vector3{0, 0, 0});
    ASSERT_EQ(single->GetTransform().ChildCount(), 1);
    GameObject& icon = single->GetTransform().GetChild(0)->GetGameObject();
    // The height is taken before any time passes, so the rise is measured from where the icon was
    // placed.
    const float startY = icon.GetTransform().LocalPosition().y;
    SetTimeScale(0);
    // Half a second falls inside the animation: the icon has risen more than 10 but not the full
    // kRise. The further 0.6 s takes it past the end.
    StepSeconds(0.5);
    const float risen = icon.GetTransform().LocalPosition().y - startY;
    EXPECT_GT(risen, 10) << "paused, it still rises";
    EXPECT_LT(risen, UICommonPrizeSingle::kRise);
    // The floating icon must let taps through to whatever lies beneath it.
    EXPECT_FALSE(icon.GetComponent<CanvasGroup>()->BlocksRaycasts());
    StepSeconds(0.6);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_EQ(single->singleObjs.size(), 1u) << "the icon waits for the next award";
}

TEST_F(PrizeWindowsTest, TheDescriptionShowsEachKindAsItsTableSays) {
    Step();  // the menu's set-up, whose pools of other screens' items are not this test's
    // The loop at the end fails on any error in the log, so lines from setting up the menu have to
    // be removed first.
    log.Clear();
    // The arguments are a position, a kind and a key, with an optional condition text, or a
    // position and a whole Award. A failed open is reported but does not stop the test, so Init is
    // guarded and the cast passes the null on.
    auto open = [this](std::vector<std::any> args) {
        UIBase* w = menu->OpenUI(CommonUI::CommonDesShow, true);
        EXPECT_TRUE(w);
        if (w) w->Init(nullptr, std::move(args));
        return dynamic_cast<UICommonShow*>(w);
    };
    // The pointer is kept for the whole test. Later calls reopen the same window, and their
    // results are read through it.
    UICommonShow* show = open({Vector3{1, 2, 0}, AwardType::Prop, std::string("I02")});
    ASSERT_TRUE(show);
    const std::string prop2 = show->txtTitle->GetText();
    EXPECT_EQ(prop2, RVLocalization::GetText("UI_ItemSkillText_02_NAME"));
    open({Vector3{}, AwardType::Prop, std::string("2")});
    EXPECT_EQ(show->txtTitle->GetText(), prop2) << "\"I02\" and \"2\" read the same entry";

    // A pool code names no concrete talent, so the window shows the general talent title and text.
    open({Vector3{}, AwardType::NewTalent, std::string("TTW1")});
    EXPECT_EQ(show->txtTitle->GetText(), RVLocalization::GetText("UI_UICommonShowText_TALENTTITLE"));
    EXPECT_EQ(show->txtDes->GetText(), RVLocalization::GetText("UI_UICommonShowText_TALENTDES"));

    open({Vector3{}, AwardType::Gold, std::string(""), std::string("battle")});
    EXPECT_FALSE(show->txtBattlePassShow->GetGameObject().ActiveSelf()) << "the battle's mark is not shown";
    open({Vector3{}, AwardType::Gold, std::string(""), std::string("Reach 20 stars")});
    EXPECT_TRUE(show->txtBattlePassShow->GetGameObject().ActiveSelf());
    EXPECT_EQ(show->txtBattlePassShow->GetText(), "Reach 20 stars");
    // The condition line needs height in the layout as well as text, or it would take no room in
    // the window.
    EXPECT_GT(show->conditionElement->PreferredHeight(), 0);

    // The award form carries the amount a tower strength needs.
    open({Vector3{}, Award(AwardType::TowerAtk, 0.15f, "")});
    // The amount 0.15 has to appear as 15 percent. The form with a separate kind and key has no
    // place for an amount.
    EXPECT_NE(show->txtDes->GetText().find("15"), std::string::npos) << show->txtDes->GetText();
    // Closing takes it off the stack.
    show->btnExit->OnClick().Invoke();
    EXPECT_FALSE(show->GetGameObject().ActiveSelf());
    EXPECT_TRUE(menu->inUseUI.empty());
    // Reports every error logged since the clear above, each as a failure of its own, without
    // stopping at the first.
    for (const auto& line : log.Lines())
        if (line.type == LogType::Error) ADD_FAILURE() << line.message;
}

}  // namespace
}  // namespace lf::test
