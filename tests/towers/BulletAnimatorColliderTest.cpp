// The animated launcher: one attack at a time, each lasting 1.5 s of game time; its collider relay reports
// the units it touches to whoever asked for the attack.
#include <memory>
#include <vector>

#include "battle/board/BattleLayers.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/launchers/BulletAnimatorCollider.h"
#include "towers/launchers/BulletTrigger.h"

namespace {

using lf::test::FakeUnit;

// The swing state lasts 0.5 s, well short of the 1.5 s attack, so an attack that ended with its
// clip would fail the timing tests. The machine is back in idle by then, ready for the next atk
// trigger.
constexpr const char* kController = R"({"name": "Swing", "defaultState": "idle",
  "parameters": [{"name": "atk", "type": "trigger"}],
  "states": [{"name": "idle", "length": 1, "loop": true}, {"name": "swing", "length": 0.5}],
  "transitions": [{"from": "idle", "to": "swing", "trigger": "atk"}, {"from": "swing", "to": "idle", "exitTime": 1}]})";

// Each test asks for attacks through Attack(), moves time on with Step or StepSeconds, then reads
// what the callbacks left in begins, struck and afters. One Step is a frame of 0.02 s, scaled by
// the time scale.
class BulletAnimatorColliderTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        // A swinging part: an animator, and a child whose trigger collider carries the relay.
        lf::AssetStore::RegisterTemplate(kBundle, "Swing", [] {
            lf::GameObject* root = lf::GameObject::CreateTemplate("Swing");
            root->AddComponent<lf::Animator>()->SetController(std::make_shared<lf::AnimatorController>(
                lf::AnimatorController::FromJsonText(kController, "Swing")));
            lf::GameObject* blade = lf::GameObject::Create("Blade", &root->GetTransform());
            blade->SetLayer(BattleLayers::Bullet);
            auto* body = blade->AddComponent<lf::CircleCollider2D>();
            body->SetRadius(0.3f);
            body->SetTrigger(true);
            blade->AddComponent<BulletTrigger>();
            return root;
        });
        lf::GameObject* owner = lf::GameObject::Create("Launcher");
        launcher = owner->AddComponent<BulletAnimatorCollider>();
        // This must match the parameter name in kController, or the swing state is never entered.
        launcher->triggerName = "atk";
        lf::Transform* parent = &lf::GameObject::Find("SceneObj/BulletParent")->GetTransform();
        launcher->Init(lf::AssetStore::LoadTemplate(kBundle, "Swing"), nullptr, parent,
                       &owner->GetTransform(), 5, 1, 0, nullptr, 0);
        // The target stands about 7 cells from the launcher, far outside the 0.3 blade, so being
        // aimed at does not get it struck.
        target = MakeEnemy({5, 5, 0});
    }
    void Attack() {
        launcher->SetTarget(
            &target->GetTransform(), target,
            HitAction(*launcher, [this](IUnit* unit, int, bool, lf::Vector3) { struck.push_back(unit); }),
            false, FlightAction(*launcher, [this] { begins.push_back(lf::Time::FrameTimeAsDouble()); }),
            nullptr, AfterAction(*launcher, [this](lf::Vector3) { ++afters; }));
    }

    BulletAnimatorCollider* launcher = nullptr;
    FakeUnit* target = nullptr;
    // Frame times rather than a count, so that the gap between two attacks can be measured.
    std::vector<double> begins;
    std::vector<IUnit*> struck;
    int afters = 0;
};

TEST_F(BulletAnimatorColliderTest, ASecondRequestWaitsForTheFirstAttackToEnd) {
    Attack();
    // With nothing running, the attack begins inside SetTarget itself; no frame has passed yet.
    ASSERT_EQ(begins.size(), 1u);
    ASSERT_TRUE(launcher->anim);
    EXPECT_TRUE(launcher->atking);
    Step();
    EXPECT_EQ(launcher->anim->GetCurrentStateInfo().name, "swing") << "the trigger plays the attack";
    Step(24);  // 0.5 s
    Attack();
    EXPECT_EQ(begins.size(), 1u) << "the second waits";
    // 1 + 24 + 49 frames of 0.02 s make 1.48 s, the last frame before the first attack is due to
    // end.
    Step(49);  // 1.48 s after the first
    EXPECT_EQ(begins.size(), 1u);
    Step(3);
    ASSERT_EQ(begins.size(), 2u);
    // The tolerance is one frame plus rounding, since an attack can end no finer than on a frame.
    EXPECT_NEAR(begins[1] - begins[0], 1.5, 0.021);
    // The first attack has finished and the second has just begun, so one after callback has run.
    EXPECT_EQ(afters, 1);
    // This outlasts the second attack; with no request waiting behind it, atking drops to false.
    StepSeconds(1.6);
    EXPECT_EQ(afters, 2);
    EXPECT_FALSE(launcher->atking);
}

TEST_F(BulletAnimatorColliderTest, AnAttackLastsGameTimeAPauseHoldsTheWaitingRequest) {
    Attack();
    Step();
    Attack();
    SetTimeScale(0);
    StepSeconds(5);
    EXPECT_EQ(begins.size(), 1u) << "paused: the first attack does not end";
    SetTimeScale(2);
    // With the one frame before the pause this makes 1.42 s, still under 1.5; the next 0.1 s adds
    // 0.2 and passes it.
    StepSeconds(0.7);  // 1.4 s of game time
    EXPECT_EQ(begins.size(), 1u);
    StepSeconds(0.1);
    EXPECT_EQ(begins.size(), 2u) << "1.5 s of game time in 0.75 s";
}

TEST_F(BulletAnimatorColliderTest, TheRelayReportsToTheOneWhoAskedForTheAttack) {
    // A unit where the attacking part stands; no owner called GetBuilletGo beforehand.
    FakeUnit* near = MakeEnemy({0, 0, 0});
    Attack();
    // The strike comes from a physics contact, not from the request, so frames must pass before it
    // is reported.
    Step(2);
    ASSERT_FALSE(struck.empty());
    EXPECT_EQ(struck.front(), static_cast<IUnit*>(near));
}

TEST_F(BulletAnimatorColliderTest, TheAttackingPartIsTakenOnceAndKeptOn) {
    Attack();
    StepSeconds(1.6);
    Attack();
    StepSeconds(1.6);
    // Two full attacks leave one entry, so the second reused the part of the first.
    EXPECT_EQ(launcher->bulletEffectList.size(), 1u);
    ASSERT_NE(launcher->Attacker(), nullptr);
    EXPECT_TRUE(launcher->Attacker()->ActiveInHierarchy());
}

}  // namespace
