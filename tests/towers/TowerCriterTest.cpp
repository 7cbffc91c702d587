// The crit tower: the crit roll picks the launcher; crit shots always carry the flag, normal ones never.
#include <algorithm>
#include <memory>

#include "foundation/records/TowerBuffInstance.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/kinds/TowerCriter.h"
#include "towers/launchers/BulletControl.h"

namespace {

using lf::test::FakeUnit;

// Checks that the crit tower sends each shot through one of two launchers, and that the hit
// carries the matching crit flag. One test fixes the crit chance at 1 or 0 and watches both
// launchers frame by frame while the enemy records the flags. The other checks that both launchers
// are set up alike and follow a change of projectile speed.
class TowerCriterTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        MakeStage(0);
    }
    // Bullets stay in the list while idle, so only an active one counts as flying; empty places
    // are skipped.
    static bool Flying(const BulletControl& launcher) {
        return std::any_of(launcher.bulletEffectList.begin(), launcher.bulletEffectList.end(),
                           [](const auto& b) { return b && b->ActiveInHierarchy(); });
    }
};

TEST_F(TowerCriterTest, TheCritRollPicksTheLauncherAndTheFlag) {
    struct Case {
        const char* name;
        float atkCrit;
        bool crit;
    };
    for (const Case& c : {Case{"always a crit", 1, true}, Case{"never a crit", 0, false}}) {
        SCOPED_TRACE(c.name);
        FakeUnit* enemy = MakeEnemy({2, 0, 0}, 1e9f);
        auto data = KindData("T202", {0.5f, 0.5f, 0.5f}, {10, 20, 30}, {3, 3, 3});
        data->bulletFlySpeed = 4;  // half a second in the air
        data->atkCrit = c.atkCrit;
        TowerCriter* tower = BuildKind<TowerCriter>("T202", {0, 0, 0}, data);
        ASSERT_NE(tower, nullptr);
        bool normalFlew = false, critFlew = false;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            // A bullet can be seen only while it is in the air, so each frame is sampled and the
            // result kept. The launcher may not exist yet in the first frames.
            if (tower->bulletControl) normalFlew |= Flying(*tower->bulletControl);
            if (tower->bulletControl2) critFlew |= Flying(*tower->bulletControl2);
        }
        // Makes sure the check below does not pass on an empty list.
        ASSERT_GE(enemy->crits.size(), 2u);
        EXPECT_TRUE(
            std::all_of(enemy->crits.begin(), enemy->crits.end(), [&](bool f) { return f == c.crit; }));
        EXPECT_EQ(critFlew, c.crit);
        EXPECT_EQ(normalFlew, !c.crit);
        // The tower and the enemy both go before the next case, which builds at the same places.
        tower->Recycle(true);
        Destroy(&enemy->GetGameObject());
        Step();
    }
}

TEST_F(TowerCriterTest, BothLaunchersKeepTwoBulletsAndFollowTheProjectileSpeed) {
    auto data = KindData("T202");
    data->bulletFlySpeed = 8;
    TowerCriter* tower = BuildKind<TowerCriter>("T202", {0, 0, 0}, data);
    Step(2);
    ASSERT_TRUE(tower->bulletControl2);
    EXPECT_EQ(tower->bulletControl->bulletEffectList.size(), 2u);
    EXPECT_EQ(tower->bulletControl2->bulletEffectList.size(), 2u);
    auto fast = std::make_shared<TowerBuffInstance>();
    fast->buffType = TowerBuffType::FlySpeed;
    fast->buffStrength = 3;
    tower->TakeBuff(fast, true);
    // The buff adds to the base speed, 8 + 3 = 11, and must reach launchers that were already set
    // up.
    EXPECT_FLOAT_EQ(tower->bulletControl->flySpeed, 11);
    EXPECT_FLOAT_EQ(tower->bulletControl2->flySpeed, 11);
}

}  // namespace
