#include "battle/hud/Toucher.h"

#include <algorithm>

#include "battle/hud/UIManager.h"
#include "battle/input/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/MultiButton.h"
#include "foundation/windows/Helper.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

namespace {

template <class T>
T* Part(lf::Transform& root, const char* name) {
    lf::Transform* t = root.Find(name);
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void Toucher::Awake() {
    lf::Transform& root = GetTransform();
    mImgIcon = Part<lf::Image>(root, "imgIcon");
    mImgMask = Part<lf::Image>(root, "imgMask");
    mTxtCoolDown = Part<lf::Text>(root, "txtCoolDown");
    mTxtCount = Part<lf::Text>(root, "txtCount");
    mMultiButton = GetComponent<MultiButton>();
    // The press detector is on this object: its actions end with it.
    if (MultiButton* button = mMultiButton.Get()) {
        button->AddDownAc([this] { OnBtnDown(); });
        button->AddUpAc([this] { OnBtnUp(); });
        button->AddClickListener([this] { OnBtnClick(); });
        button->AddLongPressListener([this] { OnBtnLongPress(); });
    }
}

void Toucher::Init(HeroSkillBehaviour* skill) {
    mHeroSkill = skill;
    if (mTxtCount) mTxtCount->GetGameObject().SetActive(false);
    if (mTxtCoolDown) mTxtCoolDown->GetGameObject().SetActive(false);
    if (mImgMask) mImgMask->SetFillAmount(0);
    if (mImgIcon) {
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
    if (mImgMask) mImgMask->SetFillAmount(1);
    ShowMask(true);
    if (mTxtCoolDown) RVLocalization::SetText(mTxtCoolDown.Get(), content);
}

lf::Routine Toucher::CoolDown() {
    isCoolDown = true;
    for (;;) {
        HeroSkillBehaviour* skill = mHeroSkill.Get();
        if (!skill) {
            isCoolDown = false;
            co_return;
        }
        const float remaining = std::max(0.0f, skill->GetCoolDown());
        if (mTxtCoolDown) mTxtCoolDown->SetText(lf::TextFormat::ToText(remaining, "f0"));
        const float whole = skill->GetCoolDown(skill->sklLv - 1);
        if (mImgMask) mImgMask->SetFillAmount(whole > 0 ? remaining / whole : 0);
        if (remaining <= 0.01f) {
            ShowMask(false);
            skill->OnCoolDownCompleted();
            isCoolDown = false;
            co_return;
        }
        co_await lf::NextFrame{};
    }
}

void Toucher::CastSkill() {
    OnBtnUp();
    OnBtnClick();
}

void Toucher::OnBtnDown() {
    if (InputManager* input = InputManager::Instance()) input->SetCurrentSelectedGameObject(&GetGameObject());
}

void Toucher::OnBtnUp() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseDescrPanel();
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

lf::Vector3 Toucher::BoardPosition() const {
    const std::optional<lf::Vector2> screen = lf::RectTransformUtility::ScreenCenterOf(GetGameObject());
    lf::Camera* camera = lf::Camera::Main();
    if (!screen || !camera) return GetTransform().Position();
    lf::Vector3 world = camera->ScreenToWorldPoint({screen->x, screen->y, 0});
    world.z = 0;
    return world;
}
