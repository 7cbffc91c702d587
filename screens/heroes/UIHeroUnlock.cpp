/*
 * Plays the opening sound and tween, fills the window from the hero number saved in the profile,
 * and hides the window once the closing tween ends. OnCreate collects the parts and
 * LoadAndInstantiate hangs the figure under transHeroAni, so both must have run before Init, whose
 * SetHeroAni writes into them. A text, row or figure that was not found is skipped and the rest is
 * still shown.
 */
#include "screens/heroes/UIHeroUnlock.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"
#include "screens/UIBGControl.h"
#include "screens/heroes/HeroLook.h"
#include "screens/heroes/uiSkillOne.h"
#include "units/hero/Hero.h"

using Parts = TemplateParts;

void UIHeroUnlock::OnCreate() {
    lf::Transform& root = GetTransform();
    // Each part is searched for only while its field is empty, so a reference set beforehand is
    // kept. Without transBg the root becomes the base of the searches below.
    if (!transBg) transBg = root.Find("transBg");
    lf::Transform& bg = transBg ? *transBg.Get() : root;
    if (!btnExit) btnExit = Parts::Find<lf::Button>(bg, "btnExit");
    if (!transHeroAni) transHeroAni = bg.Find("transHeroAni");
    if (!bgControl) bgControl = Parts::Find<UIBGControl>(bg, "bgControl");
    // Rows are kept in child order because SetHeroAni pairs row k with skill k.
    if (skills.empty())
        if (lf::Transform* rows = bg.Find("skills"))
            for (lf::Transform* row : rows->Children())
                skills.emplace_back(row->GetGameObject().GetComponent<uiSkillOne>());
    if (!txtDes) txtDes = Parts::Find<lf::Text>(bg, "txtDes");
    if (!txtName) txtName = Parts::Find<lf::Text>(bg, "txtName");
    if (!txtUnlock) txtUnlock = Parts::Find<lf::Text>(bg, "txtUnlock");
    if (txtUnlock)
        RVLocalization::SetText(txtUnlock.Get(), RVLocalization::GetText("UI_UIHeroText_HERO_CAN_USE"));
    UIBase::OnCreate();
}

void UIHeroUnlock::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

void UIHeroUnlock::LoadAndInstantiate() {
    preHeroAni = ABOperation::Load<lf::GameObject>("HeroAni", kBundle);
    // Leaving here keeps skeHeroAni unset, and SetHeroAni then fills the texts and skill rows
    // without a figure.
    if (!preHeroAni || !transHeroAni) return;
    lf::GameObject* copy = lf::Instantiate(preHeroAni.Get(), transHeroAni.Get());
    skeHeroAni = copy->GetComponent<lf::SkeletonGraphic>();
    copy->SetName(preHeroAni->Name());
    copy->GetTransform().SetLocalScale({0.35f, 0.35f, 0.35f});
}

void UIHeroUnlock::Init(Callback callback, std::vector<std::any> args) {
    Helper::PlaySound(AudioName::Common_TowerUnlock);
    UIBase::Init(std::move(callback), std::move(args));
    GetTransform().SetAsLastSibling();
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    SetHeroAni();
}

std::string UIHeroUnlock::SetHeroUnlockDescribe(HeroClass hero) {
    const HeroDataCollection* table = Hero::HeroConfig();
    // The table counts from 0 and HeroClass from 1, so hero 3 reads entry 2. Without a table the
    // description is empty.
    return table ? table->GetHeroDescr(static_cast<int>(hero) - 1) : "";
}

void UIHeroUnlock::SetHeroAni() {
    heroIndex = SaveData::GetHeroShow();
    // Only a hero of the list is shown; any other record is cleared all the same.
    if (heroIndex >= static_cast<int>(HeroClass::Girl) && heroIndex <= static_cast<int>(HeroClass::Hero5)) {
        const HeroClass hero = static_cast<HeroClass>(heroIndex);
        const HeroDataCollection* table = Hero::HeroConfig();
        if (bgControl) bgControl->Init(hero);
        const auto heroSkills = HeroLook::Skills(hero);
        // The shorter of the two lists sets the limit, so neither surplus rows nor surplus skills
        // are indexed out of range.
        for (size_t k = 0; k < skills.size() && k < heroSkills.size(); ++k)
            if (uiSkillOne* row = skills[k].Get())
                row->SetBaseMsg(heroSkills[k], hero, static_cast<int>(k), table);
        if (txtName) RVLocalization::SetText(txtName.Get(), table ? table->GetHeroName(heroIndex - 1) : "");
        if (txtDes) RVLocalization::SetText(txtDes.Get(), SetHeroUnlockDescribe(hero));
        if (skeHeroAni) {
            skeHeroAni->SetSkeletonData(Helper::GetHeroAni(hero, 0));
            // This has to follow SetSkeletonData so that the figure is rebuilt from the new hero's
            // data.
            skeHeroAni->Initialize(true);
        }
    }
    // -1 fails the range test above, so the next opening presents no hero unless a new one was
    // recorded. heroIndex still holds the number just read.
    SaveData::SaveHeroShow(-1);
    SaveData::Write();
}

void UIHeroUnlock::OnClose() {
    UIBase::OnClose();
    lf::Ref<UIHeroUnlock> self = this;
    // The menu guide's hero-unlock hook would hear heroIndex here; no guide listens in this version.
    auto finish = [self] {
        // The tween may end after the window is gone, so the reference is tested before the object
        // is touched.
        if (self) self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    // With no tween to wait for, finish runs at once; otherwise the window would stay visible.
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
