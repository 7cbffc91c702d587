#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/startup/Global.h"
#include "tests/support/EngineTest.h"

namespace {

// A listener with a name and a journal, bound by object and method like the game's listeners.
struct Hearer {
    std::string label;
    std::vector<std::string>* journal = nullptr;
    void Heard() { journal->push_back(label); }
    void HeardStage(int chapter, int stage, bool barriers, bool challenge) {
        journal->push_back(label + ":" + std::to_string(chapter) + "-" + std::to_string(stage) +
                           (barriers ? "B" : "") + (challenge ? "C" : ""));
    }
};

using GameEventTest = lf::test::EngineTest;

TEST_F(GameEventTest, AddedTwiceRemovedOnceIsCalledOnce) {
    std::vector<std::string> journal;
    Hearer a{"a", &journal};
    Global::OnTowerBuild += {&a, &Hearer::Heard};
    Global::OnTowerBuild += {&a, &Hearer::Heard};
    Global::BuildTower();
    EXPECT_EQ(journal.size(), 2u);
    // A delegate made again from the same object and method is equal to the stored one.
    Global::OnTowerBuild -= {&a, &Hearer::Heard};
    journal.clear();
    Global::BuildTower();
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
    Global::OnTowerBuild -= {&a, &Hearer::Heard};
    Global::OnTowerBuild -= {&a, &Hearer::Heard};  // not present: nothing changes
    journal.clear();
    Global::BuildTower();
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventTest, RemoveTakesTheLastEqualListener) {
    std::vector<std::string> journal;
    Hearer a{"a", &journal};
    Hearer b{"b", &journal};
    Global::OnBoxOpen += {&a, &Hearer::Heard};
    Global::OnBoxOpen += {&b, &Hearer::Heard};
    Global::OnBoxOpen += {&a, &Hearer::Heard};
    Global::OnBoxOpen -= {&a, &Hearer::Heard};
    Global::BoxOpen();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(GameEventTest, ListenerRemovingItselfIsStillCalledInThatRaise) {
    std::vector<std::string> journal;
    Hearer b{"b", &journal};
    struct SelfRemover {
        std::vector<std::string>* journal;
        void Heard(int chapter, int stage, bool, bool) {
            journal->push_back("self:" + std::to_string(chapter) + "-" + std::to_string(stage));
            Global::OnStageEnd -= {this, &SelfRemover::Heard};
        }
    } self{&journal};
    Global::OnStageEnd += {&self, &SelfRemover::Heard};
    Global::OnStageEnd += {&b, &Hearer::HeardStage};
    Global::ActionStageEnd(2, 7, true, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"self:2-7", "b:2-7B"}));
    journal.clear();
    Global::ActionStageEnd(3, 1, false, true);
    EXPECT_EQ(journal, std::vector<std::string>{"b:3-1C"});
}

TEST_F(GameEventTest, ListenerAddedDuringARaiseWaitsForTheNext) {
    std::vector<std::string> journal;
    Hearer late{"late", &journal};
    bool added = false;
    Global::OnUseHeroSkill += [&] {
        journal.push_back("first");
        if (!added) {
            added = true;
            Global::OnUseHeroSkill += {&late, &Hearer::Heard};
        }
    };
    Global::UseSkill();
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    Global::UseSkill();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(GameEventTest, ThrowingListenerEndsTheRaise) {
    std::vector<std::string> journal;
    Hearer after{"after", &journal};
    Global::OnTowerLevelUp += [] { throw 1; };
    Global::OnTowerLevelUp += {&after, &Hearer::Heard};
    EXPECT_THROW(Global::TowerLevelUp(), int);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventTest, RemoveDailyTaskActionClearsOnlyTheSixDailyEvents) {
    int calls = 0;
    auto count = [&calls](auto&&...) { ++calls; };
    Global::OnResourceSpend += count;
    Global::OnUseHeroSkill += count;
    Global::OnTowerBuild += count;
    Global::OnTowerLevelUp += count;
    Global::OnStageThrough += count;
    Global::OnBoxOpen += count;
    Global::OnStageEnd += count;
    Global::OnHeroLevelUp += count;
    Global::OnTowerTalentLevelUp += count;
    Global::OnQuestCompleted += count;
    Global::OnTowerUnlock += count;
    Global::OnBarrierBreake += count;
    Global::OnEnemyDead += count;
    Global::OnTowerGrowUp += count;
    Global::RemoveDailyTaskAction();

    Global::ResourceSpend(ResourceType::Gold, -10);
    Global::UseSkill();
    Global::BuildTower();
    Global::TowerLevelUp();
    Global::StageThrough(false, true, true);
    Global::BoxOpen();
    EXPECT_EQ(calls, 0);

    Global::ActionStageEnd(1, 1, false, false);
    Global::ActionHeroGrowUp(HeroClass::Girl, 2);
    Global::ActionTowerTalentUp("TTW305", 2);
    Global::ActionQuestCompleted("Q01");
    Global::ActionTowerUnlock("T201");
    Global::ActionOnBarrkerBreake(nullptr);
    Global::ActionOnEnemyDead(nullptr);
    Global::TowerGrowUp(nullptr, 2);
    EXPECT_EQ(calls, 8);
}

TEST_F(GameEventTest, ArgumentsArriveInOrder) {
    std::vector<std::string> seen;
    Global::OnStageThrough += [&](bool challenge, bool barriers, bool full) {
        seen.push_back(std::string(challenge ? "C" : "-") + (barriers ? "B" : "-") + (full ? "F" : "-"));
    };
    Global::OnResourceSpend += [&](ResourceType type, int change) {
        seen.push_back((type == ResourceType::Diamond ? "D" : "G") + std::to_string(change));
    };
    Global::StageThrough(true, false, true);
    Global::ResourceSpend(ResourceType::Diamond, -30);
    EXPECT_EQ(seen, (std::vector<std::string>{"C-F", "D-30"}));
}

TEST_F(GameEventTest, ListenerOnADestroyedObjectIsSkipped) {
    struct Watcher : lf::Component {
        int heard = 0;
        void Heard() { ++heard; }
    };
    Watcher* w = lf::GameObject::Create("w")->AddComponent<Watcher>();
    Global::OnBoxOpen += {w, &Watcher::Heard};
    Global::BoxOpen();
    EXPECT_EQ(w->heard, 1);
    lf::DestroyImmediate(&w->GetGameObject());
    Global::BoxOpen();  // must not reach the destroyed component
    EXPECT_TRUE(Global::OnBoxOpen.Empty());
}

TEST_F(GameEventTest, ResetDropsEveryListener) {
    int calls = 0;
    Global::OnQuestCompleted += [&](std::string) { ++calls; };
    lf::Engine::Reset();
    Global::ActionQuestCompleted("Q01");
    EXPECT_EQ(calls, 0);
}

}  // namespace
