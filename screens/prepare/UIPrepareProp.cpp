/*
 * Extends the common award icon with a lock and a way into the prop shop: both buttons are wired
 * once on waking, and the more button then follows the count.
 */
#include "screens/prepare/UIPrepareProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"

// With maxChapter at 1, a maxStage of 6 is still locked and 7 is open; from chapter 2 on the stage
// no longer matters.
bool UIPrepareProp::PropsLocked() {
    return SaveData::maxChapter < 1 || (SaveData::maxChapter == 1 && SaveData::maxStage <= 6);
}

void UIPrepareProp::Awake() {
    UICommonProp::Awake();
    lf::Transform& root = GetTransform();
    btnMore = TemplateParts::Find<lf::Button>(root, "btnMore");
    btnLock = TemplateParts::Find<lf::Button>(root, "btnLock");
    if (lf::Button* lock = btnLock.Get()) {
        lock->GetGameObject().SetActive(PropsLocked());
        lock->OnClick().AddListener(*this, [this] { OnLockClick(); });
    }
    if (lf::Button* more = btnMore.Get()) more->OnClick().AddListener(*this, [this] { OnMoreClick(); });
}

void UIPrepareProp::SetTextCount() {
    UICommonProp::SetTextCount();
    // The count is cut to a whole number before the test, so 0.5 would still count as none.
    if (lf::Button* more = btnMore.Get())
        more->GetGameObject().SetActive(static_cast<int>(currAward.addValue) <= 0);
}

void UIPrepareProp::OnLockClick() {
    Helper::ShowCommonMsg(RVLocalization::GetText("UI_UINewTalentText_UNOPEN"));
}

void UIPrepareProp::OnMoreClick() {
    Helper::SoundCommonDown();
    if (UIMgr* menu = UIMgr::Instance()) {
        // The shop gets no callback here; the slots are refilled through the WhenPropBuy message
        // instead.
        if (UIBase* shop = menu->OpenUI(CommonUI::UIBuyProp, true)) shop->Init(nullptr, {});
    }
}
