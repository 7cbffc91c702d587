#include "screens/UIMainPanel.h"

#include "engine/core/Log.h"

void UIMainPanel::OnGetDiamondClick() {
    lf::Debug::LogWarning("UIMainPanel.OnGetDiamondClick: the shop page is not built yet");
}
