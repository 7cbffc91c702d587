/*
 * Checks the battle's information panels: the talent statistics block, the tower preview and the
 * counter's tip. The statistics block and the tip are built by hand from named parts, while the
 * preview is copied from its registered template. Each is then filled through its own Init or
 * SetDes, and the test reads back texts, sizes, places and which parts are shown.
 */
#include <string>

#include "battle/hud/InfoPanelTemplates.h"
#include "battle/hud/UIBattleResTips.h"
#include "battle/hud/UIBattleShow.h"
#include "battle/hud/UIStaticInfo.h"
#include "engine/assets/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/windows/TemplateParts.h"
#include "tests/battle/ResultWindowTest.h"

namespace lf::test {
namespace {

using Parts = TemplateParts;

class InfoPanelsTest : public ResultWindowTest {
  protected:
    // The statistics block: the panel (a grid of two 130 x 40 cells a row, 260 x 240) with its title and
    // five rows, and the two buttons.
    UIStaticInfo* StaticInfo() {
        // The component works on parts with these names, so a renamed part here has to be renamed
        // there as well.
        GameObject* block = Parts::Child(canvas, "StaticInfo", {0, 0}, {300, 300});
        GameObject* panel = Parts::Child(block, "talentStatisticalGo", {0, 0}, {260, 240});
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({130, 40});
        // With the column count fixed at two, the title and five rows make six cells in three
        // lines.
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(2);
        Parts::Label(panel, "TxtTitle", {0, 0}, {130, 40}, 20);
        // Each path is a background and the label inside it. It is split at the slash, so
        // "bgAtk/TxtAtk" gives a child bgAtk holding a child TxtAtk.
        for (const char* row :
             {"bgAtk/TxtAtk", "bgAsp/TxtASp", "bgCrit/TxtCrit", "bgCDamage/TxtCDamage", "bgRange/TxtRange"}) {
            const std::string path(row);
            GameObject* bg = Parts::Child(panel, path.substr(0, path.find('/')), {0, 0}, {130, 40});
            Parts::Label(bg, path.substr(path.find('/') + 1), {0, 0}, {130, 40}, 20);
        }
        Parts::ButtonWith(block, "btnStatisticalOpen", {0, 0}, {60, 60}, {1, 1, 1, 1});
        Parts::ButtonWith(block, "btnStatisticalClose", {0, 0}, {60, 60}, {1, 1, 1, 1});
        // Added last, when all the parts it works with already exist.
        return block->AddComponent<UIStaticInfo>();
    }
    // Asks about the row's own switch, so the answer stays the same while the whole panel is
    // folded.
    static bool RowShown(UIStaticInfo* info, const char* row) {
        return info->talentStatisticalGo->GetTransform().Find(row)->GetGameObject().ActiveSelf();
    }
};

TEST_F(InfoPanelsTest, OnlyTheBonusesAboveZeroShowAndThePanelShrinksByHiddenPairs) {
    UIStaticInfo* info = StaticInfo();
    TalentStatistical data;
    // Bonuses are fractions shown as percentages: 0.05 is expected as 5.0 and 0.1 as 10.0.
    data.atkValue = 0.05f;
    data.rangeValue = 0.1f;
    info->Init(data);
    EXPECT_TRUE(RowShown(info, "bgAtk"));
    EXPECT_TRUE(RowShown(info, "bgRange"));
    EXPECT_FALSE(RowShown(info, "bgAsp"));
    EXPECT_FALSE(RowShown(info, "bgCrit"));
    EXPECT_FALSE(RowShown(info, "bgCDamage"));
    EXPECT_EQ(info->HiddenRows(), 3);
    auto* rect = static_cast<RectTransform*>(&info->talentStatisticalGo->GetTransform());
    // Three rows are hidden, which is one full pair, so one line of 40 goes and 200 is left. The
    // odd third row saves nothing: the title and the two shown rows still need two lines.
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 240 - 40);
    const std::string atk =
        Parts::Find<Text>(info->talentStatisticalGo->GetTransform(), "bgAtk/TxtAtk")->GetText();
    // Searches for the number alone, so the words around it may change with the language.
    EXPECT_NE(atk.find("5.0"), std::string::npos) << atk;
    const std::string range =
        Parts::Find<Text>(info->talentStatisticalGo->GetTransform(), "bgRange/TxtRange")->GetText();
    EXPECT_NE(range.find("10.0"), std::string::npos) << range;
    Step();  // fitted to the grid at the end of the frame
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, UIStaticInfo::kPanelWidth);
    EXPECT_TRUE(info->GetGameObject().ActiveSelf());

    // Folding and unfolding; the buttons are bound once however often the panel is filled.
    info->Init(data);
    // Folding hides the panel and leaves the open button in its place. Unfolding reverses both.
    Tap(info->btnStatisticalClose);
    EXPECT_FALSE(info->talentStatisticalGo->ActiveSelf());
    EXPECT_TRUE(info->btnStatisticalOpen->GetGameObject().ActiveSelf());
    Tap(info->btnStatisticalOpen);
    EXPECT_TRUE(info->talentStatisticalGo->ActiveSelf());
    EXPECT_FALSE(info->btnStatisticalOpen->GetGameObject().ActiveSelf());
}

TEST_F(InfoPanelsTest, AllBonusesZeroHideTheWholeBlock) {
    UIStaticInfo* info = StaticInfo();
    // A default TalentStatistical has no bonus above zero, so not just the rows but the block
    // itself is switched off, title and buttons included.
    info->Init(TalentStatistical{});
    EXPECT_FALSE(info->GetGameObject().ActiveSelf());
}

TEST_F(InfoPanelsTest, TheTowerPreviewStaysWithinTheScreen) {
    // The template has to be registered before the load below can find it.
    InfoPanelTemplates::RegisterAll();
    Ref<GameObject> source =
        ABOperation::Load<GameObject>("UIBattleCommonShow", "ABPrefab/ScenePrefab/Common");
    ASSERT_TRUE(source);
    GameObject* copy = Instantiate(source.Get(), &canvas->GetTransform());
    auto* show = copy->GetComponent<UIBattleShow>();
    ASSERT_NE(show, nullptr);
    // A frame passes before the position is read, because the points given to Init are worked out
    // from it.
    Step();
    const Vector3 centre = copy->GetTransform().Position();

    // Far beyond the left edge, so the preview has to stop at its limit of -kMaxX.
    show->Init({centre.x - 100000, centre.y}, "T201");
    ASSERT_TRUE(show->towerData);
    EXPECT_FLOAT_EQ(show->transParent->LocalPosition().x, -UIBattleShow::kMaxX);
    EXPECT_EQ(show->txtName->GetText(), show->towerData->GetTowerName());

    // A small offset lies within the limits, so the preview is moved but not held at the edge.
    // Checking both sides of the range rules out a preview that jumps to the middle or the limit.
    show->Init({centre.x + 10, centre.y + 10}, "T201");
    EXPECT_GT(show->transParent->LocalPosition().x, 0);
    EXPECT_LT(show->transParent->LocalPosition().x, UIBattleShow::kMaxX);

    // So high that its text would pass the top of the screen: the preview moves to the centre.
    show->Init({centre.x + 10, centre.y + 100000}, "T201");
    // Both axes go back to 0, though the point asked for was off the centre in x by just 10.
    EXPECT_FLOAT_EQ(show->transParent->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(show->transParent->LocalPosition().y, 0);
    show->Close();
    EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(InfoPanelsTest, TheCountersTipTakesItsTextAndPlace) {
    GameObject* bubble = Parts::Child(canvas, "UIBattleResTips", {0, 0}, {300, 80});
    Parts::Label(bubble, "txtDes", {0, 0}, {280, 60}, 22);
    auto* tips = bubble->AddComponent<UIBattleResTips>();
    // The offset is an anchored position, which is measured from the anchor, so it is read back
    // from the RectTransform and not as a world position.
    tips->SetDes({-65, -46}, "能量");
    EXPECT_EQ(tips->txtDes->GetText(), "能量");
    EXPECT_EQ(static_cast<RectTransform&>(bubble->GetTransform()).AnchoredPosition(), (Vector2{-65, -46}));
}

}  // namespace
}  // namespace lf::test
