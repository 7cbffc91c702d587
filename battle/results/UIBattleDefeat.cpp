/*
 * Fills the defeat window from a battle result and reduces its four buttons to two answers.
 * Creation looks the parts up and writes the fixed labels, click registration ties each button to
 * its handler, and Init applies the result to the parts, so the lookup has to come first. The two
 * shortcuts leave a page number in Global::UIInitScene and then take the exit path, so whoever
 * receives the answer sees a plain 0 and learns the page from that global alone.
 */
#include "battle/results/UIBattleDefeat.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/RedPotManager.h"

using Parts = TemplateParts;

namespace {

// Switches the button's whole object, so a label below it goes with it. A button the template
// lacks is skipped.
void SetActive(const lf::Ref<lf::Button>& button, bool active) {
    if (button) button->GetGameObject().SetActive(active);
}

// Sets the anchored x to 0 and keeps y: a button at (-180, 40) ends at (0, 40). The cast is needed
// because only a RectTransform has an anchored position.
void CentreX(const lf::Ref<lf::Button>& button) {
    if (!button) return;
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&button->GetTransform()))
        rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
}

}  // namespace

// Paths run from the window's root, so renaming or moving "BG" or a parent button in the template
// also loses the parts nested below it.
void UIBattleDefeat::FindParts() {
    lf::Transform& root = GetTransform();
    mHeroAnimation = Parts::Find<lf::SkeletonGraphic>(root, "BG/mHeroAnimation");
    imgDefeat = Parts::Find<lf::Image>(root, "BG/imgDefeat");
    mTxtGold = Parts::Find<lf::Text>(root, "BG/mTxtGold");
    mBtnExit = Parts::Find<lf::Button>(root, "BG/mBtnExit");
    txtReturnMenu = Parts::Find<lf::Text>(root, "BG/mBtnExit/txtReturnMenu");
    mBtnRestart = Parts::Find<lf::Button>(root, "BG/mBtnRestart");
    txtRestart = Parts::Find<lf::Text>(root, "BG/mBtnRestart/txtRestart");
    mTransNeedStrong = root.Find("BG/mTransNeedStrong");
    txtStrong = Parts::Find<lf::Text>(root, "BG/mTransNeedStrong/txtStrong");
    mBtnHero = Parts::Find<lf::Button>(root, "BG/mTransNeedStrong/mBtnHero");
    txtStrongHero = Parts::Find<lf::Text>(root, "BG/mTransNeedStrong/mBtnHero/txtStrongHero");
    mObjHeroRed = Parts::FindObject(root, "BG/mTransNeedStrong/mBtnHero/mObjHeroRed");
    mBtnTalent = Parts::Find<lf::Button>(root, "BG/mTransNeedStrong/mBtnTalent");
    txtStrongTalent = Parts::Find<lf::Text>(root, "BG/mTransNeedStrong/mBtnTalent/txtStrongTalent");
    mObjTalentRed = Parts::FindObject(root, "BG/mTransNeedStrong/mBtnTalent/mObjTalentRed");
}

// FindParts runs first because the banner and the texts below are reached through the references
// it fills.
void UIBattleDefeat::OnCreate() {
    FindParts();
    UIBase::OnCreate();
    ScreenFitComponent::FitPadScale(&GetTransform(), 0.8f);
    ScreenFitComponent::FitPadScale(GetTransform().Find("BG"), 1.5f);
    ShowBanner(imgDefeat.Get(), "Defeat_EN", "Defeat_SC");
    RVLocalization::GetText(txtStrong.Get(), "UI_UIBattleDefeatText_STRONG", false, false);
    RVLocalization::GetText(txtStrongHero.Get(), "UI_UIBattleDefeatText_HERO_STRONG", false, false);
    RVLocalization::GetText(txtStrongTalent.Get(), "UI_UIBattleDefeatText_TALENT_STRONG", false, false);
    RVLocalization::GetText(txtReturnMenu.Get(), "UI_UIBattleDefeatText_RETURN_MENU", false, false);
    RVLocalization::GetText(txtRestart.Get(), "UI_UIManagerText_RESTART", false, false);
}

void UIBattleDefeat::RegisterClickEvents() {
    if (mBtnExit) mBtnExit->OnClick().AddListener(*this, [this] { OnExitClick(); });
    if (mBtnRestart) mBtnRestart->OnClick().AddListener(*this, [this] { OnRestartClick(); });
    if (mBtnHero) mBtnHero->OnClick().AddListener(*this, [this] { OnHeroClick(); });
    if (mBtnTalent) mBtnTalent->OnClick().AddListener(*this, [this] { OnTalentClick(); });
}

void UIBattleDefeat::Init(Callback callback, std::vector<std::any> args) {
    // Without a result as first argument the window stays as it was created: the callback is not
    // passed on and no answer is listened for.
    std::optional<NormalBattleResult> result = Arg<NormalBattleResult>(args, 0);
    if (!result) return;
    UIBase::Init(std::move(callback), args);
    // The result moves into the member before Listen, so the ChooseAction listened to is the one
    // that lives as long as the window, not the local one.
    mNormalBattleResult = std::move(*result);
    Listen(mNormalBattleResult.ChooseAction);
    ShowHeroEnd(mHeroAnimation.Get(), EndAni::Defeat);

    const NormalBattleResult& r = mNormalBattleResult;
    const bool guided = r.DisableReturnBtn || r.DisableContinueBtn;
    // Both buttons are shown first, so one hidden by an earlier Init comes back when the new
    // result allows it.
    SetActive(mBtnExit, true);
    SetActive(mBtnRestart, true);
    // If both flags are set this branch wins: exit is hidden and restart stays, so one end button
    // is left in every case.
    if (r.DisableReturnBtn) {
        SetActive(mBtnExit, false);
        CentreX(mBtnRestart);
    } else if (r.DisableContinueBtn) {
        SetActive(mBtnRestart, false);
        CentreX(mBtnExit);
    }
    if (mTransNeedStrong) mTransNeedStrong->GetGameObject().SetActive(!guided);
    if (!guided) {
        if (mObjHeroRed) mObjHeroRed->SetActive(RedPotManager::CheckHeroLevelUp(HeroState::Get().currHero));
        // A disabled talent shortcut stays visible but grey and unclickable, with its red dot off
        // whatever RedPotManager would say. Both branches set click state, look and dot, so
        // nothing carries over from an earlier Init.
        if (!r.DisableTalentBtn) {
            if (mBtnTalent) {
                mBtnTalent->SetInteractable(true);
                if (auto* image = mBtnTalent->GetGameObject().GetComponent<lf::Image>())
                    image->SetGrey(false);
            }
            if (mObjTalentRed) mObjTalentRed->SetActive(RedPotManager::CheckCanUpTalent());
        } else {
            if (mBtnTalent) {
                mBtnTalent->SetInteractable(false);
                Helper::SetGreyMaterial(mBtnTalent->GetGameObject().GetComponent<lf::Image>());
            }
            if (mObjTalentRed) mObjTalentRed->SetActive(false);
        }
    }
    if (mTxtGold) mTxtGold->SetText(std::to_string(r.GoldMsg.GoldBase));
}

void UIBattleDefeat::OnExitClick() {
    Helper::SoundCommonDown();
    Answer(0);
}

void UIBattleDefeat::OnRestartClick() {
    Helper::SoundCommonDown();
    Answer(1);
}

// The page is stored before the answer goes out, since the answer may already lead to the menu
// that reads it. The click sound comes from OnExitClick.
void UIBattleDefeat::OnHeroClick() {
    Global::UIInitScene = -1;
    OnExitClick();
}

void UIBattleDefeat::OnTalentClick() {
    Global::UIInitScene = 1;
    OnExitClick();
}
