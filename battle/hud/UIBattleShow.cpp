/*
 * Fills the tower bubble and keeps it on the screen. Awake resolves the parts; Init then writes
 * the texts, measures the description and only afterwards corrects the position, since the
 * vertical test needs the measured height. Close merely hides the object, so each Init starts by
 * showing it again.
 */
#include "battle/hud/UIBattleShow.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"

using Parts = TemplateParts;

void UIBattleShow::Awake() {
    lf::Transform& root = GetTransform();
    transParent = root.Find("transParent");
    transArrow = root.Find("transParent/transArrow");
    txtName = Parts::Find<lf::Text>(root, "transParent/txtName");
    txtClass = Parts::Find<lf::Text>(root, "transParent/txtClass");
    txtDes = Parts::Find<lf::Text>(root, "transParent/txtDes");
    layoutElement = Parts::Find<lf::LayoutElement>(root, "transParent/txtDes");
}

void UIBattleShow::Init(lf::Vector2 tempPos, const std::string& towerID) {
    // Shown in front of the other panels.
    GetTransform().SetAsLastSibling();
    GetGameObject().SetActive(true);
    lf::Transform* bubble = transParent.Get();
    if (!bubble) return;
    // The bubble at the held button.
    bubble->SetPosition({tempPos.x, tempPos.y, 0});
    // The tower's texts.
    towerData = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/" + towerID);
    float preferred = 0;
    if (towerData) {
        RVLocalization::SetText(txtDes.Get(), towerData->GetDescr());
        RVLocalization::SetText(txtClass.Get(), Helper::GetTowerClassName(towerData->towerClass));
        RVLocalization::SetText(txtName.Get(), towerData->GetTowerName());
    } else {
        lf::Debug::LogWarning("UIBattleShow: no configuration of the tower " + towerID);
    }
    // Axis 1 is the height. It is measured after the texts are set; without the tower's data,
    // whatever text was there before is measured.
    if (lf::Text* des = txtDes.Get())
        if (lf::RectTransform* rect = des->GetRectTransform())
            preferred = lf::LayoutUtility::GetPreferredSize(*rect, 1);
    if (layoutElement) layoutElement->SetPreferredHeight(preferred);
    // Kept within the screen's width.
    lf::Vector3 local = bubble->LocalPosition();
    local.x = std::clamp(local.x, -kMaxX, kMaxX);
    bubble->SetLocalPosition(local);
    // A bubble that would pass the top of the screen moves to the centre.
    const float width = static_cast<float>(lf::Screen::Width());
    // Half the screen's height in units where its width is 720: 1080 by 1920 gives 1920 / 1080 *
    // 720 * 0.5 = 640.
    const float halfHeight = width > 0 ? static_cast<float>(lf::Screen::Height()) / width * 720 * 0.5f : 0;
    // Against that 640, a description 200 high at y 300 gives 200 + 145 + 300 = 645, so the bubble
    // is centred and its clamped x dropped.
    if (preferred + kChrome + local.y > halfHeight) bubble->SetLocalPosition({0, 0, local.z});
}

void UIBattleShow::Close() {
    GetGameObject().SetActive(false);
}
