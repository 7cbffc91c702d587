/*
 * Runs the battle's on-screen interface: counters, skill and prop buttons, pause and speed, the
 * prompts at the enemies' entry, and short-lived panels and banners. Awake publishes the instance,
 * resolves the parts by path and binds the top bar; afterwards values are pushed in through
 * setters, while presses go out as global messages, a time scale or a flag on the spawner.
 * FlagEnemyBegin has to come before the first-pause prompt and the progress bar, which are placed
 * from the point it stores. Timed effects are coroutines, most on game time, the invalid-tap
 * marker on real time.
 */
#include "battle/hud/UIManager.h"

#include <cmath>
#include <string>

#include "battle/hud/EnergyAnimControler.h"
#include "battle/hud/EnergyFollow.h"
#include "battle/hud/SpeicalTalentFocus.h"
#include "battle/hud/Toucher.h"
#include "battle/hud/UIBattleShow.h"
#include "battle/hud/UIOperation.h"
#include "battle/hud/UIStaticInfo.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioController.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIBase.h"
#include "profile/SaveData.h"
#include "units/enemies/EnemyManager.h"
#include "units/props/ItemToucher.h"

namespace {

// The battle interface of the running scene, renewed at every engine reset.
struct UIManagerState {
    lf::Ref<UIManager> instance;
};

UIManagerState& State() {
    return lf::ModuleState<UIManagerState>();
}

// Null both when the path is missing and when the object lacks the component, so a changed scene
// gives empty parts that the users of each field test for.
template <class T>
T* Part(lf::Transform& root, const char* path) {
    lf::Transform* t = root.Find(path);
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}

lf::GameObject* PartObject(lf::Transform& root, const char* path) {
    lf::Transform* t = root.Find(path);
    return t ? &t->GetGameObject() : nullptr;
}

}  // namespace

// Null until a HUD has woken and again after it is destroyed, so callers test the result.
UIManager* UIManager::Instance() {
    return State().instance.Get();
}

// Only the tuning values are copied. Parts, bound flags and running coroutines belong to the
// source object; a copy finds its own parts and adds its own listeners.
UIManager::UIManager(const UIManager& other)
    : lf::Component(other),
      colorRed(other.colorRed),
      bubbleSizeSpace(other.bubbleSizeSpace),
      bubbleOffest(other.bubbleOffest) {}

UIManager::~UIManager() = default;

// ---- Life ----

void UIManager::FindParts() {
    // These paths are the contract with the scene: a renamed or moved node leaves its field empty
    // without an error here.
    lf::Transform& root = GetTransform();
    canvas = Part<lf::Canvas>(root, "Canvas");
    aboveCanvas = Part<lf::Canvas>(root, "AboveCanvas");
    endCanvas = Part<lf::Canvas>(root, "EndCanvas");
    cameraMain = Part<lf::Camera>(root, "CameraParent/Main Camera");
    cameraAbove = Part<lf::Camera>(root, "CameraParent/Above Camera");
    cameraEnd = Part<lf::Camera>(root, "CameraParent/End Camera");
    txtEnergy = Part<lf::Text>(root, "Canvas/Top/BgEnergy/txtEnergy");
    txtWave = Part<lf::Text>(root, "Canvas/Top/BgWave/txtWave");
    btnOperation = Part<lf::Button>(root, "Canvas/Top/btnOperation");
    btnSpeed = Part<lf::Button>(root, "Canvas/Top/btnSpeed");
    mTxtSpeed = Part<lf::Text>(root, "Canvas/Top/btnSpeed/mTxtSpeed");
    btnPause = Part<lf::Button>(root, "Canvas/Top/btnPause");
    imgPause = Part<lf::Image>(root, "Canvas/Top/btnPause/imgPause");
    imgBarrierAllClear = Part<lf::Image>(root, "AboveCanvas/imgBarrierAllClear");
    skl01 = Part<Toucher>(root, "Canvas/Skills/Skl01");
    skl02 = Part<Toucher>(root, "Canvas/Skills/Skl02");
    item01 = Part<ItemToucher>(root, "Canvas/Skills/Item01");
    item02 = Part<ItemToucher>(root, "Canvas/Skills/Item02");
    item03 = Part<ItemToucher>(root, "Canvas/Skills/Item03");
    if (lf::Transform* t = root.Find("AboveCanvas/DescrPanel"))
        rectDescrPanel = dynamic_cast<lf::RectTransform*>(t);
    rectDescr = Part<lf::LayoutElement>(root, "AboveCanvas/DescrPanel/Content");
    txtDescrTitle = Part<lf::Text>(root, "AboveCanvas/DescrPanel/Content/txtTitle");
    txtDescrContent = Part<lf::Text>(root, "AboveCanvas/DescrPanel/Content/txtContent");
    // The member has the same name as its type, so the type needs the global qualifier.
    UIOperation = Part<::UIOperation>(root, "Canvas/UIOperation");
    InvailRegionGo = PartObject(root, "AboveCanvas/InvailRegion");
    mStaticInfo = Part<UIStaticInfo>(root, "Canvas/UIStaticInfo");
    BossArrivedGo = PartObject(root, "Canvas/BossArrived");
    // World positions are projected through this camera, so the main camera stands in when the
    // scene has none at the expected path.
    if (!cameraMain) cameraMain = lf::Camera::Main();
}

void UIManager::Awake() {
    // The battle's one HUD, reached through Instance(), and its parts.
    State().instance = this;
    FindParts();
    // The three buttons of the top bar (the bindings end with the buttons, or with this object).
    if (btnPause) btnPause->OnClick().AddListener(*this, [this] { OnPauseClick(); });
    if (btnOperation) btnOperation->OnClick().AddListener(*this, [this] { OnSettingClick(); });
    if (btnSpeed) btnSpeed->OnClick().AddListener(*this, [this] { OnSpeedClick(); });
    // Floating texts go under the above canvas's "UnitInfoParent".
    if (aboveCanvas) EUIParent = aboveCanvas->GetTransform().Find("UnitInfoParent");
    // The battle's music; the play and pause icons.
    AudioController::Instance()->BGMPlay(AudioName::BGM_Battle, 1, true);
    // The order matters: PauseIcon uses 0 for play and 1 for pause as indices into this list.
    speedAndPaueSprite = {Helper::GetGeneralIcon("BtnPlay"), Helper::GetGeneralIcon("BtnPause")};
}

void UIManager::OnDestroy() {
    // Clears the reference only if it is still this object, so a HUD that woke later keeps its
    // registration.
    if (State().instance.Get() == this) State().instance = nullptr;
}

// The configuration is not read; only the flags count. The skills are emptied here once, so a
// later SetHeroSkill or SetItemSkill binds them again whatever the flags said.
void UIManager::Init(const StageConfig& useConfig, bool disableHeroSkill, bool disableReturn,
                     bool disableItemSkill, bool disableBtnSpeed) {
    (void)useConfig;
    // What the stage disables: the leave button is remembered, the hero skills and the props are emptied.
    disableReturnBtn = disableReturn;
    if (disableHeroSkill) SetHeroSkill(nullptr, nullptr);
    if (disableItemSkill) SetItemSkill(nullptr, nullptr, nullptr);
    // The settings window hides its leave button; the speed button stays.
    if (disableReturn) lf::Debug::Log("放在设置界面处理了");
    if (disableBtnSpeed) lf::Debug::Log("不再隐藏速度按钮了");
}

// A null skill is a valid argument: the Toucher then shows its locked icon.
void UIManager::SetHeroSkill(HeroSkillBehaviour* skl1, HeroSkillBehaviour* skl2) {
    if (skl01) skl01->Init(skl1);
    if (skl02) skl02->Init(skl2);
}

void UIManager::CloseHeroSkill2() {
    if (skl02) skl02->GetGameObject().SetActive(false);
}

void UIManager::SetItemSkill(ItemSkill* i01, ItemSkill* i02, ItemSkill* i03) {
    if (item01) item01->Init(i01);
    if (item02) item02->Init(i02);
    if (item03) item03->Init(i03);
}

// The count passed in is ignored, as the button refreshes its own number. A type other than the
// three listed matches no button and does nothing.
void UIManager::SetItemCount(PropType type, int count) {
    (void)count;
    ItemToucher* button = type == PropType::PropOne     ? item01.Get()
                          : type == PropType::PropTwo   ? item02.Get()
                          : type == PropType::PropThree ? item03.Get()
                                                        : nullptr;
    if (button) button->RefreshNum();
}

// ---- Counters ----

void UIManager::UpdateEnergyText(float energy) {
    if (!txtEnergy) return;
    // Shown truncated toward zero: -0.5 shows 0 (white), -1 shows -1 (red, outlined).
    const int shown = static_cast<int>(std::trunc(energy));
    RVLocalization::SetText(txtEnergy.Get(), std::to_string(shown));
    // Collected on the first update, inactive children included, and kept. Outlines added to the
    // text later are not switched.
    if (outLines.empty())
        for (lf::Outline* outline : txtEnergy->GetGameObject().GetComponentsInChildren<lf::Outline>(true))
            outLines.emplace_back(outline);
    const bool negative = shown < 0;
    txtEnergy->SetColor(negative ? colorRed : lf::Color::White());
    for (const lf::Ref<lf::Outline>& outline : outLines)
        if (outline) outline->SetEnabled(negative);
}

void UIManager::UpdateWaveText(int roundNow, int roundMax) {
    if (txtWave)
        RVLocalization::SetText(txtWave.Get(), lf::TextFormat::Format("{0}/{1}", roundNow, roundMax));
}

// ---- The pause, speed and settings buttons ----

void UIManager::PauseIcon(int sprite) {
    // The sprite index is used unchecked and must be 0 or 1. The list is filled in Awake, so this
    // must not run earlier.
    if (imgPause) imgPause->SetSprite(speedAndPaueSprite[static_cast<size_t>(sprite)]);
}

void UIManager::ReportButton(int page, int button, const char* name) {
    SDKInterface::Instance()->PointButtonClick(page, button, name);
}

void UIManager::OnPauseClick() {
    Helper::SoundCommonDown();
    // The first press starts the battle.
    StageManager* stage = StageManager::Instance();
    // inFirst is only read here, so while the stage keeps it set, every press takes this branch
    // and sends RoundStart again instead of toggling the pause.
    if (stage && stage->inFirst) {
        gamePause = false;
        PauseIcon(1);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        if (firsrPauseEntryGo) firsrPauseEntryGo->SetActive(false);
        if (bubbleFirstPauseGo) bubbleFirstPauseGo->SetActive(false);
        return;
    }
    // Then it toggles the pause.
    gamePause = !gamePause;
    // The flag and the icon are changed before the message goes out, so a receiver that reads
    // gamePause sees the new state. The icon shows what the next press does: play while paused,
    // pause while running.
    if (!gamePause) {
        PauseIcon(1);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GameResume, {});
        ReportButton(7, 2, "战斗恢复");
    } else {
        PauseIcon(0);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
        ReportButton(7, 2, "战斗暂停");
    }
}

// SuperSpeed needs both the player's setting and a pass that counts for this battle; with either
// missing the result is TimeSpeed. Without a global configuration the fast speed is 2.
float UIManager::GetFastSpeed() const {
    const GlobalConfig* g = Global::GetGlobalConfig();
    if (!g) return 2;
    // Climb and daily battles take any chapter's pass; a stage, its own chapter's.
    const bool pass = Global::isClimbTower
                          ? Helper::CheckHaveAnyBattlePass()
                          : SaveData::CheckHaveChapterBP(static_cast<BattlePassType>(Global::currChapter));
    return SaveData::superSpeed && pass ? g->SuperSpeed : g->TimeSpeed;
}

// Maps a time scale to the label's number. The 0.1 tolerance absorbs float error, the tests run
// from normal to super so the first match wins, and an unmatched speed is shown as 1.
float UIManager::GetShowSpeed(float speed) const {
    const GlobalConfig* g = Global::GetGlobalConfig();
    if (!g) return 1;
    if (std::fabs(speed - g->NormalSpeed) <= 0.1f) return 1;
    if (std::fabs(speed - g->TimeSpeed) <= 0.1f) return 2;
    // The super speed is shown as the tuning sets it, not as a fixed 4.
    if (std::fabs(speed - g->SuperSpeed) <= 0.1f) return g->SuperSpeed;
    return 1;
}

void UIManager::SetSpeed(float speed) {
    Helper::SoundCommonDown();
    if (mTxtSpeed) mTxtSpeed->SetText("x" + lf::TextFormat::ToText(GetShowSpeed(speed)));
    // The scale is registered under the speed button's instance ID, so without that button the
    // label may change but the time scale does not.
    if (btnSpeed) TimeScaler::SetTimeScale(btnSpeed->GetInstanceID(), speed, false);
    const GlobalConfig* g = Global::GetGlobalConfig();
    const float normal = g ? g->NormalSpeed : 1;
    if (speed > normal)
        ReportButton(7, 2, "战斗加速");
    else
        ReportButton(7, 2, "战斗常速");
}

// Toggles between normal and fast. With a NormalSpeed of 1, a current speed of 2 differs by more
// than 0.1 and goes back to 1; the next press then asks GetFastSpeed.
void UIManager::OnSpeedClick() {
    const GlobalConfig* g = Global::GetGlobalConfig();
    const float normal = g ? g->NormalSpeed : 1;
    // The fast speed is read at each press, so a change of the setting counts from the next one.
    const float speed = std::fabs(currSpeed - normal) > 0.1f ? normal : GetFastSpeed();
    SetSpeed(speed);
    // Stored here and not in SetSpeed, so the toggle follows the button's own presses and not
    // direct calls to SetSpeed.
    currSpeed = speed;
}

void UIManager::OnSettingClick() {
    Helper::SoundCommonDown();
    // The window gets the stored disableReturn flag as its only parameter, so Init has to run
    // before the settings are opened.
    if (UIBase* window = FUIManager::OpenUI(CommonUI::FUISetting, true))
        window->Init(nullptr, {std::any(disableReturnBtn)});
    ReportButton(7, 1, "战斗设定面板");
}

// ---- Space ----

bool UIManager::WorldToLocal(lf::Camera* camera, lf::Vector3 world, const lf::RectTransform& rect,
                             lf::Vector2& local) {
    // Without any camera the world point is taken as a screen point as it stands. The result is
    // false when the point cannot be projected onto the rectangle.
    lf::Camera* view = camera ? camera : lf::Camera::Main();
    const lf::Vector3 screen = view ? view->WorldToScreenPoint(world) : world;
    return ScreenToLocal({screen.x, screen.y}, rect, local);
}

bool UIManager::ScreenToLocal(lf::Vector2 screen, const lf::RectTransform& rect, lf::Vector2& local) {
    // The interface's canvases lie over the screen (overlay): no camera between the screen and them.
    return lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, nullptr, local);
}

lf::RectTransform* UIManager::AboveRect() const {
    return aboveCanvas ? aboveCanvas->GetRectTransform() : nullptr;
}

// The enemies' entry in the above canvas's space. It uses the point last stored by FlagEnemyBegin,
// and returns the default vector when there is no above canvas.
lf::Vector2 UIManager::EntryLocal() const {
    lf::Vector2 local;
    if (lf::RectTransform* rect = AboveRect())
        WorldToLocal(cameraMain.Get(), worldEnterPosition, *rect, local);
    return local;
}

// ---- The first-pause prompt ----

void UIManager::StageFirstPause() {
    // The entry goes first, because the bubble is placed beside the object that this call finds.
    SetFirstPauseEntry();
    SetBubbleFirstPause();
}

void UIManager::SetFirstPauseEntry() {
    // The prompt at the enemies' entry.
    lf::Transform* entry = canvas ? canvas->GetTransform().Find("FirstPauseClick") : nullptr;
    firsrPauseEntryGo = entry ? &entry->GetGameObject() : nullptr;
    if (entry) {
        const lf::Vector2 at = EntryLocal();
        entry->SetLocalPosition({at.x, at.y, 0});
        // Its children at the stage's offset.
        const StageManager* stage = StageManager::Instance();
        lf::Vector2 offset;
        // Moving the children and not the entry itself keeps the entry's own position at the
        // enemies' point; SetBubbleFirstPause later adds the two.
        if (stage && stage->currConfig)
            offset = {stage->currConfig->progressBarOffest[0], stage->currConfig->progressBarOffest[1]};
        for (lf::Transform* child : entry->Children())
            child->SetLocalPosition({offset.x, offset.y, 0});
        // Shown, its button starting the battle.
        entry->GetGameObject().SetActive(true);
        lf::Transform* buttonAt = entry->Find("FirstPauseBtn");
        lf::Button* button = nullptr;
        // Climbs from the named object to the nearest ancestor that carries a Button, since the
        // component need not sit on that object. Without FirstPauseBtn the loop does not run and
        // nothing is bound.
        for (lf::Transform* t = buttonAt; t && !button; t = t->Parent())
            button = t->GetGameObject().GetComponent<lf::Button>();
        // Bound once: after a second call, a single tap would otherwise run OnPauseClick twice.
        if (button && !firstPauseBound_) {
            firstPauseBound_ = true;
            button->OnClick().AddListener(*this, [this] { OnPauseClick(); });
        }
    }
    // The play icon until the first press; the empty seats pulse meanwhile.
    PauseIcon(0);
    if (StageManager* stage = StageManager::Instance()) stage->SetSeatAlphaLoop();
}

// Places the bubble where it fits: beside the prompt when it would reach a screen edge, otherwise
// below or above it. SetFirstPauseEntry must have run, as the prompt's object gives the position.
void UIManager::SetBubbleFirstPause() {
    // Without a bubble the prompt stands alone.
    lf::Transform* bubble = canvas ? canvas->GetTransform().Find("BubbleFirstPause") : nullptr;
    if (!bubble) return;
    bubbleFirstPauseGo = &bubble->GetGameObject();
    // The prompt's text.
    if (lf::Text* text = Part<lf::Text>(*bubble, "Anchor/Text"))
        RVLocalization::SetText(text, RVLocalization::GetText("UI_UIManagerText_STAGERUN"));
    // Half the bubble's size with its margin.
    lf::Vector2 half;
    if (auto* area = dynamic_cast<lf::RectTransform*>(bubble->Find("Anchor/BubbleArea")))
        half = area->Size() * 0.5f;
    const float w = half.x + bubbleSizeSpace;
    const float h = half.y + bubbleSizeSpace;
    // The screen's left edge in the above canvas's space; the right edge is its mirror.
    float left = -360;
    // The fallback of -360 stays when there is no above canvas or the corner cannot be converted.
    if (lf::RectTransform* rect = AboveRect()) {
        lf::Vector2 corner;
        if (ScreenToLocal({0, static_cast<float>(lf::Screen::Height())}, *rect, corner)) left = corner.x;
    }
    // The prompt's place plus its first child's.
    lf::Vector2 p;
    if (firsrPauseEntryGo) {
        lf::Transform& entry = firsrPauseEntryGo->GetTransform();
        p = entry.LocalPosition().XY();
        if (entry.ChildCount() > 0) p = p + entry.GetChild(0)->LocalPosition().XY();
    }
    // The side with room, its arrow, the bubble beside the prompt.
    const float o = bubbleOffest;
    const char* arrow = nullptr;
    lf::Vector2 at;
    // With left at -360 and w at 100, a prompt at x 280 reaches 380, past the right edge at 360,
    // so the bubble goes to its left at 280 - 100 - o with the right arrow. At x -280 the same
    // happens mirrored. At x 0 neither side is reached and the sign of y decides: y 200 puts the
    // bubble below, at 200 - h - o.
    if (p.x > 0 && p.x + w >= -left) {
        arrow = "Anchor/ArrowRight";
        at = {p.x - w - o, p.y};
    } else if (p.x <= 0 && p.x - w <= left) {
        arrow = "Anchor/ArrowLeft";
        at = {p.x + w + o, p.y};
    } else if (p.y > 0) {
        arrow = "Anchor/ArrowUp";
        at = {p.x, p.y - h - o};
    } else {
        arrow = "Anchor/ArrowDown";
        at = {p.x, p.y + h + o};
    }
    // The arrows are children of the bubble, so the choice must be made on each call to replace
    // the one shown before.
    for (const char* name : {"Anchor/ArrowRight", "Anchor/ArrowLeft", "Anchor/ArrowUp", "Anchor/ArrowDown"})
        if (lf::GameObject* go = PartObject(*bubble, name)) go->SetActive(name == arrow);
    bubble->SetLocalPosition({at.x, at.y, 0});
    bubble->GetGameObject().SetActive(true);
}

// ---- The round's progress bar and the quick next round ----

void UIManager::SetProgressGo(float beginTime, float finalTime) {
    // Found and placed at the enemies' entry on first use.
    if (!progressGo) {
        lf::Transform* bar = canvas ? canvas->GetTransform().Find("ProgressBar") : nullptr;
        if (!bar) {
            lf::Debug::LogWarning("UIManager.SetProgressGo: the interface has no ProgressBar");
            return;
        }
        progressGo = &bar->GetGameObject();
        const lf::Vector2 at = EntryLocal();
        bar->SetLocalPosition({at.x, at.y, 0});
        // The fill is taken by position, as the second child, so reordering the bar's children in
        // the scene breaks the draining.
        if (bar->ChildCount() > 1) progressFill = bar->GetChild(1)->GetGameObject().GetComponent<lf::Image>();
        if (progressFill) progressFill->SetFillAmount(1);
        const StageManager* stage = StageManager::Instance();
        lf::Vector2 offset;
        if (stage && stage->currConfig)
            offset = {stage->currConfig->progressBarOffest[0], stage->currConfig->progressBarOffest[1]};
        for (lf::Transform* child : bar->Children())
            child->SetLocalPosition({offset.x, offset.y, 0});
        // Checked only when the bar is first found, so ActiveQuickNextRound should be called
        // before the first SetProgressGo.
        if (!activeQuickNextRound)
            if (lf::GameObject* quick = PartObject(*bar, "BtnQuickNextRound")) quick->SetActive(false);
    }
    // One run at a time.
    progressGo->SetActive(true);
    // Stopping the earlier run matters because it would go on writing the same fill and hide the
    // bar in the middle of the new wave.
    progressCor.Stop();
    progressCor = StartCoroutine(YieldProgress(beginTime, finalTime));
}

lf::Routine UIManager::YieldProgress(float beginTime, float finalTime) {
    // Full until the wave's first entry is due (game time).
    if (progressFill) progressFill->SetFillAmount(1);
    // Both times count from the start of this routine. With 2 and 12 the bar stays full for 3 s,
    // drains over 10 s and hides after another 0.5 s, about 13.5 s in.
    co_await lf::WaitForSeconds{beginTime + 1};
    // Draining over the wave's length.
    const float length = finalTime - beginTime;
    float elapsed = 0;
    // A length of zero or less skips the loop, which also keeps the division below from ever
    // seeing zero.
    while (elapsed < length) {
        co_await lf::NextFrame{};
        elapsed += lf::Time::DeltaTime();
        if (progressFill) progressFill->SetFillAmount(1 - elapsed / length);
    }
    // Half a second of game time after the wave's end the bar hides.
    co_await lf::WaitForSeconds{0.5};
    if (progressGo) progressGo->SetActive(false);
    // Drops the finished handle, so the next SetProgressGo has no ended run to stop.
    progressCor = {};
}

// Switches the feature and loads both button sprites, from the stage's atlas if it has one, else
// from the general icons. SetQuickNextRound does nothing until this has been called with true.
void UIManager::ActiveQuickNextRound(bool set) {
    activeQuickNextRound = set;
    const StageManager* stage = StageManager::Instance();
    if (stage && stage->GeneralAtlas) {
        useSp = stage->GeneralAtlas->GetSprite("QuickUse");
        usedSp = stage->GeneralAtlas->GetSprite("QuickUsed");
    } else {
        useSp = Helper::GetGeneralIcon("QuickUse");
        usedSp = Helper::GetGeneralIcon("QuickUsed");
    }
}

void UIManager::SetQuickNextRound(bool set) {
    if (!activeQuickNextRound) return;
    // The look-up is repeated on each call until the button is found; after that the flag keeps a
    // second click listener from being added.
    if (!quickBound_) {
        lf::Transform* quick =
            canvas ? canvas->GetTransform().Find("ProgressBar/BtnQuickNextRound") : nullptr;
        if (quick) {
            quickBound_ = true;
            goQuickNexrRound = &quick->GetGameObject();
            ImaQuickNextRound = quick->GetGameObject().GetComponent<lf::Image>();
            btnQuickNextRound = quick->GetGameObject().GetComponent<lf::Button>();
            if (btnQuickNextRound)
                btnQuickNextRound->OnClick().AddListener(*this, [this] { OnQuickNextRoungClick(); });
        }
    }
    if (goQuickNexrRound) goQuickNexrRound->SetActive(set);
    if (btnQuickNextRound) btnQuickNextRound->SetInteractable(set);
    // Puts back the unused sprite that a press replaced, so calling this with true arms the button
    // again. The spawner's flag is not touched here.
    if (ImaQuickNextRound) ImaQuickNextRound->SetSprite(useSp);
}

void UIManager::OnQuickNextRoungClick() {
    EnemyManager* spawner = EnemyManager::Instance();
    // The spawner's flag is the guard: while it is still set, another press changes nothing and
    // raises no second event.
    if (!spawner || spawner->QuickNextRound) return;
    if (ImaQuickNextRound) ImaQuickNextRound->SetSprite(usedSp);
    if (btnQuickNextRound) btnQuickNextRound->SetInteractable(false);
    // Set before the event is raised, so listeners already find the request in place.
    spawner->QuickNextRound = true;
    onQuickNextRoundUse.Raise();
}

// Only stores the point. A prompt or progress bar already placed does not move, and the facing is
// not used.
void UIManager::FlagEnemyBegin(lf::Vector3 worldPosition, int faceTo) {
    (void)faceTo;
    worldEnterPosition = worldPosition;
}

// ---- The description panel ----

void UIManager::OpenDescrPanel(const std::string& title, const std::string& content,
                               lf::Vector3 oriPosition) {
    if (!rectDescrPanel) return;
    // The texts, then the panel shown.
    if (txtDescrTitle) RVLocalization::SetText(txtDescrTitle.Get(), title);
    if (txtDescrContent) RVLocalization::SetText(txtDescrContent.Get(), content);
    rectDescrPanel->GetGameObject().SetActive(true);
    // Over the button's place, 30 above.
    lf::Camera* camera = cameraMain ? cameraMain.Get() : lf::Camera::Main();
    const lf::Vector3 screen = camera ? camera->WorldToScreenPoint(oriPosition) : oriPosition;
    lf::Vector2 local;
    // If the point cannot be converted, the panel stays where it was last shown.
    if (lf::RectTransform* rect = AboveRect())
        if (ScreenToLocal({screen.x, screen.y - 30}, *rect, local))
            rectDescrPanel->SetLocalPosition({local.x, local.y, 0});
    // Right of the middle it opens to the left; its contents read normally.
    const bool mirror = screen.x > static_cast<float>(lf::Screen::Width()) * 0.5f;
    const lf::Vector3 scale = mirror ? lf::Vector3{-1, 1, 1} : lf::Vector3{1, 1, 1};
    // Scaling x by -1 flips the panel about its pivot, and the same scale on its first two
    // children cancels it: -1 * -1 = 1, so the text is not mirrored. On a screen 1080 wide this
    // starts beyond x 540. The unflipped case writes 1 again, undoing an earlier flip.
    rectDescrPanel->SetLocalScale(scale);
    for (int i = 0; i < 2 && i < rectDescrPanel->ChildCount(); ++i)
        rectDescrPanel->GetChild(i)->SetLocalScale(scale);
    // The panel as tall as its text.
    if (rectDescr && txtDescrContent) rectDescr->SetPreferredHeight(txtDescrContent->PreferredHeight());
}

void UIManager::CloseDescrPanel() {
    if (rectDescrPanel) rectDescrPanel->GetGameObject().SetActive(false);
}

// ---- The invalid-tap marker ----

void UIManager::ClickInvalidRegion(lf::Vector3 mousePosition) {
    // The tap's sound; the marker at the tap.
    Helper::SoundLackMoney();
    // Without a marker in the scene the tap still gives its sound.
    if (!InvailRegionGo) return;
    lf::Vector2 local;
    if (lf::RectTransform* rect = AboveRect())
        if (ScreenToLocal({mousePosition.x, mousePosition.y}, *rect, local))
            InvailRegionGo->GetTransform().SetLocalPosition({local.x, local.y, 0});
    InvailRegionGo->GetTransform().SetAsLastSibling();
    // One marker at a time.
    if (InvailRegionCor.IsRunning()) {
        InvailRegionCor.Stop();
        InvailRegionGo->SetActive(false);
        InvailRegionCor = {};
    }
    // Shown for 0.75 s of real time, so a paused battle shows it too.
    InvailRegionCor = StartCoroutine(InvalidRegion(0.75f));
}

lf::Routine UIManager::InvalidRegion(float time) {
    if (InvailRegionGo) InvailRegionGo->SetActive(true);
    // Awaiting the nested routine holds this one until the time has passed, and only then is the
    // marker hidden.
    co_await GetYieldTimeWithoutTimeScale(time);
    if (InvailRegionGo) InvailRegionGo->SetActive(false);
    InvailRegionCor = {};
}

lf::Routine UIManager::GetYieldTimeWithoutTimeScale(float time) {
    double start = lf::Time::RealtimeSinceStartup();
    const double target = start + time;
    while (target > start) {
        co_await lf::NextFrame{};
        start += lf::Time::UnscaledDeltaTime();
    }
}

// ---- Banners ----

void UIManager::OpenBarrierAllClear() {
    lf::Image* banner = imgBarrierAllClear.Get();
    if (!banner) return;
    // The banner's text.
    if (lf::Text* text = Part<lf::Text>(banner->GetTransform(), "Text"))
        RVLocalization::SetText(text, RVLocalization::GetText("UI_UIManagerText_BARRIER_CLEAN"));
    lf::Transform& t = banner->GetTransform();
    t.SetAsLastSibling();
    // In: the fade over 0.2 s and the growth over 0.5 s (game time).
    lf::Tweens::Kill(banner);
    lf::Tweens::Kill(&t);
    lf::UiTweens::FadeTo(banner, 1, 0.2f);
    // Set to zero before the object is shown, so the banner does not appear at full size for a
    // frame.
    t.SetLocalScale({0, 0, 0});
    banner->GetGameObject().SetActive(true);
    lf::Tweens::Scale(&t, 1.0f, 0.5f);
    // Out after 3 s of game time.
    StartCoroutine(BarrierAllClearFade());
}

// The 3 s count from the opening and include the 0.5 s growth. Fade and shrink then take 1 s, so
// the banner is hidden about 4 s after it opened.
lf::Routine UIManager::BarrierAllClearFade() {
    co_await lf::WaitForSeconds{3};
    lf::Image* banner = imgBarrierAllClear.Get();
    if (!banner) co_return;
    lf::UiTweens::FadeTo(banner, 0, 1);
    // The callback holds the banner's object and not this component, and tests it again because it
    // may be gone when the shrink ends.
    lf::Ref<lf::GameObject> go(&banner->GetGameObject());
    lf::Tweens::Scale(&banner->GetTransform(), 0.0f, 1).OnComplete([go] {
        if (go) go->SetActive(false);
    });
}

void UIManager::ShowBossArrived(bool show) {
    if (BossArrivedGo) BossArrivedGo->SetActive(show);
}
