/*
 * Opens cached windows by id and keeps the stacked ones in inUseUI. Both OpenUI forms stamp the
 * cache entry and mark it used, but only the CommonUI form goes on to PushUI. PopUI takes off the
 * top entry and shows the one below.
 */
#include "foundation/UIMgr.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Global.h"
#include "foundation/UIBase.h"

lf::Ref<UIMgr> UIMgr::instance;
bool UIMgr::resetHooked = (lf::Engine::AddResetHandler(&UIMgr::Reset), true);

void UIMgr::Reset() {
    instance = nullptr;
}

UIMgr* UIMgr::Instance() {
    return instance.Get();
}

void UIMgr::Awake() {
    instance = this;
}

void UIMgr::OnDestroy() {
    // Only the registered manager clears the reference, so a late destroy of an older one cannot
    // unregister its successor.
    if (instance.Get() == this) instance = nullptr;
}

UIBase* UIMgr::OpenUI(CommonUI id, bool closeBefore) {
    auto it = CommonWinDict.find(id);
    if (it == CommonWinDict.end() || !it->second->uiScript) {
        lf::Debug::LogError("信息错误");
        return nullptr;
    }
    it->second->dateTime = Global::DateTimeNow();
    it->second->inUse = true;
    // PushUI takes its own copy of the shared pointer, so the move inside it leaves the cache
    // entry intact.
    PushUI(it->second, closeBefore);
    return it->second->uiScript.Get();
}

UIBase* UIMgr::OpenUI(PermanentUI id) {
    auto it = PermanentWinDict.find(id);
    if (it == PermanentWinDict.end() || !it->second->uiScript) {
        lf::Debug::LogError("信息错误");
        return nullptr;
    }
    it->second->dateTime = Global::DateTimeNow();
    it->second->inUse = true;
    return it->second->uiScript.Get();
}

void UIMgr::PushUI(std::shared_ptr<UIProperty> property, bool closeBefore) {
    if (!inUseUI.empty() && closeBefore)
        if (lf::GameObject* top = inUseUI.back()->obj.Get()) top->SetActive(false);
    // An entry already in the stack keeps its place and is not added twice.
    if (std::find(inUseUI.begin(), inUseUI.end(), property) == inUseUI.end())
        inUseUI.push_back(std::move(property));
}

void UIMgr::PopUI() {
    if (inUseUI.empty()) return;
    inUseUI.back()->inUse = false;
    inUseUI.pop_back();
    // Undoes the hiding that closeBefore may have done when the popped window was pushed.
    if (!inUseUI.empty())
        if (lf::GameObject* top = inUseUI.back()->obj.Get()) top->SetActive(true);
}
