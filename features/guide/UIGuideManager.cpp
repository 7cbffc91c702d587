/*
 * Picks a menu guide from the saved marks, makes or reuses one runner object for it and walks
 * through the guide's steps. NeedGuide leads to StartGuide, which loads the data, and then to a
 * routine that hands it to Init; Init measures the screen and enters NextStep. NextStep ends the
 * old step, copies the new one into currStep and acts on its type: some kinds go on at once,
 * others wait for a plug-in's callback, a timer or the pointer methods. Focus, description and
 * taps work from currStep and currTargetName, and tempString carries a plug-in's text to later
 * steps.
 */
#include "features/guide/UIGuideManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "features/guide/GuideCollection.h"
#include "features/guide/GuidePlugin.h"
#include "features/guide/GuideRunnerParts.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"

namespace {

using Parts = TemplateParts;
using GuideRunnerParts::RectOf;
using GuideRunnerParts::Show;
// Must stay equal to the first root in FindTarget: the runner is parented here, and the page
// swiper is looked up below it.
constexpr const char* kCanvasMain = "UIRoot(Clone)/Canvas";

float Distance(lf::Vector2 a, lf::Vector2 b) {
    const lf::Vector2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

// ---- The start rule and the start routine ----

void UIGuideManager::NeedGuide(UIMgr& mgr) {
    auto done = [](const char* key) { return SaveData::GetGuideInfo(key); };
    if (done("GG04") && !done("GG05")) {
        // The flag goes up before StartGuide, which takes it down again when the asset does not
        // load. The other way round it would stay up with no guide running.
        mgr.haveGuide = true;
        StartGuide(mgr, "GG05");
        // Marked at once; the next write of the profile stores the mark.
        SaveData::SaveGuideInfo("GG05");
        return;
    }
    if (done("GG10") && !done("GG11")) {
        // GG11 is marked here without being started, and the return leaves the GG18 rule for a
        // later call.
        SaveData::SaveGuideInfo("GG11");
        return;
    }
    // The battle pass's guide: a content without its asset leaves the rule holding nothing (and logging
    // nothing at every menu start).
    if (done("GG04") && done("GG05") && !done("GG18") &&
        lf::AssetStore::Exists(GuideAssets::kBundle, "GG18") && !mgr.HaveGetBPPrize() &&
        (Global::UIInitScene == 0 || Global::UIInitScene == INT_MAX)) {
        mgr.haveGuide = true;
        StartGuide(mgr, "GG18");
    }
}

void UIGuideManager::StartGuide(UIMgr& mgr, const std::string& guideName) {
    auto data = ABOperation::Load<UIGuideData>(guideName, GuideAssets::kBundle);
    if (!data) {
        // Without its guide the menu goes on unguided: its start-up pop-ups are not held back.
        lf::Debug::LogWarning("The menu guide " + guideName + " cannot run; the menu goes on without it");
        mgr.haveGuide = false;
        return;
    }
    // The routine runs on the UIMgr because a runner may not exist yet. It owns a share of the
    // data, which keeps the guide alive across the wait.
    mgr.StartCoroutine(StartGuideYield(std::move(data)));
}

lf::Routine UIGuideManager::StartGuideYield(std::shared_ptr<const UIGuideData> data) {
    // The first step runs a frame later, after NeedGuide has set its mark and returned.
    co_await lf::NextFrame{};
    UIGuideManager* runner = State().gManager.Get();
    // A finished runner is destroyed with a delay, so the kept reference can still resolve to an
    // object on its way out. Reusing that one would lose the new guide with it.
    if (!runner || runner->GetGameObject().IsDestroyPending()) {
        lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(kTemplate, kBundle);
        lf::GameObject* parent = lf::GameObject::Find(kCanvasMain);
        if (!prefab) co_return;
        lf::GameObject* go = lf::Instantiate(prefab.Get(), parent ? &parent->GetTransform() : nullptr);
        go->SetName(kTemplate);
        runner = go->GetComponent<UIGuideManager>();
        State().gManager = runner;
    }
    if (!runner) co_return;
    runner->GetGameObject().SetActive(true);
    runner->Init(std::move(data), nullptr);
    runner->isInGuide = true;
}

// Creates nothing, so callers must be ready for null when no runner is alive.
UIGuideManager* UIGuideManager::Kept() {
    return State().gManager.Get();
}

// ---- Life ----

void UIGuideManager::Awake() {
    // These paths must match the child names in GuideRunnerParts::BuildRoot. A part that is not
    // found leaves its reference empty, and Show and the placement methods then skip it.
    lf::Transform& t = GetGameObject().GetTransform();
    focus = RectOf(t, "focus");
    hole = RectOf(t, "hole");
    descrPanel = RectOf(t, "descrPanel");
    descrText = RectOf(t, "descrPanel/descrText");
    txtDescr = Parts::Find<lf::Text>(t, "descrPanel/descrText/txtDescr");
}

void UIGuideManager::OnDestroy() {
    // The runner can go away in the middle of a step, for example with its canvas, while a
    // listener is still waiting for its event.
    DisposeCurrent();
}

void UIGuideManager::Init(std::shared_ptr<const UIGuideData> data, std::function<void()> completed) {
    completedAc = std::move(completed);
    gData = std::move(data);
    // Starting at -1 lets the first NextStep land on step 0 and tells it that there is no earlier
    // step to end.
    index = -1;
    ended_ = false;
    if (lf::Transform* parent = GetGameObject().GetTransform().Parent())
        canvas = parent->GetGameObject().GetComponentInParent<lf::Canvas>();
    if (lf::GameObject* main = lf::GameObject::Find(kCanvasMain))
        if (lf::Transform* swiper = main->GetTransform().Find("InputUIControl"))
            page = swiper->GetGameObject().GetComponent<PageControl>();
    currEndPoint = gData ? gData->endGuidePoint : -1;
    if (lf::RectTransform* area = descrText.Get()) {
        DescrAreaWidth = area->GetRect().width;
        DescrAreaHeight = area->GetRect().height;
    }
    const GuideRunnerParts::Limits limits = GuideRunnerParts::MeasureLimits(GetTransform(), canvas.Get());
    screenLeftLimit = limits.left;
    screenRightLimit = limits.right;
    screenTopLimit = limits.top;
    screenBottomLimit = limits.bottom;
    // Comes last because the first step can already place the description, which needs the canvas,
    // the text size and the limits set above.
    NextStep();
}

void UIGuideManager::DisposeCurrent() {
    // The flag makes this safe to repeat: NextStep and OnDestroy may both come here, but a plug-in
    // is disposed once. It is cleared before Dispose so that a nested call returns at once.
    if (!pluginLive_) return;
    pluginLive_ = false;
    using T = UIStepOperationType;
    GuideRunnerParts::DisposePlugin(currStep, T::EventListener, T::EventReady, T::EventPremise);
}

void UIGuideManager::SaveDone() const {
    if (gData) GuideRunnerParts::SaveDone(gData->name);
}

// ---- Steps ----

void UIGuideManager::NextStep() {
    if (!gData || ended_) return;
    // The old step must be ended while currStep still holds it; after the copy below, its plug-in
    // could no longer be reached from here.
    if (index >= 0) DisposeCurrent();
    ++index;
    if (index >= static_cast<int>(gData->StepList.size())) {
        // Set before the callback, so a NextStep called from inside completedAc returns without
        // doing anything. The callback runs before the guide is saved as done.
        ended_ = true;
        isInGuide = false;
        SetDescr(false);
        SetFocus(false);
        if (completedAc) completedAc();
        SaveDone();
        lf::Destroy(&GetGameObject());
        if (UIMgr* mgr = UIMgr::Instance()) mgr->haveGuide = false;
        return;
    }
    currStep = gData->StepList[static_cast<std::size_t>(index)];
    if (currStep.targetName.empty())
        currTargetName.clear();
    else if (currStep.targetName == "TempStr")
        currTargetName = tempString;
    else
        currTargetName = currStep.targetName;
    SetFocus(currStep.isFocus);
    SetDescr(currStep.displayDescr);
    if (currStep.PointGuide)
        SDKInterface::Instance()->PointGuide(currStep.PointIndex,
                                             GuideCollection::Label(currStep.PointIndex));
    // A plug-in's Init may destroy the runner, so the code after it tests this reference before
    // touching any member.
    lf::Ref<UIGuideManager> self(this);
    // A plug-in step without its plug-in (a guide made in code; the loaders refuse such assets) goes on.
    const bool missing = (currStep.type == UIStepOperationType::EventListener && !currStep.gListener) ||
                         (currStep.type == UIStepOperationType::EventReady && !currStep.gReady) ||
                         (currStep.type == UIStepOperationType::EventPremise && !currStep.gPremise);
    if (missing) {
        lf::Debug::LogWarning("A guide step without its plug-in goes on at once");
        NextStep();
        return;
    }
    switch (currStep.type) {
        case UIStepOperationType::SetGold:
        case UIStepOperationType::SetDiamond: {
            const ResourceType resource =
                currStep.type == UIStepOperationType::SetGold ? ResourceType::Gold : ResourceType::Diamond;
            const int now = SaveData::GetResourceCount(resource);
            const int target = static_cast<int>(currStep.targetValue);
            // Tops the balance up and never lowers it. With 300 held and a target of 500, 500 is
            // saved with a gain of 200; with 800 held nothing is written.
            if (currStep.targetValue > static_cast<float>(now)) {
                SaveData::SaveResourceCount(resource, target, target - now, false);
                SaveData::Write();
            }
            NextStep();
            break;
        }
        case UIStepOperationType::EventListener:
            // Set before Init, because a listener may call back while still inside it, and the
            // nested NextStep has to find the plug-in live to dispose it.
            pluginLive_ = true;
            currStep.gListener->Init(
                currStep,
                [self] {
                    if (UIGuideManager* runner = self.Get()) runner->NextStep();
                },
                tempString);
            break;
        case UIStepOperationType::EventReady:
            pluginLive_ = true;
            currStep.gReady->Init(currStep, tempString);
            if (self) NextStep();
            break;
        case UIStepOperationType::Wait:
            StartCoroutine(WaitFor(currStep.wait));
            break;
        case UIStepOperationType::EventPremise: {
            pluginLive_ = true;
            const bool holds = currStep.gPremise->Init(currStep, tempString);
            // The skip comes on top of NextStep's own advance and may be negative. At index 4 a
            // targetValue of -2 gives 2, and step 3 runs next. Fractions are cut towards zero, so
            // 1.9 skips one step.
            if (!holds) index += static_cast<int>(std::trunc(currStep.targetValue));
            if (self) NextStep();
            break;
        }
        case UIStepOperationType::AutoNext:
            NextStep();
            break;
        case UIStepOperationType::WatchTo:
        case UIStepOperationType::WatchRange: {
            lf::Vector2 at;
            if (LocalOfObject(currTargetName, at)) {
                if (lf::RectTransform* f = focus.Get()) f->SetAnchoredPosition(at);
                if (lf::RectTransform* h = hole.Get()) {
                    h->SetAnchoredPosition(at);
                    const float side = currStep.type == UIStepOperationType::WatchTo ? 250.f : 400.f;
                    h->SetSizeDelta({side, side});
                }
            }
            // Shown even when the target was not found, in which case the hole keeps its former
            // place. The step ends with a tap anywhere.
            Show(hole, true);
            Show(focus, false);
            break;
        }
        default:
            break;
    }
    // Puts the runner above its siblings, so windows opened during the step don't cover it. Steps
    // that went on at once have already run nested above, hence the test for an ended guide.
    if (self && !ended_) GetGameObject().GetTransform().SetAsLastSibling();
}

// The pointer methods ignore a Wait step, so a tap during the wait cannot advance the guide a
// second time.
lf::Routine UIGuideManager::WaitFor(float seconds) {
    co_await lf::WaitForSeconds{seconds};
    NextStep();
}

void UIGuideManager::Accept() {
    // Compared before NextStep moves the index. From the end point on the guide counts as done,
    // even if the player leaves before its last steps.
    if (index == currEndPoint) SaveDone();
    NextStep();
}

// ---- Focus ----

void UIGuideManager::SetFocus(bool on) {
    // The previous step's routine ends first: left running it would show the frame and hole again.
    if (cor.IsRunning()) StopCoroutine(cor);
    cor = {};
    if (!on) {
        Show(focus, false);
        Show(hole, false);
        return;
    }
    cor = StartCoroutine(FocusRoutine());
}

lf::Routine UIGuideManager::FocusRoutine() {
    // The description stays hidden while the frame travels. After 0.2 seconds the target is aimed
    // at five times, 0.1 seconds apart, so the frame follows one that is still sliding in; the
    // fifth pass brings the description back.
    SetDescrPanelMovment(true);
    co_await lf::WaitForSeconds{0.1f};
    co_await lf::WaitForSeconds{0.1f};
    for (int i = 0; i < 5; ++i) {
        AlwaysFocus(i == 4);
        if (i < 4) co_await lf::WaitForSeconds{0.1f};
    }
}

void UIGuideManager::AlwaysFocus(bool end) {
    const UIStepOperationType t = currStep.type;
    if (t != UIStepOperationType::ClickUI && t != UIStepOperationType::WatchTo &&
        t != UIStepOperationType::WatchRange)
        return;
    lf::Vector2 at;
    if (!LocalOfObject(currTargetName, at)) return;
    at.x += currStep.offest.x;
    at.y += currStep.offest.y;
    lf::RectTransform* f = focus.Get();
    lf::RectTransform* h = hole.Get();
    if (!f || !h) return;
    // Each pass ends the tweens of the pass before, or two of them would pull the same element to
    // different places.
    lf::Tweens::Kill(f);
    lf::Tweens::Kill(h);
    lf::TweenHandle move = lf::UiTweens::AnchorPosTo(f, at, 0.1f).SetUpdate(true).SetEase(lf::Ease::Linear);
    lf::UiTweens::AnchorPosTo(h, at, 0.1f).SetUpdate(true).SetEase(lf::Ease::Linear);
    h->SetSizeDelta({250, 250});
    Show(focus, true);
    Show(hole, true);
    // Waits for the last tween, since the description is placed from the frame's position and
    // would be off if measured halfway. The tween may outlive the runner, hence the reference.
    if (end) {
        lf::Ref<UIGuideManager> self(this);
        move.OnComplete([self] {
            if (UIGuideManager* runner = self.Get()) runner->SetDescrPanelMovment(false);
        });
    }
}

// ---- Description ----

void UIGuideManager::SetDescr(bool display) {
    if (currStep.type == UIStepOperationType::None) {
        SetDescrPanelActive(false);
        return;
    }
    SetDescrPanelActive(display);
    std::string text;
    GuideCollection::TryGetDescr(currStep.PointIndex, text);
    // A step without a text leaves the label's former words in place.
    if (!text.empty()) RVLocalization::SetText(txtDescr.Get(), text);
}

void UIGuideManager::SetDescrPanelActive(bool on) {
    // The panel shows when inEnable is set and inMovment is not. Each setter stores its own flag
    // and tests the other, so the two may be called in either order.
    inEnable = on;
    if (!on || inMovment) {
        Show(descrPanel, false);
        return;
    }
    Show(descrPanel, true);
    PlaceDescrPanel();
}

void UIGuideManager::SetDescrPanelMovment(bool on) {
    inMovment = on;
    if (!inEnable || on) {
        Show(descrPanel, false);
        return;
    }
    Show(descrPanel, true);
    PlaceDescrPanel();
}

void UIGuideManager::PlaceDescrPanel() {
    lf::RectTransform* f = focus.Get();
    lf::RectTransform* panel = descrPanel.Get();
    if (!f || !panel) return;
    const GuideRunnerParts::Limits limits{screenLeftLimit, screenRightLimit, screenTopLimit,
                                          screenBottomLimit};
    const lf::Vector2 at =
        GuideRunnerParts::DescrPlace(f->AnchoredPosition(), limits, DescrAreaWidth, DescrAreaHeight);
    panel->SetAnchoredPosition(at);
}

// ---- Placement ----

lf::GameObject* UIGuideManager::FindTarget(const std::string& nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    // The whole scene is searched first, then the main canvas, then the one above it. Nothing is
    // cached, so a target that appears after its step began is found by a later focus pass.
    if (lf::GameObject* go = lf::GameObject::Find(nameOrPath)) return go;
    // A path below one of the menu canvases.
    for (const char* root : {"UIRoot(Clone)/Canvas", "UIRoot(Clone)/CanvasAbove"})
        if (lf::GameObject* canvasObject = lf::GameObject::Find(root))
            if (lf::Transform* t = canvasObject->GetTransform().Find(nameOrPath)) return &t->GetGameObject();
    return nullptr;
}

bool UIGuideManager::LocalOfScreen(lf::Vector2 screen, lf::Vector2& local) const {
    return GuideRunnerParts::LocalOfScreen(GetTransform(), canvas.Get(), screen, local);
}

bool UIGuideManager::LocalOfObject(const std::string& nameOrPath, lf::Vector2& local) const {
    return GuideRunnerParts::LocalOfObject(GetTransform(), canvas.Get(), FindTarget(nameOrPath), local);
}

// ---- Pointer ----

void UIGuideManager::OnPointerClick(lf::PointerEventData& e) {
    if (!gData || ended_) return;
    // A press released dragCheck or more away is no tap.
    if (!(Distance(e.position, e.pressPosition) < dragCheck)) return;
    switch (currStep.type) {
        case UIStepOperationType::WatchTo:
        case UIStepOperationType::WatchRange:
            Accept();
            return;
        case UIStepOperationType::ClickUI: {
            // Without a target name any tap goes on, directly through NextStep.
            if (currTargetName.empty()) {
                NextStep();
                return;
            }
            // A path is matched by its last name for the tap.
            if (const std::size_t slash = currTargetName.rfind('/'); slash != std::string::npos)
                currTargetName = currTargetName.substr(slash + 1);
            // The runner's own catcher lies over the menu and receives the tap, so the hits
            // beneath it are searched and the click is passed to the button by hand. Taps that
            // miss the target are swallowed.
            for (const lf::RaycastResult& hit : lf::EventSystem::RaycastAll(e.position)) {
                lf::GameObject* go = hit.gameObject.Get();
                if (!go || go->Name() != currTargetName) continue;
                lf::Button* button = go->GetComponent<lf::Button>();
                if (!button) return;
                button->OnPointerClick(e);
                Accept();
                return;
            }
            return;
        }
        default:
            return;
    }
}

void UIGuideManager::OnPointerDown(lf::PointerEventData& e) {
    pressPosition_ = e.position;
    if (!gData || ended_ || currStep.type != UIStepOperationType::DragForm) return;
    // A press on the target is enough to end this step; the drag itself belongs to the steps that
    // follow.
    for (const lf::RaycastResult& hit : lf::EventSystem::RaycastAll(e.position)) {
        lf::GameObject* go = hit.gameObject.Get();
        if (go && go->Name() == currTargetName) {
            NextStep();
            return;
        }
    }
}

void UIGuideManager::OnPointerUp(lf::PointerEventData& e) {
    if (!gData || ended_) return;
    const UIStepOperationType t = currStep.type;
    if (t != UIStepOperationType::DragToLeft && t != UIStepOperationType::DragToRight) return;
    if (Distance(e.position, e.pressPosition) > dragCheck) {
        const bool left = e.position.x < e.pressPosition.x;
        // A drag from x 600 to x 200 goes left and turns the page by 1; a drag right turns it by
        // -1. The page control may be missing, and the guide still goes on.
        if (t == UIStepOperationType::DragToLeft && left) {
            if (PageControl* p = page.Get()) p->SetPage(1);
            NextStep();
            return;
        }
        if (t == UIStepOperationType::DragToRight && !left) {
            if (PageControl* p = page.Get()) p->SetPage(-1);
            NextStep();
            return;
        }
    }
    // A drag the other way, or none: the step before the drag runs again.
    index -= 2;
    NextStep();
}

// ---- Template ----

namespace {

using namespace WindowColors;

lf::GameObject* BuildMenuGuide() {
    lf::GameObject* root = GuideRunnerParts::BuildRoot(UIGuideManager::kTemplate);
    // Added after the children exist, since Awake looks them up by path.
    root->AddComponent<UIGuideManager>();
    return root;
}

}  // namespace

void UIGuideManager::RegisterTemplate() {
    // Registers the builder under the same bundle and name that StartGuideYield loads, so this has
    // to run before the first guide starts.
    lf::AssetStore::RegisterTemplate(kBundle, kTemplate, &BuildMenuGuide);
}
