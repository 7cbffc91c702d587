/*
 * Keeps one prop button in step with the prop bound to it and with the saved count. Init ties the
 * two to each other: the prop gets the button through SetUI, and a click reaches the prop through
 * CastSkill. EnterCoolDown starts a coroutine that reads the prop's remaining time frame by frame
 * until it runs out, and isCoolDown, set there, holds casts back meanwhile. A text, image or badge
 * that was not found is skipped.
 */
#include "units/props/ItemToucher.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "battle/hud/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIBase.h"
#include "profile/SaveData.h"
#include "units/props/ItemSkill.h"

void ItemToucher::Awake() {
    TouchButton::Awake();
    if (lf::Transform* badge = GetTransform().Find("objMoreProp")) mObjMoreProp = &badge->GetGameObject();
}

void ItemToucher::ShowCount() {
    if (!mTxtCount || !mItemSkill) return;
    mTxtCount->SetText(std::to_string(SaveData::GetPropCount(mItemSkill->Type())));
}

void ItemToucher::Init(ItemSkill* skill) {
    // Assigned before the rest because SetMoreObjState and ShowCount below read the bound prop
    // from this field.
    mItemSkill = skill;
    if (mTxtCount) mTxtCount->GetGameObject().SetActive(true);
    SetMoreObjState();
    if (mTxtCoolDown) mTxtCoolDown->GetGameObject().SetActive(false);
    if (mImgMask) mImgMask->SetFillAmount(0);
    // Without a prop the slot shows the empty icon and no count; with one its icon, its count, and the
    // prop knows its button.
    if (!skill) {
        if (mImgIcon) mImgIcon->SetSprite(Helper::GetGeneralIcon("battle_18"));
        if (mTxtCount) mTxtCount->GetGameObject().SetActive(false);
    } else {
        if (mImgIcon) mImgIcon->SetSprite(Helper::GetSkillIcon(skill->Asset() ? skill->Asset()->Id : ""));
        ShowCount();
        skill->SetUI(this);
    }
    // Has to follow SetSprite, since the native size comes from the sprite in place.
    if (mImgIcon) mImgIcon->SetNativeSize();
}

void ItemToucher::SetMoreObjState() {
    if (!mObjMoreProp) return;
    mObjMoreProp->SetActive(mItemSkill && SaveData::GetPropCount(mItemSkill->Type()) <= 0);
}

void ItemToucher::RefreshNum() {
    ShowCount();
    SetMoreObjState();
}

void ItemToucher::EnterCoolDown() {
    // The mask and the countdown text show; the count follows the prop's use.
    SetMoreObjState();
    if (mImgMask) mImgMask->GetGameObject().SetActive(true);
    ShowCount();
    if (mTxtCoolDown) mTxtCoolDown->GetGameObject().SetActive(true);
    // The countdown runs.
    StartCoroutine(CoolDown());
}

lf::Routine ItemToucher::CoolDown() {
    for (;;) {
        isCoolDown = true;
        // Read again on each pass; with no prop the remaining time counts as 0 and the countdown
        // ends on that pass.
        ItemSkill* prop = mItemSkill.Get();
        const float remaining = prop ? prop->GetCoolDown() : 0;
        if (mTxtCoolDown) mTxtCoolDown->SetText(lf::TextFormat::ToText(remaining, "f0"));
        const float whole = prop && prop->Asset() ? prop->Asset()->coolDown : 0;
        // The fill is the share still to wait: 5 s left of 20 gives 0.25. A cool-down of 0 or a
        // missing asset gives an empty mask instead of a division by zero.
        if (mImgMask) mImgMask->SetFillAmount(whole > 0 ? remaining / whole : 0);
        if (remaining <= 0.01f) {
            if (mImgMask) mImgMask->GetGameObject().SetActive(false);
            if (mTxtCoolDown) mTxtCoolDown->GetGameObject().SetActive(false);
            if (prop) prop->OnCoolDownCompleted();
            isCoolDown = false;
            co_return;
        }
        co_await lf::NextFrame{};
    }
}

void ItemToucher::OnBtnClick() {
    ItemSkill* prop = mItemSkill.Get();
    if (!prop) return;
    // None left: the purchase, whether or not the cool-down runs.
    if (SaveData::GetPropCount(prop->Type()) <= 0) {
        OpenEmergencyBuy();
        return;
    }
    if (isCoolDown) return;
    prop->CastSkill(BoardPosition());
}

void ItemToucher::OnBtnLongPress() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (ItemSkill* prop = mItemSkill.Get())
        ui->OpenDescrPanel(prop->GetSkillName(), prop->GetMainDescr(0), BoardPosition());
    else
        ui->OpenDescrPanel(RVLocalization::GetText("UI_UIManagerText_STILL_LOCK"), "", BoardPosition());
}

void ItemToucher::OpenEmergencyBuy() {
    if (!mItemSkill) return;
    // The type travels in a std::any, so the window must cast it back to exactly the type that
    // Type() yields.
    if (UIBase* window = FUIManager::OpenUI(CommonUI::FUIEmergencyBuy, true))
        window->Init(nullptr, {std::any(mItemSkill->Type())});
}
