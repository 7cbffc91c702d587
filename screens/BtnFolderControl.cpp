/*
 * Opens and closes a column of buttons with two coroutines that share one list, `grops`, and its
 * count, `btnNum`. Init fills both, flattens the folder and starts the first closing, or leaves
 * that to Awake when the object is still inactive. After that each press of the toggle picks Show
 * or Hide by `isClosed`, which changes only at the end of a run. Both walk the list fading one
 * group at a time while a separate tween changes the height, so the list must be counted before
 * the first opening.
 */
#include "screens/BtnFolderControl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"
#include "profile/RedPotManager.h"

namespace {

// A fade of a group's alpha on real time.
void Fade(lf::CanvasGroup* group, float alpha) {
    // The tween can outlive the group, so both callbacks hold a reference and test it at each step
    // instead of keeping the raw pointer.
    lf::Ref<lf::CanvasGroup> held = group;
    lf::Tweens::To<float>([held] { return held ? held->Alpha() : 0.0f; },
                          [held](float a) {
                              if (held) held->SetAlpha(a);
                          },
                          alpha, BtnFolderControl::kStep, group)
        .SetUpdate(true);
}

}  // namespace

void BtnFolderControl::FindParts() {
    // A found transFolder stands for all the parts, so the second of Init and Awake to run does no
    // search.
    if (transFolder) return;
    lf::Transform& root = GetTransform();
    transFolder = TemplateParts::Find<lf::RectTransform>(root, "transFolder");
    layOut = TemplateParts::Find<lf::GridLayoutGroup>(root, "transFolder");
    btnShow = TemplateParts::Find<lf::Button>(root, "btnShow");
    btnSetting = TemplateParts::Find<lf::Button>(root, "transFolder/btnSetting");
    imgRed = TemplateParts::Find<lf::Image>(root, "btnShow/imgRed");
}

void BtnFolderControl::Awake() {
    State().instance = this;
    FindParts();
    // The settings button's label is the settings window's title.
    RVLocalization::GetText(
        TemplateParts::Find<lf::Text>(GetTransform(), "transFolder/btnSetting/txtSetting").Get(),
        "UI_UIMainSettingText_SETTING", false, true);
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WatchFortuneADOver, {this, &BtnFolderControl::CheckRed});
    // The message reports only later changes; this call gives the dot its first state.
    CheckRed();
    if (btnShow)
        btnShow->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            // The coroutine locks the toggle at its start and sets isClosed at its end, so a press
            // cannot begin a second run on a half-finished state.
            StartCoroutine(isClosed ? Show() : Hide());
        });
    if (btnSetting)
        btnSetting->OnClick().AddListener(*this, [] {
            Helper::SoundCommonClose();
            if (UIMgr* manager = UIMgr::Instance())
                if (UIBase* window = manager->OpenUI(CommonUI::Setting, true)) window->Init(nullptr, {});
            if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointButtonClick(6, 1, "设定面板");
        });
    // Init has already counted the buttons and flattened the folder; only the coroutine had to
    // wait for an active object.
    if (hidePending) {
        hidePending = false;
        StartCoroutine(Hide());
    }
}

void BtnFolderControl::OnDestroy() {
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::WatchFortuneADOver);
    // A newer folder may have taken the place already; its entry must survive the end of this one.
    if (State().instance.Get() == this) State().instance = nullptr;
}

void BtnFolderControl::CheckRed(const QMsgDispatcher::ParamList&) {
    if (imgRed) imgRed->GetGameObject().SetActive(RedPotManager::CheckFortuneRed());
}

// Rebuilds the list from the folder's direct children. An inactive button, or one without a canvas
// group, takes no slot: four buttons with one switched off give 3. Call it again after buttons are
// switched on or off, since OpenHeight and the tween times use the stored count.
int BtnFolderControl::GetEnableBtnNum() {
    grops.clear();
    if (!transFolder) return btnNum = 0;
    for (lf::Transform* child : transFolder->Children()) {
        if (!child->GetGameObject().ActiveSelf()) continue;
        if (auto* group = child->GetGameObject().GetComponent<lf::CanvasGroup>()) grops.push_back(group);
    }
    return btnNum = static_cast<int>(grops.size());
}

void BtnFolderControl::Init() {
    FindParts();
    GetEnableBtnNum();
    for (const lf::Ref<lf::CanvasGroup>& group : grops)
        if (group) group->SetAlpha(0);
    SetHeight(0);
    // Alpha 0 hides the buttons but leaves them interactable; it is Hide that switches this off,
    // so it runs even though everything is already invisible.
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(Hide());
    else
        hidePending = true;
}

// With cells 100 high, spacing 10 and padding 10 above and below, three buttons need 20 + 300 + 20
// = 340. The early return also keeps a count of 0 from subtracting a spacing.
float BtnFolderControl::OpenHeight() const {
    if (!layOut || btnNum <= 0) return 0;
    const lf::RectOffset padding = layOut->Padding();
    return static_cast<float>(padding.top + padding.bottom) +
           layOut->CellSize().y * static_cast<float>(btnNum) +
           layOut->Spacing().y * static_cast<float>(btnNum - 1);
}

float BtnFolderControl::Height() const {
    return transFolder ? transFolder->SizeDelta().y : 0;
}

void BtnFolderControl::SetHeight(float height) {
    if (transFolder) transFolder->SetSizeDelta({transFolder->SizeDelta().x, height});
}

namespace {

// Starts from the height the folder has at that moment, not from a fixed end. When the rectangle
// is missing the tween is tied to the folder component instead, and its callbacks do nothing.
lf::TweenHandle GrowTo(BtnFolderControl& folder, lf::RectTransform* rect, float height, float seconds) {
    lf::Ref<lf::RectTransform> held = rect;
    return lf::Tweens::To<float>([held] { return held ? held->SizeDelta().y : 0.0f; },
                                 [held](float h) {
                                     if (held) held->SetSizeDelta({held->SizeDelta().x, h});
                                 },
                                 height, seconds, rect ? static_cast<lf::Object*>(rect) : &folder)
        .SetUpdate(true);
}

}  // namespace

lf::Routine BtnFolderControl::Show() {
    if (btnShow) btnShow->SetInteractable(false);
    // The growth is started, not awaited, so it runs beside the fades: three buttons take 0.45 s.
    // The wait below gives it one step's lead before the first button appears.
    GrowTo(*this, transFolder.Get(), OpenHeight(), static_cast<float>(btnNum) * kGrowPerButton);
    co_await lf::WaitForSecondsRealtime{kStep};
    // The members as the fold began: a recount during the waits changes the list, not this walk.
    const std::vector<lf::Ref<lf::CanvasGroup>> members = grops;
    for (const lf::Ref<lf::CanvasGroup>& group : members) {
        if (!group) continue;
        Fade(group.Get(), 1);
        co_await lf::WaitForSecondsRealtime{kStep};
        // The group is tested again because it may have been destroyed during the wait. It takes
        // presses only once its fade has had its time.
        if (group) group->SetInteractable(true);
    }
    if (btnShow) btnShow->SetInteractable(true);
    isClosed = false;
}

lf::Routine BtnFolderControl::Hide() {
    if (btnShow) btnShow->SetInteractable(false);
    bool shrinking = false;
    const std::vector<lf::Ref<lf::CanvasGroup>> members = grops;
    // Walks from the last button to the first, so the column empties from the bottom up.
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        lf::Ref<lf::CanvasGroup> group = *it;
        if (!group) continue;
        Fade(group.Get(), 0);
        co_await lf::WaitForSecondsRealtime{kStep};
        if (group) group->SetInteractable(false);
        // The shrinking starts once, after the bottom button's fade, so the edge does not pass
        // over a button that is still visible.
        if (!shrinking) {
            GrowTo(*this, transFolder.Get(), 0, static_cast<float>(btnNum) * kGrowPerButton);
            shrinking = true;
        }
    }
    // Without a living group the loop never started the tween, so the height is set at once.
    if (!shrinking) SetHeight(0);
    if (btnShow) btnShow->SetInteractable(true);
    isClosed = true;
}
