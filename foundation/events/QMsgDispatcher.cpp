/*
 * Delivers messages synchronously through one table that maps each message to its list of
 * registrations. RegisterGlobalMsg and Subscribe share CheckRegistration and append to that list;
 * they differ in what keeps an entry alive, a receiver or a subscription's token. The end of
 * either does not touch the table: the entry stays until a later send reaches it, finds it Ended
 * and erases it.
 */
#include "foundation/events/QMsgDispatcher.h"

#include <string>

#include "foundation/log/Debuger.h"

bool QMsgDispatcher::QMsgHandler::Ended() const {
    if (callback.Expired()) return true;
    // A subscription's entry has no receiver, so its token must decide; the receiver test would
    // end it at once.
    return held ? !held->alive : !receiver;
}

bool QMsgDispatcher::CheckRegistration(MsgName msgName, const VoidDelegate::WithParams& callback) {
    const std::string name(MsgNameText(msgName));
    if (name.empty()) {
        Debuger::LogError("RegisterMsg:" + name + " is Null or Empty");
        return false;
    }
    if (!callback) {
        Debuger::LogError("RegisterMsg:" + name + " callback is Null");
        return false;
    }
    return true;
}

void QMsgDispatcher::RegisterGlobalMsg(lf::Ref<IMsgReceiver> self, MsgName msgName,
                                       VoidDelegate::WithParams callback) {
    if (!CheckRegistration(msgName, callback)) return;
    const std::string name(MsgNameText(msgName));
    if (!self) {
        Debuger::LogError("RegisterMsg:" + name +
                          " has no receiver; refused (register with the receiving object, or keep the "
                          "subscription that Subscribe returns)");
        return;
    }
    std::vector<QMsgHandler>& list = mMsgHandlerDict[msgName];
    // Only the same receiver with an equal callback is a duplicate; one receiver may register
    // several different callbacks for a message.
    for (const QMsgHandler& h : list) {
        if (!h.held && h.receiver.Get() == self.Get() && h.callback == callback) {
            Debuger::LogWarning("RegisterMsg:" + name + " ayready Register");
            return;
        }
    }
    list.push_back({std::move(self), std::move(callback), nullptr});
}

lf::Subscription QMsgDispatcher::Subscribe(MsgName msgName, VoidDelegate::WithParams callback) {
    if (!CheckRegistration(msgName, callback)) return {};
    // The entry shares the token, not the subscription, so a caller that discards the returned
    // value ends the registration at once.
    lf::Subscription held = lf::Subscription::Begin();
    mMsgHandlerDict[msgName].push_back({nullptr, std::move(callback), held.Token()});
    return held;
}

void QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver> self, MsgName msgName) {
    if (CheckStrNullOrEmpty(msgName)) return;
    auto found = mMsgHandlerDict.find(msgName);
    if (found == mMsgHandlerDict.end()) return;
    std::vector<QMsgHandler>& list = found->second;
    for (std::size_t i = list.size(); i-- > 0;) {
        // A subscription's entry has an empty receiver, which an empty self would match; the held
        // test leaves it to its subscription.
        if (!list[i].held && list[i].receiver.Get() == self.Get()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void QMsgDispatcher::UnRegisterAllGlobalMsg(lf::Ref<IMsgReceiver>) {
    mMsgHandlerDict.clear();
}

void QMsgDispatcher::SendGlobalMsg(IMsgSender*, MsgName msgName, ParamList paramList) {
    if (CheckStrNullOrEmpty(msgName)) return;
    auto& dict = mMsgHandlerDict;
    if (dict.find(msgName) == dict.end()) return;
    paramList.name_ = msgName;
    // The list is found again at every step: a callback may register or unregister on this bus, and
    // registrations added during the walk sit behind it.
    std::size_t count = dict[msgName].size();
    for (std::size_t i = count; i-- > 0;) {
        std::vector<QMsgHandler>& list = dict[msgName];
        // A callback may have shortened the list, or emptied it through UnRegisterAllGlobalMsg,
        // since the size was taken.
        if (i >= list.size()) continue;
        if (list[i].Ended()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Copied because the callback may register or unregister, which can move or destroy the
        // list's entry while it runs.
        VoidDelegate::WithParams callback = list[i].callback;
        callback(paramList);
    }
}

bool QMsgDispatcher::CheckStrNullOrEmpty(MsgName msgName) {
    if (MsgNameText(msgName).empty()) {
        Debuger::LogWarning("str is Null or Empty");
        return true;
    }
    return false;
}

bool QMsgDispatcher::CheckDelegateNull(const VoidDelegate::WithParams& callback) {
    if (!callback) {
        Debuger::LogWarning("callback is Null");
        return true;
    }
    return false;
}

// Answers a copy, and uses find so that asking does not create an empty list.
std::vector<QMsgDispatcher::QMsgHandler> QMsgDispatcher::Handlers(MsgName msgName) {
    auto found = mMsgHandlerDict.find(msgName);
    return found == mMsgHandlerDict.end() ? std::vector<QMsgHandler>{} : found->second;
}
