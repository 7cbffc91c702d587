/*
 * Shows one talent on a reusable tile, with Init as the entry point for each new talent. Init
 * stores the talent, draws the fixed look, then the level state and next price, renames the
 * objects and finally sets the red dot. Levels are read from SaveData on each refresh and not kept
 * here, so RefreshLvShow and OnGoldChanged can be called again on their own once Init has run.
 */
#include "screens/talents/UINewSingleTalent.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/RedPotManager.h"
#include "profile/SaveData.h"
#include "towers/talents/TowerTalentCollection.h"

using Parts = TemplateParts;

void UINewSingleTalent::Awake() {
    PrefabBase::Awake();
    lf::Transform& root = GetTransform();
    if (!rectSelf) rectSelf = dynamic_cast<lf::RectTransform*>(&root);
    if (!canvasGroup) canvasGroup = GetGameObject().GetComponent<lf::CanvasGroup>();
    if (!imgTalentBg) imgTalentBg = Parts::Find<lf::Image>(root, "imgTalentBg");
    if (!imgIcon) imgIcon = Parts::Find<lf::Image>(root, "imgIcon");
    if (!txtLevel) txtLevel = Parts::Find<lf::Text>(root, "txtLevel");
    if (!txtName) txtName = Parts::Find<lf::Text>(root, "txtName");
    if (!objLock) objLock = Parts::FindObject(root, "objLock");
    if (!btnDetail) btnDetail = Parts::Find<lf::Button>(root, "btnDetail");
    if (!mObjRed) mObjRed = Parts::FindObject(root, "mObjRed");
    if (!imgSliBg) imgSliBg = Parts::Find<lf::Image>(root, "imgSliBg");
    // Looked up locally and not kept, as its sprite is the same for every talent.
    if (lf::Image* upBg = Parts::Find<lf::Image>(root, "upBg").Get())
        upBg->SetSprite(Helper::GetMainIcon("NewTf_17"));
    if (btnDetail && !bound_) {
        bound_ = true;
        // The handler reads towerID at the moment of the tap, so one listener serves whichever
        // talent the tile currently shows; bound_ prevents a second listener that would open the
        // detail twice.
        btnDetail->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            Helper::ShowTowerDetail(towerID);
        });
    }
}

void UINewSingleTalent::Init(std::shared_ptr<TowerTalent> talent, bool flag) {
    (void)flag;
    currTowerTalent = std::move(talent);
    SetBaseShow();
    RefreshLvShow();
    const std::string id = currTowerTalent ? currTowerTalent->id : std::string();
    // The rename must come before OnGoldChanged, which passes the object's name to RedPotManager
    // as the talent id. In the other order a reused tile would be checked against its previous
    // talent.
    GetGameObject().SetName(id);
    if (btnDetail) btnDetail->GetGameObject().SetName("btnDetail" + id);
    OnGoldChanged();
}

void UINewSingleTalent::SetBaseShow() {
    std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
    // Assigned before the null check, so a tile without a talent, or without a catalogue, does not
    // keep the previous tower's id.
    towerID = currTowerTalent && catalogue ? catalogue->GetTowerID(currTowerTalent->id) : std::string();
    if (!currTowerTalent) return;
    if (imgIcon) imgIcon->SetSprite(Helper::GetTalentIcon(currTowerTalent->GetScrName()));
    if (txtName) RVLocalization::SetText(txtName.Get(), currTowerTalent->GetTalentName());
    if (imgTalentBg) imgTalentBg->SetSprite(Helper::GetMainIcon(SetTalentBg()));
}

std::string UINewSingleTalent::SetTalentBg() const {
    if (!currTowerTalent) return "NewTf_10";
    switch (currTowerTalent->talentRarity) {
        case TowerTalentRarity::lv3:
            return "NewTf_12";
        case TowerTalentRarity::lv2:
            return "NewTf_11";
        default:
            return "NewTf_10";
    }
}

void UINewSingleTalent::RefreshLvShow() {
    SetLevelShow();
    currUpCost = currTowerTalent ? RedPotManager::GetTalentUpCost(currTowerTalent->id) : std::nullopt;
}

void UINewSingleTalent::SetLevelShow() {
    if (!currTowerTalent) return;
    const std::string& id = currTowerTalent->id;
    const int level = SaveData::GetTalentWallLevel(id);
    bool grey = false;
    bool locked = false;
    std::string text;
    // Level 0 has three looks: ready to activate shows the text and no lock; some pieces held
    // shows a lock over a coloured icon; no pieces shows a lock over a grey icon. Both locked
    // cases leave the level text empty.
    if (level <= 0) {
        if (TowerTalentCollection::CheckTalentOnlyPieceUp(id))
            text = RVLocalization::GetText("UI_UINewTalentText_CAN_ACTIVE");
        else {
            locked = true;
            grey = !TowerTalentCollection::CheckHaveTalentPiece(id);
        }
    } else if (level < Global::MaxTalentWallLevel) {
        text = RVLocalization::GetText("UI_UINewTalentText_LEVEL") + std::to_string(level);
    } else {
        text = RVLocalization::GetText("UI_UINewTalentText_FULL_LEVEL");
    }
    if (txtLevel) RVLocalization::SetText(txtLevel.Get(), text);
    // Lock and icon colour are written in both directions, because a reused tile may still carry
    // the lock or grey of its previous talent.
    if (objLock) objLock->SetActive(locked);
    if (OtherComponent* other = OtherComponent::Instance(); other && imgIcon) {
        if (grey)
            other->SetGray(&imgIcon->GetTransform());
        else
            other->SetNormal(&imgIcon->GetTransform());
    }
}

void UINewSingleTalent::OnGoldChanged() {
    if (!mObjRed) return;
    const int level = currTowerTalent ? SaveData::GetTalentWallLevel(currTowerTalent->id) : 0;
    // An inactive talent gets no dot even when it could be activated, and neither does one at the
    // cap. The affordability check runs only for levels between those two.
    mObjRed->SetActive(level >= 1 && level < Global::MaxTalentWallLevel &&
                       RedPotManager::CheckSingleTalentUp(GetGameObject().Name()));
}

void UINewSingleTalent::SelectedAni() {
    // Resetting to 1 first makes a repeated call start from the same size instead of staying at
    // 1.01 with no visible growth.
    GetTransform().SetLocalScale({1, 1, 1});
    lf::Tweens::Scale(&GetTransform(), 1.01f, 0.2f).SetUpdate(true);
}
