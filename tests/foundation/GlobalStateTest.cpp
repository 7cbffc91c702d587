/*
 * Proves that an engine reset returns Global to its defaults and drops its event listeners after a
 * battle has changed them. PlayABattle makes the mess, and the test compares the whole state with
 * a fresh GlobalState before and after the reset. Doing this twice shows that the renewed state
 * can be used and reset again.
 */
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/ClimbStageCollection.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "tests/support/EngineTest.h"

namespace {

// A component that listens to Global's events the ways the game does.
struct Listener : lf::Component {
    int heard = 0;
    void Heard() { ++heard; }
    // The event's signature must match, so the spend event needs this form even though its
    // arguments are ignored.
    void HeardSpend(ResourceType, int) { ++heard; }
};

// A plain function has no component whose lifetime could end its registration, so clearing it
// depends on the reset.
void FreeListener(std::string) {}

using GlobalStateTest = lf::test::EngineTest;

// Everything a battle and its menu leave in Global: every field away from its default, a listener on every
// event. `subscription` keeps one listener held by the caller.
void PlayABattle(Listener& listener, std::optional<lf::Subscription>& subscription, int round) {
    auto stage = std::make_shared<StageConfig>();
    // The round shifts the chapter, so the two battles leave different values: 2-7, then 3-7.
    Global::SetSelecteStage(2 + round, 7, stage, true, true);
    Global::SetDifficultValue(1.5f);
    Global::SetGlobalConfig(std::make_shared<GlobalConfig>());
    Global::State().climbCollection = std::make_shared<ClimbStageCollection>();
    Global::SuperInitEnergy = true;
    Global::UIInitScene = 3;
    Global::inAD = true;
    Global::ADResult = 1;
    Global::inPurchase = true;
    Global::PHResult = 0;
    Global::PHError = "declined";
    Global::haveRestore = true;
    Global::feelbackTest = true;
    Global::LoginTime = lf::DateTime(638000000000000000 + round);
    Global::LoginTimeIsReady = true;
    Global::DefuatLanguage = lf::SystemLanguage::ChineseSimplified;
    Global::G008Flag = true;
    Global::testMode = true;
    Global::testModeAllowed = true;
    Global::noSDK = true;
    Global::CreateMode = true;
    Global::chapterOrStageLoad = true;

    Global::OnStageEnd.Add(listener, [](int, int, bool, bool) {});
    Global::OnStageThrough.Add(listener, [](bool, bool, bool) {});
    Global::OnHeroLevelUp.Add(listener, [](HeroClass, int) {});
    Global::OnTowerTalentLevelUp.Add(listener, [](std::string, int) {});
    Global::OnQuestCompleted += &FreeListener;
    Global::OnTowerUnlock += &FreeListener;
    Global::OnBarrierBreake.Add(listener, [](Barrier*) {});
    Global::OnEnemyDead.Add(listener, [](Enemy*) {});
    Global::OnTowerGrowUp.Add(listener, [](Tower*, int) {});
    Global::OnResourceSpend += {&listener, &Listener::HeardSpend};
    Global::OnUseHeroSkill += {&listener, &Listener::Heard};
    Global::OnTowerBuild += {&listener, &Listener::Heard};
    Global::OnTowerLevelUp += {&listener, &Listener::Heard};
    // This form returns a handle, which the caller keeps beyond the reset.
    subscription = Global::OnBoxOpen.Subscribe([&listener] { ++listener.heard; });
}

TEST_F(GlobalStateTest, TwoBattlesLeaveGlobalAtItsDefaults) {
    const GlobalState defaults;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Listener* listener = lf::GameObject::Create("listener")->AddComponent<Listener>();
        std::optional<lf::Subscription> subscription;
        PlayABattle(*listener, subscription, round);
        // Without this, the later equality could pass simply because nothing had been changed.
        ASSERT_FALSE(Global::State() == defaults);
        Global::BoxOpen();
        // The handle's callback is the one listener on this event, and each round creates a new
        // component, so the count is 1 both times.
        EXPECT_EQ(listener->heard, 1);

        // The component is not touched after this line; what follows uses Global and the handle.
        lf::Engine::Reset();
        EXPECT_TRUE(Global::State() == defaults);
        EXPECT_EQ(Global::OnBoxOpen.Count(), 0u);
        EXPECT_EQ(Global::OnResourceSpend.Count(), 0u);
        // The subscription outlived its list: dropping it now touches nothing.
        subscription.reset();
        // The classes' field names still name the renewed state.
        Global::currChapter = 9;
        // Writing through the field name and reading through State() shows that both reach the
        // same object.
        EXPECT_EQ(Global::State().currChapter, 9);
        // Back to the default, so that the next round and the final comparison start from an
        // unchanged state.
        Global::currChapter = -1;
    }
    EXPECT_TRUE(Global::State() == defaults);
}

}  // namespace
