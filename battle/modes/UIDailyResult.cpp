/*
 * Shows the outcome of a daily battle and passes the player's choice back to it. Creation looks
 * the parts up by path; each opening takes the shared result from the arguments, registers its
 * callback through Listen and fills the window for a victory or a defeat. A victory first makes
 * sure the reward is in the profile and recorded in the result, and the icon row is then drawn
 * from that record. The buttons only send 0 or 1 through Answer and do not close the window.
 */
#include "battle/modes/UIDailyResult.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

void UIDailyResult::FindParts() {
    lf::Transform& root = GetTransform();
    imgTitle = Parts::Find<lf::Image>(root, "BG/transParent/imgTitle");
    heroAnimation = Parts::Find<lf::SkeletonGraphic>(root, "BG/transParent/heroAnimation");
    txtDailyIndex = Parts::Find<lf::Text>(root, "BG/transParent/txtDailyIndex");
    txtRewardTitle = Parts::Find<lf::Text>(root, "BG/transParent/txtRewardTitle");
    // Emptied first so that another lookup does not append six more slots. Slot number and vector
    // index must stay equal, because ShowAwards puts award i into slot i.
    rewardProps.clear();
    for (int i = 0; i < kRewardSlots; ++i)
        rewardProps.push_back(
            Parts::Find<UICommonProp>(root, "BG/transParent/Rewards/prop" + std::to_string(i)));
    txtAllDone = Parts::Find<lf::Text>(root, "BG/transParent/txtAllDone");
    btnReturnMenu = Parts::Find<lf::Button>(root, "BG/transParent/btnReturnMenu");
    btnNext = Parts::Find<lf::Button>(root, "BG/transParent/btnNext");
}

void UIDailyResult::OnCreate() {
    // The lookup comes before the rest because RegisterClickEvents tests the fields it fills: a
    // button not found by then gets no listener.
    FindParts();
    UIBase::OnCreate();
    ScreenFitComponent::FitPadScale(GetTransform().Find("BG/transParent"), 0.8f);
}

void UIDailyResult::RegisterClickEvents() {
    if (btnReturnMenu)
        btnReturnMenu->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            Answer(0);
        });
    if (btnNext)
        btnNext->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            Answer(1);
        });
}

void UIDailyResult::Init(Callback callback, std::vector<std::any> args) {
    // Without a result nothing is set up and no callback is registered. The local shared pointer
    // also keeps the result alive while the reference below is in use.
    std::optional<std::shared_ptr<DailyBattleResult>> arg = Arg<std::shared_ptr<DailyBattleResult>>(args, 0);
    if (!arg || !*arg) return;
    UIBase::Init(std::move(callback), args);
    DailyBattleResult& result = **arg;
    Listen(result.ChooseAction);
    // The index counts from 0, so index 0 is shown as 1 and the last one, 5, as 6.
    RVLocalization::SetText(
        txtDailyIndex.Get(),
        lf::TextFormat::Format(RVLocalization::GetText("UI_UIDailyResultText_INDEX"), result.DailyIndex + 1));
    if (btnReturnMenu)
        RVLocalization::GetText(Parts::Find<lf::Text>(btnReturnMenu->GetTransform(), "Text").Get(),
                                "UI_UIDailyResultText_RETURNMENU", false, false);
    if (result.IsVictory)
        ShowVictory(result);
    else
        ShowDefeat(result);
}

void UIDailyResult::ShowVictory(DailyBattleResult& result) {
    ShowBanner(imgTitle.Get(), "Victory_EN", "Victory_SC");
    ShowHeroEnd(heroAnimation.Get(), EndAni::Victory);
    // The reward goes into the profile as soon as it is shown, once per result: the progress that earned
    // it is already saved.
    if (!result.RewardGranted) {
        result.RewardGranted = true;
        result.Granted.clear();
        Helper::SaveResouce(result.AwardInfo, result.Granted, kMethod, false);
        SaveData::Write();
    }
    // Copied from the result and not from the grant itself, so a second opening, which skips the
    // block above, still shows the same awards.
    shown_ = result.Granted;
    if (txtRewardTitle) {
        txtRewardTitle->GetGameObject().SetActive(true);
        RVLocalization::GetText(
            txtRewardTitle.Get(),
            result.IsDiamondChest ? "UI_UIDailyResultText_DIAMOND_CHEST" : "UI_UIDailyResultText_REWARD",
            false, false);
    }
    ShowAwards();
    if (txtAllDone) {
        txtAllDone->GetGameObject().SetActive(!result.HasNextStage);
        RVLocalization::GetText(txtAllDone.Get(), "UI_UIDailyResultText_ALL_DONE", false, false);
    }
    PlaceButtons(result.HasNextStage);
    if (btnNext) {
        btnNext->GetGameObject().SetActive(result.HasNextStage);
        RVLocalization::GetText(Parts::Find<lf::Text>(btnNext->GetTransform(), "Text").Get(),
                                "UI_UIDailyResultText_NEXT", false, false);
    }
}

void UIDailyResult::ShowDefeat(const DailyBattleResult& result) {
    (void)result;
    ShowBanner(imgTitle.Get(), "Defeat_EN", "Defeat_SC");
    ShowHeroEnd(heroAnimation.Get(), EndAni::Defeat);
    // An empty list makes ShowAwards hide every slot, including icons left from an earlier
    // victory.
    shown_.clear();
    ShowAwards();
    if (txtRewardTitle) txtRewardTitle->GetGameObject().SetActive(false);
    if (txtAllDone) txtAllDone->GetGameObject().SetActive(false);
    // The second button offers the same battle again here, so both buttons are placed whatever
    // HasNextStage says.
    PlaceButtons(true);
    if (btnNext) {
        btnNext->GetGameObject().SetActive(true);
        RVLocalization::GetText(Parts::Find<lf::Text>(btnNext->GetTransform(), "Text").Get(),
                                "UI_UIDailyResultText_AGAIN", false, false);
    }
}

void UIDailyResult::ShowAwards() {
    // The icons in use stand in a row centred on the panel.
    const size_t used = std::min(shown_.size(), rewardProps.size());
    for (size_t i = 0; i < rewardProps.size(); ++i) {
        UICommonProp* prop = rewardProps[i].Get();
        if (!prop) continue;
        prop->GetGameObject().SetActive(i < used);
        // Must stay ahead of the position: with no awards, used - 1 would wrap around, being
        // unsigned.
        if (i >= used) continue;
        // Three awards stand at -100, 0 and 100; two stand at -50 and 50.
        const float x = (static_cast<float>(i) - static_cast<float>(used - 1) / 2) * kRewardSpacing;
        lf::Transform& t = prop->GetTransform();
        t.SetLocalPosition({x, t.LocalPosition().y, 0});
        prop->Init(shown_[i], true);
    }
}

void UIDailyResult::PlaceButtons(bool withNext) {
    // The menu button alone stands in the middle.
    if (btnReturnMenu)
        btnReturnMenu->GetTransform().SetLocalPosition({withNext ? -kButtonX : 0, kButtonY, 0});
    if (btnNext) btnNext->GetTransform().SetLocalPosition({kButtonX, kButtonY, 0});
}
