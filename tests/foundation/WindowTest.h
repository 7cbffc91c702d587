#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"
#include "foundation/windows/UITemplates.h"
#include "tests/support/EngineTest.h"

namespace lf::test {

// A window that counts its creation, openings and closes.
class RecordingWindow : public UIBase {
  public:
    void OnCreate() override {
        ++created;
        UIBase::OnCreate();
    }
    void Init(Callback callback, std::vector<std::any> args) override {
        // The base gets a copy of the arguments and only then are they moved into received; moving
        // them first would hand the base an empty list.
        UIBase::Init(std::move(callback), args);
        received = std::move(args);
        ++opened;
    }
    void OnClose() override {
        // The base close takes the window off its stack but the window hides itself, so both calls
        // are needed for it to leave the screen.
        UIBase::OnClose();
        ++closed;
        GetGameObject().SetActive(false);
    }
    std::vector<std::any> received;
    int created = 0;
    int opened = 0;
    int closed = 0;
};

// A window whose close forgets to pop the stack.
class StubbornWindow : public RecordingWindow {
  public:
    void OnClose() override { ++closed; }
};

// A menu or battle scene with its window manager and folders, a fixed login time (so that the run's
// clock follows real time from it) and the shared window templates.
class WindowTest : public EngineTest {
  protected:
    static constexpr int64_t kLogin = 638000000000000000;

    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        Global::LoginTime = DateTime(kLogin);
        UITemplates::RegisterAll();
    }

    // Registers a test window under the registry's bundle and name for `prefabName` ("UIChapter").
    template <class TWindow = RecordingWindow>
    static void TestTemplate(const std::string& prefabName, bool withScr = false) {
        // The builder captures its parameters by value because it can run after TestTemplate has
        // returned. "UIChapter" is registered under "ABPrefab/UI/UIChapter".
        AssetStore::RegisterTemplate("ABPrefab/UI/" + prefabName, prefabName, [prefabName, withScr] {
            GameObject* root = GameObject::CreateTemplate(prefabName, new RectTransform());
            if (withScr) {
                GameObject* scr = GameObject::CreateWith<RectTransform>("scr", &root->GetTransform());
                static_cast<RectTransform&>(scr->GetTransform()).Stretch();
            }
            root->AddComponent<TWindow>();
            return root;
        });
    }

    void EnterScene(const char* name) {
        // A test may enter the same scene more than once, so the name is registered only the first
        // time.
        if (!SceneManager::IsRegistered(name)) SceneManager::Register(name, nullptr);
        SceneManager::LoadSceneImmediate(name);
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        second = GameObject::CreateWith<RectTransform>("SecondFolder", &canvas->GetTransform());
        third = GameObject::CreateWith<RectTransform>("ThirdFolder", &canvas->GetTransform());
    }

    UIMgr* Menu() {
        EnterScene("UIScene");
        UIMgr* m = GameObject::Create("UIMgr")->AddComponent<UIMgr>();
        // The folders have to be set before the first opening, since they become the windows'
        // parents. No frame is stepped here; a test that needs the manager started calls Step
        // itself.
        m->SecondFolder = &second->GetTransform();
        m->ThirdFolder = &third->GetTransform();
        return m;
    }

    FUIManager* Battle() {
        EnterScene("NormalStage");
        FUIManager* m = GameObject::Create("FUIManager")->AddComponent<FUIManager>();
        // The battle manager takes a single parent for its windows, so the third folder stays
        // unused in this scene.
        m->mTransParent = &second->GetTransform();
        return m;
    }

    // Null when the window is not a RecordingWindow, as with an AnimatedWindow.
    static RecordingWindow* Rec(UIBase* w) { return dynamic_cast<RecordingWindow*>(w); }

    GameObject* canvas = nullptr;
    GameObject* second = nullptr;
    GameObject* third = nullptr;
};

}  // namespace lf::test
