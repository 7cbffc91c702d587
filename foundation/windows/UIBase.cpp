/*
 * Drives a window's life from the engine's callbacks: waking runs the creation steps in a fixed
 * order, Init activates the object, and destruction passes to OnBeforeDestroy. Closing goes
 * through the link to the stack that pushed the window.
 */
#include "foundation/windows/UIBase.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/windows/Helper.h"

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
    // The limit is exclusive: 1080x2400 (about 2.22) is fitted, 1000x2100 is not.
    if (!(ratio > kTallRatio)) return;
    for (lf::Transform* child : GetTransform().Children()) {
        if (child->GetGameObject().Name() != "scr") continue;
        auto* rect = dynamic_cast<lf::RectTransform*>(child);
        // The first "scr" decides: if it has no RectTransform the search ends and haveInit stays
        // false.
        if (!rect) return;
        transScr = rect;
        // Only the top edge moves, so the part becomes 36 units shorter and its bottom stays put.
        rect->SetOffsetMax(rect->OffsetMax() - lf::Vector2{0, kTallShift});
        haveInit = true;
        return;
    }
}

void UIBase::OnClose() {
    if (openedBy_.Close(*this) == WindowStack::Link::Result::NoStack)
        lf::Debug::LogWarning("UIBase.OnClose: " + WindowLabel() + " is on no live window stack");
    // Played even when no live stack was found.
    PlayeSound();
}

std::string UIBase::WindowLabel() const {
    if (windowId_ < 0) return "Window " + GetGameObject().Name();
    return "Window " + std::to_string(windowId_) + (windowName_.empty() ? "" : " " + windowName_);
}

void UIBase::PlayeSound() {
    Helper::SoundCommonClose();
}
