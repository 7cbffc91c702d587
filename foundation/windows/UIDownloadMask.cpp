/*
 * Brings the mask to the front when shown, and hides its object after the base close.
 */
#include "foundation/windows/UIDownloadMask.h"

#include "engine/core/GameObject.h"

void UIDownloadMask::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    GetTransform().SetAsLastSibling();
}

void UIDownloadMask::OnClose() {
    UIBase::OnClose();
    GetGameObject().SetActive(false);
}
