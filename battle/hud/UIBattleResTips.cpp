/*
 * Fills and places the tip bubble; a text reference already set when the component wakes is kept.
 */
#include "battle/hud/UIBattleResTips.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"

void UIBattleResTips::Awake() {
    if (!txtDes) txtDes = TemplateParts::Find<lf::Text>(GetTransform(), "txtDes");
}

void UIBattleResTips::SetDes(lf::Vector2 vec, const std::string& txt) {
    RVLocalization::SetText(txtDes.Get(), txt);
    // Only a RectTransform has an anchored position, so another transform leaves the bubble in
    // place.
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&GetTransform())) rect->SetAnchoredPosition(vec);
}
