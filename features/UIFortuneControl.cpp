#include "features/UIFortuneControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "features/UIFortune.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/UIMgr.h"
#include "profile/AdRelatedContent.h"
#include "profile/SaveData.h"

void UIFortuneControl::Attach(lf::GameObject& mainPanel) {
    if (!mainPanel.GetComponent<UIFortuneControl>()) mainPanel.AddComponent<UIFortuneControl>();
}

void UIFortuneControl::Start() {
    StartCoroutine(CheckADStart());
}

bool UIFortuneControl::ShouldOpen() {
    const GlobalConfig* tuning = Global::GetGlobalConfig();
    if (!tuning) return false;
    // A menu guide steers the player's taps; a window opening by itself would cover what it points at.
    if (UIMgr* manager = UIMgr::Instance(); manager && manager->haveGuide) return false;
    // Nor over a window the player has open, whose routines a window opened above it would stop (a card
    // deal, a finish-now video), nor while a video or a purchase is under way.
    if (UIMgr* manager = UIMgr::Instance(); manager && !manager->inUseUI.empty()) return false;
    if (Global::inAD || Global::inPurchase) return false;
    const double minutes = (Global::DateTimeNow() - SaveData::GetFortuneADTime()).TotalMinutes();
    const bool spinLeft = SaveData::GetADRelatedCount(AdRelatedContent::MainADCount) < UIFortune::kSpinsADay;
    return minutes >= tuning->RandomAdBetween && spinLeft;
}

lf::Routine UIFortuneControl::CheckADStart() {
    while (true) {
        lastDateTime = SaveData::GetFortuneADTime();
        if (ShouldOpen())
            if (UIMgr* manager = UIMgr::Instance())
                if (UIBase* window = manager->OpenUI(CommonUI::FortuneAD, true)) window->Init(nullptr, {});
        co_await lf::WaitForSecondsRealtime{kCheckSeconds};
    }
}

lf::Vector2 UIFortuneControl::CreateAppearPos() {
    const float x =
        static_cast<float>(lf::Random::Range(500, 600)) * (lf::Random::Range(0, 2) == 0 ? -1.f : 1.f);
    const float y =
        static_cast<float>(lf::Random::Range(800, 900)) * (lf::Random::Range(0, 2) == 0 ? -1.f : 1.f);
    return {x, y};
}
