#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "screens/MenuScene.h"
#include "screens/UIGame.h"
#include "screens/UIMainPanel.h"
#include "tests/foundation/WindowTest.h"
#include "tests/monetisation/MenuToasts.h"

namespace lf::test {

// The menu scene as the program builds it, on a fixed login time with the server time known and a
// scripted native side: OpenMenu loads "UIScene" and steps until the main panel has loaded its pages.
class MenuTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        lanternfield::RegisterMenuScene();
        ASSERT_EQ(SaveData::Load(), 0);
        Global::LoginTimeIsReady = true;
        // Start-up stamps the rating request's time once; a quiet profile has nothing due.
        SaveData::SaveTime(SaveTimeEnum::FeelbackTag, DateTime::Now());
        SaveData::SaveTime(SaveTimeEnum::SignIn, Global::DateTimeNow());
        // The fortune wheel opens itself only a while after its last video spin.
        SaveData::SaveFortuneADTime();
        SDKInterface::Instance();
    }

    // A tuning asset with changed fields.
    template <class F>
    static void Tune(F change) {
        auto tuning = std::make_shared<GlobalConfig>(*Global::GetGlobalConfig());
        change(*tuning);
        Global::SetGlobalConfig(tuning);
    }

    // Takes a time stamp out of the profile, as a profile that never had it.
    static void Unstamp(const char* key) {
        SaveData::LoadSaveData();
        SaveData::timeDict->Remove(key);
    }

    UIMainPanel* OpenMenu() {
        SceneManager::LoadSceneImmediate("UIScene");
        for (int i = 0; i < 100; ++i) {
            if (UIMainPanel* p = Panel(); p && p->initialStart) break;
            Step();
        }
        UIMainPanel* p = Panel();
        EXPECT_TRUE(p && p->initialStart);
        return p;
    }
    static UIMainPanel* Panel() {
        UIMgr* menu = UIMgr::Instance();
        return menu ? menu->UIMainPanel.Get() : nullptr;
    }
    static UIGame* Game() {
        UIMainPanel* p = Panel();
        return p ? p->uiGame.Get() : nullptr;
    }
    static void Tap(Button* button) {
        ASSERT_TRUE(button);
        PointerEventData e;
        button->OnPointerClick(e);
    }
    // The id of the window on top of the menu's stack; -1 for none.
    static int TopWindow() {
        UIMgr* menu = UIMgr::Instance();
        if (!menu || menu->inUseUI.empty()) return -1;
        UIBase* top = menu->inUseUI.back()->uiScript.Get();
        return top ? top->WindowId() : -1;
    }
    std::vector<std::string> Toasts() const { return MenuToasts(*UIMgr::Instance()); }
    // The new player as the start scene seeds one: tower T201 unlocked, its talent TTW305 at level 1.
    static void SeedNewPlayer() {
        SaveData::LoadSaveData();
        SaveData::SaveTowerUnlock("T201");
        SaveData::SaveTalentWallLevel("TTW305", 1, false);
    }
    // The error lines logged so far, one a line, for a failure's message.
    std::string ErrorLines() const {
        std::string all;
        for (const LogCapture::Line& line : log.Lines())
            if (line.type == LogType::Error || line.type == LogType::Exception) all += line.message + "\n";
        return all;
    }

    ScriptedNativeSide* side = nullptr;
};

}  // namespace lf::test
