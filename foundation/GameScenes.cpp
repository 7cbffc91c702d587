#include "foundation/GameScenes.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Debuger.h"
#include "foundation/Helper.h"
#include "foundation/LogHelper.h"
#include "foundation/LogManager.h"
#include "foundation/RVLMenu.h"
#include "foundation/RVLocalization.h"
#include "foundation/SceneMgr.h"
#include "foundation/UITemplates.h"
#include "profile/SaveData.h"

namespace lanternfield {
namespace {

lf::GameObject* UiChild(const char* name, lf::GameObject* parent, lf::Vector2 position, lf::Vector2 size) {
    lf::GameObject* go = lf::GameObject::CreateWith<lf::RectTransform>(name, &parent->GetTransform());
    auto* rect = static_cast<lf::RectTransform*>(&go->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

lf::Text* Label(const char* name, lf::GameObject* parent, lf::Vector2 position, lf::Vector2 size,
                int fontSize, std::string text) {
    lf::Text* label = UiChild(name, parent, position, size)->AddComponent<lf::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(lf::TextAnchor::MiddleCenter);
    return label;
}

// Stands in for the start scene's first scene change until the start-up is built: after the three
// frames of the start-up stages it leaves for the menu through SceneMgr, which shows the loading bar.
lf::Routine LeaveStartScene() {
    for (int stage = 0; stage < 3; ++stage)
        co_await lf::NextFrame{};
    SceneMgr::LoadScene("UIScene");
}

// The start screen so far: its canvas with the title, the loading and start labels and the tip line,
// and the tips and text-table steps of the start-up (the rest of the start-up comes with the start scene).
void BuildStartScreen() {
    Helper::AtlasInit();
    Debuger::DebugEnable = true;
    LogManager::Init(true, true, 1);

    lf::GameObject* canvas = lf::GameObject::CreateWith<lf::RectTransform>("Canvas");
    canvas->AddComponent<lf::Canvas>();
    lf::GameObject* back = UiChild("Bg", canvas, {0, 0}, {720, 1280});
    back->AddComponent<lf::Image>()->SetColor({0.13f, 0.2f, 0.16f, 1});
    lf::Image* title = UiChild("Title", canvas, {0, 300}, {560, 220})->AddComponent<lf::Image>();
    title->SetColor({0.85f, 0.7f, 0.3f, 1});
    // The scene's own labels are the Chinese ones; the English table replaces them.
    lf::Text* loading = Label("txtLoading", canvas, {0, -260}, {600, 60}, 32, "加载中……");
    lf::Text* start = Label("txtStart", canvas, {0, -360}, {600, 70}, 40, "点击屏幕开始");
    lf::Text* tip = Label("txtTarget", canvas, {0, -520}, {660, 120}, 28, "");

    RVLMenu* menu = canvas->AddComponent<RVLMenu>();
    menu->imaTitle = title;
    menu->txtLoading = loading;
    menu->txtStart = start;
    menu->txtTarget = tip;

    // No saved language (the profile keeps the platform's number, 42 for none): the device's language.
    if (SaveData::useLanguage == static_cast<int>(lf::SystemLanguage::Unknown)) {
        SaveData::useLanguage = static_cast<int>(lf::Application::GetSystemLanguage());
        LogHelper::Log("useLanguage " + std::to_string(SaveData::useLanguage));
    }
    const auto language = static_cast<lf::SystemLanguage>(SaveData::useLanguage);
    menu->Init(language);
    RVLocalization::ManualSetLanguage(language);
    menu->StartCoroutine(LeaveStartScene());
}

}  // namespace

void RegisterGameScenes() {
    UITemplates::RegisterAll();
    if (!lf::SceneManager::IsRegistered(kStartScene))
        lf::SceneManager::Register(kStartScene, [](lf::Scene&) { BuildStartScreen(); });
    // The menu so far is empty: it reports itself ready at once, as its main panel will once its pages
    // are loaded, so the loading bar runs to full and hides.
    if (!lf::SceneManager::IsRegistered("UIScene"))
        lf::SceneManager::Register("UIScene", [](lf::Scene&) { SceneMgr::isLoading = false; });
    for (const char* name :
         {"BeforceFowardScene", "NormalStage", "ChallengeStage", "ClimbStage", "DailyStage", "CreateStage"}) {
        if (!lf::SceneManager::IsRegistered(name)) lf::SceneManager::Register(name, nullptr);
    }
}

}  // namespace lanternfield
