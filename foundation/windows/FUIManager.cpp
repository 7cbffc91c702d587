/*
 * Runs the battle scene's windows. Awake publishes the manager and loads the registry, OpenUI
 * finds the live manager, and OpenTheWindow gets a window from UIProperty::Acquire and puts it on
 * inUseUI. PopUI works on the same stack.
 */
#include "foundation/windows/FUIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIConfig.h"

FUIManager* FUIManager::Instance() {
    return instance.Get();
}

void FUIManager::Awake() {
    instance = this;
    inUseUI.SetOwner(*this);
    uiConfig = ABOperation::Load<UIConfig>(UIConfig::kAssetName, UIConfig::kBundle);
}

void FUIManager::OnDestroy() {
    // Clears the reference only while it still names this object, so a manager that woke later
    // stays registered.
    if (instance.Get() == this) instance = nullptr;
}

UIBase* FUIManager::OpenUI(CommonUI id, bool closeBefore) {
    FUIManager* manager = Instance();
    if (!manager) {
        lf::Debug::LogError("FUIManager.OpenUI: no battle window manager in this scene");
        return nullptr;
    }
    return manager->OpenTheWindow(id, closeBefore);
}

UIBase* FUIManager::OpenTheWindow(CommonUI id, bool closeBefore) {
    std::shared_ptr<UIProperty> property =
        UIProperty::Acquire(CommonWinDict, inUseUI, uiConfig.get(), id, mTransParent.Get());
    // A failed acquire leaves the stack untouched.
    if (!property) return nullptr;
    PushUI(property, closeBefore);
    // Returned after the push, so a caller's Init runs on a window already on the stack.
    return property->uiScript.Get();
}

void FUIManager::PushUI(std::shared_ptr<UIProperty> property, bool closeBefore) {
    inUseUI.Push(std::move(property), closeBefore);
}

void FUIManager::PopUI() {
    inUseUI.Pop();
}
