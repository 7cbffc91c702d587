#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/CommonUI.h"
#include "foundation/PermanentUI.h"
#include "foundation/UIProperty.h"

class UIBase;

// The menu scene's window manager. So far it opens windows already in its caches (stacked windows are
// pushed on the window stack); creating windows from the registry comes with the window framework.
class UIMgr : public lf::Component {
  public:
    // The manager of the menu scene; none outside it.
    static UIMgr* Instance();

    // A stacked window: the cached one, stamped and pushed; closeBefore hides the window below. Nothing
    // (logged) for a window that is not cached yet.
    UIBase* OpenUI(CommonUI id, bool closeBefore);
    // A never-stacked pop-up: the cached one, stamped; never pushed.
    UIBase* OpenUI(PermanentUI id);
    void PushUI(std::shared_ptr<UIProperty> property, bool closeBefore);
    void PopUI();

    std::map<CommonUI, std::shared_ptr<UIProperty>> CommonWinDict;
    std::map<PermanentUI, std::shared_ptr<UIProperty>> PermanentWinDict;
    // The window stack, top at the back.
    std::vector<std::shared_ptr<UIProperty>> inUseUI;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static void Reset();
    static lf::Ref<UIMgr> instance;
    static bool resetHooked;
};
