#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/ModuleState.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "foundation/events/Delegate.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/IMsgSender.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/MsgPayload.h"

// The static message bus. A named global message goes synchronously, in the sending call, to every
// registration for that name, the latest registration first. Parameters are one typed payload
// (MsgPayload, read through its checked Get<T>), the same object for every receiver; "no parameters" is an
// empty payload.
//
// The bus outlives every scene, so every registration says what ends it:
// - RegisterGlobalMsg(receiver, name, callback): the receiver is an engine object implementing
//   IMsgReceiver, held through a weak handle; the registration ends with UnRegisterGlobalMsg or when the
//   receiver is destroyed (the send that meets it drops it). A registration without a live receiver is
//   refused with the error "RegisterMsg:<name> has no receiver ...".
// - Subscribe(name, callback): held by the returned lf::Subscription, ended when it is dropped.
// A callback bound to an engine object that has been destroyed is never called.
//
// Behaviour of a send: the list is walked by index from its last entry down to its first, looked up
// afresh at each step, so a callback may register (behind the walk: not called in this send) or
// unregister on the bus. An ended registration (receiver destroyed, subscription dropped) is skipped and
// dropped when the walk reaches it. An exception thrown by a callback ends the send.
class QMsgDispatcher {
  public:
    using ParamList = MsgPayload;

    struct VoidDelegate {
        using WithParams = Delegate<void(const ParamList&)>;
    };

    // One registration.
    struct QMsgHandler {
        lf::Ref<IMsgReceiver> receiver;
        VoidDelegate::WithParams callback;
        // The subscription's life for an entry made by Subscribe; none for a receiver's registration.
        std::shared_ptr<const lf::detail::LifeToken> held;

        // The receiver is gone, the subscription dropped or the callback's object destroyed.
        bool Ended() const;
    };

    // Appends (self, callback) to the message's list; a second registration of the same receiver with an
    // equal callback is refused with a warning, an absent callback with an error, an absent receiver with
    // an error.
    static void RegisterGlobalMsg(lf::Ref<IMsgReceiver> self, MsgName msgName,
                                  VoidDelegate::WithParams callback);
    // Appends a registration held by the returned subscription (none, with an error, for an absent
    // callback or a message without a name).
    static lf::Subscription Subscribe(MsgName msgName, VoidDelegate::WithParams callback);
    // Removes the latest registration of `self` for the message.
    static void UnRegisterGlobalMsg(lf::Ref<IMsgReceiver> self, MsgName msgName);
    // Empties the whole table, whoever registered; the argument is not looked at.
    static void UnRegisterAllGlobalMsg(lf::Ref<IMsgReceiver> self);
    static void SendGlobalMsg(IMsgSender* sender, MsgName msgName, ParamList paramList);

    static bool CheckStrNullOrEmpty(MsgName msgName);
    static bool CheckDelegateNull(const VoidDelegate::WithParams& callback);

    // The registrations of one message, in order (empty when it has none); for tests and tools.
    static std::vector<QMsgHandler> Handlers(MsgName msgName);

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        std::map<MsgName, std::vector<QMsgHandler>> mMsgHandlerDict;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline std::map<MsgName, std::vector<QMsgHandler>>& mMsgHandlerDict = State().mMsgHandlerDict;

    // The name check and the callback check of a registration; false (logged) when either fails.
    static bool CheckRegistration(MsgName msgName, const VoidDelegate::WithParams& callback);
};
