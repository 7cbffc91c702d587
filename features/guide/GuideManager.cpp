/*
 * Leads the player through a battle guide, one step at a time, on a panel over the screen. Create
 * places the runner and must come before Start, which loads the guide and gives it to Init; if
 * either is lacking, the battle goes on unguided. NextStep does the main work: it ends the current
 * step, copies the next, draws its focus and text, and starts what its type asks for. A tap, a
 * plug-in's callback, a timer or the step itself then calls NextStep again. Past the last step
 * EndGuide saves the guide and has the runner removed.
 */
#include "features/guide/GuideManager.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/Toucher.h"
#include "battle/input/InputManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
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
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"
#include "towers/core/TowerManager.h"

namespace {

using Parts = TemplateParts;
using GuideRunnerParts::RectOf;
using GuideRunnerParts::Show;

// A missing part gives the zero point, and Place below passes over it, so neither helper needs its
// caller to test the handle first.
lf::Vector2 Local2(const lf::Ref<lf::RectTransform>& part) {
    if (lf::RectTransform* r = part.Get()) return r->AnchoredPosition();
    return {};
}

void Place(const lf::Ref<lf::RectTransform>& part, lf::Vector2 at) {
    if (lf::RectTransform* r = part.Get()) r->SetAnchoredPosition(at);
}

}  // namespace

// ---- The battle's calls ----

bool GuideManager::ControlStarRound(const std::string& guideName) {
    auto data = ABOperation::Load<GuideData>(guideName, GuideAssets::kBundle);
    // A guide that does not load answers false, so the battle is not held for a guide that will
    // never run.
    return data && data->ControlStarRound;
}

void GuideManager::Create(lf::Transform* parent) {
    lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(kTemplate, kBundle);
    if (!prefab) return;
    lf::GameObject* go = lf::Instantiate(prefab.Get(), parent);
    go->SetName("GuideManager");
    State().created = go->GetComponent<GuideManager>();
}

void GuideManager::Start(const std::string& guideName, std::function<void()> roundStart) {
    GuideManager* runner = State().created.Get();
    auto data = ABOperation::Load<GuideData>(guideName, GuideAssets::kBundle);
    if (runner && data) {
        runner->Init(std::move(data), std::move(roundStart));
        return;
    }
    // Nothing to run: board input back, the runner gone, the battle unguided (a guide that cannot be
    // loaded held no rounds, since the hold asks the same asset).
    lf::Debug::LogWarning("The guide " + guideName + " cannot run; the battle goes on without it");
    if (InputManager* input = InputManager::Instance()) input->SetStop(false);
    if (runner) lf::Destroy(&runner->GetGameObject());
    // A guide that loads but has no runner to run it held the rounds: they are prepared here instead.
    if (data && data->ControlStarRound && roundStart) roundStart();
}

// ---- Life ----

void GuideManager::Awake() {
    // The paths must match the names given in BuildGuide and by the shared root it starts from. A
    // child renamed on one side only is no longer found.
    lf::Transform& t = GetGameObject().GetTransform();
    focus = RectOf(t, "focus");
    hole = RectOf(t, "hole");
    descrPanel = RectOf(t, "descrPanel");
    descrText = RectOf(t, "descrPanel/descrText");
    txtDescr = Parts::Find<lf::Text>(t, "descrPanel/descrText/txtDescr");
    bubbleFocus = RectOf(t, "bubbleFocus");
    bubblePanel = RectOf(t, "bubblePanel");
    bubbleAnchor = RectOf(t, "bubblePanel/bubbleAnchor");
    bubbleText = RectOf(t, "bubblePanel/bubbleAnchor/bubbleText");
    txtBubble = Parts::Find<lf::Text>(t, "bubblePanel/bubbleAnchor/bubbleText/txtBubble");
    bubbleArrowUp = RectOf(t, "bubblePanel/bubbleAnchor/arrowUp");
    bubbleArrowDown = RectOf(t, "bubblePanel/bubbleAnchor/arrowDown");
}

void GuideManager::OnDestroy() {
    // A step still current when the runner goes (the scene left mid-guide) ends its plug-in here.
    DisposeCurrent();
}

// NextStep comes last because the first step is placed within this call and needs the canvas, the
// text area's size and the screen limits. A guide made of immediate steps can even reach EndGuide
// before Init returns.
void GuideManager::Init(std::shared_ptr<const GuideData> data, std::function<void()> roundStart) {
    startRound = std::move(roundStart);
    gData = std::move(data);
    currEndPoint = gData ? gData->endGuidePoint : -1;
    if (lf::Transform* parent = GetGameObject().GetTransform().Parent())
        canvas = parent->GetGameObject().GetComponentInParent<lf::Canvas>();
    if (lf::GameObject* grid = lf::GameObject::Find("Grid")) TileGrid = grid->GetComponent<lf::Grid>();
    if (InputManager* input = InputManager::Instance()) input->SetStop(true);
    if (lf::RectTransform* area = descrText.Get()) {
        DescrAreaWidth = area->GetRect().width + 15;
        DescrAreaHeight = area->GetRect().height;
    }
    // The guide's element is centred on the screen: the screen's lower-left corner gives every edge.
    const GuideRunnerParts::Limits limits = GuideRunnerParts::MeasureLimits(GetTransform(), canvas.Get());
    screenLeftLimit = limits.left;
    screenRightLimit = limits.right;
    screenTopLimit = limits.top;
    screenBottomLimit = limits.bottom;
    NextStep();
}

void GuideManager::DisposeCurrent() {
    // The flag is cleared before the plug-in is called, so a plug-in is ended once, whether
    // NextStep or OnDestroy asks first, and also if its ending leads back here.
    if (!pluginLive_) return;
    pluginLive_ = false;
    using T = StepOperationType;
    GuideRunnerParts::DisposePlugin(currStep, T::EventListener, T::EventReady, T::EventPremise);
}

void GuideManager::SaveDone() const {
    if (gData) GuideRunnerParts::SaveDone(gData->name);
}

// ---- Steps ----

void GuideManager::NextStep() {
    // Once the guide has ended, a late callback or timer changes nothing here.
    if (!gData || ended_) return;
    if (index >= 0) DisposeCurrent();
    ++index;
    // A premise may skip beyond the list, so the test is for at least the size, not for equality:
    // with 5 steps, a premise at 3 that fails with a skip of 4 leads to index 8 and ends the
    // guide.
    if (index >= static_cast<int>(gData->StepList.size())) {
        EndGuide();
        return;
    }
    // The step this call starts: the end point is tested against it, not against the index that the
    // nested calls of immediate steps leave behind.
    const int started = index;
    currStep = gData->StepList[static_cast<std::size_t>(index)];
    // The temporary text is taken once, at the step's start, so a plug-in that supplies it must
    // have done so in an earlier step.
    if (currStep.targetName.empty())
        currTargetName.clear();
    else if (currStep.targetName == "TempStr")
        currTargetName = tempString;
    else
        currTargetName = currStep.targetName;
    // Each pair hides the parts of the other, so the two styles can follow one another. The focus
    // goes first, since the description is placed from the position the focus has just been given.
    if (currStep.focusType == StepFocusType::Bubble) {
        SetFocusBubble(currStep.useFocus);
        SetDescrBubble(currStep.displayDescr);
    } else {
        SetFocus(currStep.useFocus);
        SetDescr(currStep.displayDescr);
    }
    if (currStep.PointGuide) {
        lf::Debug::Log("PointGuide");
        SDKInterface::Instance()->PointGuide(currStep.PointIndex,
                                             GuideCollection::Label(currStep.PointIndex));
    }
    // The runner's own handle: a step that ends the guide or the scene inside this call leaves it none.
    lf::Ref<GuideManager> self(this);
    // A plug-in step without its plug-in (a guide made in code; the loaders refuse such assets) goes on.
    const bool missing = (currStep.type == StepOperationType::EventListener && !currStep.gListener) ||
                         (currStep.type == StepOperationType::EventReady && !currStep.gReady) ||
                         (currStep.type == StepOperationType::EventPremise && !currStep.gPremise);
    if (missing) {
        lf::Debug::LogWarning("A guide step without its plug-in goes on at once");
        NextStep();
        return;
    }
    switch (currStep.type) {
        case StepOperationType::EventListener:
            // Set before Init, because a listener may call back from inside it; the nested
            // NextStep then still ends this plug-in.
            pluginLive_ = true;
            currStep.gListener->Init(
                currStep,
                [self] {
                    if (GuideManager* runner = self.Get()) runner->NextStep();
                },
                tempString);
            break;
        case StepOperationType::EventReady:
            pluginLive_ = true;
            // A ready plug-in acts once and is not waited for. The NextStep that follows ends it,
            // or OnDestroy does if Init has led to the runner's removal.
            currStep.gReady->Init(currStep, tempString);
            if (self) NextStep();
            break;
        case StepOperationType::Wait:
            StartCoroutine(WaitFor(currStep.wait, false));
            break;
        case StepOperationType::EventPremise: {
            pluginLive_ = true;
            const bool holds = currStep.gPremise->Init(currStep, tempString);
            // NextStep adds one more, so the value counts the steps left out: a premise at 3 that
            // fails with 2 gives index 5, then 6, and steps 4 and 5 are passed over. With 2.7 the
            // result is the same, and with 0 the guide goes to 4 as if the premise held. A skip of
            // -1 would come back to 3.
            if (!holds) index += static_cast<int>(std::trunc(currStep.targetValue));
            if (self) NextStep();
            break;
        }
        case StepOperationType::WatchRange:
        case StepOperationType::BubbleForSeat:
        case StepOperationType::BubbleForUI:
        case StepOperationType::AutoNext:
            // These steps only draw and go on in the same call, so a row of them nests one
            // NextStep in another. Each call still runs its own closing lines below.
            NextStep();
            break;
        default:
            // Taps: the step waits.
            break;
    }
    if (!self) return;
    GetGameObject().GetTransform().SetAsLastSibling();
    // With the end point at 2, step 2 an AutoNext and step 3 a tap, index is already 3 here while
    // started is 2, so the guide is saved.
    if (started == currEndPoint) SaveDone();
}

void GuideManager::EndGuide() {
    // Set first, so that a call back into NextStep or a tap during the lines below finds the guide
    // ended. gData is present, since NextStep tests it before coming here.
    ended_ = true;
    SetFocus(false);
    SetFocusBubble(false);
    SetDescr(false);
    SetDescrBubble(false);
    if (gData->StartRoundWhenFinish && startRound) startRound();
    SaveDone();
    if (auto* image = GetGameObject().GetComponent<lf::Image>()) image->SetRaycastTarget(false);
    StartCoroutine(FinishNextFrame());
}

lf::Routine GuideManager::FinishNextFrame() {
    // The board stays stopped for the rest of this frame, so the tap that ended the guide is not
    // also taken as a tap on the board.
    co_await lf::NextFrame{};
    if (InputManager* input = InputManager::Instance()) input->SetStop(false);
    lf::Destroy(&GetGameObject());
}

lf::Routine GuideManager::WaitFor(float seconds, bool flag) {
    (void)flag;
    // Game time while the game runs; real time while it is paused (the choice is made once, here).
    if (lf::Time::TimeScale() != 0) {
        co_await lf::WaitForSeconds{seconds};
    } else {
        float waited = 0;
        // Game time stands still at a time scale of 0, so unscaled frame times are added up
        // instead: a wait of 0.5 with frames of 0.2 seconds ends after the third, at 0.6.
        while (waited < seconds) {
            co_await lf::NextFrame{};
            waited += lf::Time::UnscaledDeltaTime();
        }
    }
    NextStep();
}

// ---- Placement ----

bool GuideManager::LocalOfScreen(lf::Vector2 screen, lf::Vector2& local) const {
    return GuideRunnerParts::LocalOfScreen(GetTransform(), canvas.Get(), screen, local);
}

bool GuideManager::LocalOfObject(const std::string& name, lf::Vector2& local) const {
    lf::GameObject* go = name.empty() ? nullptr : lf::GameObject::Find(name);
    return GuideRunnerParts::LocalOfObject(GetTransform(), canvas.Get(), go, local);
}

lf::Camera* GuideManager::BoardCamera() const {
    return lf::Camera::Main();
}

bool GuideManager::LocalOfCell(lf::Vector3Int cell, lf::Vector2& local) const {
    lf::Camera* camera = BoardCamera();
    if (!camera) return false;
    // The cell's numbers serve directly as the world position, so cell (3, -1, 0) is the point (3,
    // -1, 0); the grid is not asked.
    const lf::Vector3 screen = camera->WorldToScreenPoint(
        {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)});
    return LocalOfScreen({screen.x, screen.y}, local);
}

// A target that cannot be found ends the method early, and focus and hole keep the place and
// visibility the last step left them. The same holds for types without a rule here.
void GuideManager::SetFocus(bool useFocus) {
    Show(bubbleFocus, false);
    if (!useFocus) {
        Show(hole, false);
        Show(focus, false);
        return;
    }
    lf::Vector2 at;
    switch (currStep.type) {
        case StepOperationType::ClickUI:
        case StepOperationType::ClickToucher:
            if (currTargetName.empty() || !LocalOfObject(currTargetName, at)) return;
            Place(focus, at);
            Place(hole, at);
            Show(focus, true);
            Show(hole, true);
            break;
        case StepOperationType::ClickSeat:
        case StepOperationType::ClickBarrier:
            if (!LocalOfCell(currStep.targetSeat, at)) return;
            Place(focus, at);
            Place(hole, at);
            Show(focus, true);
            Show(hole, true);
            break;
        case StepOperationType::WatchTo:
            if (!LocalOfObject(currTargetName, at)) return;
            // The frame is hidden further down but placed all the same, because PlaceDescrPanel
            // reads its position to place the text.
            Place(focus, at);
            Place(hole, at);
            Show(hole, true);
            Show(focus, false);
            break;
        case StepOperationType::WatchRange:
            if (!LocalOfCell(currStep.targetSeat, at)) return;
            Place(focus, at);
            Place(hole, at);
            // Only this step sets the hole's size; later hole steps keep it.
            if (lf::RectTransform* h = hole.Get()) h->SetSizeDelta({400, 400});
            Show(hole, true);
            Show(focus, false);
            break;
        default:
            break;
    }
}

void GuideManager::PlaceDescrPanel() {
    if (!currStep.useFocus) {
        Place(descrPanel, {0, -150});
        return;
    }
    const GuideRunnerParts::Limits limits{screenLeftLimit, screenRightLimit, screenTopLimit,
                                          screenBottomLimit};
    const lf::Vector2 at =
        GuideRunnerParts::DescrPlace(Local2(focus), limits, DescrAreaWidth, DescrAreaHeight);
    Place(descrPanel, at);
}

void GuideManager::SetDescr(bool display) {
    if (currStep.type == StepOperationType::None) {
        Show(descrPanel, false);
        Show(bubblePanel, false);
        return;
    }
    Show(bubblePanel, false);
    Show(descrPanel, display);
    std::string text;
    GuideCollection::TryGetDescr(currStep.PointIndex, text);
    // Without a text the panel keeps its last text and place.
    if (text.empty()) return;
    RVLocalization::SetText(txtDescr.Get(), text);
    PlaceDescrPanel();
}

void GuideManager::SetFocusBubble(bool useFocus) {
    Show(hole, false);
    Show(focus, false);
    if (!useFocus) {
        Show(bubbleFocus, false);
        return;
    }
    lf::Vector2 at;
    switch (currStep.type) {
        case StepOperationType::ClickUI:
        case StepOperationType::ClickToucher:
        case StepOperationType::BubbleForUI:
        case StepOperationType::WatchTo:
            if (LocalOfObject(currTargetName, at)) Place(bubbleFocus, at);
            break;
        case StepOperationType::ClickSeat:
        case StepOperationType::ClickBarrier:
        case StepOperationType::BubbleForSeat:
        case StepOperationType::WatchRange:
            if (LocalOfCell(currStep.targetSeat, at)) Place(bubbleFocus, at);
            break;
        default:
            break;
    }
    // Shown also when no rule placed it.
    Show(bubbleFocus, true);
}

void GuideManager::SetDescrBubble(bool display) {
    Show(descrPanel, false);
    if (currStep.type == StepOperationType::None) {
        Show(bubblePanel, false);
        return;
    }
    Show(bubblePanel, display);
    std::string text;
    GuideCollection::TryGetDescr(currStep.PointIndex, text);
    if (text.empty()) return;
    RVLocalization::SetText(txtBubble.Get(), text);
    if (!currStep.useFocus) {
        Place(bubblePanel, {0, -150});
        Place(bubbleAnchor, {0, 0});
        Show(bubbleArrowUp, false);
        Show(bubbleArrowDown, false);
        return;
    }
    // A marker at (200, -50) is right of and below the middle, so the anchor's x is minus
    // bubbleAnchorOffest, its y is 140, and the down arrow shows. A marker at (0, 0) counts as
    // left and below.
    const lf::Vector2 at = Local2(bubbleFocus);
    Place(bubblePanel, at);
    // The bubble opens towards the middle of the screen, its arrow pointing back at the marker.
    const float ax = at.x > 0 ? -bubbleAnchorOffest : bubbleAnchorOffest;
    const lf::Vector3 turn = at.x > 0 ? lf::Vector3{0, 0, 0} : lf::Vector3{0, 180, 0};
    for (const auto* arrow : {&bubbleArrowUp, &bubbleArrowDown})
        if (lf::RectTransform* r = arrow->Get()) r->SetLocalEulerAngles(turn);
    const bool above = at.y > 0;
    Place(bubbleAnchor, {ax, above ? -140.f : 140.f});
    Show(bubbleArrowDown, !above);
    Show(bubbleArrowUp, above);
}

// ---- Taps ----

void GuideManager::OnPointerClick(lf::PointerEventData& e) {
    if (!gData || ended_ || e.pointerId != 0) return;
    const lf::Vector2 moved = e.position - e.pressPosition;
    if (!(std::sqrt(moved.x * moved.x + moved.y * moved.y) < dragCheck)) return;
    const int type = static_cast<int>(currStep.type);
    // The kinds that take taps lie between 1 and 9 by number; those above 9 go on by themselves in
    // NextStep. A new kind that waits for a tap needs a number in this range or a wider test.
    if (type < 1 || type > 9) return;
    switch (currStep.type) {
        case StepOperationType::ClickUI: {
            if (currTargetName.empty()) {
                NextStep();
                return;
            }
            const auto hits = lf::EventSystem::RaycastAll(e.position);
            // The name tells which component must answer the tap: with Skl0 or Item0 in it, as in
            // Skl01, a Toucher; otherwise a Button.
            const bool skill = currTargetName.find("Skl0") != std::string::npos ||
                               currTargetName.find("Item0") != std::string::npos;
            for (const lf::RaycastResult& hit : hits) {
                lf::GameObject* go = hit.gameObject.Get();
                if (!go || go->Name() != currTargetName) continue;
                if (skill) {
                    if (Toucher* toucher = go->GetComponent<Toucher>()) {
                        toucher->CastSkill();
                        NextStep();
                        return;
                    }
                } else if (lf::Button* button = go->GetComponent<lf::Button>()) {
                    // The click is passed on by hand and before NextStep, so the next step looks
                    // for its target after the button has acted.
                    button->OnPointerClick(e);
                    NextStep();
                    return;
                }
            }
            return;
        }
        case StepOperationType::ClickSeat:
        case StepOperationType::ClickBarrier: {
            lf::Camera* camera = BoardCamera();
            if (!camera) return;
            const lf::Vector3 world = camera->ScreenToWorldPoint({e.position.x, e.position.y, 0});
            const bool seat = currStep.type == StepOperationType::ClickSeat;
            // A ray with a zero direction is a test at one point, the tapped spot. The layer
            // narrows it to what this kind of step may hit.
            const lf::RaycastHit2D hit = lf::Physics2D::Raycast(
                {world.x, world.y}, {0, 0}, 20, lf::LayerMask::GetMask({seat ? "Seat" : "IUnit"}));
            if (!hit) return;
            // The layer alone does not make a hit a barrier, so the tag decides.
            if (!seat && !hit.collider->GetGameObject().CompareTag("Barrier")) return;
            const lf::Vector3Int cell =
                TileGrid ? TileGrid->WorldToCell({hit.point.x, hit.point.y, 0}) : lf::Vector3Int{};
            if (!(cell == currStep.targetSeat)) return;
            if (TowerManager* roster = TowerManager::Instance()) {
                if (seat)
                    roster->WhenClickSeat(hit, cell);
                else
                    roster->WhenClickFocus(hit);
            }
            NextStep();
            return;
        }
        case StepOperationType::ClickToucher: {
            for (const lf::RaycastResult& hit : lf::EventSystem::RaycastAll(e.position)) {
                lf::GameObject* go = hit.gameObject.Get();
                if (!go || go->Name() != currTargetName) continue;
                // The first object of that name decides: without a Toucher the tap ends here,
                // whereas ClickUI looks further among the hits.
                if (Toucher* toucher = go->GetComponent<Toucher>()) {
                    toucher->CastSkill();
                    NextStep();
                }
                return;
            }
            return;
        }
        case StepOperationType::WatchTo:
            lf::Debug::Log("WhenWatchTo ");
            NextStep();
            return;
        default:
            return;
    }
}

// ---- Template ----

namespace {

using namespace WindowColors;

// Adds the bubble parts to the shared root. The marker and the bubble's panel are kept out of
// raycasts so that they do not take taps meant for what lies under them, and both start hidden
// until a bubble step shows them.
lf::GameObject* BuildGuide() {
    lf::GameObject* root = GuideRunnerParts::BuildRoot(GuideManager::kTemplate);
    lf::GameObject* marker = Parts::Child(root, "bubbleFocus", {0, 0}, {60, 60});
    Parts::Panel(marker, kOrange)->SetRaycastTarget(false);
    marker->SetActive(false);
    lf::GameObject* bubble = Parts::Child(root, "bubblePanel", {0, -150}, {10, 10});
    lf::GameObject* anchor = Parts::Child(bubble, "bubbleAnchor", {0, 0}, {360, 140});
    Parts::Panel(anchor, kPanel)->SetRaycastTarget(false);
    lf::GameObject* bubbleText = Parts::Child(anchor, "bubbleText", {0, 0}, {330, 120});
    Parts::Label(bubbleText, "txtBubble", {0, 0}, {330, 120}, 26, kInk);
    Parts::Picture(anchor, "arrowUp", {0, 80}, {30, 20}, kPanel);
    Parts::Picture(anchor, "arrowDown", {0, -80}, {30, 20}, kPanel);
    bubble->SetActive(false);
    root->AddComponent<GuideManager>();
    return root;
}

}  // namespace

void GuideManager::RegisterTemplate() {
    // Has to run before Create, which loads the template by the same bundle and name.
    lf::AssetStore::RegisterTemplate(kBundle, kTemplate, &BuildGuide);
}
