/*
 * Shows a newly unlocked tower and tells the waiting caller, once, that the player has closed the
 * window. Init takes the record in either of two forms, keeps it as the pending callback, starts
 * the light and the opening animation and lets ShowTower fill in the texts and the figure. Closing
 * and destruction both end in CallBack, which empties the pending state before it calls, so
 * whichever comes second finds nothing left to do.
 */
#include "battle/results/TowerShowPanel.h"

#include "battle/results/UnlockTowerShowData.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/records/AssetRef.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"

using Parts = TemplateParts;

void TowerShowPanel::FindParts() {
    aniTrans = GetTransform().Find("aniTrans");
    lf::Transform* panel = aniTrans.Get();
    // Without the panel the references below stay null. The later steps test each of them, so the
    // window can still call back.
    if (!panel) return;
    transLightBg = panel->Find("transLightBg");
    towerAnimation = Parts::Find<lf::SkeletonGraphic>(*panel, "towerAnimation");
    txtName = Parts::Find<lf::Text>(*panel, "txtName");
    txtDescr = Parts::Find<lf::Text>(*panel, "txtDescr");
    btn = Parts::Find<lf::Button>(*panel, "btn");
}

void TowerShowPanel::OnCreate() {
    FindParts();
    UIBase::OnCreate();
}

void TowerShowPanel::RegisterClickEvents() {
    if (btn) btn->OnClick().AddListener(*this, [this] { OnClick(); });
}

void TowerShowPanel::Init(Callback callback, std::vector<std::any> args) {
    // A record passed by value is copied into a shared one, so both forms of argument are handled
    // alike from here on. With neither, `data` stays null and the window opens without a tower.
    std::shared_ptr<UnlockTowerShowData> data;
    if (!args.empty())
        if (const auto* value = std::any_cast<UnlockTowerShowData>(&args[0]))
            data = std::make_shared<UnlockTowerShowData>(*value);
    if (!data)
        if (std::optional<std::shared_ptr<UnlockTowerShowData>> shared =
                Arg<std::shared_ptr<UnlockTowerShowData>>(args, 0))
            data = *shared;
    UIBase::Init(std::move(callback), args);
    Helper::PlaySound(AudioName::Common_TowerUnlock);
    // Has to come before the new record is stored, or the earlier caller's callback would be
    // overwritten and that caller would wait on.
    if (shown_ || ac) CallBack();  // an earlier opening that was never closed
    shown_ = data;
    ac = data ? data->CallBackAction : nullptr;
    towerData = data ? data->UnLockTowerData : nullptr;

    if (lf::Transform* light = transLightBg.Get()) {
        // The turn loops without end, so one left from an earlier opening would go on working
        // against the new one.
        lf::Tweens::Kill(light);
        light->SetLocalEulerAngles({0, 0, 0});
        // Half a turn every 3 seconds for ever; the rays look the same after half a turn, so each loop
        // starts again from the neutral rotation.
        lf::Tweens::LocalRotate(light, {0, 0, 180}, kLightTurnTime, lf::RotateMode::FastBeyond360)
            .SetEase(lf::Ease::Linear)
            .SetLoops(-1, lf::LoopType::Restart)
            .SetUpdate(true);
    }
    Helper::UIOpenAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    ShowTower();
}

void TowerShowPanel::ShowTower() {
    const std::string unlocked = RVLocalization::GetText("UI_TowerShowPanelText_UNLOCK");
    lf::SkeletonGraphic* figure = towerAnimation.Get();
    if (!towerData) {
        lf::Debug::LogWarning(WindowLabel() + ": no tower data; shows no tower");
        if (txtName) RVLocalization::SetText(txtName.Get(), unlocked);
        if (txtDescr) RVLocalization::SetText(txtDescr.Get(), "");
        // Clears the figure as well, so a tower from an earlier opening does not stay on screen.
        if (figure) figure->SetSkeletonData(nullptr);
        return;
    }
    if (txtName) RVLocalization::SetText(txtName.Get(), towerData->GetTowerName() + " " + unlocked);
    if (txtDescr) RVLocalization::SetText(txtDescr.Get(), towerData->GetDescr());
    if (!figure) return;
    std::shared_ptr<const lf::SkeletonData> skeleton;
    AssetRef art;
    // If the reference cannot be split, `skeleton` stays null and the figure is emptied below.
    if (AssetRef::Split(towerData->puppetRightDown, art)) {
        lf::SkeletonDataLoader::Register();
        skeleton = lf::AssetStore::Load<lf::SkeletonData>(art.bundle, art.name);
    }
    figure->SetSkeletonData(skeleton);
    figure->unscaledTime = true;
    // Comes after the data is set and before the skin and the animation, which need the skeleton
    // built from it.
    figure->Initialize();
    if (!skeleton) return;
    figure->SetSkin("1");
    if (lf::AnimationState* state = figure->State()) state->SetAnimation(0, "idle", true);
}

void TowerShowPanel::CallBack() {
    // The shared record's callback as it stands now (its owner may have cleared it); once per opening.
    std::function<void()> callback = shown_ ? shown_->CallBackAction : std::move(ac);
    // Emptied before the call, because the callback may open or destroy this window, and
    // OnBeforeDestroy would otherwise call it a second time.
    shown_.reset();
    ac = nullptr;
    if (callback) callback();
}

void TowerShowPanel::OnClick() {
    CallBack();
    UIBase::OnClose();
    lf::Ref<lf::GameObject> object = &GetGameObject();
    lf::TweenHandle close = Helper::UICloseAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    // Without a running animation there would be no completion to wait for, so the window is
    // hidden at once. The weak reference covers a window destroyed during the animation.
    if (close.IsActive())
        close.OnComplete([object] {
            if (object) object->SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}

void TowerShowPanel::OnBeforeDestroy() {
    if (!shown_ && !ac) return;
    lf::Debug::LogWarning(WindowLabel() + ": destroyed before it was closed; calls back");
    CallBack();
}
