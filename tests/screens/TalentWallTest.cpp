// The tower-talent wall on the menu as the program builds it: the split into three folders and the
// level-up order, the folders' sizes, the tiles' level display, the 8-hour free draw, and the one price of a
// talent's next level that the wall, its dots and the tower detail share.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/records/ResourceType.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "profile/RedPotManager.h"
#include "screens/talents/SortStrategy.h"
#include "screens/talents/TalentClassFolder.h"
#include "screens/talents/TalentFolderKinds.h"
#include "screens/talents/UINewSingleTalent.h"
#include "screens/talents/UINewTalent.h"
#include "tests/screens/MenuTest.h"
#include "towers/talents/TowerTalentCollection.h"

namespace lf::test {
namespace {

class TalentWallTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        SeedNewPlayer();
    }
    // The wall with the guides past it, shown and given a few frames to fill its folders.
    UINewTalent* OpenWall() {
        SaveData::SaveGuideInfo("GG10");
        if (!OpenMenu()) return nullptr;
        auto* wall = dynamic_cast<UINewTalent*>(Panel()->uiNewTalent.Get());
        if (wall) wall->Init(nullptr, {});
        Step(2);
        return wall;
    }
    static void Talent(const std::string& id, int level, int pieces) {
        if (level > 0) SaveData::SaveTalentWallLevel(id, level, false);
        SaveData::SaveTowerTalentPieceCount(id, pieces);
    }
    static std::vector<std::string> Tiles(const TalentClassFolder& folder) {
        std::vector<std::string> names;
        for (const Ref<UINewSingleTalent>& tile : folder.scriptSingleTalent)
            if (tile) names.push_back(tile->GetGameObject().Name());
        return names;
    }
    static std::vector<std::string> Ids(const TalentAssets& talents) {
        std::vector<std::string> ids;
        for (const auto& t : talents)
            ids.push_back(t->id);
        return ids;
    }
    static void Gold(int amount) { SaveData::SaveResourceCount(ResourceType::Gold, amount, 0, false); }
};

// Mid-rarity costs of the catalogue (every special talent is lv2): level 1 takes 5 pieces, level 2 10,
// level 3 15, level 4 25, level 5 40.
TEST_F(TalentWallTest, TheSplitAndTheStableLevelUpOrder) {
    SaveData::LoadSaveData();
    Talent("TTW301", 3, 0);   // on the wall, nothing to raise with pieces
    Talent("TTW302", 0, 1);   // some pieces, not enough for level 1
    Talent("TTW303", 0, 5);   // enough for level 1: counts as unlocked
    Talent("TTW304", 1, 0);   // on the wall
    Talent("TTW305", 1, 10);  // on the wall (the new player's), pieces for level 2
    Talent("TTW306", 0, 4);   // one short of level 1
    std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
    ASSERT_TRUE(catalogue);
    std::vector<std::string> unlocked, collected, uncollected;
    catalogue->GetAllCollectTalent(unlocked, collected, uncollected);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"TTW301", "TTW303", "TTW304", "TTW305"}));
    EXPECT_EQ(collected, (std::vector<std::string>{"TTW302", "TTW306"}));
    EXPECT_EQ(uncollected.size(), 14u);

    TalentAssets assets;
    for (const std::string& id : unlocked)
        assets.push_back(TowerTalentCollection::GetAssetFormID(id));
    EXPECT_EQ(Ids(LevelUpSort().Sort(assets)),
              (std::vector<std::string>{"TTW303", "TTW305", "TTW301", "TTW304"}));
    EXPECT_EQ(Ids(QualitySort().Sort(assets)), unlocked);

    // The wall shows the same, level-up order first; the sort button switches to quality and back.
    UINewTalent* wall = OpenWall();
    ASSERT_TRUE(wall);
    auto* folder = dynamic_cast<UnLockTalent*>(wall->allTalents[0].Get());
    ASSERT_TRUE(folder);
    EXPECT_EQ(Tiles(*folder), (std::vector<std::string>{"TTW303", "TTW305", "TTW301", "TTW304"}));
    EXPECT_EQ(folder->txtSortType->GetText(), RVLocalization::GetText("UI_UINewTalentText_QUALITY_SORT"));
    EXPECT_EQ(folder->txtUnlockCount->GetText(),
              RVLocalization::GetText("UI_UINewTalentText_UNLOCK_TALENT") + "：4/20");
    Tap(folder->btnSort.Get());
    Step();
    EXPECT_EQ(Tiles(*folder), unlocked);
    EXPECT_EQ(folder->txtSortType->GetText(), RVLocalization::GetText("UI_UINewTalentText_LEVEL_UP_SORT"));
    Tap(folder->btnSort.Get());
    Step();
    EXPECT_EQ(Tiles(*folder), (std::vector<std::string>{"TTW303", "TTW305", "TTW301", "TTW304"}));
    EXPECT_EQ(Tiles(*wall->allTalents[1]), collected);
}

TEST_F(TalentWallTest, NineTilesMakeThreeRowsAndAnEmptiedFolderIsHiddenAndTheContentShrinks) {
    SaveData::LoadSaveData();
    // Nine talents with a piece each: folder 1 holds nine, folder 0 the new player's TTW305 alone.
    for (int i = 306; i <= 314; ++i)
        Talent("TTW" + std::to_string(i), 0, 1);
    UINewTalent* wall = OpenWall();
    ASSERT_TRUE(wall);
    TalentClassFolder* collected = wall->allTalents[1].Get();
    ASSERT_TRUE(collected && collected->layOutGroup);
    ASSERT_EQ(collected->scriptSingleTalent.size(), 9u);
    const GridLayoutGroup& grid = *collected->layOutGroup;
    const float rows3 = 3 * grid.CellSize().y + 2 * grid.Spacing().y +
                        static_cast<float>(grid.Padding().top + grid.Padding().bottom);
    EXPECT_FLOAT_EQ(UINewTalent::GetContentHeight(9, grid), rows3);
    EXPECT_FLOAT_EQ(UINewTalent::GetContentHeight(8, grid), rows3 - grid.CellSize().y - grid.Spacing().y);
    EXPECT_FLOAT_EQ(wall->rectTalentFolders[1]->SizeDelta().y, rows3);
    const float before = wall->rectContent->SizeDelta().y;

    // Every collected talent is activated: folder 1 empties, is hidden, and the page loses its height and
    // one spacing.
    for (int i = 306; i <= 314; ++i)
        Talent("TTW" + std::to_string(i), 1, 0);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::OnNormalTalentUpSuccess, {});
    Step(2);
    EXPECT_FALSE(wall->rectTalentFolders[1]->GetGameObject().ActiveSelf());
    const float row0 = UINewTalent::GetContentHeight(10, *wall->allTalents[0]->layOutGroup) -
                       UINewTalent::GetContentHeight(1, *wall->allTalents[0]->layOutGroup);
    const auto* column = wall->rectContent->GetGameObject().GetComponent<VerticalLayoutGroup>();
    ASSERT_TRUE(column);
    EXPECT_FLOAT_EQ(wall->rectContent->SizeDelta().y, before - rows3 - column->Spacing() + row0);
    EXPECT_EQ(wall->allTalents[0]->scriptSingleTalent.size(), 10u);
}

TEST_F(TalentWallTest, BeforeTheGuidesTheWallShowsItsLockTextsAndNoTiles) {
    ASSERT_TRUE(OpenMenu());
    auto* wall = dynamic_cast<UINewTalent*>(Panel()->uiNewTalent.Get());
    ASSERT_TRUE(wall);
    wall->Init(nullptr, {});
    Step(2);
    for (const Ref<TalentClassFolder>& folder : wall->allTalents) {
        ASSERT_TRUE(folder && folder->txtLock);
        EXPECT_TRUE(folder->txtLock->GetGameObject().ActiveSelf());
        EXPECT_EQ(folder->txtLock->GetText(), RVLocalization::GetText("UI_UINewTalentText_UNOPEN"));
        EXPECT_TRUE(folder->scriptSingleTalent.empty());
    }
    // A change of gold or talents while the wall is closed (its page put out of sight by the main panel)
    // leaves it empty and quiet.
    wall->GetGameObject().SetActive(false);
    log.Clear();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGoldChanged, {});
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::OnADTalentUpSuccess, {});
    Step(2);
    for (const Ref<TalentClassFolder>& folder : wall->allTalents)
        EXPECT_TRUE(folder->scriptSingleTalent.empty());
    EXPECT_FALSE(log.Contains("inactive"));

    // Once the guide is done, the wall shown again fills and its sort button works.
    SaveData::SaveGuideInfo("GG10");
    wall->GetGameObject().SetActive(true);
    wall->Init(nullptr, {});
    Step(2);
    auto* unlocked = dynamic_cast<UnLockTalent*>(wall->allTalents[0].Get());
    ASSERT_TRUE(unlocked);
    EXPECT_FALSE(unlocked->txtLock->GetGameObject().ActiveSelf());
    EXPECT_EQ(Tiles(*unlocked), (std::vector<std::string>{"TTW305"}));
    EXPECT_FALSE(unlocked->isSortByQuality);
    Tap(unlocked->btnSort.Get());
    EXPECT_TRUE(unlocked->isSortByQuality);
}

struct LevelCase {
    const char* name;
    int level;
    int pieces;
    bool grey;
    const char* levelKey;  // "" for no text
    int levelNumber;       // appended to the key's text when above 0
    bool lock;
};

class TileLevelTest : public TalentWallTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(TileLevelTest, TheLevelDisplay) {
    const LevelCase& c = GetParam();
    SaveData::LoadSaveData();
    Talent("TTW310", c.level, c.pieces);
    UINewTalent* wall = OpenWall();
    ASSERT_TRUE(wall);
    UINewSingleTalent* tile = nullptr;
    for (const Ref<TalentClassFolder>& folder : wall->allTalents)
        for (const Ref<UINewSingleTalent>& t : folder->scriptSingleTalent)
            if (t && t->GetGameObject().Name() == "TTW310") tile = t.Get();
    ASSERT_TRUE(tile);
    std::string text = *c.levelKey ? RVLocalization::GetText(c.levelKey) : "";
    if (c.levelNumber > 0) text += std::to_string(c.levelNumber);
    EXPECT_EQ(tile->txtLevel->GetText(), text);
    EXPECT_EQ(tile->objLock->ActiveSelf(), c.lock);
    EXPECT_EQ(tile->imgIcon->Grey(), c.grey);
    EXPECT_EQ(tile->btnDetail->GetGameObject().Name(), "btnDetailTTW310");
    EXPECT_EQ(tile->towerID, "T302");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TileLevelTest,
    ::testing::Values(LevelCase{"NoPieces", 0, 0, true, "", 0, true},
                      LevelCase{"SomePieces", 0, 4, false, "", 0, true},
                      LevelCase{"EnoughForLevelOne", 0, 5, false, "UI_UINewTalentText_CAN_ACTIVE", 0, false},
                      LevelCase{"LevelOne", 1, 0, false, "UI_UINewTalentText_LEVEL", 1, false},
                      LevelCase{"LevelFour", 4, 99, false, "UI_UINewTalentText_LEVEL", 4, false},
                      LevelCase{"Full", 5, 0, false, "UI_UINewTalentText_FULL_LEVEL", 0, false}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST_F(TalentWallTest, TheFreeDrawWaitsEightHoursOfServerTime) {
    UINewTalent* wall = OpenWall();
    ASSERT_TRUE(wall);
    // A draw 7:59:59 ago: the button waits one more second.
    SaveData::SaveTime(SaveTimeEnum::ADForTalent,
                       Global::DateTimeNow() - TimeSpan::FromHours(8) + TimeSpan::FromSeconds(1));
    wall->FreshADTalentShow();
    EXPECT_FALSE(wall->btnRandomTalent->Interactable());
    EXPECT_EQ(wall->txtFresh->GetText(), "00:00:01");
    EXPECT_EQ(wall->txtADDes->GetText(), RVLocalization::GetText("UIAlly_FreeAllyPieceComing"));
    StepSeconds(0.9);
    EXPECT_FALSE(wall->btnRandomTalent->Interactable());
    StepSeconds(0.2);
    EXPECT_TRUE(wall->btnRandomTalent->Interactable());
    EXPECT_EQ(wall->txtFresh->GetText(), RVLocalization::GetText("UI_CommonADButtonText_ADREADY"));
    EXPECT_EQ(wall->txtADDes->GetText(), RVLocalization::GetText("UIAlly_FreeAllyPiece"));

    // Exactly 8 hours: ready at once. A tap opens the card flip and stamps the draw.
    SaveData::SaveTime(SaveTimeEnum::ADForTalent, Global::DateTimeNow() - TimeSpan::FromHours(8));
    wall->FreshADTalentShow();
    EXPECT_TRUE(wall->btnRandomTalent->Interactable());
    Tap(wall->btnRandomTalent.Get());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::UIRandomTalent));
    EXPECT_FALSE(wall->btnRandomTalent->Interactable());
    EXPECT_EQ(wall->txtFresh->GetText(), "08:00:00");
}

TEST_F(TalentWallTest, BeforeTheServerTimeTheFreeDrawOnlySaysSo) {
    UINewTalent* wall = OpenWall();
    ASSERT_TRUE(wall);
    Unstamp("ADForTalent");
    wall->FreshADTalentShow();
    ASSERT_TRUE(wall->btnRandomTalent->Interactable());
    Global::LoginTimeIsReady = false;
    Tap(wall->btnRandomTalent.Get());
    EXPECT_EQ(TopWindow(), -1);
    EXPECT_EQ(Toasts().size(), 1u);
}

// The wall's split, its dots and the detail read one price: the talent's own rarity's row for wall level
// + 1. A player at level 1 with progress 10 and 7 pieces needs 10 for level 2: no dot, and the star-up is
// refused; the level-up step at level 1 costs 100 gold, not level 1's 50.
TEST_F(TalentWallTest, OnePriceForTheNextLevel) {
    SaveData::LoadSaveData();
    Talent("TTW305", 1, 7);
    SaveData::SaveTalentUpProgress("TTW305", 10);
    Gold(100000);
    const std::optional<TalentUpCost> cost = RedPotManager::GetTalentUpCost("TTW305");
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->upStarCostPiece, 10);
    EXPECT_EQ(cost->upLevelCostNum, 100);
    EXPECT_FALSE(RedPotManager::CheckSingleTalentUp("TTW305"));
    EXPECT_FALSE(TowerTalentCollection::CheckTalentOnlyPieceUp("TTW305"));
    SaveData::SaveTowerTalentPieceCount("TTW305", 10);
    EXPECT_TRUE(RedPotManager::CheckSingleTalentUp("TTW305"));
    EXPECT_TRUE(TowerTalentCollection::CheckTalentOnlyPieceUp("TTW305"));
    // At the cap there is no next level: nothing is priced, nothing is marked.
    SaveData::SaveTalentWallLevel("TTW305", 5, false);
    EXPECT_FALSE(RedPotManager::GetTalentUpCost("TTW305"));
    EXPECT_FALSE(RedPotManager::CheckSingleTalentUp("TTW305"));
}

}  // namespace
}  // namespace lf::test
