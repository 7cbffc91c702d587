/*
 * Shows one hero's saved state on a card and opens the detail window for that hero. Awake does the
 * work needed once per card, namely texts, click handlers and the subscription, while Init can run
 * any number of times and redraws everything from the profile. The hero given to Init is kept in
 * currHero, which both the redraw on a level change and the click use.
 */
#include "screens/heroes/HeroItem.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/Material.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "screens/heroes/HeroLook.h"

// Called from both Awake and Init, so the parts are there whichever runs first. Only empty
// references are looked up, which leaves those already found alone.
void HeroItem::FindParts() {
    lf::Transform& root = GetTransform();
    if (!skeleton) skeleton = TemplateParts::Find<lf::SkeletonGraphic>(root, "skeleton");
    if (!objLock) objLock = TemplateParts::FindObject(root, "objLock");
    if (!txtName) txtName = TemplateParts::Find<lf::Text>(root, "txtName");
    if (!txtLevel) txtLevel = TemplateParts::Find<lf::Text>(root, "txtLevel");
    if (!btnDetail) btnDetail = TemplateParts::Find<lf::Button>(root, "btnDetail");
    if (!btnUnlock) btnUnlock = TemplateParts::Find<lf::Button>(root, "btnUnlock");
    if (!txtUnlock) txtUnlock = TemplateParts::Find<lf::Text>(root, "btnUnlock/txtUnlock");
}

void HeroItem::Awake() {
    FindParts();
    grayMaterial = ABOperation::Load<Material>("ImageGreyMaterial", "ABPrefab/Common/General", true);
    // The handler holds a Ref and tests it, so a message that comes after the card is gone does
    // nothing.
    lf::Ref<HeroItem> self = this;
    levelChanged_ = QMsgDispatcher::Subscribe(MsgName::WhenHeroLevelChanged, [self](const auto&) {
        if (self) self->Init(self->currHero);
    });
    if (txtUnlock)
        RVLocalization::SetText(txtUnlock.Get(), RVLocalization::GetText("UI_UIHeroText_UNLOCK_NOW"));
    if (btnDetail) btnDetail->OnClick().AddListener(*this, [this] { OnDetailClick(); });
    if (btnUnlock) btnUnlock->OnClick().AddListener(*this, [this] { OnDetailClick(); });
}

void HeroItem::Init(HeroClass hero) {
    // Must come before the renaming below: once the button is called "btnDetail_1", a search for
    // "btnDetail" no longer finds it, and only the stored reference leads to it.
    FindParts();
    currHero = hero;
    // The guide finds every later hero's detail button by one name.
    if (hero != HeroClass::Girl && btnDetail) btnDetail->GetGameObject().SetName("btnDetail_1");
    if (txtName) RVLocalization::SetText(txtName.Get(), HeroLook::WornSkinName(hero));
    if (skeleton) {
        skeleton->SetSkeletonData(Helper::GetHeroAni(hero, SaveData::GetHeroWearSuit(hero)));
        // Runs after the new data is set, so that the figure is rebuilt from the worn skin.
        skeleton->Initialize(true);
    }
    if (txtLevel)
        RVLocalization::SetText(txtLevel.Get(), "LV." + std::to_string(SaveData::GetHeroLevel(hero)));
    lf::Transform* unlockLook = btnUnlock ? &btnUnlock->GetTransform() : nullptr;
    HeroLook::SetGrey(unlockLook, true);
    if (SaveData::CheckHeroUnlock(hero)) {
        if (txtLevel) txtLevel->GetGameObject().SetActive(true);
        if (btnUnlock) btnUnlock->GetGameObject().SetActive(false);
        HeroLook::SetGrey(&GetTransform(), false);
        if (skeleton) skeleton->grey = false;
    } else {
        // This takes in the unlock button's images too, so their colours have to be restored after
        // it. The figure is not covered and gets its own flag.
        HeroLook::SetGrey(&GetTransform(), true);
        if (skeleton) skeleton->grey = grayMaterial && grayMaterial->IsGrey();
        if (txtLevel) txtLevel->GetGameObject().SetActive(false);
        if (btnUnlock) btnUnlock->GetGameObject().SetActive(true);
    }
    // The unlock button stays in colour on a grey card.
    HeroLook::SetGrey(unlockLook, false);
}

void HeroItem::OnDetailClick() {
    Helper::SoundCommonDown();
    UIMgr* menu = UIMgr::Instance();
    if (!menu) return;
    // The hero travels as the only argument, boxed as a HeroClass, and no callback is given.
    if (UIBase* w = menu->OpenUI(CommonUI::UIHeroDetail, true)) w->Init(nullptr, {std::any(currHero)});
}
