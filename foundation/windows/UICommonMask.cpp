/*
 * Puts the mask in front of its siblings with an empty text, and closes and hides it when the
 * global message PurChaseOver arrives. The registration made at creation is paired with the
 * removal before destruction, so the dispatcher is not left holding a destroyed window.
 */
#include "foundation/windows/UICommonMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void UICommonMask::OnCreate() {
    if (lf::Transform* t = GetTransform().Find("txtMsg"))
        txtMsg = t->GetGameObject().GetComponent<lf::Text>();
    QMsgDispatcher::RegisterGlobalMsg(
        lf::Ref<IMsgReceiver>(this), MsgName::PurChaseOver,
        QMsgDispatcher::VoidDelegate::WithParams(this, &UICommonMask::OnPurchaseOver));
}

void UICommonMask::OnBeforeDestroy() {
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::PurChaseOver);
}

void UICommonMask::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    // Sibling order decides what is drawn on top, so this is repeated at each showing.
    GetTransform().SetAsLastSibling();
    if (lf::Text* text = txtMsg.Get()) text->SetText("");
}

void UICommonMask::OnPurchaseOver(const QMsgDispatcher::ParamList& params) {
    (void)params;
    OnClose();
    GetGameObject().SetActive(false);
}
