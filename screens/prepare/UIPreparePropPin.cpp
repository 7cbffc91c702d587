/*
 * Fills the two prop slots from the saved counts; the same Init serves the window's direct call
 * and the purchase message.
 */
#include "screens/prepare/UIPreparePropPin.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/records/Award.h"
#include "foundation/records/PropType.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"
#include "screens/prepare/UIPrepareProp.h"

void UIPreparePropPin::Awake() {
    for (size_t i = 0; i < props.size(); ++i)
        props[i] = TemplateParts::Find<UIPrepareProp>(GetTransform(), "prop" + std::to_string(i));
    QMsgDispatcher::RegisterGlobalMsg(
        lf::Ref<IMsgReceiver>(this), MsgName::WhenPropBuy,
        QMsgDispatcher::VoidDelegate::WithParams(this, &UIPreparePropPin::Init));
}

// The registered handler is bound to this object, so it must not stay in the global dispatcher
// once the object is gone.
void UIPreparePropPin::OnDestroy() {
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::WhenPropBuy);
}

void UIPreparePropPin::Init(const QMsgDispatcher::ParamList&) {
    // The order pairs with the children: prop0 gets PropOne and prop1 gets PropThree. A slot that
    // was not found is skipped.
    const PropType shown[2] = {PropType::PropOne, PropType::PropThree};
    for (size_t i = 0; i < props.size(); ++i) {
        UIPrepareProp* slot = props[i].Get();
        if (!slot) continue;
        const int kind = static_cast<int>(shown[i]);
        slot->Init(Award(AwardType::Prop, static_cast<float>(SaveData::GetPropCount(shown[i])),
                         std::to_string(kind)),
                   false);
    }
}
