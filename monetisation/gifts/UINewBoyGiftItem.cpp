/*
 * Fills one item of the menu's gift window and opens a description window when it is tapped. The
 * award given to Init is kept in currAward, which OnClick reads later.
 */
#include "monetisation/gifts/UINewBoyGiftItem.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/gifts/GiftIcons.h"

// The parts are found when the item wakes, or at its first Init if that comes first.
void UINewBoyGiftItem::FindParts() {
    lf::Transform& root = GetTransform();
    if (!btnSelf) btnSelf = GetGameObject().GetComponent<lf::Button>();
    if (!imgIcon) imgIcon = TemplateParts::Find<lf::Image>(root, "imgIcon");
    if (!txtCount) txtCount = TemplateParts::Find<lf::Text>(root, "txtCount");
}

void UINewBoyGiftItem::Awake() {
    FindParts();
    if (btnSelf) btnSelf->OnClick().AddListener(*this, [this] { OnClick(); });
}

void UINewBoyGiftItem::Init(const Award& award) {
    // Init may come before Awake, so the parts are looked up here too; references already set are
    // left alone.
    FindParts();
    currAward = award;
    GiftIcons::SetIcon(imgIcon.Get(), award, true);
    if (txtCount) RVLocalization::SetText(txtCount.Get(), GiftIcons::CountText(award));
}

void UINewBoyGiftItem::OnClick() {
    UIMgr* menu = UIMgr::Instance();
    if (!menu) return;
    const lf::Vector3 at = imgIcon ? imgIcon->GetTransform().Position() : GetTransform().Position();
    // The window reads its arguments by position, so their order has to stay: the place, the award
    // type, then the thing type. No callback is passed.
    if (UIBase* w = menu->OpenUI(CommonUI::CommonDesShow, true))
        w->Init(nullptr, {std::any(at), std::any(currAward.awardType), std::any(currAward.rewardThingType)});
}
