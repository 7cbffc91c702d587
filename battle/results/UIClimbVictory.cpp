/*
 * Shows a won climb floor and reports whether the player goes on or returns to the menu. Parts are
 * found at creation, and both ways of opening the window meet in Show, which attaches the listener
 * for the answer before it fills the texts, the banner and the bar. The buttons are wired
 * separately and do no more than play the click sound and answer 0 or 1.
 */
#include "battle/results/UIClimbVictory.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"

using Parts = TemplateParts;

void UIClimbVictory::FindParts() {
    lf::Transform& root = GetTransform();
    btnReturnMenu = Parts::Find<lf::Button>(root, "BG/transParent/btnReturnMenu");
    btnNextStage = Parts::Find<lf::Button>(root, "BG/transParent/btnNextStage");
    txtCurrStage = Parts::Find<lf::Text>(root, "BG/transParent/txtCurrStage");
    txtNextStage = Parts::Find<lf::Text>(root, "BG/transParent/txtNextStage");
    imgSliFg = Parts::Find<lf::Image>(root, "BG/transParent/sliBg/sliFg");
    txtStageDes = Parts::Find<lf::Text>(root, "BG/transParent/txtStageDes");
    heroAnimation = Parts::Find<lf::SkeletonGraphic>(root, "BG/transParent/heroAnimation");
    imgVictoryText = Parts::Find<lf::Image>(root, "BG/transParent/imgVictoryText");
}

void UIClimbVictory::OnCreate() {
    // Comes first because RegisterClickEvents passes over buttons that have not been found yet.
    FindParts();
    UIBase::OnCreate();
    ScreenFitComponent::FitPadScale(GetTransform().Find("BG/transParent"), 0.8f);
}

void UIClimbVictory::RegisterClickEvents() {
    if (btnReturnMenu)
        btnReturnMenu->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            Answer(0);
        });
    if (btnNextStage)
        btnNextStage->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            Answer(1);
        });
}

void UIClimbVictory::Init(Callback callback, std::vector<std::any> args) {
    std::optional<ClimbBattleResult> result = Arg<ClimbBattleResult>(args, 0);
    // A missing result leaves the window unfilled and without a listener, since this returns
    // before the base Init and Show.
    if (!result) return;
    UIBase::Init(std::move(callback), args);
    Show(result->StageAfterChange, result->ChooseAction);
}

void UIClimbVictory::OpenWinPanelTowerModel(int stageIndex, std::function<void(int)> chooseCallback) {
    UIBase::Init(nullptr, {});
    Show(stageIndex, std::move(chooseCallback));
}

// Expects the floor reached after the win, not the one just beaten: floor 6 shows 5 on the left
// label and 6 on the right. The listener is moved in, so choose must not be used after the first
// line.
void UIClimbVictory::Show(int floor, std::function<void(int)> choose) {
    Listen(std::move(choose));
    ShowBanner(imgVictoryText.Get(), "Victory_EN", "Victory_SC");
    ShowHeroEnd(heroAnimation.Get(), EndAni::Victory);
    if (btnReturnMenu) {
        RVLocalization::GetText(Parts::Find<lf::Text>(btnReturnMenu->GetTransform(), "Text").Get(),
                                "UI_UIClampVictoryText_RETURNMENU", false, false);
        // Position is set on every filling, mirrored with the next-floor button at 164, so a
        // change to one needs the same change to the other.
        btnReturnMenu->GetTransform().SetLocalPosition({-164, -250, 0});
    }
    if (btnNextStage) {
        RVLocalization::GetText(Parts::Find<lf::Text>(btnNextStage->GetTransform(), "Text").Get(),
                                "UI_UIClampVictoryText_NEXTFLOOR", false, false);
        btnNextStage->GetTransform().SetLocalPosition({164, -250, 0});
    }
    RVLocalization::GetText(txtStageDes.Get(), "UI_UIClampVictoryText_FLOOR_UP", false, false);
    if (lf::Image* bar = imgSliFg.Get()) {
        // Stops an earlier fill before the reset to 0; otherwise two tweens would drive the same
        // bar.
        lf::Tweens::Kill(bar);
        bar->SetFillAmount(0);
        lf::UiTweens::FillAmountTo(bar, 1, kBarTime).SetEase(lf::Ease::Linear).SetUpdate(true);
    }
    if (txtCurrStage) txtCurrStage->SetText(std::to_string(floor - 1));
    if (txtNextStage) txtNextStage->SetText(std::to_string(floor));
}
