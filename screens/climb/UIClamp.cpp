/*
 * Shows the climb progress, hands out the chests it has earned and starts the next climb battle.
 * Init reads the saved floor and claimed count into the fields through SetStageStatus, then
 * RefreshView turns them into the chest's look, so the two must run in that order. A claim adjusts
 * the same fields, saves, and calls RefreshView again without a new computation. Closing plays an
 * animation first and hides the object afterwards.
 */
#include "screens/climb/UIClamp.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/records/Award.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeContent.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

void UIClamp::FindParts() {
    transBg = GetTransform().Find("transBg");
    lf::Transform* bg = transBg.Get();
    if (!bg) return;
    btnExit = Parts::Find<lf::Button>(*bg, "btnExit");
    btnAward = Parts::Find<lf::Button>(*bg, "btnAward");
    btnFight = Parts::Find<lf::Button>(*bg, "btnFight");
    txtStage = Parts::Find<lf::Text>(*bg, "txtStage");
    txtNeedStage = Parts::Find<lf::Text>(*bg, "txtNeedStage");
    txtTips = Parts::Find<lf::Text>(*bg, "txtTips");
    txtStart = Parts::Find<lf::Text>(*bg, "btnFight/txtStart");
    rectFg = Parts::Find<lf::RectTransform>(*bg, "bar/rectFg");
    objPrizeBg = Parts::FindObject(*bg, "objPrizeBg");
}

void UIClamp::OnCreate() {
    // The texts below need their parts, and RegisterClickEvents passes over a button that has not
    // been found, so the lookup comes before everything else.
    FindParts();
    RVLocalization::GetText(txtTips.Get(), "UI_UIClampVictoryText_TIPS", false, false);
    RVLocalization::GetText(txtStart.Get(), "UI_UIClampVictoryText_START", false, false);
    UIBase::OnCreate();
}

void UIClamp::RegisterClickEvents() {
    if (lf::Button* exit = btnExit.Get()) exit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (lf::Button* award = btnAward.Get()) award->OnClick().AddListener(*this, [this] { OnChestClick(); });
    if (lf::Button* fight = btnFight.Get()) fight->OnClick().AddListener(*this, [this] { OnFightClick(); });
}

void UIClamp::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    // Without a screen fit component the window opens as on a device that is not an iPad.
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn, fit && fit->IsIpad());
    SetStageStatus();
    RefreshView();
}

void UIClamp::SetStageStatus() {
    currStage = SaveData::GetCurrClimbStage();
    currAward = SaveData::GetCurrClimbAward();
    // A tower not yet climbed counts no floor cleared.
    const int cleared = std::max(currStage - 1, 0);
    // Chests earned less chests claimed. On floor 24 with one claimed, 23 floors are cleared, so
    // 23 / 10 - 1 = 1 chest waits.
    leftAward = cleared / kFloorsPerChest - currAward;
    // Stays between 1 and 10: 23 cleared floors leave 10 - 3 = 7, while exactly 20 leave a full
    // 10, not 0.
    leftStage = kFloorsPerChest - cleared % kFloorsPerChest;
    // The bar shows the same remainder: 23 cleared floors give 3 / 10 * 285 = 85.5 units, and 20
    // give an empty bar.
    if (lf::RectTransform* bar = rectFg.Get())
        bar->SetSizeDelta(
            {static_cast<float>(cleared % kFloorsPerChest) / kFloorsPerChest * kBarWidth, kBarHeight});
    RVLocalization::SetText(
        txtStage.Get(),
        lf::TextFormat::Format(RVLocalization::GetText("UI_UIClampText_CURRENT_STAGE"), currStage));
    RVLocalization::SetText(
        txtNeedStage.Get(),
        lf::TextFormat::Format(RVLocalization::GetText("UI_UIClampText_LEFT_STAGE"), leftStage));
}

void UIClamp::RefreshView() {
    if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointButtonClick(3, 2305, "打开爬塔窗口");
    OtherComponent* other = OtherComponent::Instance();
    lf::Text* prompt = txtNeedStage.Get();
    // The prompt set by SetStageStatus is replaced while a chest waits. With two chests waiting,
    // this branch runs again after the first claim; the test on t1 then keeps the running fade
    // instead of starting a second one on the same text.
    if (leftAward > 0) {
        RVLocalization::GetText(prompt, "UI_UIClampVictoryText_OPEN_BOX", false, false);
        if (lf::GameObject* bg = objPrizeBg.Get()) bg->SetActive(true);
        // The prompt fades out and in for ever while a chest waits.
        if (!t1.IsActive() && prompt)
            t1 = lf::UiTweens::FadeTo(prompt, 0, kFadeTime)
                     .SetLoops(-1, lf::LoopType::Yoyo)
                     .SetEase(lf::Ease::Linear)
                     .SetUpdate(true)
                     .SetId(kFadeId);
        if (lf::Button* award = btnAward.Get()) {
            award->SetInteractable(true);
            if (other) other->SetNormal(&award->GetTransform());
        }
        return;
    }
    if (lf::GameObject* bg = objPrizeBg.Get()) bg->SetActive(false);
    // The endless fade has to stop before the fade back starts, or both would drive the prompt's
    // alpha. It can stop at any point of its swing, so the text is brought back to full alpha from
    // there.
    t1.Kill();
    t1 = {};
    if (prompt) lf::UiTweens::FadeTo(prompt, 1, kFadeBackTime).SetUpdate(true);
    RVLocalization::SetText(
        prompt, lf::TextFormat::Format(RVLocalization::GetText("UI_UIClampText_LEFT_STAGE"), leftStage));
    if (lf::Button* award = btnAward.Get()) {
        award->SetInteractable(false);
        if (other) other->SetGray(&award->GetTransform());
    }
}

void UIClamp::OnChestClick() {
    // Keeps the count from going below zero when no chest is left, whatever the state of the
    // button.
    if (leftAward <= 0) return;
    Helper::SoundbtnUpstar();
    // The chest is granted before it is shown.
    const ChestInfo info = PrizeContent::GetDiamondChestContent();
    std::vector<Award> awards;
    Helper::SaveResouce(info, awards, kChestMethod, false);
    Helper::ShowBox(awards, info, BoxFrom::Climb);
    // The two counts move in opposite directions by one, so leftAward stays earned minus claimed:
    // 1 left and 1 claimed become 0 and 2. The claimed count is stored before Write so that the
    // same write carries it.
    --leftAward;
    ++currAward;
    SaveData::SaveClimbAward(currAward);
    SaveData::Write();
    RefreshView();
}

void UIClamp::OnFightClick() {
    Helper::SoundCommonDown();
    // Both numbers are filled in by the lookup of the saved climb map and passed on with its
    // configuration.
    int chapter = 0, stage = 0;
    std::shared_ptr<const StageConfig> config =
        Global::GetStageConfigWithMap(SaveData::GetCurrClimbMap(), chapter, stage);
    SceneMgr::LoadScene("ClimbStage", chapter, stage, true, true, config);
}

void UIClamp::OnClose() {
    UIBase::OnClose();
    // The completion can run after the window is gone, so it holds a Ref and tests it instead of
    // using a bare pointer.
    lf::Ref<UIClamp> self = this;
    lf::TweenHandle tween = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    auto done = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    // With no running animation there is no completion to wait for, and the window is hidden at
    // once.
    if (tween.IsActive())
        tween.OnComplete(done);
    else
        done();
}
