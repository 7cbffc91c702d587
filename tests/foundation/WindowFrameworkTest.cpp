/*
 * Checks how the menu and battle window managers open, stack, hide, cache and destroy windows.
 * Stacked windows live both in inUseUI, whose back is the top, and in CommonWinDict, the cache
 * that outlasts a close; the inUse flag ties the two together. The menu manager also sweeps closed
 * windows out of the cache, so the timing tests first step one frame to start it and then count
 * seconds from there. The remaining tests cover windows kept off the stack, failed openings, the
 * fit to tall screens, the battle-pass prize check and the delayed creation of the menu canvas.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/json/JsonReader.h"
#include "engine/ui/RectTransform.h"
#include "foundation/windows/UIConfig.h"
#include "foundation/windows/UIEntry.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {
namespace {

class WindowFrameworkTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        TestTemplate("UIChapter");
        TestTemplate("UIAchieve");
        TestTemplate("UISetting");
        // This window's OnClose only counts and never reaches the base close, so it stays on the
        // stack unless the manager removes it.
        TestTemplate<StubbornWindow>("UIEnemy");
        TestTemplate("FUISetting");
        TestTemplate("FUIRevive");
    }
};

TEST_F(WindowFrameworkTest, OpeningTwiceInARowPushesOnceAndOneClosePopsIt) {
    UIMgr* m = Menu();
    UIBase* first = m->OpenUI(CommonUI::Chapter, true);
    ASSERT_TRUE(first);
    // With closeBefore true an opening hides the window below, so the manager has to notice that
    // the requested window is already on top, or it would hide that very window and push it twice.
    EXPECT_EQ(m->OpenUI(CommonUI::Chapter, true), first);
    EXPECT_EQ(m->inUseUI.size(), 1u);
    EXPECT_EQ(Rec(first)->created, 1);
    EXPECT_EQ(m->CommonWinDict.at(CommonUI::Chapter)->name, "Chapter");
    first->Init(nullptr, {});
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());  // reopening the top window does not hide it
    first->OnClose();
    EXPECT_TRUE(m->inUseUI.empty());
    // The entry is still in the cache after the close, only marked as not in use; at() would throw
    // if the close had erased it.
    EXPECT_FALSE(m->CommonWinDict.at(CommonUI::Chapter)->inUse);
}

TEST_F(WindowFrameworkTest, ReopeningALowerWindowBringsItToTheTopAndItsClosePopsOnlyIt) {
    UIMgr* m = Menu();
    UIBase* chapter = m->OpenUI(CommonUI::Chapter, false);
    UIBase* achieve = m->OpenUI(CommonUI::Achieve, false);
    UIBase* setting = m->OpenUI(CommonUI::Setting, false);
    ASSERT_TRUE(chapter && achieve && setting);
    // The stack goes from Chapter, Achieve, Setting to Achieve, Setting, Chapter: the existing
    // entry moves to the top, so the size stays 3. Closing Chapter then uncovers Setting, not
    // Achieve, which was above it before.
    EXPECT_EQ(m->OpenUI(CommonUI::Chapter, true), chapter);
    ASSERT_EQ(m->inUseUI.size(), 3u);
    EXPECT_EQ(m->inUseUI.back()->uiScript.Get(), chapter);
    EXPECT_FALSE(setting->GetGameObject().ActiveSelf());  // the former top is hidden by closeBefore

    chapter->OnClose();
    ASSERT_EQ(m->inUseUI.size(), 2u);
    EXPECT_EQ(m->inUseUI.back()->uiScript.Get(), setting);
    EXPECT_TRUE(setting->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m->CommonWinDict.at(CommonUI::Setting)->inUse);
    EXPECT_FALSE(m->CommonWinDict.at(CommonUI::Chapter)->inUse);
    setting->OnClose();
    EXPECT_EQ(m->inUseUI.back()->uiScript.Get(), achieve);
}

TEST_F(WindowFrameworkTest, CloseBeforeHidesTheWindowBelowUnlessTheUpperOneKeepsItVisible) {
    UIMgr* m = Menu();
    struct Case {
        const char* what;
        bool closeBefore;
        bool mask;  // the purchase mask keeps the window below visible
        bool belowVisible;
    };
    // One manager serves all three cases, so both pops at the end of a round matter: an entry left
    // over would still be on the stack in the next case and fail the check that it ends empty.
    for (const Case& c :
         {Case{"closeBefore true", true, false, false}, Case{"closeBefore false", false, false, true},
          Case{"mask with closeBefore true", true, true, true}}) {
        SCOPED_TRACE(c.what);
        UIBase* below = m->OpenUI(CommonUI::Chapter, false);
        ASSERT_TRUE(below);
        below->Init(nullptr, {});
        UIBase* upper = m->OpenUI(c.mask ? CommonUI::CommonMask : CommonUI::Achieve, c.closeBefore);
        ASSERT_TRUE(upper);
        upper->Init(nullptr, {});
        EXPECT_EQ(below->GetGameObject().ActiveSelf(), c.belowVisible);
        m->PopUI();  // the upper window's close
        EXPECT_TRUE(below->GetGameObject().ActiveSelf());
        m->PopUI();
        EXPECT_TRUE(m->inUseUI.empty());
    }
}

TEST_F(WindowFrameworkTest, ANeverStackedPopUpNeitherHidesTheWindowBelowNorTouchesTheStack) {
    UIMgr* m = Menu();
    UIBase* below = m->OpenUI(CommonUI::Chapter, true);
    ASSERT_TRUE(below);
    UIBase* toast = m->OpenUI(PermanentUI::CommonMsg);
    ASSERT_TRUE(toast);
    // Menu() hands the manager two folders: never-stacked pop-ups are parented to the third and
    // stacked windows to the second.
    EXPECT_EQ(&toast->GetTransform().Parent()->GetGameObject(), third);
    EXPECT_EQ(&below->GetTransform().Parent()->GetGameObject(), second);
    EXPECT_TRUE(below->GetGameObject().ActiveSelf());
    ASSERT_EQ(m->inUseUI.size(), 1u);
    EXPECT_EQ(m->OpenUI(PermanentUI::CommonMsg), toast);  // cached
}

TEST_F(WindowFrameworkTest, AnUnknownIdOrAWindowWithoutTemplateOpensNothing) {
    UIMgr* m = Menu();
    UIBase* below = m->OpenUI(CommonUI::Chapter, true);
    // Messages from the set-up and the first opening are dropped here, and the log is not cleared
    // again, so the counts further down cover every failed opening in this test.
    log.Clear();
    // Registered, but with a template that nothing builds.
    auto json = JsonReader::Parse(R"({"FirstLevelbaseMsg": [], "ThirdLevelMsg": [],
        "SecondLevelMsg": [{"winID": 2201, "winName": "Talent", "prefabName": "UITalent", "prefabPath": "UI/UITalent"}]})",
                                  "test");
    ASSERT_TRUE(json);
    // The registry now knows Talent alone. The lookup therefore succeeds and the failure comes
    // from the missing template, which must leave the stack, the cache and the window below as
    // they were.
    m->uiConfig = std::make_shared<UIConfig>(UIConfig::Read(JsonReader(*json, "test")));
    EXPECT_EQ(m->OpenUI(CommonUI::Talent, true), nullptr);
    EXPECT_TRUE(log.Contains("UITalent"));
    EXPECT_EQ(m->inUseUI.size(), 1u);
    EXPECT_TRUE(below->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m->CommonWinDict.contains(CommonUI::Talent));
    // Not in the registry at all.
    m->uiConfig = std::make_shared<UIConfig>();
    EXPECT_EQ(m->OpenUI(CommonUI::Achieve, true), nullptr);
    EXPECT_EQ(m->OpenUI(PermanentUI::CommonPrize), nullptr);
    // One error for each of the two openings above; the Talent failure logged a different message
    // and adds nothing to this count.
    EXPECT_EQ(log.Count("信息错误", LogType::Error), 2);
    EXPECT_EQ(m->LoadUIWindow(FirstWin::Shop, &second->GetTransform()), nullptr);
    EXPECT_EQ(log.Count("信息错误"), 2);  // pages fail silently
    EXPECT_EQ(m->inUseUI.size(), 1u);
}

TEST_F(WindowFrameworkTest, CloseAllEndsEvenWhenACloseDoesNotPopItself) {
    UIMgr* m = Menu();
    m->CloseAllUI();  // empty: nothing
    UIBase* chapter = m->OpenUI(CommonUI::Chapter, true);
    UIBase* stubborn = m->OpenUI(CommonUI::UIEnemy, true);
    UIBase* setting = m->OpenUI(CommonUI::Setting, true);
    ASSERT_TRUE(chapter && stubborn && setting);
    // Stack from the bottom: Chapter, UIEnemy, Setting. A loop that relied on each close to pop
    // its own entry would never get past UIEnemy, so the manager has to drop that entry itself and
    // log it, still calling each OnClose just once.
    m->CloseAllUI();
    EXPECT_TRUE(m->inUseUI.empty());
    EXPECT_EQ(Rec(chapter)->closed, 1);
    EXPECT_EQ(Rec(stubborn)->closed, 1);
    EXPECT_EQ(Rec(setting)->closed, 1);
    EXPECT_EQ(log.Count("UIEnemy stayed on the stack", LogType::Error), 1);
    for (const auto& [id, p] : m->CommonWinDict)
        EXPECT_FALSE(p->inUse) << p->name;
}

TEST_F(WindowFrameworkTest, AWindowOpenForLongIsSweptAtTheFirstSweepAfterItCloses) {
    UIMgr* m = Menu();
    Step(1);  // the manager starts: the first sweep runs at once
    UIBase* w = m->OpenUI(CommonUI::Chapter, true);
    ASSERT_TRUE(w);
    // The Ref turns false once the object is destroyed, so it can be tested after a sweep where
    // the raw window pointer would dangle.
    Ref<GameObject> object = &w->GetGameObject();
    StepSeconds(20, 0.1);  // open for 20 s: sweeps at 5, 10, 15 and 20 s leave it alone
    EXPECT_TRUE(object);
    // The age that matters runs from the last opening, not from the close. At the 25 s sweep the
    // window was opened 25 s ago but closed only 5 s ago, and it goes.
    w->OnClose();
    StepSeconds(4.5, 0.1);  // just before the next sweep (25 s after the start)
    EXPECT_TRUE(object);
    StepSeconds(1, 0.1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(m->CommonWinDict.contains(CommonUI::Chapter));
    // Its next opening creates it again.
    UIBase* again = m->OpenUI(CommonUI::Chapter, true);
    ASSERT_TRUE(again);
    EXPECT_EQ(Rec(again)->created, 1);
    EXPECT_NE(&again->GetGameObject(), object.Get());
}

TEST_F(WindowFrameworkTest, AWindowReopenedWithinTenSecondsStaysCachedUntilTenSecondsAfterItsLastOpening) {
    UIMgr* m = Menu();
    Step(1);
    UIBase* w = m->OpenUI(CommonUI::Chapter, true);
    Ref<GameObject> object = &w->GetGameObject();
    UIBase* toast = m->OpenUI(PermanentUI::CommonMsg);
    Ref<GameObject> toastObject = &toast->GetGameObject();
    StepSeconds(1, 0.1);
    w->OnClose();
    StepSeconds(6, 0.1);  // 7 s: reopened within 10 s of its first opening
    EXPECT_EQ(m->OpenUI(CommonUI::Chapter, true), w);
    EXPECT_EQ(Rec(w)->created, 1);
    // Reopening at 7 s restarts the age. Counted from the first opening, the window would already
    // be 15 s old at the 15 s sweep and would be lost there.
    w->OnClose();
    StepSeconds(10.5, 0.1);  // sweeps at 10 and 15 s: last opened 3 and 8 s before
    EXPECT_TRUE(object);
    StepSeconds(5, 0.1);  // the sweep at 20 s: 13 s after the last opening
    EXPECT_FALSE(object);
    EXPECT_TRUE(toastObject);  // never-stacked pop-ups are never swept
}

TEST_F(WindowFrameworkTest, TheSweepRunsOnGameTime) {
    UIMgr* m = Menu();
    Step(1);
    UIBase* w = m->OpenUI(CommonUI::Chapter, true);
    Ref<GameObject> object = &w->GetGameObject();
    w->OnClose();
    SetTimeScale(0);
    StepSeconds(30, 0.1);
    EXPECT_TRUE(object);  // no sweep while the game time stands
    SetTimeScale(1);
    // The pause holds back the sweep but not the window's age. This sweep comes after about 5 s of
    // game time, too few for the ten-second limit, yet the window goes because the 30 s spent
    // paused count towards its age.
    StepSeconds(5.2, 0.1);
    EXPECT_FALSE(object);
}

TEST_F(WindowFrameworkTest, ACloseInBattlePopsTheBattleStack) {
    FUIManager* m = Battle();
    ASSERT_EQ(FUIManager::Instance(), m);
    // OpenUI is static here and finds its manager through Instance(), which is why the test first
    // checks that Battle() made this manager the current one.
    UIBase* setting = FUIManager::OpenUI(CommonUI::FUISetting, true);
    UIBase* revive = FUIManager::OpenUI(CommonUI::FUIRevive, true);
    ASSERT_TRUE(setting && revive);
    EXPECT_FALSE(setting->GetGameObject().ActiveSelf());
    EXPECT_EQ(FUIManager::OpenUI(CommonUI::FUIRevive, true), revive);
    EXPECT_EQ(m->inUseUI.size(), 2u);
    revive->OnClose();
    ASSERT_EQ(m->inUseUI.size(), 1u);
    EXPECT_TRUE(setting->GetGameObject().ActiveSelf());
    // The lower window opened again comes to the top.
    FUIManager::OpenUI(CommonUI::FUIRevive, false);
    // Before this call the stack is FUISetting, FUIRevive; afterwards it is FUIRevive, FUISetting,
    // so closing FUISetting leaves FUIRevive on top.
    FUIManager::OpenUI(CommonUI::FUISetting, false);
    EXPECT_EQ(m->inUseUI.back()->uiScript.Get(), setting);
    setting->OnClose();
    EXPECT_EQ(m->inUseUI.back()->uiScript.Get(), revive);
    // Battle windows are never swept.
    StepSeconds(30, 0.1);
    EXPECT_TRUE(revive->Alive());
}

TEST_F(WindowFrameworkTest, WithoutABattleManagerTheBattleOpenIsLogged) {
    // EnterScene alone builds the battle scene without the manager that Battle() would add, so
    // there is no stack to open on and the call has to return null.
    EnterScene("NormalStage");
    EXPECT_EQ(FUIManager::OpenUI(CommonUI::FUISetting, true), nullptr);
    EXPECT_TRUE(log.Contains("no battle window manager"));
}

TEST_F(WindowFrameworkTest, TallScreensMoveTheScrChildOnceAndExactlyTwoPointOneDoesNot) {
    struct Case {
        int width, height;
        bool moves;
    };
    // Height over width is about 2.17, exactly 2.1 and about 1.78. Only a ratio above 2.1 moves
    // the child, so the middle case pins the boundary.
    for (const Case& c : {Case{1080, 2340, true}, Case{1080, 2268, false}, Case{1080, 1920, false}}) {
        SCOPED_TRACE(c.height);
        Engine::Reset();
        Screen::SetSize(c.width, c.height);
        TestTemplate("UIChapter", true);
        TestTemplate("UIAchieve");
        UIMgr* m = Menu();
        UIBase* w = m->OpenUI(CommonUI::Chapter, true);
        ASSERT_TRUE(w);
        auto* scr = static_cast<RectTransform*>(w->GetTransform().Find("scr"));
        ASSERT_TRUE(scr);
        // The template stretches "scr" over its parent, so its offset starts at 0, and -36 lowers
        // the top edge by 36 units.
        EXPECT_FLOAT_EQ(scr->OffsetMax().y, c.moves ? -36.f : 0.f);
        EXPECT_EQ(w->haveInit, c.moves);
        EXPECT_EQ(w->transScr.Get(), c.moves ? scr : nullptr);
        w->TopFit();  // once only
        m->OpenUI(CommonUI::Chapter, true);
        // A second fit, whether from the direct TopFit call or from the reopening, would show here
        // as -72; haveInit is what records that the fit was done.
        EXPECT_FLOAT_EQ(scr->OffsetMax().y, c.moves ? -36.f : 0.f);
        UIBase* plain = m->OpenUI(CommonUI::Achieve, true);  // no "scr": not fitted
        ASSERT_TRUE(plain);
        EXPECT_FALSE(plain->haveInit);
    }
}

TEST_F(WindowFrameworkTest, PagesAreNeitherCachedStackedNorSwept) {
    TestTemplate("UIShop");
    UIMgr* m = Menu();
    Step(1);
    // The caller supplies the parent and gets the page back directly. Since the page enters
    // neither the stack nor the cache, the sweeps during the next 25 s have no record of it.
    UIBase* page = m->LoadUIWindow(FirstWin::Shop, &second->GetTransform());
    ASSERT_TRUE(page);
    EXPECT_TRUE(m->inUseUI.empty());
    EXPECT_TRUE(m->CommonWinDict.empty());
    StepSeconds(25, 0.1);
    EXPECT_TRUE(page->Alive());
}

TEST_F(WindowFrameworkTest, TheFirstPassPrizeCountsOnlyWhenItsFreeLevelZeroWasClaimed) {
    UIMgr* m = Menu();
    EXPECT_FALSE(m->HaveGetBPPrize());  // no entry
    // Three near misses: the first pass has free levels 1 and 2 but not 0, level 0 is claimed on
    // the second pass, and the first pass has level 0 only in SuperGet. Adding 0 to the first
    // pass's NormalGet is what turns the answer true.
    SaveData::dictBPGetMsg[BattlePassType::bp01].NormalGet = {1, 2};
    SaveData::dictBPGetMsg[BattlePassType::bp02].NormalGet = {0};
    SaveData::dictBPGetMsg[BattlePassType::bp01].SuperGet = {0};
    EXPECT_FALSE(m->HaveGetBPPrize());
    SaveData::dictBPGetMsg[BattlePassType::bp01].NormalGet.push_back(0);
    EXPECT_TRUE(m->HaveGetBPPrize());
}

TEST_F(WindowFrameworkTest, TheMenuEntryCreatesTheCanvasAfterThreeTenthsOfASecondOfRealTime) {
    AssetStore::RegisterTemplate("ABPrefab/UI/UICanvas", "UIRoot", [] {
        GameObject* root = GameObject::CreateTemplate("UIRoot", new RectTransform());
        GameObject::CreateWith<RectTransform>("Canvas", &root->GetTransform());
        return root;
    });
    EnterScene("UIScene");
    GameObject::Create("UIEntry")->AddComponent<UIEntry>();
    SetTimeScale(0);  // real time: paused or not
    Step(1, 0.1);     // the entry starts
    // Counted from the frame in which the entry starts, these steps reach 0.2 s and the next two
    // 0.4 s. Neither check falls on 0.3 s itself, where float rounding could decide the result.
    Step(2, 0.1);
    // EnterScene has already made a root object named "Canvas", so the path goes through the
    // cloned root to find only the one the entry creates.
    EXPECT_EQ(GameObject::Find("UIRoot(Clone)/Canvas"), nullptr);
    Step(2, 0.1);
    EXPECT_NE(GameObject::Find("UIRoot(Clone)/Canvas"), nullptr);
    SetTimeScale(1);
}

}  // namespace
}  // namespace lf::test
