// The stage maps: the chapter map's pooled buttons against the visible band over scrolls, closes,
// reopenings and another chapter; the first chapter's second half; the stage buttons' progress gate.
#include <any>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/DownloadComponent.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "screens/maps/UIChapterMap.h"
#include "screens/maps/UILevelItem.h"
#include "screens/maps/UIStageOriginal.h"
#include "screens/prepare/UIPrepareFight.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

class StageMapTest : public MenuTest {
  protected:
    template <class TMap>
    TMap* OpenMap(CommonUI id, std::vector<std::any> args) {
        auto* map = dynamic_cast<TMap*>(UIMgr::Instance()->OpenUI(id, true));
        EXPECT_TRUE(map);
        if (map) map->Init(nullptr, std::move(args));
        return map;
    }
    UIChapterMap* OpenChapter(int chapter) {
        return OpenMap<UIChapterMap>(CommonUI::Stage, {std::any(chapter)});
    }

    // The stage buttons showing under a folder, by stage; a stage shown twice fails.
    static std::map<int, UILevelItem*> ShownButtons(Transform& folder) {
        std::map<int, UILevelItem*> shown;
        for (Transform* child : folder.Children()) {
            if (!child->GetGameObject().ActiveSelf()) continue;
            auto* item = child->GetGameObject().GetComponent<UILevelItem>();
            if (!item) continue;
            EXPECT_FALSE(shown.count(item->currStage)) << "stage " << item->currStage << " has two buttons";
            shown[item->currStage] = item;
        }
        return shown;
    }

    // Every stage of the band last laid out has exactly one button, at its place and of the map's chapter,
    // and no stage outside it has one (a stage right on the band's edge may have one or not).
    static void ExpectOneButtonPerStageOfTheBand(UIChapterMap& map, const char* when) {
        SCOPED_TRACE(when);
        std::set<int> band, edges;
        for (size_t i = 0; i < map.tempPosArray.size(); ++i) {
            const float y = map.tempPosArray[i].y;
            if (y > map.startY && y < map.endY) band.insert(static_cast<int>(i) + 1);
            if (y == map.startY || y == map.endY) edges.insert(static_cast<int>(i) + 1);
        }
        ASSERT_FALSE(band.empty());
        const std::map<int, UILevelItem*> shown = ShownButtons(*map.stageFolder);
        std::set<int> stages;
        for (const auto& [stage, item] : shown) {
            stages.insert(stage);
            EXPECT_EQ(item->currChapter, map.tempChapter) << "stage " << stage;
            const Vector2 at = item->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition();
            EXPECT_EQ(at.y, map.tempPosArray[static_cast<size_t>(stage - 1)].y) << "stage " << stage;
        }
        for (int stage : edges)
            stages.erase(stage);
        EXPECT_EQ(stages, band);
        EXPECT_EQ(map.levelDict.size(), shown.size());
    }
};

// The band follows the content: small and large moves in both directions, the open's scroll, a close and a
// reopening, and another chapter's first visit; no stage is ever left without its button or given two.
TEST_F(StageMapTest, EveryStageOfTheBandHasOneButtonOverScrollsCloseReopenAndAnotherChapter) {
    SaveData::maxChapter = 3;
    SaveData::maxStage = 17;
    ASSERT_TRUE(OpenMenu());
    UIChapterMap* map = OpenChapter(3);
    ASSERT_TRUE(map);
    const float h = UIChapterMap::VisibleHeight();
    const float bottom = UIChapterMap::kContentHeight - h;
    ExpectOneButtonPerStageOfTheBand(*map, "opened at the bottom");
    // The furthest chapter scrolls to its next stage, 3-18, in 0.4 s.
    StepSeconds(0.5);
    const float expected =
        std::clamp(UIChapterMap::kContentHeight - map->tempPosArray[17].y - h / 2, 0.0f, bottom);
    EXPECT_NEAR(map->content->AnchoredPosition().y, expected, 0.5);
    ExpectOneButtonPerStageOfTheBand(*map, "after the scroll to the next stage");

    struct Move {
        const char* what;
        float y;
    } moves[] = {
        {"a small move up the map", expected - 150},
        {"to the top in one frame", 0},
        {"to the bottom in one frame", bottom},
        {"a fling half way", bottom / 2 + 7},
        {"less than the refresh distance", bottom / 2 + 60},
        {"back down by 130", bottom / 2 + 190},
    };
    auto scroll = [&](const Move& m) {
        map->content->SetAnchoredPosition({0, m.y});
        Step();
        ExpectOneButtonPerStageOfTheBand(*map, m.what);
    };
    for (const Move& m : moves)
        scroll(m);

    map->OnClose();
    StepSeconds(0.3);
    EXPECT_FALSE(map->GetGameObject().ActiveSelf());
    EXPECT_TRUE(map->levelDict.empty());
    map = OpenChapter(3);
    ExpectOneButtonPerStageOfTheBand(*map, "reopened");
    StepSeconds(0.5);
    for (const Move& m : moves)
        scroll(m);

    map->OnClose();
    StepSeconds(0.3);
    map = OpenChapter(4);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tempChapter, 4);
    EXPECT_NEAR(map->content->AnchoredPosition().y, bottom, 0.01);
    StepSeconds(0.5);
    // Not the furthest chapter: the map rests at its bottom.
    EXPECT_NEAR(map->content->AnchoredPosition().y, bottom, 0.01);
    ExpectOneButtonPerStageOfTheBand(*map, "chapter 4 opened");
    for (const Move& m : moves)
        scroll(m);
    map->OnClose();
    StepSeconds(0.3);
    map = OpenChapter(3);
    ExpectOneButtonPerStageOfTheBand(*map, "chapter 3 again after chapter 4");
    for (const Move& m : moves)
        scroll(m);
}

// The second half of the first chapter shows the numbers 1 to F2 and opens the real stages F1 + 1 on; the
// first half, opened after it in the same window, shows its F1 buttons only.
TEST_F(StageMapTest, TheSecondHalfShowsOneToF2AndOpensTheStagesAfterF1) {
    const std::vector<int>& halves = Global::GetGlobalConfig()->FirstTwoChapterStages;
    const int f1 = halves.at(0), f2 = halves.at(1);
    SaveData::maxChapter = 1;
    SaveData::maxStage = f1 + 4;
    SaveData::firstChapterStatus = 2;
    ASSERT_TRUE(OpenMenu());
    auto* map = OpenMap<UIStageOriginal>(CommonUI::StageOriginal, {std::any(2), std::any(1)});
    ASSERT_TRUE(map);
    Transform& folder = *map->content->GetTransform().Find("stageFolder");
    std::map<int, UILevelItem*> shown = ShownButtons(folder);
    ASSERT_EQ(static_cast<int>(shown.size()), f2);
    for (int a = 1; a <= f2; ++a) {
        SCOPED_TRACE(a);
        ASSERT_TRUE(shown.count(f1 + a));
        UILevelItem* item = shown[f1 + a];
        EXPECT_EQ(item->GetGameObject().Name(), "levelItem" + std::to_string(a));
        EXPECT_EQ(item->currChapter, 1);
        if (item->txtSequence->GetGameObject().ActiveSelf()) {
            EXPECT_EQ(item->txtSequence->GetText(), std::to_string(a));
        }
    }
    // The next stage, F1 + 5, is the half's fifth button, framed.
    EXPECT_TRUE(shown[f1 + 5]->transSelect->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shown[f1 + 6]->transSelect->GetGameObject().ActiveSelf());

    // Its first button opens the pre-battle window for real stage F1 + 1, titled stage 1.
    Tap(shown[f1 + 1]->btnEnter.Get());
    ASSERT_EQ(TopWindow(), static_cast<int>(CommonUI::UIPrepareFightMain));
    auto* prepare = dynamic_cast<UIPrepareFight*>(UIMgr::Instance()->inUseUI.back()->uiScript.Get());
    ASSERT_TRUE(prepare);
    EXPECT_EQ(prepare->currChapter, 1);
    EXPECT_EQ(prepare->currStage, f1 + 1);
    EXPECT_TRUE(prepare->currConfig);
    prepare->OnClose();
    map->OnClose();
    StepSeconds(0.3);

    SaveData::firstChapterStatus = 1;
    map = OpenMap<UIStageOriginal>(CommonUI::StageOriginal, {std::any(1), std::any(1)});
    shown = ShownButtons(folder);
    ASSERT_EQ(static_cast<int>(shown.size()), f1);
    EXPECT_TRUE(shown.count(1) && shown.count(f1));
    EXPECT_EQ(map->levelList.size(), static_cast<size_t>(std::max(f1, f2)));
}

// A tap opens the pre-battle window only for a stage the progress opens; any other answers with the
// lack-of-progress message and opens nothing. Test mode opens every stage.
TEST_F(StageMapTest, AStageButtonOpensThePreBattleWindowOnlyWhereTheProgressAllows) {
    ASSERT_TRUE(OpenMenu());
    struct Case {
        const char* what;
        int maxChapter, maxStage;
        bool testMode;
        int chapter, stage;
        bool opens;
    } cases[] = {
        {"2-50 cleared: 3-1", 2, 50, false, 3, 1, true},
        {"2-50 cleared: 3-2", 2, 50, false, 3, 2, false},
        {"2-17 cleared: 2-18", 2, 17, false, 2, 18, true},
        {"2-17 cleared: 2-19", 2, 17, false, 2, 19, false},
        {"2-17 cleared: 1-40", 2, 17, false, 1, 40, true},
        {"2-17 cleared: 3-1", 2, 17, false, 3, 1, false},
        {"2-17 cleared: 2-1", 2, 17, false, 2, 1, true},
        {"1-33 cleared: 1-34", 1, 33, false, 1, 34, true},
        {"1-33 cleared: 1-35", 1, 33, false, 1, 35, false},
        {"1-33 cleared: 2-1", 1, 33, false, 2, 1, false},
        {"test mode: 4-30", 1, 3, true, 4, 30, true},
    };
    UIChapterMap* map = OpenChapter(2);
    ASSERT_TRUE(map);
    UILevelItem* item = ShownButtons(*map->stageFolder).begin()->second;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::maxChapter = c.maxChapter;
        SaveData::maxStage = c.maxStage;
        Global::testMode = c.testMode;
        item->Init(c.chapter, c.stage, item->starsRes);
        Tap(item->btnEnter.Get());
        if (c.opens) {
            ASSERT_EQ(TopWindow(), static_cast<int>(CommonUI::UIPrepareFightMain));
            UIMgr::Instance()->inUseUI.back()->uiScript->OnClose();
            StepSeconds(0.3);
        } else {
            EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::Stage));
            EXPECT_EQ(Toasts().back(), RVLocalization::GetText("UI_UIStageText_LACK_PROGRESS"));
        }
    }
}

// With the developer's download switch on, a stage past 20 first downloads under the download mask (3904);
// nothing answers, so after 5 s the mask closes with the failure message and the stage is not entered.
TEST_F(StageMapTest, AStageToDownloadCoversTheMenuWithTheMaskAndEntersNothing) {
    SaveData::maxChapter = 2;
    SaveData::maxStage = 30;
    Global::chapterOrStageLoad = true;
    ASSERT_TRUE(OpenMenu());
    // The service object of the app's components, as the start-up would hold it.
    ComponentMgr::SetDownloadComponent(GameObject::Create("ComponentMgr")->AddComponent<DownloadComponent>());
    UIChapterMap* map = OpenChapter(2);
    ASSERT_TRUE(map);
    UILevelItem* item = ShownButtons(*map->stageFolder).begin()->second;
    item->Init(2, 21, item->starsRes);
    ASSERT_TRUE(item->needDownload);
    EXPECT_TRUE(item->objDownload->ActiveSelf());
    Tap(item->btnEnter.Get());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::DownloadMask));
    StepSeconds(4.9);
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::DownloadMask));
    StepSeconds(0.2);
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::Stage));
    EXPECT_EQ(Toasts().back(), RVLocalization::GetText("UI_DownloadComponentsText_LOADFAILER"));
    EXPECT_TRUE(item->needDownload);
}

}  // namespace
}  // namespace lf::test
