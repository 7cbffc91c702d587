#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/events/Delegate.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/IMsgSender.h"
#include "foundation/events/MsgName.h"

// The static message bus. A named global message goes synchronously, in the sending call, to every
// registration for that name, the latest registration first. Parameters are one array of boxed values,
// the same array for every receiver; "no parameters" is an empty array.
//
// Receivers are engine objects that implement IMsgReceiver, held through a weak handle: a receiver whose
// object has been destroyed reads as absent, and the send that meets it drops its registration.
class QMsgDispatcher {
  public:
    using ParamList = std::vector<std::any>;

    struct VoidDelegate {
        using WithParams = Delegate<void(const ParamList&)>;
    };

    // One registration.
    struct QMsgHandler {
        lf::Ref<IMsgReceiver> receiver;
        VoidDelegate::WithParams callback;
    };

    // Appends (self, callback) to the message's list; a second registration of the same receiver with an
    // equal callback is refused with a warning, an absent callback with an error.
    static void RegisterGlobalMsg(lf::Ref<IMsgReceiver> self, MsgName msgName,
                                  VoidDelegate::WithParams callback);
    // Removes the latest registration of `self` for the message.
    static void UnRegisterGlobalMsg(lf::Ref<IMsgReceiver> self, MsgName msgName);
    // Empties the whole table, whoever registered; the argument is not looked at.
    static void UnRegisterAllGlobalMsg(lf::Ref<IMsgReceiver> self);
    static void SendGlobalMsg(IMsgSender* sender, MsgName msgName, const ParamList& paramList);

    static bool CheckStrNullOrEmpty(MsgName msgName);
    static bool CheckDelegateNull(const VoidDelegate::WithParams& callback);

    // The registrations of one message, in order (empty when it has none); for tests and tools.
    static std::vector<QMsgHandler> Handlers(MsgName msgName);

  private:
    static std::map<MsgName, std::vector<QMsgHandler>>& mMsgHandlerDict();
};
