/*
 * Shows the reward of one hero level as a cell whose background, mark and layout depend on that
 * level. Init derives rewardStatus from the level of the hero in use, while AwardGetAlready and
 * HaveNotGet change it later without a new Init. All three paint through SetRewardBg, which reads
 * rewardStatus, so the status must be set first.
 */
#include "screens/heroes/UIHeroUpProp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"

void UIHeroUpProp::Awake() {
    UICommonProp::Awake();
    lf::Transform& root = GetTransform();
    if (!imgBg) imgBg = TemplateParts::Find<lf::Image>(root, "imgBg");
    if (!transOtherImg) transOtherImg = root.Find("transOtherImg");
    if (!objAlreadyGetMark) objAlreadyGetMark = TemplateParts::FindObject(root, "objAlreadyGetMark");
}

void UIHeroUpProp::Init(const Award& award, int level) {
    tempLevel = level;
    UICommonProp::Init(award, false);
    // Reaching the level counts as having the reward: the cell for level 5 is AlreadyGet at hero
    // level 5 and CannotGet at level 4.
    rewardStatus =
        SaveData::GetHeroLevel(Hero::currHero) < level ? RewardStatus::CannotGet : RewardStatus::AlreadyGet;
    SetRewardBg();
    SetBaseShow(level);
}

void UIHeroUpProp::AwardGetAlready() {
    rewardStatus = RewardStatus::AlreadyGet;
    SetRewardBg();
}

void UIHeroUpProp::HaveNotGet() {
    rewardStatus = RewardStatus::CannotGet;
    SetRewardBg();
}

void UIHeroUpProp::SetRewardBg() {
    const char* sprite = rewardStatus == RewardStatus::AlreadyGet ? "shengji_12"
                         : rewardStatus == RewardStatus::CanGet   ? "shengji_09"
                                                                  : "shengji_11";
    if (imgBg) imgBg->SetSprite(Helper::GetMainIcon(sprite));
    if (objAlreadyGetMark) objAlreadyGetMark->SetActive(rewardStatus == RewardStatus::AlreadyGet);
}

void UIHeroUpProp::SetBaseShow(int level) {
    auto* other = dynamic_cast<lf::RectTransform*>(transOtherImg.Get());
    // Odd levels only place the second picture. Even levels also turn the background by 180
    // degrees and move the picture to the opposite side, from x 12 to -12.
    if (Helper::IsOdd(level)) {
        if (other) other->SetAnchoredPosition({12, 4});
        return;
    }
    if (imgBg) imgBg->GetTransform().SetLocalEulerAngles({0, 0, 180});
    if (other) other->SetAnchoredPosition({-12, 0});
}

void UIHeroUpProp::RegisterClickEvents() {
    lf::Button* button = btnSelf.Get();
    if (!button) return;
    button->OnClick().AddListener(*this, [this] {
        Helper::SoundCommonDown();
        // A cell in the CanGet state answers with the sound alone; the other states open the
        // description window, which is given the button's position and then the award.
        if (rewardStatus == RewardStatus::CanGet) return;
        UIMgr* menu = UIMgr::Instance();
        if (!menu) return;
        if (UIBase* w = menu->OpenUI(CommonUI::CommonDesShow, true))
            w->Init(nullptr, {btnSelf->GetTransform().Position(), currAward});
    });
}
