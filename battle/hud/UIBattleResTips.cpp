#include "battle/hud/UIBattleResTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"

void UIBattleResTips::Awake() {
    if (lf::Transform* t = GetTransform().Find("txtDes"))
        txtDes = t->GetGameObject().GetComponent<lf::Text>();
}

void UIBattleResTips::SetDes(lf::Vector2 vec, const std::string& txt) {
    if (txtDes) RVLocalization::SetText(txtDes.Get(), txt);
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&GetTransform())) rect->SetAnchoredPosition(vec);
}
