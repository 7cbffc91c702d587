/*
 * Turns a press and release on a counter into showing and hiding its tip bubble, with the text and
 * position chosen by the object's name.
 */
#include "battle/hud/UIBattleToucher.h"

#include "battle/hud/UIBattleResTips.h"
#include "engine/core/GameObject.h"
#include "foundation/text/RVLocalization.h"

void UIBattleToucher::ShowDes() {
    UIBattleResTips* tips = uiBattleResTips.Get();
    if (!tips) return;
    tips->GetGameObject().SetActive(true);
    // The scene object's name is the key: renaming a counter leaves the bubble with its earlier
    // text and place.
    const std::string& name = GetGameObject().Name();
    if (name == "BgEnergy")
        tips->SetDes({-65, -46}, RVLocalization::GetText("UI_UIBattleToucherText_ENERGYDES"));
    else if (name == "BgWave")
        tips->SetDes({-255, -46}, RVLocalization::GetText("UI_UIBattleToucherText_WAVEDES"));
}

void UIBattleToucher::HideDes() {
    if (uiBattleResTips) uiBattleResTips->GetGameObject().SetActive(false);
}

void UIBattleToucher::OnPointerDown(lf::PointerEventData&) {
    ShowDes();
}

void UIBattleToucher::OnPointerUp(lf::PointerEventData&) {
    HideDes();
}
