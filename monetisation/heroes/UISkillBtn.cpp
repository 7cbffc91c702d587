/*
 * Shows one skill of a hero and keeps its level current. The owning window calls Init with a
 * skill, which stores it, reads its saved level and draws name, icon and level. From Awake on, a
 * level message leads to OnLevelChange, which reads the save again and redraws through ShowLevel,
 * and a tap passes the stored skill to the detail window. Init may be called repeatedly to reuse
 * the button for another hero.
 */
#include "monetisation/heroes/UISkillBtn.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"

// Called from both Awake and Init, so the parts are there whichever runs first. Filled references
// are kept.
void UISkillBtn::FindParts() {
    lf::Transform& root = GetTransform();
    if (!btnSelf) btnSelf = GetGameObject().GetComponent<lf::Button>();
    if (!imgSelected) imgSelected = TemplateParts::Find<lf::Image>(root, "imgSelected");
    if (!txtName) txtName = TemplateParts::Find<lf::Text>(root, "txtName");
    if (!txtLevel) txtLevel = TemplateParts::Find<lf::Text>(root, "txtLevel");
    if (!levelUpFx) levelUpFx = TemplateParts::Find<lf::ParticleSystem>(root, "levelUpFx");
}

void UISkillBtn::OnDestroy() {
    // Dropping the subscription ends the level messages before the parts they would update are let
    // go.
    levelChanged_ = {};
    btnSelf = nullptr;
    imgSelected = nullptr;
    txtName = nullptr;
    txtLevel = nullptr;
}

void UISkillBtn::Awake() {
    FindParts();
    if (btnSelf) btnSelf->OnClick().AddListener(*this, [this] { OnOpenDetail(); });
    lf::Ref<UISkillBtn> self = this;
    levelChanged_ =
        QMsgDispatcher::Subscribe(MsgName::WhenSkillLevelChange, [self](const QMsgDispatcher::ParamList& p) {
            // Guards against a message that reaches the handler once the button is gone. A message
            // whose first parameter is not a string is ignored.
            if (!self) return;
            if (std::optional<std::string> id = p.Get<std::string>(0)) self->OnLevelChange(*id);
        });
}

void UISkillBtn::Init(std::shared_ptr<HeroSkill> skill, int skillSequence, HeroClass hero, int buttonIndex) {
    FindParts();
    heroSkill = std::move(skill);
    heroClass = hero;
    index = buttonIndex;
    sequence = skillSequence;
    // Without a skill the level is 0, and the name and icon below are emptied, so nothing of the
    // previous skill remains.
    skillLevel = heroSkill ? SaveData::GetHeroSkillLevel(heroClass, heroSkill->Id) : 0;
    if (txtName)
        RVLocalization::SetText(txtName.Get(),
                                heroSkill ? RVLocalization::GetText(heroSkill->SkillName) : "");
    if (imgSelected) imgSelected->SetSprite(heroSkill ? Helper::GetSkillIcon(heroSkill->Id) : nullptr);
    ShowLevel();
}

// The level, or the hero level that unlocks the skill; the icon grey while it is locked.
void UISkillBtn::ShowLevel() {
    const GlobalConfig* g = Global::GetGlobalConfig();
    // The skill's place in the row picks the hero level it needs. A place outside the list, or no
    // configuration, gives 0.
    const int unlockLevel =
        g && sequence >= 0 && sequence < static_cast<int>(g->SkillUnlockHeroLevelNeedList.size())
            ? g->SkillUnlockHeroLevelNeedList[static_cast<size_t>(sequence)]
            : 0;
    if (txtLevel)
        RVLocalization::SetText(
            txtLevel.Get(),
            skillLevel > 0
                ? RVLocalization::GetText("UI_UIHeroText_LEVEL") + std::to_string(skillLevel)
                : lf::TextFormat::Format(RVLocalization::GetText("UI_UIHeroText_LEVEL_UNLOCK"), unlockLevel));
    if (!imgSelected) return;
    // Level 0 means not yet learned. With a requirement of 10 the icon turns grey and the text
    // names level 10; with a requirement of 0 the icon keeps its colour.
    if (skillLevel == 0 && unlockLevel != 0)
        Helper::SetGreyMaterial(imgSelected.Get());
    else
        imgSelected->SetGrey(false);
}

void UISkillBtn::OnLevelChange(const std::string& skillId) {
    // Only the last characters are compared, so "12" and "22" match. Empty ids are refused first,
    // as back() is undefined on an empty string.
    if (!heroSkill || heroSkill->Id.empty() || skillId.empty() || heroSkill->Id.back() != skillId.back())
        return;
    if (lf::ParticleSystem* fx = levelUpFx.Get()) {
        fx->GetGameObject().SetActive(true);
        fx->Play();
    }
    // Read by this button's own skill id, not the one in the message, so a match from another hero
    // cannot show a foreign level.
    skillLevel = SaveData::GetHeroSkillLevel(heroClass, heroSkill->Id);
    ShowLevel();
}

void UISkillBtn::OnOpenDetail() {
    Helper::SoundCommonDown();
    UIMgr* menu = UIMgr::Instance();
    if (!menu) return;
    // The four values are read by position and type, so their order and exact types must agree
    // with what the detail window expects.
    if (UIBase* w = menu->OpenUI(CommonUI::SkillDetail, false))
        w->Init(nullptr, {std::any(heroSkill), std::any(heroClass), std::any(GetTransform().Position()),
                          std::any(index)});
}
