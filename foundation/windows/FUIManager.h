#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/UIProperty.h"
#include "foundation/windows/WindowStack.h"

class UIBase;
class UIConfig;

// The window manager of a battle scene: stacked windows only, created from the registry under
// mTransParent on first opening and cached for the scene's life (never swept).
class FUIManager : public lf::Component {
  public:
    static FUIManager* Instance();

    // The parent of every battle window; a scene reference.
    lf::Ref<lf::Transform> mTransParent;
    std::shared_ptr<UIConfig> uiConfig;
    std::map<CommonUI, std::shared_ptr<UIProperty>> CommonWinDict;
    // The window stack, top at the back. No battle window keeps the one below visible.
    WindowStack inUseUI;

    // OpenTheWindow of the live manager; nothing (logged) without one.
    static UIBase* OpenUI(CommonUI id, bool closeBefore);
    // The cached window or a new one from the registry, stamped and pushed. Nothing (logged) for an id
    // the registry lacks or a window whose template is not built.
    UIBase* OpenTheWindow(CommonUI id, bool closeBefore);
    // closeBefore hides the window below; a window already on the stack is moved to the top.
    void PushUI(std::shared_ptr<UIProperty> property, bool closeBefore);
    void PopUI();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<FUIManager> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<FUIManager>& instance = State().instance;
};
