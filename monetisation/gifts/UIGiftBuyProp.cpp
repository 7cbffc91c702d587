/*
 * Fills one gift item from an award and answers taps on it. Init copies the award into currAward,
 * and OnClick later reads its types from there, so the caller's award need not outlive the call.
 */
#include "monetisation/gifts/UIGiftBuyProp.h"

#include <string>

#include "battle/hud/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/gifts/GiftIcons.h"
#include "monetisation/rewards/PrizeHelper.h"

// The parts are found when the item wakes, or at its first Init if that comes first.
void UIGiftBuyProp::FindParts() {
    lf::Transform& root = GetTransform();
    if (!btnSelf) btnSelf = GetGameObject().GetComponent<lf::Button>();
    if (!imgIcon) imgIcon = TemplateParts::Find<lf::Image>(root, "imgIcon");
    if (!txtCount) txtCount = TemplateParts::Find<lf::Text>(root, "txtCount");
    if (!txtName) txtName = TemplateParts::Find<lf::Text>(root, "txtName");
}

void UIGiftBuyProp::Awake() {
    FindParts();
    if (btnSelf) btnSelf->OnClick().AddListener(*this, [this] { OnClick(); });
}

void UIGiftBuyProp::Init(const Award& award) {
    // Needed here because Init may run before Awake; a second call finds the references set and
    // changes nothing.
    FindParts();
    currAward = award;
    GiftIcons::SetIcon(imgIcon.Get(), award, false);
    if (txtCount) RVLocalization::SetText(txtCount.Get(), GiftIcons::CountText(award));
    if (txtName) RVLocalization::SetText(txtName.Get(), PrizeHelper::GetRewardName(award));
}

void UIGiftBuyProp::OnClick() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The pop-up is placed at the icon's world position, or at the item's own when there is no
    // icon.
    const lf::Vector3 at = imgIcon ? imgIcon->GetTransform().Position() : GetTransform().Position();
    ui->ShowPropTips(at, currAward.awardType, currAward.rewardThingType);
}
