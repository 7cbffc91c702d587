#include "foundation/windows/UIBase.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIMgr.h"

void UIBase::Awake() {
    OnCreate();
}

void UIBase::OnDestroy() {
    OnBeforeDestroy();
}

void UIBase::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    (void)args;
    ScreenFit();
}

void UIBase::ScreenFit() {
    GetGameObject().SetActive(true);
}

void UIBase::OnCreate() {
    TopFit();
    RegisterClickEvents();
    RegisterMsgEvents();
    InitDataStructure();
    LoadAndInstantiate();
}

void UIBase::TopFit() {
    const int width = lf::Screen::Width();
    if (width <= 0 || haveInit) return;
    const float ratio = static_cast<float>(lf::Screen::Height()) / static_cast<float>(width);
    if (!(ratio > kTallRatio)) return;
    for (lf::Transform* child : GetTransform().Children()) {
        if (child->GetGameObject().Name() != "scr") continue;
        auto* rect = dynamic_cast<lf::RectTransform*>(child);
        if (!rect) return;
        transScr = rect;
        rect->SetOffsetMax(rect->OffsetMax() - lf::Vector2{0, kTallShift});
        haveInit = true;
        return;
    }
}

void UIBase::OnClose() {
    if (lf::SceneManager::GetActiveScene().Name() == "UIScene") {
        if (UIMgr* manager = UIMgr::Instance())
            manager->PopUI();
        else
            lf::Debug::LogWarning("UIBase.OnClose: no menu window manager");
    } else {
        if (FUIManager* manager = FUIManager::Instance())
            manager->PopUI();
        else
            lf::Debug::LogWarning("UIBase.OnClose: no battle window manager");
    }
    PlayeSound();
}

void UIBase::PlayeSound() {
    Helper::SoundCommonClose();
}
