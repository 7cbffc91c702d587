/*
 * Fills a panel that presents one tower with a sound, its name, a short description and an idling
 * figure. The description's box is sized separately, by a routine that waits a frame for the
 * text's layout.
 */
#include "screens/talents/UINewTowerShow.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/records/AssetRef.h"
#include "foundation/records/TowerData.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"

void UINewTowerShow::Show(std::shared_ptr<TowerData> data, std::function<void()> act) {
    towerData = std::move(data);
    action = std::move(act);
    // The object is switched on before FitDescription is started below, since a routine cannot run
    // on an inactive object.
    GetGameObject().SetActive(true);
    Helper::PlaySound(AudioName::Common_TowerUnlock);
    if (!towerData) return;
    if (txtName)
        RVLocalization::SetText(txtName.Get(), towerData->GetTowerName() + " " +
                                                   RVLocalization::GetText("UI_TowerShowPanelText_UNLOCK"));
    if (txtDes) RVLocalization::SetText(txtDes.Get(), towerData->GetShortDes());
    StartCoroutine(FitDescription());
    if (aniTower) {
        AssetRef at;
        if (AssetRef::Split(towerData->puppetRightDown, at))
            aniTower->SetSkeletonData(lf::AssetStore::Load<lf::SkeletonData>(at.bundle, at.name, true));
        // Skin and starting animation are set before Initialize(true), which rebuilds the figure
        // from them.
        aniTower->Core().initialSkinName = "1";
        aniTower->Core().startingAnimation = "idle";
        aniTower->Core().startingLoop = true;
        aniTower->Initialize(true);
    }
}

lf::Routine UINewTowerShow::FitDescription() {
    // The description's preferred height is known once its text has been laid out, a frame later.
    co_await lf::NextFrame{};
    // The width is fixed at 202, and axis 1 asks for the vertical size: a text that prefers 60
    // gets a box 60 + 40 = 100 high.
    if (rectDes && txtDes)
        if (auto* rect = dynamic_cast<lf::RectTransform*>(&txtDes->GetTransform()))
            rectDes->SetSizeDelta({202, lf::LayoutUtility::GetPreferredSize(*rect, 1) + 40});
}
