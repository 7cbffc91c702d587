#include "screens/ScreensHooks.h"

#include "engine/core/GameObject.h"
#include "foundation/events/GameHooks.h"
#include "foundation/windows/UIMgr.h"
#include "screens/UIMainPanel.h"

namespace lanternfield {

void RegisterScreensHooks() {
    GameHooks& hooks = GameHooks::Get();
    hooks.ShowMainPanel.Register([](UIMgr& manager) {
        if (::UIMainPanel* panel = manager.UIMainPanel.Get()) panel->GetGameObject().SetActive(true);
    });
    hooks.ShowShopDiamonds.Register([](UIMgr& manager) {
        if (::UIMainPanel* panel = manager.UIMainPanel.Get()) panel->OnGetDiamondClick();
    });
}

}  // namespace lanternfield
