/*
 * Ties one hero skill to its button: Init links the two, a click casts the skill at the button's
 * place on the board, and a long press describes it. EnterCoolDown starts a coroutine that redraws
 * the mask and the number each frame from the skill's own remaining time, and isCoolDown blocks
 * clicks until it ends.
 */
#include "battle/hud/Toucher.h"

#include <algorithm>

#include "battle/hud/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

void Toucher::Init(HeroSkillBehaviour* skill) {
    mHeroSkill = skill;
    if (mTxtCount) mTxtCount->GetGameObject().SetActive(false);
    if (mTxtCoolDown) mTxtCoolDown->GetGameObject().SetActive(false);
    if (mImgMask) mImgMask->SetFillAmount(0);
    if (mImgIcon) {
        // A null skill stands for a locked button: it gets a general icon, ignores clicks and
        // shows the locked text on a long press.
        mImgIcon->SetSprite(skill ? Helper::GetSkillIcon(skill->Id()) : Helper::GetGeneralIcon("battle_18"));
        mImgIcon->SetNativeSize();
    }
    if (skill) skill->SetUI(this);
}

void Toucher::ShowMask(bool show) {
    if (mImgMask) mImgMask->GetGameObject().SetActive(show);
    if (mTxtCoolDown) mTxtCoolDown->GetGameObject().SetActive(show);
}

void Toucher::EnterCoolDown() {
    ShowMask(true);
    if (mTxtCount) mTxtCount->GetGameObject().SetActive(false);
    StartCoroutine(CoolDown());
}

void Toucher::SetActivePersent(float persent, const std::string& content) {
    if (persent >= 1) {
        ShowMask(false);
        return;
    }
    // The mask is full for every value below 1, so 0.2 and 0.9 look the same; only the content
    // text tells them apart.
    if (mImgMask) mImgMask->SetFillAmount(1);
    ShowMask(true);
    if (mTxtCoolDown) RVLocalization::SetText(mTxtCoolDown.Get(), content);
}

lf::Routine Toucher::CoolDown() {
    isCoolDown = true;
    for (;;) {
        // Fetched again each frame, since the skill may be destroyed during the wait; the flag is
        // then cleared and the coroutine ends.
        HeroSkillBehaviour* skill = mHeroSkill.Get();
        if (!skill) {
            isCoolDown = false;
            co_return;
        }
        const float remaining = std::max(0.0f, skill->GetCoolDown());
        if (mTxtCoolDown) mTxtCoolDown->SetText(lf::TextFormat::ToText(remaining, "f0"));
        // The full length for the current level, passed as level minus one. With 3 s left of 12
        // the mask is filled to 0.25; a length of 0 gives 0 instead of a division by zero.
        const float whole = skill->GetCoolDown(skill->sklLv - 1);
        if (mImgMask) mImgMask->SetFillAmount(whole > 0 ? remaining / whole : 0);
        if (remaining <= 0.01f) {
            ShowMask(false);
            // The flag is still set while the skill is told, so a click made from inside this call
            // is refused.
            skill->OnCoolDownCompleted();
            isCoolDown = false;
            co_return;
        }
        co_await lf::NextFrame{};
    }
}

// Runs the release and click steps from code, without a press, so the same cool-down check
// applies.
void Toucher::CastSkill() {
    OnBtnUp();
    OnBtnClick();
}

void Toucher::OnBtnClick() {
    HeroSkillBehaviour* skill = mHeroSkill.Get();
    if (!skill || isCoolDown) return;
    skill->CastSkill(BoardPosition());
    // Raised for every accepted click, whether the skill cast or refused.
    Global::UseSkill();
}

void Toucher::OnBtnLongPress() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (HeroSkillBehaviour* skill = mHeroSkill.Get())
        ui->OpenDescrPanel(skill->GetSkillName(), skill->GetBattleDescr(skill->sklLv), BoardPosition());
    else
        ui->OpenDescrPanel(RVLocalization::GetText("UI_UIManagerText_STILL_LOCK"), "", BoardPosition());
}
