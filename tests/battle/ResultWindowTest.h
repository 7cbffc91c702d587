#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/results/BattleWindowHost.h"
#include "battle/results/ResultTemplates.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/windows/FUIManager.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {

// A stand-in for the running battle: records what the windows ask of it.
class FakeBattle : public lf::Component, public BattleWindowHost {
  public:
    void Restart() override { calls.push_back("Restart"); }
    void ExitWhenPause() override { calls.push_back("ExitWhenPause"); }
    bool IsInOneMinute() override { return inOneMinute; }
    bool InFirst() override { return inFirst; }
    void ShowCommonMsg(const std::string& msg) override { calls.push_back("Msg:" + msg); }
    void ShowPropTips(lf::Vector3, AwardType type, const std::string& thing) override {
        calls.push_back("Tips:" + std::to_string(static_cast<int>(type)) + ":" + thing);
    }

    std::vector<std::string> calls;
    bool inOneMinute = true;
    bool inFirst = true;
};

// A battle scene with its window manager, the battle's window templates, a registered fake battle and
// the scripted native side.
class ResultWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        ResultTemplates::RegisterAll();
        manager = Battle();
        battle = GameObject::Create("StageManager")->AddComponent<FakeBattle>();
        BattleWindowHost::Register(*battle);
        SDKInterface::Instance();
    }

    template <class TWindow>
    TWindow* Open(CommonUI id, std::vector<std::any> args) {
        UIBase* window = FUIManager::OpenUI(id, true);
        if (!window) return nullptr;
        window->Init(nullptr, std::move(args));
        return dynamic_cast<TWindow*>(window);
    }

    // A tap on a button, refused like the player's while the button is not interactable.
    static void Tap(lf::Button* button) {
        ASSERT_NE(button, nullptr);
        PointerEventData e;
        button->OnPointerClick(e);
    }
    template <class T>
    static void Tap(const lf::Ref<T>& button) {
        Tap(button.Get());
    }

    // The analytics events sent so far whose JSON holds `part`.
    int EventsWith(const std::string& part) const {
        int n = 0;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            n += r.method == "SimpleEvent" && r.argument && r.argument->find(part) != std::string::npos;
        return n;
    }

    FUIManager* manager = nullptr;
    FakeBattle* battle = nullptr;
    ScriptedNativeSide* side = nullptr;
};

}  // namespace lf::test
