#include <map>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "battle/board/BarrierKind.h"
#include "battle/hud/Toucher.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/units/HeroStageFixture.h"
#include "units/enemies/EnemyManager.h"
#include "units/hero_skills/HeroSkill3004.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

namespace lf::test {
namespace {

struct HeroCase {
    HeroClass hero;
    std::string first, second;  // the skills on the two buttons ("" for a hidden button)
};

// Each hero with its four skills unlocked, in a battle of stage 1-1 started by the game's own round
// start: the two buttons carry the first two castable skills and each casts through its button.
class HeroBattleButtonsTest : public HeroStageFixture {
  protected:
    // Clicks the button and tells whether its skill cast.
    bool Cast(Toucher& button) {
        HeroSkillBehaviour* skill = button.Skill();
        if (!skill) return false;
        if (auto* heal = dynamic_cast<HeroSkill3004*>(skill)) {
            // Its readiness is the upgrade count: reach it, then a cast empties it.
            for (int i = 0; i < heal->targetCount; ++i)
                Global::OnTowerGrowUp.Raise(nullptr, 2);
            button.OnBtnClick();
            return heal->currCount == 0;
        }
        button.OnBtnClick();
        return button.IsCooling() && hero->SkillIsCoolTime(skill->sklIndex) > 0;
    }
};

TEST_F(HeroBattleButtonsTest, EveryHeroCastsBothItsButtonsSkillsInABattle) {
    const HeroCase cases[] = {
        {HeroClass::Girl, "HS1001", "HS1004"},  {HeroClass::Hero2, "HS2001", "HS2003"},
        {HeroClass::Hero3, "HS3001", "HS3004"}, {HeroClass::Hero4, "HS4001", ""},
        {HeroClass::Hero5, "HS5002", "HS5004"},
    };
    for (const HeroCase& c : cases) {
        const std::string digit = std::to_string(static_cast<int>(c.hero));
        SCOPED_TRACE("hero " + digit);
        std::map<std::string, int> levels;
        for (int k = 1; k <= 4; ++k)
            levels["HS" + digit + "00" + std::to_string(k)] = 1;
        // A player past the guide, which keeps the hero's skills locked in the first battles.
        for (const char* guide : {"GG04", "GG05", "GG08", "GG09"})
            SaveData::SaveGuideInfo(guide);
        Load(c.hero, levels);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        // Into the first wave until an enemy walks the road.
        for (int i = 0; i < 600 && EnemyManager::Instance()->GetTotalEnemyTarget().empty(); ++i)
            Step();
        ASSERT_FALSE(stage->inFirst);
        ASSERT_FALSE(EnemyManager::Instance()->GetTotalEnemyTarget().empty());
        // The breaker needs a one-cell barrier.
        if (!stage->barrierList.empty()) stage->barrierList.front()->kind = BarrierKind::Single;

        ASSERT_NE(ui->skl01->Skill(), nullptr);
        EXPECT_EQ(ui->skl01->Skill()->Id(), c.first);
        EXPECT_TRUE(Cast(*ui->skl01)) << c.first;
        if (c.second.empty()) {
            EXPECT_FALSE(ui->skl02->GetGameObject().ActiveSelf());
            continue;
        }
        ASSERT_NE(ui->skl02->Skill(), nullptr);
        EXPECT_EQ(ui->skl02->Skill()->Id(), c.second);
        EXPECT_TRUE(Cast(*ui->skl02)) << c.second;
        Step(30);
        EXPECT_EQ(log.Count("", LogType::Exception), 0);
    }
}

}  // namespace
}  // namespace lf::test
