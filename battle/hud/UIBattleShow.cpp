#include "battle/hud/UIBattleShow.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/TowerData.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"

void UIBattleShow::Awake() {
    FindParts();
}

void UIBattleShow::FindParts() {
    // Made hidden, it wakes when first shown: Init finds them first.
    if (partsFound_) return;
    partsFound_ = true;
    lf::Transform& root = GetTransform();
    auto text = [&root](const char* path) -> lf::Text* {
        lf::Transform* t = root.Find(path);
        return t ? t->GetGameObject().GetComponent<lf::Text>() : nullptr;
    };
    if (lf::Transform* t = root.Find("transParent")) transParent = dynamic_cast<lf::RectTransform*>(t);
    txtName = text("transParent/txtName");
    txtClass = text("transParent/txtClass");
    txtDes = text("transParent/txtDes");
    if (txtDes) layoutElement = txtDes->GetGameObject().GetComponent<lf::LayoutElement>();
}

void UIBattleShow::Init(lf::Vector2 tempPos, const std::string& towerID) {
    FindParts();
    // 1.
    GetTransform().SetAsLastSibling();
    GetGameObject().SetActive(true);
    if (!transParent) return;
    // 2. At the button's place.
    lf::Camera* camera = lf::Camera::Main();
    const lf::Vector3 screen =
        camera ? camera->WorldToScreenPoint({tempPos.x, tempPos.y, 0}) : lf::Vector3{tempPos.x, tempPos.y, 0};
    lf::Vector2 local{screen.x, screen.y};
    if (auto* parent = dynamic_cast<lf::RectTransform*>(transParent->Parent()))
        lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y}, nullptr,
                                                                     local);
    // 3. - 4. The tower's texts.
    auto data = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/" + towerID);
    if (data) {
        if (txtDes) RVLocalization::SetText(txtDes.Get(), data->GetDescr());
        if (txtClass) RVLocalization::SetText(txtClass.Get(), Helper::GetTowerClassName(data->towerClass));
        if (txtName) RVLocalization::SetText(txtName.Get(), data->GetTowerName());
    }
    const float height = txtDes ? txtDes->PreferredHeight() : 0;
    if (layoutElement) layoutElement->SetPreferredHeight(height);
    // 5. - 6. Inside the screen: x within 150 of the middle; too high a preview goes to the centre.
    local.x = std::clamp(local.x, -150.0f, 150.0f);
    const float w = static_cast<float>(lf::Screen::Width());
    const float half = w > 0 ? static_cast<float>(lf::Screen::Height()) / w * 720 * 0.5f : 640;
    if (height + 145 + local.y > half) local = {0, 0};
    transParent->SetLocalPosition({local.x, local.y, 0});
}

void UIBattleShow::Close() {
    GetGameObject().SetActive(false);
}
