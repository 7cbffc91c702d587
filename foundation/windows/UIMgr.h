#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FirstWin.h"
#include "foundation/windows/PermanentUI.h"
#include "foundation/windows/UIProperty.h"
#include "foundation/windows/WindowStack.h"

class UIBase;
class UIConfig;
class UIMainPanel;
namespace lf {
class SpriteAtlas;
}

// The menu scene's window manager, a single component of the scene reached through Instance(). Stacked
// windows (CommonUI ids) are created from the registry on first opening, cached and pushed on the window
// stack; never-stacked pop-ups (PermanentUI ids) are cached but never pushed; the main panel's pages
// (FirstWin ids) are created and handed over. A sweep every 5 seconds destroys stacked windows that are
// out of use and were last opened 10 seconds or more ago.
class UIMgr : public lf::Component {
  public:
    static constexpr const char* atlasFolder = "ABAtlas/AllAtlas";
    static constexpr double kIdleSeconds = 10;
    static constexpr float kSweepInterval = 5;
    // Where the menu canvas template keeps the parents of stacked windows and of pop-ups, below the
    // manager's own object; looked up when the manager wakes without them.
    static constexpr const char* kSecondFolderPath = "Canvas/SecondFolder";
    static constexpr const char* kThirdFolderPath = "CanvasAbove/ThirdFolder";

    // The manager of the menu scene; none outside it.
    static UIMgr* Instance();

    // Scene references: the main panel, the parent of stacked windows and of never-stacked pop-ups.
    lf::Ref<class UIMainPanel> UIMainPanel;
    lf::Ref<lf::Transform> SecondFolder;
    lf::Ref<lf::Transform> ThirdFolder;
    std::shared_ptr<UIConfig> uiConfig;
    // A menu guide is running (the main panel skips its automatic pop-ups).
    bool haveGuide = false;

    std::map<CommonUI, std::shared_ptr<UIProperty>> CommonWinDict;
    std::map<PermanentUI, std::shared_ptr<UIProperty>> PermanentWinDict;
    // The window stack, top at the back. The menu's rule: a window whose IsNotClose says so (the common
    // show, the purchase mask, the skill detail) keeps the window below visible.
    WindowStack inUseUI{[](const UIBase& pushed) { return pushed.IsNotClose(); }};
    std::vector<CommonUI> commonToBeDestroy;

    // A stacked window: the cached one, or a new one from the registry under SecondFolder; stamped and
    // pushed. closeBefore hides the window below. Nothing (logged) for an id the registry lacks or a
    // window whose template is not built.
    UIBase* OpenUI(CommonUI id, bool closeBefore);
    // A never-stacked pop-up: cached like a stacked window, under ThirdFolder; never pushed.
    UIBase* OpenUI(PermanentUI id);
    // A main-panel page under `parent`: neither cached, stacked nor swept. Nothing, without a log line,
    // for an id the registry lacks.
    UIBase* LoadUIWindow(FirstWin id, lf::Transform* parent);

    // Pushes a window. closeBefore hides the window below unless the pushed window keeps it visible
    // (UIBase::IsNotClose). A window already on the stack is moved to the top, never pushed twice.
    void PushUI(std::shared_ptr<UIProperty> property, bool closeBefore);
    // Pops the top window (out of use) and shows the new top one. Nothing on an empty stack. A window's
    // own close does not come here: it takes its own entry off (UIBase::OnClose).
    void PopUI();
    // Closes every stacked window, top first. A window whose close leaves it on the stack is logged and
    // popped, so the loop always ends.
    void CloseAllUI();

    // The menu atlases from atlasFolder; and the answer to an atlas request by tag.
    void PreLoadAtlas();
    void onRequested(const std::string& tag,
                     const std::function<void(std::shared_ptr<lf::SpriteAtlas>)>& callback);
    void UnloadOtherSceneAB() {}

    UIMgr() = default;
    // A copy made from the menu canvas template starts with nothing of the template's run state: its
    // folders and main panel are found again in the copy.
    UIMgr(const UIMgr& other) : lf::Component(other) {}

    // Whether the free reward at level index 0 of the first chapter's pass was claimed.
    bool HaveGetBPPrize() const;

    // Set-up steps, run in this order when the manager wakes; after InitBGM come
    // SaveData::CheckTowerOccupied and the new player's milestones (GameHooks::LoginAndStageCheck).
    void ReStore();
    void SetScreenSolution();
    void InitCurrHero();
    void PreCreate();
    void InitUIMgr();
    void LoadUIConfig();
    void LoadAd();
    // The menu guide's choice, made by the guide (GameHooks::NeedGuide; logged while it is not built).
    void NeedGuide();
    void InitBGM();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    lf::Routine ReturnStore();
    lf::Routine DestroyUI();
    // One pass of the idle sweep.
    void SweepIdle();

    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<UIMgr> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<UIMgr>& instance = State().instance;
};
