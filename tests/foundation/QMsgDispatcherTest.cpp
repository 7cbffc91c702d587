#include <any>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/log/Debuger.h"
#include "tests/support/EngineTest.h"

namespace {

using ParamList = QMsgDispatcher::ParamList;

// A receiver component that writes its name into a shared journal on each message.
class Listener : public lf::Component, public IMsgReceiver {
  public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    std::vector<std::size_t> sizes;

    void OnMsg(const ParamList& params) {
        journal->push_back(label);
        sizes.push_back(params.size());
    }
    void OnOther(const ParamList&) { journal->push_back(label + "'"); }
};

class QMsgDispatcherTest : public lf::test::EngineTest {
  protected:
    Listener* Make(const std::string& label) {
        auto* l = lf::GameObject::Create(label)->AddComponent<Listener>();
        l->label = label;
        l->journal = &journal;
        return l;
    }
    static QMsgDispatcher::VoidDelegate::WithParams On(Listener* l) { return {l, &Listener::OnMsg}; }

    std::vector<std::string> journal;
};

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
        QMsgDispatcher::VoidDelegate::WithParams cb =
            s.other ? QMsgDispatcher::VoidDelegate::WithParams(s.who, &Listener::OnOther) : On(s.who);
        QMsgDispatcher::RegisterGlobalMsg(s.who, MsgName::GamePause, cb);
        EXPECT_EQ(static_cast<int>(QMsgDispatcher::Handlers(MsgName::GamePause).size()), s.entries);
        EXPECT_EQ(log.Count("RegisterMsg:GamePause ayready Register", lf::LogType::Warning), s.warnings);
    }
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"A'", "B", "A"}));

    // One unregister removes only the latest registration of that receiver.
    journal.clear();
    QMsgDispatcher::UnRegisterGlobalMsg(a, MsgName::GamePause);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "A"}));
    journal.clear();
    QMsgDispatcher::UnRegisterGlobalMsg(a, MsgName::GamePause);
    QMsgDispatcher::UnRegisterGlobalMsg(a, MsgName::GamePause);  // none left: nothing changes
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
}

TEST_F(QMsgDispatcherTest, AbsentCallbackIsAnError) {
    Listener* a = Make("A");
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, nullptr);
    EXPECT_EQ(log.Count("RegisterMsg:RoundStart callback is Null", lf::LogType::Error), 1);
    EXPECT_TRUE(QMsgDispatcher::Handlers(MsgName::RoundStart).empty());
}

TEST_F(QMsgDispatcherTest, UnknownMessagesAreSilent) {
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenWaveEnd, {std::any(1)});
    QMsgDispatcher::UnRegisterGlobalMsg(Make("A"), MsgName::WhenWaveEnd);
    EXPECT_TRUE(log.Lines().empty());
    // A value without a member has no name: the guard warns and nothing happens.
    QMsgDispatcher::SendGlobalMsg(nullptr, static_cast<MsgName>(47), {});
    EXPECT_EQ(log.Count("str is Null or Empty", lf::LogType::Warning), 1);
}

TEST_F(QMsgDispatcherTest, ParametersReachEveryReceiverAsTheSameArray) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    const ParamList* seenByA = nullptr;
    const ParamList* seenByB = nullptr;
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::IUnitRecycle, [&](const ParamList& p) { seenByA = &p; });
    QMsgDispatcher::RegisterGlobalMsg(b, MsgName::IUnitRecycle, [&](const ParamList& p) { seenByB = &p; });
    ParamList params{std::any(42), std::any(std::string("unit"))};
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::IUnitRecycle, params);
    EXPECT_EQ(seenByA, &params);
    EXPECT_EQ(seenByB, &params);
    EXPECT_EQ(std::any_cast<int>((*seenByA)[0]), 42);

    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, On(a));
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
    EXPECT_EQ(a->sizes, std::vector<std::size_t>{0});
}

TEST_F(QMsgDispatcherTest, ReceiverAddedDuringASendWaitsForTheNext) {
    Listener* a = Make("A");
    Listener* late = Make("late");
    bool added = false;
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::WhenGoldChanged, [&](const ParamList&) {
        journal.push_back("A");
        if (!added) {
            added = true;
            QMsgDispatcher::RegisterGlobalMsg(late, MsgName::WhenGoldChanged, On(late));
        }
    });
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGoldChanged, {});
    EXPECT_EQ(journal, std::vector<std::string>{"A"});
    journal.clear();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGoldChanged, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"late", "A"}));
}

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

TEST_F(QMsgDispatcherTest, ThrowingCallbackEndsTheSend) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::CancelFocus, On(a));
    QMsgDispatcher::RegisterGlobalMsg(b, MsgName::CancelFocus, [](const ParamList&) { throw 7; });
    EXPECT_THROW(QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::CancelFocus, {}), int);
    EXPECT_TRUE(journal.empty());
}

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

TEST_F(QMsgDispatcherTest, SwitchedOffDebugerHidesTheWarnings) {
    Listener* a = Make("A");
    Debuger::DebugEnable = false;
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, On(a));
    QMsgDispatcher::RegisterGlobalMsg(a, MsgName::RoundStart, On(a));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(QMsgDispatcher::Handlers(MsgName::RoundStart).size(), 1u);
}

}  // namespace
