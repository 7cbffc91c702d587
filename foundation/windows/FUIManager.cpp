#include "foundation/windows/FUIManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIConfig.h"

lf::Ref<FUIManager> FUIManager::instance;
bool FUIManager::resetHooked = (lf::Engine::AddResetHandler(&FUIManager::Reset), true);

void FUIManager::Reset() {
    instance = nullptr;
}

FUIManager* FUIManager::Instance() {
    return instance.Get();
}

void FUIManager::Awake() {
    instance = this;
    uiConfig = ABOperation::Load<UIConfig>(UIConfig::kAssetName, UIConfig::kBundle);
}

void FUIManager::OnDestroy() {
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
    if (!property) return nullptr;
    PushUI(property, closeBefore);
    return property->uiScript.Get();
}

void FUIManager::PushUI(std::shared_ptr<UIProperty> property, bool closeBefore) {
    if (!property) return;
    if (!inUseUI.empty() && closeBefore && inUseUI.back() != property)
        if (lf::GameObject* top = inUseUI.back()->obj.Get()) top->SetActive(false);
    std::erase(inUseUI, property);
    inUseUI.push_back(std::move(property));
}

void FUIManager::PopUI() {
    if (inUseUI.empty()) return;
    inUseUI.back()->inUse = false;
    inUseUI.pop_back();
    if (!inUseUI.empty())
        if (lf::GameObject* top = inUseUI.back()->obj.Get()) top->SetActive(true);
}
