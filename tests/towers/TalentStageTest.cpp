// Stage 1-1 of the game's own content, headless, with a profile holding talents: a tower built through
// the ring attaches them in its second frame, shows their labels over itself, and hits harder and faster
// by exactly their values.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/hud/SpeicalTalentFocus.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/ui/Text.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/StageConfig.h"
#include "foundation/records/TowerData.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"
#include "tests/towers/StageFixture.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"

namespace {

using lf::Vector3Int;

class TalentStageTest : public lf::test::StageFixture {
  protected:
    // Builds the stage's first tower on `seat` through the ring, as a tap and the build button do.
    Tower* Build(Vector3Int seat) {
        TowerManager* roster = TowerManager::Instance();
        roster->WhenClickSeat(lf::RaycastHit2D{}, seat);
        roster->WhenBuildClick(0);
        Tower* tower = nullptr;
        return roster->HasTower(seat, tower) == 1 ? tower : nullptr;
    }

    // The texts shown by the talent-name panels of the interface.
    static std::vector<std::string> ShownLabels() {
        std::vector<std::string> shown;
        lf::GameObject* parent = lf::GameObject::Find("UnitInfoParent");
        if (!parent) return shown;
        for (SpeicalTalentFocus* panel : parent->GetComponentsInChildren<SpeicalTalentFocus>())
            for (lf::Text* text : panel->GetGameObject().GetComponentsInChildren<lf::Text>())
                if (!text->GetText().empty()) shown.push_back(text->GetText());
        return shown;
    }

    // Records the damage of every hit of `tower` as it leaves the hit chain (before the crit).
    static void RecordHits(Tower& tower, std::vector<float>& hits) {
        tower.SetActionHitBefore(Tower::HitBeforeHandler(tower, [&hits](Tower*, IUnit*, float d) {
            hits.push_back(d);
            return d;
        }));
    }
};

TEST_F(TalentStageTest, ATowerBuiltWithTalentsOnTheWallShowsThemAndHitsHarder) {
    // The profile: a general attack talent (no label: low rarity), the named energy talent (label), the
    // class speed talent of the pea pod's Vegetable class, its special talent, and another class's attack
    // talent that must not reach it.
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveTalentWallLevel("TTW102", 5, false);  // Atk +10 %
    SaveData::SaveTalentWallLevel("TTW101", 2, false);  // kill energy +10 %
    SaveData::SaveTalentWallLevel("TTW206", 3, false);  // Vegetable AtkSpeed +8 %
    SaveData::SaveTalentWallLevel("TTW305", 1, false);  // T201's caster crit
    SaveData::SaveTalentWallLevel("TTW203", 5, false);  // Flower Atk +12 %: not a Vegetable's

    ASSERT_TRUE(LoadStage());
    StageManager* stage = StageManager::Instance();
    TowerManager* roster = TowerManager::Instance();
    ASSERT_EQ(roster->useTowerList.front(), "T201");
    const Vector3Int seat = SeatNearestRoad(*stage, *roster);
    Tower* tower = Build(seat);
    ASSERT_NE(tower, nullptr);
    lf::Ref<Tower> built(tower);
    ASSERT_TRUE(tower->useData);
    EXPECT_TRUE(tower->talentFocusList.empty()) << "talents attach in the tower's second frame";
    Step(2);
    EXPECT_EQ(tower->talentFocusList,
              (std::vector<std::string>{RVLocalization::GetText("UI_TowerTalentText_TTW101_NAME") + " 2",
                                        RVLocalization::GetText("UI_TowerTalentText_TTW305_NAME") + " 1",
                                        RVLocalization::GetText("UI_TowerTalentText_TTW206_NAME") + " 3"}))
        << "general, special, class; the low-rarity attack talent shows none";
    EXPECT_EQ(tower->talentFocusRarityList,
              (std::vector<TowerTalentRarity>{TowerTalentRarity::lv1, TowerTalentRarity::lv2,
                                              TowerTalentRarity::lv3}));
    // Three frames after its start the interface's panel takes them and shows one name after another.
    Step(2);
    EXPECT_FALSE(tower->talentFocusList.empty());
    Step(1);
    EXPECT_TRUE(tower->talentFocusList.empty()) << "handed to the interface";
    std::vector<std::string> seen;
    for (int frame = 0; frame < 120; ++frame) {
        for (const std::string& label : ShownLabels())
            if (std::find(seen.begin(), seen.end(), label) == seen.end()) seen.push_back(label);
        Step(1);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{RVLocalization::GetText("UI_TowerTalentText_TTW101_NAME") + " 2",
                                        RVLocalization::GetText("UI_TowerTalentText_TTW305_NAME") + " 1",
                                        RVLocalization::GetText("UI_TowerTalentText_TTW206_NAME") + " 3"}))
        << "the names shown over the tower, in order";
    EXPECT_TRUE(ShownLabels().empty()) << "gone after their animation";

    // The level's configured attack and interval, with the general attack (not the Flower's) and the
    // Vegetable speed.
    const float base = tower->useData->atkValue1List.at(0) * (1 + tower->baseAtkUp);
    EXPECT_FLOAT_EQ(tower->damage, base * 1.10f);
    EXPECT_FLOAT_EQ(tower->attackInterval, tower->useData->atkIntervalList.at(0) / 1.08f);
    EXPECT_FLOAT_EQ(tower->enemyEnergyBuff, 0.10f);

    // The first wave: every hit carries the extra tenth.
    std::vector<float> hits;
    RecordHits(*tower, hits);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
    StepSeconds(30);
    ASSERT_TRUE(built);
    ASSERT_FALSE(hits.empty()) << "the tower shot the wave";
    for (float d : hits)
        EXPECT_FLOAT_EQ(d, base * 1.10f);
}

}  // namespace
