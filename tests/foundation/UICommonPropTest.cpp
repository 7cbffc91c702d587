/*
 * Checks how a reward cell chooses its frame, formats its amount and answers a tap. The fixture
 * assembles a cell by hand on the battle canvas, and tests feed it awards through Init, then read
 * the label or click the button. Talent rarity and the battle tip go through GameHooks, where the
 * tests register their own lambdas.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameHooks.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/TemplateParts.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {
namespace {

using Parts = TemplateParts;

class UICommonPropTest : public WindowTest {
  protected:
    UICommonProp* Cell() {
        // A battle is started only if there is no canvas yet, so a test that began its own keeps
        // it.
        if (!canvas) Battle();
        GameObject* cell = Parts::Child(canvas, "uiCommonProp", {0, 0}, {120, 120});
        Parts::Panel(cell, {1, 1, 1, 1});
        cell->AddComponent<Button>();
        Parts::Panel(Parts::Child(cell, "imgOutLine", {0, 0}, {120, 120}), {1, 1, 1, 1});
        Parts::Panel(Parts::Child(cell, "imgIcon", {0, 0}, {80, 80}), {1, 1, 1, 1});
        Parts::Label(cell, "txtCount", {0, -40}, {100, 30}, 20);
        // The component goes on last, when the button, images and label it works with already
        // exist.
        return cell->AddComponent<UICommonProp>();
    }
};

TEST_F(UICommonPropTest, TheFrameFollowsTheAwardAndATalentsRarity) {
    // Only TTW205 has a rarity here. TTW1 and TTW2 still get their own frames, so those come from
    // the id itself, while the unknown TTW999 falls back to the frame of an empty id.
    GameHooks::Get().TalentRarity.Register([](std::string_view id) -> std::optional<int> {
        if (id == "TTW205") return 2;
        return std::nullopt;
    });
    struct Case {
        Award award;
        const char* frame;
    } cases[] = {
        {{AwardType::NewTalent, 1, ""}, "tf_17"},       {{AwardType::NewTalent, 1, "TTW1"}, "tf_23"},
        {{AwardType::NewTalent, 1, "TTW2"}, "tf_24"},   {{AwardType::NewTalent, 1, "TTW205"}, "tf_24"},
        {{AwardType::NewTalent, 1, "TTW999"}, "tf_17"}, {{AwardType::HeroPiece, 1, "Hero2"}, "tf_25"},
        {{AwardType::Skin, 1, "Hero3_1"}, "tf_26"},     {{AwardType::Gold, 100, ""}, "tf_14"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UICommonProp::OutLineName(c.award), c.frame) << c.award.rewardThingType;
}

TEST_F(UICommonPropTest, TheCountShowsOnlyForAPositiveAmount) {
    UICommonProp* cell = Cell();
    // The award type decides the format: 0.2 becomes a percentage here, a skill's 2 becomes a
    // level, and gold prints the plain number.
    cell->Init(Award(AwardType::TowerAtk, 0.2f, ""), true);
    EXPECT_TRUE(cell->txtCount->GetGameObject().ActiveSelf());
    EXPECT_EQ(cell->txtCount->GetText(), "+20%");
    cell->Init(Award(AwardType::Skill, 2, "1"), true);
    EXPECT_EQ(cell->txtCount->GetText(), "Lv.2");
    cell->Init(Award(AwardType::Gold, 2.5f, ""), true);
    EXPECT_EQ(cell->txtCount->GetText(), "2.5");
    // The same cell is refilled, so a zero amount has to hide a label that the earlier awards left
    // visible.
    cell->Init(Award(AwardType::Gold, 0, ""), true);
    EXPECT_FALSE(cell->txtCount->GetGameObject().ActiveSelf());
}

TEST_F(UICommonPropTest, ATapInABattleShowsTheBattlesTipOnceHoweverOftenTheCellIsFilled) {
    Battle();
    std::vector<std::string> tips;
    GameHooks::Get().ShowBattlePropTips.Register([&tips](Vector3, AwardType type, const std::string& thing) {
        tips.push_back(std::to_string(static_cast<int>(type)) + ":" + thing);
    });
    UICommonProp* cell = Cell();
    cell->Init(Award(AwardType::Prop, 1, "2"), true);
    // Were each Init to add another click handler, the single tap below would record two tips.
    cell->Init(Award(AwardType::Prop, 3, "3"), true);
    PointerEventData e;
    cell->btnSelf->OnPointerClick(e);
    // The first 3 is the numeric value of AwardType::Prop and the second is the thing id from the
    // latest Init, not its amount.
    EXPECT_EQ(tips, (std::vector<std::string>{"3:3"}));
}

}  // namespace
}  // namespace lf::test
