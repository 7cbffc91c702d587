/*
 * Pins down the rules of the global game events: who is called, in which order, and what ends a
 * listener. Tests register listeners on the events of Global, raise them through Global's
 * functions, and compare the journal or counter that the listeners write. A listener is tied
 * either to a component that owns it or to a Subscription that the caller holds; one with neither
 * is refused. Delegate, which stores the object and method of a bound listener, is also tested by
 * itself, since removal with -= depends on its equality.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "foundation/events/Delegate.h"
#include "foundation/records/DailyTaskConfigBase.h"
#include "foundation/startup/Global.h"
#include "tests/support/EngineTest.h"

namespace {

// A listener with a name and a journal, bound by object and method like the game's listeners.
struct Hearer : lf::Component {
    std::string label;
    // Not owned, and used without a null check, so it must be set before the event is raised. Make
    // points it at the fixture's journal.
    std::vector<std::string>* journal = nullptr;
    void Heard() { journal->push_back(label); }
    // Writes the arguments in compact form: label b with 2, 7, true, false becomes "b:2-7B".
    void HeardStage(int chapter, int stage, bool barriers, bool challenge) {
        journal->push_back(label + ":" + std::to_string(chapter) + "-" + std::to_string(stage) +
                           (barriers ? "B" : "") + (challenge ? "C" : ""));
    }
};

class GameEventTest : public lf::test::EngineTest {
  public:
    // Frame and Make are public because the cases of SubscriptionTable call them through a
    // GameEventTest pointer, and protected access from the derived test class does not allow that.
    void Frame() { Step(); }
    // Each Hearer gets its own object, so a test can end one listener by destroying that object
    // without touching the others.
    Hearer* Make(const std::string& label) {
        Hearer* h = lf::GameObject::Create(label)->AddComponent<Hearer>();
        h->label = label;
        h->journal = &journal;
        return h;
    }

  protected:
    std::vector<std::string> journal;
};

TEST_F(GameEventTest, AddedTwiceRemovedOnceIsCalledOnce) {
    Hearer* a = Make("a");
    Global::OnTowerBuild += {a, &Hearer::Heard};
    Global::OnTowerBuild += {a, &Hearer::Heard};
    Global::BuildTower();
    // Equal listeners are not merged: both entries are called, and each -= takes away one of them.
    EXPECT_EQ(journal.size(), 2u);
    // A delegate made again from the same object and method is equal to the stored one.
    Global::OnTowerBuild -= {a, &Hearer::Heard};
    journal.clear();
    Global::BuildTower();
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
    Global::OnTowerBuild -= {a, &Hearer::Heard};
    Global::OnTowerBuild -= {a, &Hearer::Heard};  // not present: nothing changes
    journal.clear();
    Global::BuildTower();
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventTest, RemoveTakesTheLastEqualListener) {
    Hearer* a = Make("a");
    Hearer* b = Make("b");
    Global::OnBoxOpen += {a, &Hearer::Heard};
    Global::OnBoxOpen += {b, &Hearer::Heard};
    Global::OnBoxOpen += {a, &Hearer::Heard};
    Global::OnBoxOpen -= {a, &Hearer::Heard};
    Global::BoxOpen();
    // From a, b, a the last a goes. Had the first one been removed, the journal would read b, a.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(GameEventTest, ListenerRemovingItselfIsStillCalledInThatRaise) {
    Hearer* b = Make("b");
    struct SelfRemover : lf::Component {
        std::vector<std::string>* journal = nullptr;
        void Heard(int chapter, int stage, bool, bool) {
            journal->push_back("self:" + std::to_string(chapter) + "-" + std::to_string(stage));
            // The listener changes the list while it is being raised. The raise must still go on
            // to b, and only the next raise leaves this listener out.
            Global::OnStageEnd -= {this, &SelfRemover::Heard};
        }
    };
    SelfRemover* self = lf::GameObject::Create("self")->AddComponent<SelfRemover>();
    self->journal = &journal;
    Global::OnStageEnd += {self, &SelfRemover::Heard};
    Global::OnStageEnd += {b, &Hearer::HeardStage};
    Global::ActionStageEnd(2, 7, true, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"self:2-7", "b:2-7B"}));
    journal.clear();
    Global::ActionStageEnd(3, 1, false, true);
    EXPECT_EQ(journal, std::vector<std::string>{"b:3-1C"});
}

// The second listener joins while the first is running. It must not be called in that raise, so
// the first raise logs one entry and the second logs two.
TEST_F(GameEventTest, ListenerAddedDuringARaiseWaitsForTheNext) {
    Hearer* first = Make("first");
    Hearer* late = Make("late");
    bool added = false;
    // A lambda has no object of its own to tie it to, so Add names the component whose life it
    // shares.
    Global::OnUseHeroSkill.Add(*first, [&] {
        journal.push_back("first");
        // Without this flag every raise would register another copy of late.
        if (!added) {
            added = true;
            Global::OnUseHeroSkill += {late, &Hearer::Heard};
        }
    });
    Global::UseSkill();
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    Global::UseSkill();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(GameEventTest, ThrowingListenerEndsTheRaise) {
    Hearer* thrower = Make("thrower");
    Hearer* after = Make("after");
    Global::OnTowerLevelUp.Add(*thrower, [] { throw 1; });
    Global::OnTowerLevelUp += {after, &Hearer::Heard};
    // The exception reaches the caller of the raise, and the listeners behind the thrower are not
    // called.
    EXPECT_THROW(Global::TowerLevelUp(), int);
    EXPECT_TRUE(journal.empty());
}

// A daily task that counts built towers, held for the day as the daily tasks are.
class BuildCounter : public DailyTaskConfigBase {
  public:
    int built = 0;
    void Init() override {
        // The lambda captures this, so its subscription goes to Hold, where it can be ended
        // together with the day's tasks.
        Hold(Global::OnTowerBuild.Subscribe([this] { ++built; }));
    }
};

// Ending the day's tasks ends their subscriptions only: every other listener of the six daily-task
// events, and of every other event, stays.
TEST_F(GameEventTest, RemoveDailyTaskActionEndsOnlyTheDaysTaskSubscriptions) {
    // The test keeps its own shared pointer, so the counter can still be read after the daily
    // tasks have been dropped.
    auto task = std::make_shared<BuildCounter>();
    task->Init();
    Global::HoldDailyTask(task);
    int calls = 0;
    // A generic lambda that takes any arguments, so one counter serves events with different
    // signatures.
    auto count = [&calls](auto&&...) { ++calls; };
    // This component only lends its lifetime to the listeners; its own journal is not used here.
    Hearer& owner = *Make("owner");
    Global::OnResourceSpend.Add(owner, count);
    Global::OnUseHeroSkill.Add(owner, count);
    Global::OnTowerBuild.Add(owner, count);
    Global::OnTowerLevelUp.Add(owner, count);
    Global::OnStageThrough.Add(owner, count);
    Global::OnBoxOpen.Add(owner, count);
    Global::OnStageEnd.Add(owner, count);
    Global::OnHeroLevelUp.Add(owner, count);
    Global::OnTowerTalentLevelUp.Add(owner, count);
    Global::OnQuestCompleted.Add(owner, count);
    Global::OnTowerUnlock.Add(owner, count);
    Global::OnBarrierBreake.Add(owner, count);
    Global::OnEnemyDead.Add(owner, count);
    Global::OnTowerGrowUp.Add(owner, count);
    // Runs before the first raise, so the BuildTower below must leave the task's counter at 0
    // while the owner's listener on the same event still counts.
    Global::RemoveDailyTaskAction();

    Global::ResourceSpend(ResourceType::Gold, -10);
    Global::UseSkill();
    Global::BuildTower();
    Global::TowerLevelUp();
    Global::StageThrough(false, true, true);
    Global::BoxOpen();
    // One call for each of the six daily-task events. The eight other events raised below bring
    // the total to 14.
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(task->built, 0) << "the task's own subscription has ended";
    EXPECT_FALSE(task->Subscribed());

    Global::ActionStageEnd(1, 1, false, false);
    Global::ActionHeroGrowUp(HeroClass::Girl, 2);
    Global::ActionTowerTalentUp("TTW305", 2);
    Global::ActionQuestCompleted("Q01");
    Global::ActionTowerUnlock("T201");
    // The counting listener ignores its arguments, so null pointers are enough for these raises.
    Global::ActionOnBarrkerBreake(nullptr);
    Global::ActionOnEnemyDead(nullptr);
    Global::TowerGrowUp(nullptr, 2);
    EXPECT_EQ(calls, 14);
}

TEST_F(GameEventTest, ArgumentsArriveInOrder) {
    std::vector<std::string> seen;
    // The subscriptions are held in locals declared after seen, so they end before the vector that
    // their lambdas write to is destroyed.
    lf::Subscription through =
        Global::OnStageThrough.Subscribe([&](bool challenge, bool barriers, bool full) {
            seen.push_back(std::string(challenge ? "C" : "-") + (barriers ? "B" : "-") + (full ? "F" : "-"));
        });
    lf::Subscription spend = Global::OnResourceSpend.Subscribe([&](ResourceType type, int change) {
        seen.push_back((type == ResourceType::Diamond ? "D" : "G") + std::to_string(change));
    });
    Global::StageThrough(true, false, true);
    Global::ResourceSpend(ResourceType::Diamond, -30);
    // The middle flag is false and shows as a dash. The amount brings its own minus sign, so D and
    // -30 read "D-30".
    EXPECT_EQ(seen, (std::vector<std::string>{"C-F", "D-30"}));
}

// Objects of the shapes bound methods take: a virtual method reached through a base, and a method of a
// second base, whose object sits at an offset inside the whole.
struct Counted {
    virtual ~Counted() = default;
    virtual int Id() const { return 1; }
    int count = 0;
};
struct Scaled {
    int scale = 7;
    // Reads scale at the time of the call, so a result tells both which object was reached and
    // whether it was the live one.
    int Times(int x) { return scale * x; }
    // Writes through a reference parameter: the delegate has to pass on the caller's string
    // itself, because an appended copy would leave out empty.
    void Into(std::string& out, const std::string& text) { out += text + std::to_string(scale); }
};
// Scaled is the second base, so its part does not start where the whole object starts, and binding
// one of its methods has to adjust the pointer.
struct Both : Counted, Scaled {
    int Id() const override { return 3; }
};
// A whole of plain bases, its second at an offset: the sanitizer checks the object that a method pointer
// of a polymorphic whole adjusts to as if it were the whole, though the call is sound.
struct Ahead {
    int ahead = 0;
};
struct Pair : Ahead, Scaled {};

TEST_F(GameEventTest, ABoundMethodIsCalledOnItsObjectThroughEveryCopy) {
    Both both;
    both.scale = 5;
    // Bound through the base pointer and the base method, the call must still dispatch virtually
    // and give 3, not the 1 of Counted.
    const Delegate<int()> id(static_cast<const Counted*>(&both), &Counted::Id);
    const Delegate<int(int)> times(&both, &Scaled::Times);
    const Delegate<void(std::string&, const std::string&)> into(&both, &Scaled::Into);
    EXPECT_EQ(id(), 3);  // the override
    EXPECT_EQ(times(4), 20);
    // A method of the second base taken as a method of the whole carries the offset of that base.
    Pair pair;
    pair.scale = 5;
    // The cast yields a pointer to a method of Pair that includes the step to the second base. If
    // the delegate lost that step, Times would read ahead, which is 0, in place of scale, and the
    // result would not be 3 * 5 = 15.
    const Delegate<int(int)> whole(&pair, static_cast<int (Pair::*)(int)>(&Scaled::Times));
    EXPECT_EQ(whole(3), 15);
    std::string out;
    into(out, "x");
    EXPECT_EQ(out, "x5");
    // Copies and moves call the same object and stay equal to the original and to a delegate made again.
    Delegate<int(int)> copy = times;
    Delegate<int(int)> moved = std::move(copy);
    // Changing the object after the copy and the move proves that the delegate refers to it: 10 *
    // 2 is 20, where a stored copy would still give 50.
    both.scale = 2;
    EXPECT_EQ(moved(10), 20);
    EXPECT_TRUE(moved == times);
    EXPECT_TRUE(moved == Delegate<int(int)>(&both, &Scaled::Times));
    // Another object, a lambda and an empty delegate are not equal to it.
    Both other;
    // The same method on a different object is a different listener; otherwise -= could remove
    // someone else's entry.
    EXPECT_FALSE(moved == Delegate<int(int)>(&other, &Scaled::Times));
    EXPECT_FALSE(moved == Delegate<int(int)>([](int x) { return x; }));
    EXPECT_FALSE(moved == Delegate<int(int)>());
    EXPECT_TRUE(static_cast<bool>(moved));
    // Binding a method to a null object gives an empty delegate, not one that would fail when
    // called. The cast gives the null pointer the object type that the constructor needs.
    EXPECT_FALSE(static_cast<bool>(Delegate<int(int)>(static_cast<Both*>(nullptr), &Scaled::Times)));
    EXPECT_TRUE(Delegate<int(int)>() == Delegate<int(int)>(nullptr));
}

TEST_F(GameEventTest, ListenerOnADestroyedObjectIsSkipped) {
    Hearer* w = Make("w");
    Global::OnBoxOpen += {w, &Hearer::Heard};
    Global::BoxOpen();
    EXPECT_EQ(journal.size(), 1u);
    lf::DestroyImmediate(&w->GetGameObject());
    Global::BoxOpen();  // must not reach the destroyed component
    // The entry of the destroyed component is gone from the list after this raise, not just passed
    // over.
    EXPECT_TRUE(Global::OnBoxOpen.Empty());
}

TEST_F(GameEventTest, ResetDropsEveryListener) {
    int calls = 0;
    lf::Subscription held = Global::OnQuestCompleted.Subscribe([&](std::string) { ++calls; });
    // The reset drops the listener even though its subscription is still held, and the handle must
    // cope with outliving the list.
    lf::Engine::Reset();
    Global::ActionQuestCompleted("Q01");
    EXPECT_EQ(calls, 0);
    held.Reset();  // its list is gone: nothing to end
}

// What ends a listener of a game event, one case per way; two raises each, the second after the first
// has had its effects.
TEST_F(GameEventTest, SubscriptionTable) {
    // Listeners capture the World by reference, and each World lives for one pass of the loop. The
    // reset at the start of the next pass drops such listeners before anything is raised again.
    struct World {
        GameEventTest* test;
        std::vector<std::string>& journal;
        // Optional, so that a case can end the subscription in two ways: by destroying it with
        // held.reset(), or by calling Reset on the subscription itself.
        std::optional<lf::Subscription> held;
        Hearer* owner = nullptr;
    };
    struct Case {
        const char* what;
        std::function<void(World&)> arrange;
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
        // Expected number of refusal errors, counted over the registration and both raises
        // together.
        int refusals;
    };
    const Case cases[] = {
        {"owner destroyed before the raise",
         [](World& w) {
             Hearer* owner = w.test->Make("owned");
             Global::OnBoxOpen.Add(*owner, [&w] { w.journal.push_back("owned"); });
             lf::DestroyImmediate(&owner->GetGameObject());
         },
         {},
         {},
         0},
        {"owner destroyed with Destroy, at the end of the frame",
         [](World& w) {
             Hearer* owner = w.test->Make("owned");
             Global::OnBoxOpen.Add(*owner, [&w] { w.journal.push_back("owned"); });
             // Destroy takes effect only at the end of the frame, so the case steps one frame
             // before the raise is made.
             lf::Destroy(&owner->GetGameObject());
             w.test->Frame();
         },
         {},
         {},
         0},
        {"subscription kept",
         [](World& w) { w.held = Global::OnBoxOpen.Subscribe([&w] { w.journal.push_back("held"); }); },
         {"held"},
         {"held"},
         0},
        {"subscription dropped before the raise",
         [](World& w) {
             w.held = Global::OnBoxOpen.Subscribe([&w] { w.journal.push_back("held"); });
             // Clears the optional and so destroys the Subscription, which must end the listener
             // without an explicit Reset.
             w.held.reset();
         },
         {},
         {},
         0},
        {"subscription moved on and the new holder dropped",
         [](World& w) {
             lf::Subscription first = Global::OnBoxOpen.Subscribe([&w] { w.journal.push_back("held"); });
             // The move hands the listener over. Only the handle that ends up in held can still
             // end it.
             lf::Subscription second = std::move(first);
             first.Reset();  // moved from: ends nothing
             w.held = std::move(second);
             w.held->Reset();
         },
         {},
         {},
         0},
        {"removes itself with -= during the raise",
         [](World& w) {
             // Derives from Hearer to be a component with a journal, because a bound method needs
             // an owner that the event can recognise.
             struct Self : Hearer {
                 void Once() {
                     journal->push_back("self");
                     Global::OnBoxOpen -= {this, &Self::Once};
                 }
             };
             Self* self = lf::GameObject::Create("self")->AddComponent<Self>();
             self->journal = &w.journal;
             Global::OnBoxOpen += {self, &Self::Once};
             Global::OnBoxOpen += {w.test->Make("b"), &Hearer::Heard};
         },
         {"self", "b"},
         {"b"},
         0},
        {"drops its own subscription during the raise",
         [](World& w) {
             w.held = Global::OnBoxOpen.Subscribe([&w] {
                 w.journal.push_back("self");
                 // Ends the subscription from inside its own call. By then held is filled, since
                 // the raise comes after arrange has returned. The listener behind it is still
                 // called in this raise.
                 w.held->Reset();
             });
             Global::OnBoxOpen += {w.test->Make("b"), &Hearer::Heard};
         },
         {"self", "b"},
         {"b"},
         0},
        {"destroys a later listener's owner during the raise",
         [](World& w) {
             w.owner = w.test->Make("later");
             // Registered before the listener of later, so it runs first and can destroy that
             // owner while the raise is still on its way there.
             Global::OnBoxOpen.Add(*w.test->Make("first"), [&w] {
                 w.journal.push_back("first");
                 // Destruction counts at once: later is skipped in this same raise. Clearing the
                 // pointer afterwards keeps the second raise from destroying the owner again.
                 if (w.owner) lf::DestroyImmediate(&w.owner->GetGameObject());
                 w.owner = nullptr;
             });
             Global::OnBoxOpen += {w.owner, &Hearer::Heard};
         },
         {"first"},
         {"first"},
         0},
        {"ownerless lambda refused",
         [](World& w) { Global::OnBoxOpen += [&w] { w.journal.push_back("ownerless"); }; },
         {},
         {},
         1},
        {"method of a plain object refused",
         [](World& w) {
             // Not a component, so the event has no owner whose end it could notice, and the
             // registration is refused although object and method are both given.
             struct Plain {
                 std::vector<std::string>* journal;
                 void Heard() { journal->push_back("plain"); }
             };
             // Static, so the address stays valid after arrange returns. The journal is set
             // separately because a static is initialised only once.
             static Plain plain{nullptr};
             plain.journal = &w.journal;
             Global::OnBoxOpen += {&plain, &Plain::Heard};
         },
         {},
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty engine. The log is cleared after the reset, so messages
        // from the reset cannot disturb the count of refusals.
        lf::Engine::Reset();
        log.Clear();
        journal.clear();
        World world{this, journal, std::nullopt, nullptr};
        c.arrange(world);
        Global::BoxOpen();
        EXPECT_EQ(journal, c.firstRaise);
        journal.clear();
        Global::BoxOpen();
        EXPECT_EQ(journal, c.secondRaise);
        // A refused listener is reported once, when it is added: two raises later the count must
        // still be 1.
        EXPECT_EQ(log.Count("OnBoxOpen: a listener without an owner is refused", lf::LogType::Error),
                  c.refusals);
    }
}

}  // namespace
