/*
 * Switches one tower slot between two faces. In the waiting face a tap stores this slot in
 * FarmDataCenter as the one to fill and opens the tower picker; in the filled face the tower's id
 * is kept and taps are off. The row reads `filled` and `questId` from here to decide whether its
 * task may start and with which towers.
 */
#include "features/farm/UIBtnConsume.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/farm/FarmDataCenter.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"

// Looks up just the references that are still empty, so both faces can call it again, even before
// Awake has run.
void UIBtnConsume::FindParts() {
    lf::Transform& root = GetTransform();
    if (!obj) obj = &GetGameObject();
    if (!img) img = TemplateParts::Find<lf::Image>(root, "img");
    if (!txt) txt = TemplateParts::Find<lf::Text>(root, "txt");
    if (!btn) btn = GetGameObject().GetComponent<lf::Button>();
}

void UIBtnConsume::TaskNotStart(QuestRequireType type, const std::string& value) {
    FindParts();
    requireType = type;
    requireValue = value;
    filled = false;
    questId.clear();
    if (lf::Image* icon = img.Get()) {
        icon->GetGameObject().SetActive(true);
        icon->SetSprite(Helper::GetMainIcon("icon_Add"));
        icon->SetNativeSize();
    }
    if (lf::Text* label = txt.Get()) label->SetText(FarmDataCenter::CacluteTowerName(type, value));
    if (lf::Button* button = btn.Get()) {
        button->SetInteractable(true);
        // A pooled slot is set up again for later tasks; binding a second time would run OnClick
        // twice for one tap.
        if (!isInit) {
            isInit = true;
            button->OnClick().AddListener(*this, [this] { OnClick(); });
        }
    }
}

void UIBtnConsume::OnClick() {
    Helper::SoundCommonDown();
    FarmDataCenter::State().Need2FillTarget = this;
    if (UIMgr* manager = UIMgr::Instance())
        // The board stays shown under the picker, its rows counting on.
        if (UIBase* picker = manager->OpenUI(CommonUI::FarmTower, false)) picker->Init(nullptr, {});
}

void UIBtnConsume::TaskStartAlready(const std::string& towerId) {
    FindParts();
    filled = true;
    questId = towerId;
    ConfigComponent* config = ComponentMgr::GetConfigComponent();
    if (lf::Text* label = txt.Get()) label->SetText(config ? config->GetTowerName(towerId) : towerId);
    if (lf::Image* icon = img.Get()) {
        icon->SetSprite(Helper::GetTowerIcon(towerId));
        // The pooled image keeps its last size, so a tower icon gets a fixed one here and
        // TaskNotStart goes back to the sprite's native size.
        if (auto* rect = dynamic_cast<lf::RectTransform*>(&icon->GetTransform()))
            rect->SetSizeDelta({138, 140});
        icon->GetGameObject().SetActive(true);
    }
    if (lf::Button* button = btn.Get()) button->SetInteractable(false);
}
