/*
 * Sends messages through the static dispatcher and checks who receives them, in what order, and
 * what is logged. The fixture makes Listener components that append their label to one shared
 * journal, so comparing the journal with an expected list checks both the receivers and their
 * order. Lambda callbacks write to the same journal or copy payload fields into locals.
 * Registrations outlive the call that makes them, so the tests that loop over cases reset the
 * engine and clear the journal before each case.
 */
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/log/Debuger.h"
#include "tests/support/EngineTest.h"

namespace {

using ParamList = QMsgDispatcher::ParamList;

// A receiver component that writes its name into a shared journal on each message.
class Listener : public lf::Component, public IMsgReceiver {
  public:
    // Written to the journal on each call; tests expect these exact texts.
    std::string label;
    // Points at the fixture's journal and is dereferenced without a check, so it must be set
    // before the first message arrives. Make() does that.
    std::vector<std::string>* journal = nullptr;
    // One parameter count per OnMsg call. OnOther adds nothing here.
    std::vector<std::size_t> sizes;

    // Records the call and the payload's size, so a test can tell a message with no parameters
    // from a message that never came.
    void OnMsg(const ParamList& params) {
        journal->push_back(label);
        sizes.push_back(params.size());
    }
    // The added apostrophe tells the two methods apart in the journal: receiver A gives "A"
    // through OnMsg and "A'" through this one.
    void OnOther(const ParamList&) { journal->push_back(label + "'"); }
};

// Make() is public because the table test calls it through a plain QMsgDispatcherTest pointer,
// where a protected member would not be reachable. The journal is protected, so that test hands it
// on as a reference instead.
class QMsgDispatcherTest : public lf::test::EngineTest {
  public:
    // Puts a Listener on a new game object of the same name and connects it to the journal.
    // Callers borrow the pointer and must not use it once that object has been destroyed.
    Listener* Make(const std::string& label) {
        auto* l = lf::GameObject::Create(label)->AddComponent<Listener>();
        l->label = label;
        l->journal = &journal;
        return l;
    }
    // Pairs a receiver with OnMsg. Two calls for the same listener give callbacks the dispatcher
    // recognises as the same one, which the duplicate tests rely on.
    static QMsgDispatcher::VoidDelegate::WithParams On(Listener* l) { return {l, &Listener::OnMsg}; }

  protected:
    std::vector<std::string> journal;
};

// Each case registers its listeners in `order` and expects the reverse: C, A, B registered gives
// B, A, C called.
TEST_F(QMsgDispatcherTest, LatestRegistrationIsCalledFirst) {
    struct Case {
        std::vector<std::string> order;
        std::vector<std::string> called;
    } cases[] = {
        {{"A"}, {"A"}},
        {{"A", "B", "C"}, {"C", "B", "A"}},
        {{"C", "A", "B"}, {"B", "A", "C"}},
    };
    for (const Case& c : cases) {
        // Without the reset, listeners of the previous case would still be registered and would
        // add their labels to this case's journal.
        lf::Engine::Reset();
        journal.clear();
        for (const std::string& label : c.order) {
            Listener* l = Make(label);
            QMsgDispatcher::RegisterGlobalMsg(l, MsgName::RoundStart, On(l));
        }
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        EXPECT_EQ(journal, c.called);
    }
}

// A registration is a duplicate only if receiver and method both match. The steps build on each
// other: `entries` and `warnings` are running totals, as neither the handlers nor the log is
// cleared in between.
TEST_F(QMsgDispatcherTest, DuplicatesAndSecondCallbacks) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    struct Step {
        Listener* who;
        bool other;  // the second method
        int entries;
        int warnings;
    } steps[] = {
        {a, false, 1, 0}, {a, false, 1, 1},  // same receiver, same method: refused with a warning
        {b, false, 2, 1},                    // another receiver, same method: kept
        {a, true, 3, 1},                     // same receiver, another method: kept
        {a, true, 3, 2},
    };
    for (const Step& s : steps) {
        // The conditional needs one type on both sides, so the OnOther pair is written out as the
        // delegate type that On() returns.
        QMsgDispatcher::VoidDelegate::WithParams cb =
            s.other ? QMsgDispatcher::VoidDelegate::WithParams(s.who, &Listener::OnOther) : On(s.who);
        QMsgDispatcher::RegisterGlobalMsg(s.who, MsgName::GamePause, cb);
        EXPECT_EQ(static_cast<int>(QMsgDispatcher::Handlers(MsgName::GamePause).size()), s.entries);
        EXPECT_EQ(log.Count("RegisterMsg:GamePause ayready Register", lf::LogType::Warning), s.warnings);
    }
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
    // Three of the five registrations were kept, in the order A, B, A'. The newest is called
    // first, which gives A', B, A.
    EXPECT_EQ(journal, (std::vector<std::string>{"A'", "B", "A"}));

    // One unregister removes only the latest registration of that receiver.
    journal.clear();
    // A has two entries, and the newer one (OnOther) goes. Its older OnMsg entry stays behind B.
    QMsgDispatcher::UnRegisterGlobalMsg(a, MsgName::GamePause);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "A"}));
    journal.clear();
    QMsgDispatcher::UnRegisterGlobalMsg(a, MsgName::GamePause);
    QMsgDispatcher::UnRegisterGlobalMsg(a, MsgName::GamePause);  // none left: nothing changes
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
}

// A null callback is refused at registration with an error, so a send never meets an entry it
// cannot call.
TEST_F(QMsgDispatcherTest, AbsentCallbackIsAnError) {
    Listener* a = Make("A");
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, nullptr);
    EXPECT_EQ(log.Count("RegisterMsg:RoundStart callback is Null", lf::LogType::Error), 1);
    EXPECT_TRUE(QMsgDispatcher::Handlers(MsgName::RoundStart).empty());
}

// Sending or unregistering a message nobody has registered for is normal and logs nothing. The
// empty log must be checked before the send with the unnamed value, since that one does add a
// warning.
TEST_F(QMsgDispatcherTest, UnknownMessagesAreSilent) {
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenWaveEnd, {std::any(1)});
    QMsgDispatcher::UnRegisterGlobalMsg(Make("A"), MsgName::WhenWaveEnd);
    EXPECT_TRUE(log.Lines().empty());
    // A value without a member has no name: the guard warns and nothing happens.
    QMsgDispatcher::SendGlobalMsg(nullptr, static_cast<MsgName>(47), {});
    EXPECT_EQ(log.Count("str is Null or Empty", lf::LogType::Warning), 1);
}

TEST_F(QMsgDispatcherTest, ParametersReachEveryReceiverAsTheSamePayload) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    // Only the addresses are compared after the send; equal ones show that both receivers were
    // given one object and not a copy each.
    const ParamList* seenByA = nullptr;
    const ParamList* seenByB = nullptr;
    std::optional<int> id;
    std::optional<std::string> text;
    std::optional<MsgName> name;
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::IUnitRecycle, [&](const ParamList& p) {
        seenByA = &p;
        id = p.Get<int>(0);
        text = p.Get<std::string>(1);
        name = p.Name();
    });
    QMsgDispatcher::RegisterGlobalMsg(b, MsgName::IUnitRecycle, [&](const ParamList& p) { seenByB = &p; });
    // Built without a message name. The callback still reads IUnitRecycle from Name(), so the name
    // is attached on the way through the send.
    ParamList params{std::any(42), std::any(std::string("unit"))};
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::IUnitRecycle, params);
    ASSERT_TRUE(seenByA);
    EXPECT_EQ(seenByA, seenByB);
    EXPECT_EQ(id, 42);
    EXPECT_EQ(text, "unit");
    EXPECT_EQ(name, MsgName::IUnitRecycle);
    EXPECT_TRUE(log.Lines().empty());

    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, On(a));
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
    // One element of value 0: OnMsg ran once with an empty payload. The earlier IUnitRecycle send
    // went to A's lambda and so left no entry.
    EXPECT_EQ(a->sizes, std::vector<std::size_t>{0});
}

// A send does not reach receivers that are registered while it runs.
TEST_F(QMsgDispatcherTest, ReceiverAddedDuringASendWaitsForTheNext) {
    Listener* a = Make("A");
    Listener* late = Make("late");
    bool added = false;
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::WhenGoldChanged, [&](const ParamList&) {
        journal.push_back("A");
        // The callback runs again in the second send. Without this flag it would register `late`
        // twice and cause a duplicate warning.
        if (!added) {
            added = true;
            QMsgDispatcher::RegisterGlobalMsg(late, MsgName::WhenGoldChanged, On(late));
        }
    });
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGoldChanged, {});
    EXPECT_EQ(journal, std::vector<std::string>{"A"});
    journal.clear();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGoldChanged, {});
    // `late` is now the newest registration, so it comes before A.
    EXPECT_EQ(journal, (std::vector<std::string>{"late", "A"}));
}

// B is destroyed without being unregistered. As the newest entry it would have been called first;
// the send skips it and leaves only A's entry in the list.
TEST_F(QMsgDispatcherTest, DestroyedReceiverIsDroppedAtTheNextSend) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::SetFocus, On(a));
    QMsgDispatcher::RegisterGlobalMsg(b, MsgName::SetFocus, On(b));
    lf::DestroyImmediate(&b->GetGameObject());
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SetFocus, {});
    EXPECT_EQ(journal, std::vector<std::string>{"A"});
    EXPECT_EQ(QMsgDispatcher::Handlers(MsgName::SetFocus).size(), 1u);
}

// B registered last and so runs first. Its exception passes out of SendGlobalMsg to the sender,
// and A is not reached, which leaves the journal empty.
TEST_F(QMsgDispatcherTest, ThrowingCallbackEndsTheSend) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::CancelFocus, On(a));
    QMsgDispatcher::RegisterGlobalMsg(b, MsgName::CancelFocus, [](const ParamList&) { throw 7; });
    EXPECT_THROW(QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::CancelFocus, {}), int);
    EXPECT_TRUE(journal.empty());
}

// Two different messages are used to show that the call clears the whole bus and not just one
// message's list.
TEST_F(QMsgDispatcherTest, UnRegisterAllEmptiesEveryMessage) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, On(a));
    QMsgDispatcher::RegisterGlobalMsg(b, MsgName::GameResume, On(b));
    QMsgDispatcher::UnRegisterAllGlobalMsg(nullptr);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GameResume, {});
    EXPECT_TRUE(journal.empty());
}

// The switch silences the warning but not the check behind it: the second registration is still
// refused and one handler remains.
TEST_F(QMsgDispatcherTest, SwitchedOffDebugerHidesTheWarnings) {
    Listener* a = Make("A");
    Debuger::DebugEnable = false;
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, On(a));
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, On(a));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(QMsgDispatcher::Handlers(MsgName::RoundStart).size(), 1u);
}

// What ends a registration on the bus, one case per way; two sends each, the second after the first has
// had its effects. The latest registration is called first.
TEST_F(QMsgDispatcherTest, SubscriptionTable) {
    // What a case's callbacks share. They capture it by reference, so it must stay alive through
    // both sends.
    struct World {
        QMsgDispatcherTest* test;
        std::vector<std::string>& journal;
        // Holds the subscription outside the callback, so that the callback itself can end it
        // during a send.
        std::optional<lf::Subscription> held;
        // Set back to null once destroyed, so that the second send does not destroy the same
        // object again.
        Listener* doomed = nullptr;
    };
    // `arrange` sets up the registrations, the two lists are the journals expected after each
    // send, and `refusals` counts the errors for a missing receiver.
    struct Case {
        const char* what;
        std::function<void(World&)> arrange;
        std::vector<std::string> firstSend;
        std::vector<std::string> secondSend;
        int refusals;
    };
    const Case cases[] = {
        {"receiver destroyed before the send",
         [](World& w) {
             // Both of A's entries must end with A, including the lambda, which is tied to A only
             // by the receiver given at registration.
             Listener* a = w.test->Make("A");
             QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, On(a));
             QMsgDispatcher::RegisterGlobalMsg(
                 a, MsgName::RoundStart, [&w](const ParamList&) { w.journal.push_back("lambda of A"); });
             lf::DestroyImmediate(&a->GetGameObject());
         },
         {},
         {},
         0},
        {"subscription kept",
         [](World& w) {
             // Subscribe needs no receiver. The returned object stands for the registration, which
             // lasts as long as `held` keeps it.
             w.held = QMsgDispatcher::Subscribe(MsgName::RoundStart,
                                                [&w](const ParamList&) { w.journal.push_back("held"); });
         },
         {"held"},
         {"held"},
         0},
        {"subscription dropped before the send",
         [](World& w) {
             w.held = QMsgDispatcher::Subscribe(MsgName::RoundStart,
                                                [&w](const ParamList&) { w.journal.push_back("held"); });
             w.held.reset();
         },
         {},
         {},
         0},
        {"unregisters itself during the send",
         [](World& w) {
             // B is registered first and so called second. It shows that the send goes on
             // correctly after the entry before it has removed itself.
             Listener* b = w.test->Make("B");
             QMsgDispatcher::RegisterGlobalMsg(b, MsgName::RoundStart, On(b));
             Listener* a = w.test->Make("A");
             QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, [&w, a](const ParamList&) {
                 w.journal.push_back("A once");
                 QMsgDispatcher::UnRegisterGlobalMsg(a, MsgName::RoundStart);
             });
         },
         {"A once", "B"},
         {"B"},
         0},
        {"drops its own subscription during the send",
         [](World& w) {
             Listener* b = w.test->Make("B");
             QMsgDispatcher::RegisterGlobalMsg(b, MsgName::RoundStart, On(b));
             w.held = QMsgDispatcher::Subscribe(MsgName::RoundStart, [&w](const ParamList&) {
                 w.journal.push_back("held once");
                 // Ends the registration through the Subscription itself, leaving `held` filled
                 // with an ended one. Another case below empties the optional instead.
                 w.held->Reset();
             });
         },
         {"held once", "B"},
         {"B"},
         0},
        {"destroys a receiver not yet reached during the send",
         [](World& w) {
             // Registered first so that it comes last: A runs before it and destroys it while the
             // send still has it ahead.
             w.doomed = w.test->Make("doomed");
             QMsgDispatcher::RegisterGlobalMsg(w.doomed, MsgName::RoundStart, On(w.doomed));
             Listener* a = w.test->Make("A");
             QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, [&w](const ParamList&) {
                 w.journal.push_back("A");
                 if (w.doomed) lf::DestroyImmediate(&w.doomed->GetGameObject());
                 w.doomed = nullptr;
             });
         },
         {"A"},
         {"A"},
         0},
        {"drops a subscription not yet reached during the send",
         [](World& w) {
             w.held = QMsgDispatcher::Subscribe(MsgName::RoundStart,
                                                [&w](const ParamList&) { w.journal.push_back("held"); });
             Listener* a = w.test->Make("A");
             QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, [&w](const ParamList&) {
                 w.journal.push_back("A");
                 // Destroys the Subscription before the send reaches its entry, so "held" must not
                 // appear even in the first send.
                 w.held.reset();
             });
         },
         {"A"},
         {"A"},
         0},
        {"ownerless lambda refused",
         [](World& w) {
             // A lambda without a receiver has no object whose end could remove it. It is refused
             // with an error, and Subscribe is the way to register one.
             QMsgDispatcher::RegisterGlobalMsg(nullptr, MsgName::RoundStart,
                                               [&w](const ParamList&) { w.journal.push_back("ownerless"); });
         },
         {},
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lf::Engine::Reset();
        log.Clear();
        journal.clear();
        World world{this, journal, std::nullopt, nullptr};
        c.arrange(world);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        EXPECT_EQ(journal, c.firstSend);
        journal.clear();
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        EXPECT_EQ(journal, c.secondSend);
        EXPECT_EQ(log.Count("RegisterMsg:RoundStart has no receiver; refused", lf::LogType::Error),
                  c.refusals);
        // Every handler still registered writes exactly one journal line per send, so the length
        // of the second journal is also the number of handlers left.
        EXPECT_EQ(QMsgDispatcher::Handlers(MsgName::RoundStart).size(), c.secondSend.size());
    }
}

TEST_F(QMsgDispatcherTest, AFieldOfAnotherTypeIsLoggedWithTheMessageAndItsIndex) {
    Listener* a = Make("A");
    struct Read {
        std::optional<int> gold;
        std::optional<std::string> skill;
        std::optional<int> level;
        // Starts true so that the later false must have come from Holds() in the callback and not
        // from the initial value.
        bool hasEnemy = true;
    } read;
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::WhenGoldChanged,
                                      [&](const ParamList& p) { read.gold = p.Get<int>(0); });
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::WhenSkillLevelChange, [&](const ParamList& p) {
        read.skill = p.Get<std::string>(0);
        read.level = p.Get<int>(1);
        read.hasEnemy = p.Holds<int>(2);
    });

    // A text where the count belongs: the reader gets none and the log names message and field.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGoldChanged, {std::string("120")});
    // "120" is not converted to a number: a read of the wrong type gives an empty optional.
    EXPECT_FALSE(read.gold);
    EXPECT_EQ(log.Count("WhenGoldChanged: field 0 holds std::string, read as int", lf::LogType::Error), 1);

    // A missing field is named too; a literal reads as a text; Holds asks without a log line.
    log.Clear();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenSkillLevelChange, {"HS1001"});
    EXPECT_EQ(read.skill, "HS1001");
    EXPECT_FALSE(read.level);
    EXPECT_FALSE(read.hasEnemy);
    EXPECT_EQ(log.Count("WhenSkillLevelChange: field 1 is missing (1 given)", lf::LogType::Error), 1);
    // The single error is the missing field 1. Reading the literal in field 0 and asking for the
    // missing field 2 with Holds() added none.
    EXPECT_EQ(log.Errors(), 1);

    // The right types read without a word.
    log.Clear();
    // The same callbacks now get the types they ask for. `gold` and `level` were empty until here,
    // so their values come from these sends.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGoldChanged, {120});
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenSkillLevelChange, {std::string("HS1001"), 3});
    EXPECT_EQ(read.gold, 120);
    EXPECT_EQ(read.level, 3);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
