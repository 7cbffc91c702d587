/*
 * Implements the concrete guide steps and registers each under the kind string used in the assets.
 * Listeners subscribe to a battle event in Init, call Fire when it matches and unsubscribe in
 * Dispose; ready steps act once on the scene; premises answer whether the following steps apply.
 * Scene objects are looked up by name or path when a step runs. Some ready steps leave a name in
 * the string passed as tempStr, which TempScrEqualPremise can test later, so the order of steps in
 * the guide matters.
 */
#include "features/guide/GuidePluginKinds.h"

#include <cmath>

#include "battle/board/Barrier.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/UIOperation.h"
#include "battle/input/InputManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/widgets/ScrollLoop.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "screens/UIMainPanel.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "units/enemies/Enemy.h"

namespace {

// The guide's own pause request key, shared by its pause and resume steps.
constexpr int kGuidePauseKey = 5;

// Shows or hides the object at `path` below `root`; false when it is not there.
bool SetActiveAt(lf::Transform& root, const std::string& path, bool active) {
    lf::Transform* t = root.Find(path);
    if (!t) return false;
    t->GetGameObject().SetActive(active);
    return true;
}

// Any layout other than canvasAbove gives the main canvas, so a value added to the enum would also
// land there until it gets its own path.
const char* CanvasPath(UIGuideData::CanvasLayout layout) {
    return layout == UIGuideData::CanvasLayout::canvasAbove ? "UIRoot(Clone)/CanvasAbove"
                                                            : "UIRoot(Clone)/Canvas";
}

// Gives each kind a plain function of the factory's signature; the pointer to the kind converts to
// the base pointer on return.
template <class Kind>
std::shared_ptr<GuidePlugin> Make() {
    return std::make_shared<Kind>();
}

}  // namespace

// ---- Listeners ----

void OnRoundChangeEventListenr::Init(const GuideStep& step, std::function<void()> callback,
                                     std::string& tempStr) {
    // The callback is stored before the subscription is made, so an event can't arrive while ac is
    // still empty.
    GuideEventListenr::Init(step, std::move(callback), tempStr);
    StageManager* stage = StageManager::Instance();
    // Without a stage there is no event to join, and this listener stays unsubscribed.
    if (!stage) return;
    // The handler holds a bare this, so the subscription must not outlive the listener; Dispose
    // drops it when the runner leaves the step.
    sub_ = stage->OnRoundChange.Subscribe([this](int round) { OnRoungChange(round); });
}

// This also runs from inside Fire, because the advance disposes the listener before the next step
// starts. The subscription is then dropped while its own handler is still on the stack, so the
// handlers here do nothing after calling Fire.
void OnRoundChangeEventListenr::Dispose() {
    GuideEventListenr::Dispose();
    sub_.Reset();
}

// The round number is not looked at: the first change of round after Init advances the guide,
// whichever round it is.
void OnRoundChangeEventListenr::OnRoungChange(int round) {
    (void)round;
    Fire();
}

void EnemyDeadEventListener::Read(const lf::JsonReader& reader) {
    targetName = reader.String("targetName");
}

void EnemyDeadEventListener::Init(const GuideStep& step, std::function<void()> callback,
                                  std::string& tempStr) {
    GuideEventListenr::Init(step, std::move(callback), tempStr);
    // The step's name replaces the one read from the asset, so a plug-in shared by several steps
    // waits for the enemy of the step that is current.
    targetName = step.targetName;
    sub_ = Global::OnEnemyDead.Subscribe([this](Enemy* enemy) { Listenr(enemy); });
}

void EnemyDeadEventListener::Dispose() {
    GuideEventListenr::Dispose();
    sub_.Reset();
}

void EnemyDeadEventListener::Listenr(Enemy* enemy) {
    if (!enemy) return;
    // The whole name must be equal: a target "Boss" does not match an enemy object named
    // "Boss(Clone)". Other deaths leave the guide waiting with its subscription in place.
    if (enemy->GetGameObject().Name() == targetName) Fire();
}

void BarrierBreakeEventListener::Init(const GuideStep& step, std::function<void()> callback,
                                      std::string& tempStr) {
    GuideEventListenr::Init(step, std::move(callback), tempStr);
    // The seat comes from the step at each Init, so one plug-in can wait for different barriers in
    // turn.
    targetV3 = step.targetSeat;
    sub_ = Global::OnBarrierBreake.Subscribe([this](Barrier* barrier) { Listenr(barrier); });
}

void BarrierBreakeEventListener::Dispose() {
    GuideEventListenr::Dispose();
    sub_.Reset();
}

void BarrierBreakeEventListener::Listenr(Barrier* barrier) {
    if (!barrier) return;
    // A barrier is recognised by its anchor seat and not by its name, so breaking one elsewhere on
    // the board does not advance the guide.
    if (barrier->anchor == targetV3) Fire();
}

void FirstPauseListenr::Init(const GuideStep& step, std::function<void()> callback, std::string& tempStr) {
    GuideEventListenr::Init(step, std::move(callback), tempStr);
    StageManager* stage = StageManager::Instance();
    if (!stage) return;
    // The event carries no data to filter on, so its first raise after Init advances the guide.
    sub_ = stage->acForFirstPauseCompleted.Subscribe([this] { Fire(); });
}

void FirstPauseListenr::Dispose() {
    GuideEventListenr::Dispose();
    sub_.Reset();
}

// ---- Ready plug-ins of the battle ----

void PauseGameReady::Init(const GuideStep&, std::string&) {
    // The request is made under the guide's own key, and ResumeGameReady must use the same key to
    // answer it. A guide that pauses therefore needs a later resume step.
    TimeScaler::PauseGame(kGuidePauseKey, false);
}

void ResumeGameReady::Init(const GuideStep&, std::string&) {
    TimeScaler::ResumeGame(kGuidePauseKey, false);
}

void StartRoundReady::Init(const GuideStep&, std::string&) {
    // This step only calls RoundPrepare; the call to RoundStart belongs to ContinueRoundReady.
    // With no stage, both pass without effect and the guide still goes on.
    if (StageManager* stage = StageManager::Instance()) stage->RoundPrepare();
}

void ContinueRoundReady::Init(const GuideStep&, std::string&) {
    if (StageManager* stage = StageManager::Instance()) stage->RoundStart();
}

void SetAutoNextRoundReady::Read(const lf::JsonReader& reader) {
    autoNext = reader.Bool("auto");
}

void SetAutoNextRoundReady::Init(const GuideStep&, std::string&) {
    // The flag is written to the stage itself and not put back here, so it holds beyond this step
    // until something else sets it.
    if (StageManager* stage = StageManager::Instance()) stage->autoNextRound = autoNext;
}

void UnTowerOperationReady::Init(const GuideStep&, std::string&) {
    // The two halves are independent: with no UI manager or no rings to close, the input manager's
    // cancel action is still cleared.
    if (UIManager* ui = UIManager::Instance())
        if (::UIOperation* rings = ui->UIOperation.Get()) rings->CloseOpeningWindow();
    if (InputManager* input = InputManager::Instance()) input->ClearCancelAction();
}

void GuideRaycastReady::Read(const lf::JsonReader& reader) {
    useRaycast = reader.Bool("useRaycast");
    target = reader.String("target");
}

void GuideRaycastReady::Init(const GuideStep&, std::string&) {
    if (lf::GameObject* go = lf::GameObject::Find(target))
        if (lf::Image* image = go->GetComponent<lf::Image>()) image->SetRaycastTarget(useRaycast);
    // One flag drives both sides: true makes the image a tap target and sets isStop on the board
    // input, false reverses both. The input flag is set even when the target image was not found.
    if (InputManager* input = InputManager::Instance()) input->isStop = useRaycast;
}

void GoActiveReady::Read(const lf::JsonReader& reader) {
    active = reader.Bool("active");
    targetList = reader.List<std::string>("targetList");
}

void GoActiveReady::Init(const GuideStep&, std::string&) {
    for (const std::string& entry : targetList) {
        // Only the first slash splits the entry: "Canvas/Panel/Button" looks up the object
        // "Canvas" and then the path "Panel/Button" below it. An entry without a slash is looked
        // up whole, and a missing object is passed over so the rest of the list still applies.
        const std::size_t slash = entry.find('/');
        if (slash == std::string::npos) {
            if (lf::GameObject* go = lf::GameObject::Find(entry)) go->SetActive(active);
            continue;
        }
        // A root object named before the first "/", and a path below it (inactive objects included).
        lf::GameObject* root = lf::GameObject::Find(entry.substr(0, slash));
        if (root) SetActiveAt(root->GetTransform(), entry.substr(slash + 1), active);
    }
}

void Create2DSprite::Read(const lf::JsonReader& reader) {
    seat = reader.Vec3("seat", {});
    // The name is also the key by which the second use finds the marker, so two markers meant to
    // stand together need different names.
    spName = reader.String("spName", "GG01SP");
}

void Create2DSprite::Init(const GuideStep&, std::string&) {
    // A toggle: the marker made by the first use is taken away by the second.
    if (lf::GameObject* old = lf::GameObject::Find(spName)) {
        lf::Destroy(old);
        return;
    }
    lf::GameObject* marker = lf::GameObject::Create(spName);
    marker->GetTransform().SetPosition(seat);
    auto* renderer = marker->AddComponent<lf::SpriteRenderer>();
    // Without a stage or its atlas the marker is still made, only with no sprite, so the toggle
    // keeps its count and the next use removes it.
    if (StageManager* stage = StageManager::Instance(); stage && stage->GeneralAtlas)
        renderer->SetSprite(stage->GeneralAtlas->GetSprite("line"));
    renderer->SetSortingLayerName("Ground");
    renderer->SetSortingOrder(5);
}

void WinOrLoseComeBackBtnReady::Read(const lf::JsonReader& reader) {
    VictoryBackBtn = reader.String("VictoryBackBtn");
    DefeatBackBtn = reader.String("DefeatBackBtn");
}

void WinOrLoseComeBackBtnReady::Init(const GuideStep&, std::string& tempStr) {
    // The name of the button to tap depends on how the battle ended, so it is passed on through
    // tempStr. Victory is tested first, and when neither panel is found the string keeps its
    // earlier value.
    if (lf::GameObject::Find("VictoryPanel"))
        tempStr = VictoryBackBtn;
    else if (lf::GameObject::Find("DefeatPanel"))
        tempStr = DefeatBackBtn;
}

void GuideSetSibling::Read(const lf::JsonReader& reader) {
    index = reader.Int("index", -1);
}

void GuideSetSibling::Init(const GuideStep&, std::string&) {
    lf::GameObject* guide = lf::GameObject::Find("GuideManager");
    if (!guide) return;
    // The value -1, which is also the default, puts the guide last among its siblings; any other
    // value goes to SetSiblingIndex as it is, with no range check here.
    if (index == -1)
        guide->GetTransform().SetAsLastSibling();
    else
        guide->GetTransform().SetSiblingIndex(index);
}

void ImageMaskReady::Read(const lf::JsonReader& reader) {
    targetPath = reader.String("targetPath");
    parentPath = reader.String("parentPath");
    spName = reader.String("spName");
    spResourceName = reader.String("spResourceName");
}

void ImageMaskReady::Init(const GuideStep&, std::string&) {
    // Load takes the asset's name first and its bundle second, so spResourceName is the bundle
    // here.
    lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(spName, spResourceName);
    lf::GameObject* parent = lf::GameObject::Find(parentPath);
    lf::GameObject* target = lf::GameObject::Find(targetPath);
    // Only the prefab and the parent are required. A missing target still gives a copy, which then
    // stays where Instantiate placed it.
    if (!prefab || !parent) {
        lf::Debug::LogWarning("ImageMaskReady: " + spResourceName + "/" + spName + " or " + parentPath +
                              " is missing");
        return;
    }
    lf::GameObject* copy = lf::Instantiate(prefab.Get(), &parent->GetTransform());
    std::string name = copy->Name();
    // The suffix is 7 characters long: "Mask(Clone)" becomes "Mask", so later steps can find the
    // copy by its plain name.
    if (const std::size_t at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    copy->SetName(name);
    // The position is copied once, after parenting; the copy does not follow a target that moves
    // later.
    if (target) copy->GetTransform().SetPosition(target->GetTransform().Position());
    copy->GetTransform().SetAsLastSibling();
}

// ---- Ready plug-ins of both runners ----

void PointFarmUnlockReady::Send() {
    // Both Init overloads end here, so either runner sends the same report, and it is sent each
    // time the step runs.
    SDKInterface::Instance()->PointSystemUnlock(1, "任务系统", 1, "任务系统开放");
}

void PointFarmUnlockReady::Init(const GuideStep&, std::string&) {
    Send();
}

void PointFarmUnlockReady::Init(const UIGuideStep&, std::string&) {
    Send();
}

void UISetActiveReady::Read(const lf::JsonReader& reader) {
    setActive = reader.Bool("setActive");
    canvasName = reader.String("canvasName", "CanvasParent");
    uiPath = reader.List<std::string>("uiPath");
}

void UISetActiveReady::Apply() const {
    lf::GameObject* canvas = lf::GameObject::Find(canvasName);
    if (!canvas) return;
    // The paths are relative to the canvas object. One that does not resolve is skipped, since the
    // result of SetActiveAt is not used, and the others are still switched.
    for (const std::string& path : uiPath)
        SetActiveAt(canvas->GetTransform(), path, setActive);
}

void UISetActiveReady::Init(const GuideStep&, std::string&) {
    Apply();
}

void UISetActiveReady::Init(const UIGuideStep&, std::string&) {
    Apply();
}

// ---- Ready plug-ins of the menu ----

void SetLooperCellReady::Init(const UIGuideStep&, std::string&) {
    if (lf::GameObject* go = lf::GameObject::Find("scrHero"))
        if (ScrollLoop* loop = go->GetComponent<ScrollLoop>()) loop->SetCellToFirstSibling(2, 1);
}

void MaxStageCheckReady::Read(const lf::JsonReader& reader) {
    checkChapter = reader.Int("checkChapter");
    checkStage = reader.Int("checkStage");
    resultTrue = reader.String("resultTrue");
    resultFalse = reader.String("resultFalse");
}

void MaxStageCheckReady::Init(const UIGuideStep&, std::string& tempStr) {
    // The chapter decides first and the stage counts only within the same chapter. With
    // checkChapter 2 and checkStage 5, progress 3-1 and 2-5 pass, while 2-4 does not.
    const bool reached = SaveData::maxChapter > checkChapter ||
                         (SaveData::maxChapter == checkChapter && SaveData::maxStage >= checkStage);
    // The answer is not a branch in the guide but a string: one of the two names goes into tempStr
    // for a later step to use.
    tempStr = reached ? resultTrue : resultFalse;
}

void HeroUnlockTypeReady::Read(const lf::JsonReader& reader) {
    HeroName2 = reader.String("HeroName2");
    HeroName3 = reader.String("HeroName3");
    HeroName4 = reader.String("HeroName4");
    HeroName5 = reader.String("HeroName5");
}

void HeroUnlockTypeReady::Init(const UIGuideStep&, std::string& tempStr) {
    // The order of this table is the priority: with Hero3 and Hero5 unlocked, HeroName3 is chosen.
    // When none of the four is unlocked, tempStr keeps what it held, so an older name can remain
    // in it.
    const std::pair<HeroClass, const std::string*> heroes[] = {{HeroClass::Hero2, &HeroName2},
                                                               {HeroClass::Hero3, &HeroName3},
                                                               {HeroClass::Hero4, &HeroName4},
                                                               {HeroClass::Hero5, &HeroName5}};
    for (const auto& [hero, name] : heroes) {
        if (SaveData::CheckHeroUnlock(hero)) {
            tempStr = *name;
            return;
        }
    }
}

void UIDragScrReady::Read(const lf::JsonReader& reader) {
    scrPath = reader.String("scrPath");
    value = reader.Float("value");
}

void UIDragScrReady::Init(const UIGuideStep&, std::string&) {
    lf::Debug::Log(scrPath);
    lf::GameObject* go = lf::GameObject::Find(scrPath);
    lf::ScrollRect* scroll = go ? go->GetComponent<lf::ScrollRect>() : nullptr;
    if (!scroll) return;
    // The scroll position is set first and the layout is rebuilt at once after it, so the rebuild
    // has been requested for the new position before the step returns.
    scroll->SetVerticalNormalizedPosition(value);
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&go->GetTransform()))
        lf::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIMoveCanvasReady::Read(const lf::JsonReader& reader) {
    // The defaults describe a move from the main canvas to the one above it; a step that moves the
    // guide back must name both canvases.
    oriCanvasType = reader.Enum("oriCanvasType", UIGuideData::CanvasLayout::canvasMain);
    canvasType = reader.Enum("canvasType", UIGuideData::CanvasLayout::canvasAbove);
}

void UIMoveCanvasReady::Init(const UIGuideStep&, std::string&) {
    lf::GameObject* from = lf::GameObject::Find(CanvasPath(oriCanvasType));
    lf::GameObject* to = lf::GameObject::Find(CanvasPath(canvasType));
    // Both canvases must exist before anything moves, so the guide is not taken from its place
    // without a new parent.
    if (!from || !to) return;
    // The guide is looked for only below the source canvas, so repeating the same move after it
    // has succeeded finds nothing and changes nothing.
    if (lf::Transform* guide = from->GetTransform().Find("UIGuideManager"))
        guide->SetParent(&to->GetTransform(), true);
}

void UIBaseCloseReady::Read(const lf::JsonReader& reader) {
    uiName = reader.String("uiName");
}

void UIBaseCloseReady::Init(const UIGuideStep&, std::string&) {
    // The window is closed through its own OnClose and not destroyed here, so the closing work of
    // its class runs. An object without a UIBase is left alone.
    if (lf::GameObject* go = lf::GameObject::Find(uiName))
        if (UIBase* window = go->GetComponent<UIBase>()) window->OnClose();
}

void CreateUIEventReady::Read(const lf::JsonReader& reader) {
    resourName = reader.String("resourName");
    abName = reader.String("abName");
    parentName = reader.String("parentName");
}

void CreateUIEventReady::Init(const UIGuideStep&, std::string&) {
    lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(resourName, abName);
    lf::GameObject* parent = lf::GameObject::Find(parentName);
    // A missing prefab or parent is logged and the step ends, so no copy is made without a parent.
    if (!prefab || !parent) {
        lf::Debug::LogWarning("CreateUIEventReady: " + abName + "/" + resourName + " or " + parentName +
                              " is missing");
        return;
    }
    // Instantiate keeps the template's local placement under the new parent.
    lf::GameObject* copy = lf::Instantiate(prefab.Get(), &parent->GetTransform());
    // The copy takes the prefab's own name, so DestroyUIEventReady and other lookups can find it
    // by that name.
    copy->SetName(prefab->Name());
}

void DestroyUIEventReady::Read(const lf::JsonReader& reader) {
    resourName = reader.String("resourName");
}

void DestroyUIEventReady::Init(const UIGuideStep&, std::string&) {
    // A missing object is not an error, so this step may run when the window has already gone.
    if (lf::GameObject* go = lf::GameObject::Find(resourName)) lf::Destroy(go);
}

// ---- Premises ----

void BarrierAllowPremise::Read(const lf::JsonReader& reader) {
    seat = reader.Vec3("seat", {});
}

bool BarrierAllowPremise::Init(const GuideStep&, std::string&) {
    // The ray has a zero direction, so it probes the seat's own point, using x and y only and the
    // IUnit layer alone.
    const lf::RaycastHit2D hit =
        lf::Physics2D::Raycast({seat.x, seat.y}, {0, 0}, 20, lf::LayerMask::GetMask({"IUnit"}));
    // An empty seat, or a unit there that is not tagged as a barrier, makes the premise fail, and
    // the runner skips the steps that depend on it.
    if (!hit || !hit.collider->GetGameObject().CompareTag("Barrier")) return false;
    Barrier* barrier = hit.collider->GetGameObject().GetComponent<Barrier>();
    TowerManager* roster = TowerManager::Instance();
    // The barrier was already found by its tag; without a roster or a Barrier component no tower's
    // target can be compared, so the premise holds.
    if (!roster || !barrier) return true;
    // No tower has taken the barrier as its target yet.
    const IUnit* unit = barrier;
    // One tower aiming at the barrier is enough to fail the premise. Towers are compared by object
    // identity, and empty entries in the roster are passed over.
    for (const auto& [cell, tower] : roster->seatToTowerDict) {
        (void)cell;
        if (tower && tower->currFocus.Get() == unit) return false;
    }
    return true;
}

void PadScreenPremise::Read(const lf::JsonReader& reader) {
    width = reader.Float("width");
    height = reader.Float("height");
}

bool PadScreenPremise::Init(const UIGuideStep&, std::string&) {
    const float w = static_cast<float>(lf::Screen::Width()), h = static_cast<float>(lf::Screen::Height());
    // Both heights are divisors below, so zero is turned away first and the premise fails.
    if (h <= 0 || height == 0) return false;
    // The shapes are compared by aspect ratio, not by size. For an asset of 4 by 3 (1.333), a 2048
    // by 1536 screen differs by 0 and passes, while 1920 by 1080 (1.778) differs by about 0.44 and
    // fails.
    return std::fabs(w / h - width / height) < 0.1f;
}

// The comparison is strict: a difference whose Days() is exactly 1 still answers false.
bool FreeDiamondBoxPremise::Init(const UIGuideStep&, std::string&) {
    // A missing stamp reads as the earliest date, so the premise holds.
    return (Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::FreeDiamondBox)).Days() > 1;
}

void MainPanelIndexPremise::Read(const lf::JsonReader& reader) {
    useIndex = reader.Int("useIndex");
}

bool MainPanelIndexPremise::Init(const UIGuideStep&, std::string&) {
    UIMgr* mgr = UIMgr::Instance();
    ::UIMainPanel* panel = mgr ? mgr->UIMainPanel.Get() : nullptr;
    // With no manager or no main panel there is no index to compare, so the steps are not skipped.
    if (!panel) return true;
    // The premise holds while the panel is on another index. With useIndex 2 and TargetIndex 2 it
    // fails, so steps that would lead the player there are skipped.
    return panel->TargetIndex != useIndex;
}

void TowerLevelPremise::Read(const lf::JsonReader& reader) {
    targetLv = reader.Int("targetLv");
    tClass = reader.Enum("tClass", TowerClass::None);
}

bool TowerLevelPremise::Init(const UIGuideStep&, std::string&) {
    return true;
}

void TempScrEqualPremise::Read(const lf::JsonReader& reader) {
    hasList = reader.Has("ignoreNameArray");
    ignoreNameArray = reader.List<std::string>("ignoreNameArray");
}

bool TempScrEqualPremise::Init(const UIGuideStep&, std::string& tempStr) {
    // The list names the values for which the following steps are skipped, such as a name left by
    // HeroUnlockTypeReady. The match is exact, and an empty list lets the premise hold.
    for (const std::string& name : ignoreNameArray)
        if (name == tempStr) return false;
    return true;
}

// ---- The factory ----

void GuidePlugins::Register() {
    Factory& f = Get();
    // One kind stands for the whole set, since all are registered together; GuidePlugins::Read
    // calls this each time. If "PauseGameReady" were removed or renamed below, this test would
    // have to change too, or every call would register the set again.
    if (f.Has("PauseGameReady")) return;
    // These strings are what the assets write in "kind", so their spelling is part of the data:
    // correcting "Listenr" here alone would make Read reject existing steps. A new kind must be
    // added to this list before an asset can use it.
    f.Register("OnRoundChangeEventListenr", Make<OnRoundChangeEventListenr>);
    f.Register("EnemyDeadEventListener", Make<EnemyDeadEventListener>);
    f.Register("BarrierBreakeEventListener", Make<BarrierBreakeEventListener>);
    f.Register("FirstPauseListenr", Make<FirstPauseListenr>);
    f.Register("PauseGameReady", Make<PauseGameReady>);
    f.Register("ResumeGameReady", Make<ResumeGameReady>);
    f.Register("StartRoundReady", Make<StartRoundReady>);
    f.Register("ContinueRoundReady", Make<ContinueRoundReady>);
    f.Register("SetAutoNextRoundReady", Make<SetAutoNextRoundReady>);
    f.Register("UnTowerOperationReady", Make<UnTowerOperationReady>);
    f.Register("GuideRaycastReady", Make<GuideRaycastReady>);
    f.Register("GoActiveReady", Make<GoActiveReady>);
    f.Register("Create2DSprite", Make<Create2DSprite>);
    f.Register("WinOrLoseComeBackBtnReady", Make<WinOrLoseComeBackBtnReady>);
    f.Register("GuideSetSibling", Make<GuideSetSibling>);
    f.Register("ImageMaskReady", Make<ImageMaskReady>);
    f.Register("PointFarmUnlockReady", Make<PointFarmUnlockReady>);
    f.Register("UISetActiveReady", Make<UISetActiveReady>);
    f.Register("SetLooperCellReady", Make<SetLooperCellReady>);
    f.Register("MaxStageCheckReady", Make<MaxStageCheckReady>);
    f.Register("HeroUnlockTypeReady", Make<HeroUnlockTypeReady>);
    f.Register("UIDragScrReady", Make<UIDragScrReady>);
    f.Register("UIMoveCanvasReady", Make<UIMoveCanvasReady>);
    f.Register("UIBaseCloseReady", Make<UIBaseCloseReady>);
    f.Register("CreateUIEventReady", Make<CreateUIEventReady>);
    f.Register("DestroyUIEventReady", Make<DestroyUIEventReady>);
    f.Register("BarrierAllowPremise", Make<BarrierAllowPremise>);
    f.Register("PadScreenPremise", Make<PadScreenPremise>);
    f.Register("FreeDiamondBoxPremise", Make<FreeDiamondBoxPremise>);
    f.Register("MainPanelIndexPremise", Make<MainPanelIndexPremise>);
    f.Register("TowerLevelPremise", Make<TowerLevelPremise>);
    f.Register("TempScrEqualPremise", Make<TempScrEqualPremise>);
}
