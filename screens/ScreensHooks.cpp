/*
 * Connects the core's hooks to the main panel, so that callers holding only the window manager can
 * show the panel, trigger its diamond or skin-pack click, or refresh a resource counter. Each
 * callback asks the manager it is handed for the panel at the moment of the call and does nothing
 * if there is none.
 */
#include "screens/ScreensHooks.h"

#include "engine/core/GameObject.h"
#include "foundation/events/GameHooks.h"
#include "foundation/windows/UIMgr.h"
#include "screens/UIMainPanel.h"
#include "screens/UIResources.h"

namespace lanternfield {

void RegisterScreensHooks() {
    GameHooks& hooks = GameHooks::Get();
    hooks.ShowMainPanel.Register([](UIMgr& manager) {
        if (::UIMainPanel* panel = manager.UIMainPanel.Get()) panel->GetGameObject().SetActive(true);
    });
    hooks.ShowShopDiamonds.Register([](UIMgr& manager) {
        if (::UIMainPanel* panel = manager.UIMainPanel.Get()) panel->OnGetDiamondClick();
    });
    hooks.ShowShopSkinPack.Register([](UIMgr& manager) {
        if (::UIMainPanel* panel = manager.UIMainPanel.Get()) panel->OnGetSkinPackClick();
    });
    hooks.RefreshMenuResource.Register([](UIMgr& manager, ResourceType type) {
        ::UIMainPanel* panel = manager.UIMainPanel.Get();
        UIResources* counters = panel ? panel->uiResources.Get() : nullptr;
        if (!counters) return;
        // Any type other than Gold ends up at the diamond counter, so a further resource type
        // would need its own branch here.
        if (type == ResourceType::Gold)
            counters->UpdateGold();
        else
            counters->UpdateDiamond();
    });
}

}  // namespace lanternfield
