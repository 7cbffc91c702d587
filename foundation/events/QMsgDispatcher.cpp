#include "foundation/events/QMsgDispatcher.h"

#include <string>

#include "engine/core/Engine.h"
#include "foundation/log/Debuger.h"

std::map<MsgName, std::vector<QMsgDispatcher::QMsgHandler>>& QMsgDispatcher::mMsgHandlerDict() {
    static std::map<MsgName, std::vector<QMsgHandler>> dict;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        lf::Engine::AddResetHandler([] { dict.clear(); });
    }
    return dict;
}

void QMsgDispatcher::RegisterGlobalMsg(lf::Ref<IMsgReceiver> self, MsgName msgName,
                                       VoidDelegate::WithParams callback) {
    const std::string name(MsgNameText(msgName));
    if (name.empty()) {
        Debuger::LogError("RegisterMsg:" + name + " is Null or Empty");
        return;
    }
    if (!callback) {
        Debuger::LogError("RegisterMsg:" + name + " callback is Null");
        return;
    }
    std::vector<QMsgHandler>& list = mMsgHandlerDict()[msgName];
    for (const QMsgHandler& h : list) {
        if (h.receiver.Get() == self.Get() && h.callback == callback) {
            Debuger::LogWarning("RegisterMsg:" + name + " ayready Register");
            return;
        }
    }
    list.push_back({std::move(self), std::move(callback)});
}

void QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver> self, MsgName msgName) {
    if (CheckStrNullOrEmpty(msgName)) return;
    auto& dict = mMsgHandlerDict();
    auto found = dict.find(msgName);
    if (found == dict.end()) return;
    std::vector<QMsgHandler>& list = found->second;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].receiver.Get() == self.Get()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void QMsgDispatcher::UnRegisterAllGlobalMsg(lf::Ref<IMsgReceiver>) {
    mMsgHandlerDict().clear();
}

void QMsgDispatcher::SendGlobalMsg(IMsgSender*, MsgName msgName, const ParamList& paramList) {
    if (CheckStrNullOrEmpty(msgName)) return;
    auto& dict = mMsgHandlerDict();
    if (dict.find(msgName) == dict.end()) return;
    // The list is found again at every step: a callback may register or unregister on this bus, and
    // registrations added during the walk sit behind it.
    std::size_t count = dict[msgName].size();
    for (std::size_t i = count; i-- > 0;) {
        std::vector<QMsgHandler>& list = dict[msgName];
        if (i >= list.size()) continue;
        if (!list[i].receiver) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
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

std::vector<QMsgDispatcher::QMsgHandler> QMsgDispatcher::Handlers(MsgName msgName) {
    auto& dict = mMsgHandlerDict();
    auto found = dict.find(msgName);
    return found == dict.end() ? std::vector<QMsgHandler>{} : found->second;
}
