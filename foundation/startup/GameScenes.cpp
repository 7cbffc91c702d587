#include "foundation/startup/GameScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/startup/BeforceFowardScene.h"
#include "foundation/startup/FowardScene.h"
#include "foundation/startup/GameLauncher.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/text/RVLMenu.h"
#include "foundation/windows/UITemplates.h"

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
    label->SetFitToBox(true);
    return label;
}

// A button over an image of `color` (nearly transparent for the screen-wide and the hidden ones).
lf::Button* ButtonChild(const char* name, lf::GameObject* parent, lf::Vector2 position, lf::Vector2 size,
                        lf::Color color) {
    lf::GameObject* go = UiChild(name, parent, position, size);
    lf::Image* image = go->AddComponent<lf::Image>();
    image->SetColor(color);
    lf::Button* button = go->AddComponent<lf::Button>();
    button->SetTargetGraphic(image);
    return button;
}

// The start scene: the start screen's canvas (background, title, labels, tip line, the screen-wide
// start button and the two hidden developer buttons in the top corners), the start screen's controller
// and the launcher that starts it.
void BuildStartScene() {
    lf::GameObject* canvas = lf::GameObject::CreateWith<lf::RectTransform>("Canvas");
    canvas->AddComponent<lf::Canvas>();
    lf::GameObject* back = UiChild("Bg", canvas, {0, 0}, {720, 1280});
    lf::Image* bg = back->AddComponent<lf::Image>();
    bg->SetColor({0.13f, 0.2f, 0.16f, 1});
    lf::Image* title = UiChild("Title", canvas, {0, 300}, {560, 220})->AddComponent<lf::Image>();
    title->SetColor({0.85f, 0.7f, 0.3f, 1});
    // The scene's own labels are the Chinese ones; the English table replaces them.
    lf::Text* loading = Label("txtLoading", canvas, {0, -260}, {600, 60}, 32, "加载中……");
    lf::Text* start = Label("txtStart", canvas, {0, -360}, {600, 70}, 40, "点击屏幕开始");
    lf::Text* tip = Label("txtTarget", canvas, {0, -520}, {660, 120}, 28, "");
    lf::Text* version = Label("versionText", canvas, {-280, -610}, {160, 40}, 24, "");
    start->GetGameObject().SetActive(false);

    lf::Button* btn4 = ButtonChild("btn4", canvas, {0, 0}, {720, 1280}, {0, 0, 0, 0.01f});
    lf::Button* testMode = ButtonChild("btnTestMode", canvas, {-300, 580}, {120, 120}, {0, 0, 0, 0.01f});
    lf::Button* diamondMode = ButtonChild("btnDiamondMode", canvas, {300, 580}, {120, 120}, {0, 0, 0, 0.01f});

    RVLMenu* menu = canvas->AddComponent<RVLMenu>();
    menu->imaTitle = title;
    menu->txtLoading = loading;
    menu->txtStart = start;
    menu->txtTarget = tip;

    lf::GameObject* root = lf::GameObject::Create("FowardScene");
    FowardScene* scene = root->AddComponent<FowardScene>();
    scene->rvlMenu = menu;
    scene->versionText = version;
    scene->btn4 = btn4;
    scene->txtStart = start;
    scene->loadingGo = &loading->GetGameObject();
    scene->Bg = bg;
    scene->btnTestMode = testMode;
    scene->btnDiamondMode = diamondMode;
    GameLauncher* launcher = root->AddComponent<GameLauncher>();
    launcher->mFowardScene = scene;
}

// The language pick: two buttons, Chinese above English.
void BuildLanguageScene() {
    lf::GameObject* canvas = lf::GameObject::CreateWith<lf::RectTransform>("Canvas");
    canvas->AddComponent<lf::Canvas>();
    lf::Button* chinese = ButtonChild("btnChinese", canvas, {0, 120}, {400, 120}, {0.3f, 0.5f, 0.4f, 1});
    Label("Text", &chinese->GetGameObject(), {0, 0}, {400, 120}, 40, "中文");
    lf::Button* english = ButtonChild("btnEnglish", canvas, {0, -120}, {400, 120}, {0.3f, 0.4f, 0.5f, 1});
    Label("Text", &english->GetGameObject(), {0, 0}, {400, 120}, 40, "English");
    BeforceFowardScene* pick = canvas->AddComponent<BeforceFowardScene>();
    pick->btnChinese = chinese;
    pick->btnEnglish = english;
}

}  // namespace

void RegisterGameScenes() {
    UITemplates::RegisterAll();
    if (!lf::SceneManager::IsRegistered(kStartScene))
        lf::SceneManager::Register(kStartScene, [](lf::Scene&) { BuildStartScene(); });
    if (!lf::SceneManager::IsRegistered(kLanguageScene))
        lf::SceneManager::Register(kLanguageScene, [](lf::Scene&) { BuildLanguageScene(); });
    // The menu is the screens layer's (registered before this list); without it, an empty menu reports
    // itself ready at once, as the main panel does once its pages are loaded, so the loading bar runs to
    // full and hides.
    if (!lf::SceneManager::IsRegistered("UIScene"))
        lf::SceneManager::Register("UIScene", [](lf::Scene&) { SceneMgr::isLoading = false; });
    for (const char* name : {"NormalStage", "ChallengeStage", "ClimbStage", "DailyStage", "CreateStage"}) {
        if (!lf::SceneManager::IsRegistered(name)) lf::SceneManager::Register(name, nullptr);
    }
}

}  // namespace lanternfield
