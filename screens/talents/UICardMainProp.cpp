/*
 * Routes a card tap by the state of the pick: UIRandomTalent gets the card's object name while a
 * pick is open, otherwise the menu opens a description at the card.
 */
#include "screens/talents/UICardMainProp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/UIMgr.h"
#include "screens/talents/UIRandomTalent.h"

void UICardMainProp::RegisterClickEvents() {
    if (lf::Button* button = btnSelf.Get()) button->OnClick().AddListener(*this, [this] { OnSelfClick(); });
}

void UICardMainProp::OnSelfClick() {
    UIRandomTalent* window = UIRandomTalent::Instance();
    // The pick needs an existing window with alreadyGet unset and HaveGet unset on this card; a
    // missing window counts as already picked.
    if ((window && window->alreadyGet) || HaveGet || !window)
        AwardGetAfter();
    else
        AwardGetBefore();
}

void UICardMainProp::AwardGetBefore() {
    if (UIRandomTalent* window = UIRandomTalent::Instance()) window->GetSinglePrize(GetGameObject().Name());
}

void UICardMainProp::AwardGetAfter() {
    UIMgr* menu = UIMgr::Instance();
    if (!menu) return;
    const lf::Vector3 at = btnSelf ? btnSelf->GetTransform().Position() : GetTransform().Position();
    // Init gets position, awardType, rewardThingType in that order.
    if (UIBase* w = menu->OpenUI(CommonUI::CommonDesShow, false))
        w->Init(nullptr, {at, currAward.awardType, currAward.rewardThingType});
}
