/*
 * Builds a modal sheet out of ordinary UI objects and reports the player's choice through one
 * callback. ShowPurchase and ShowVideo both start with Create, which first cancels a sheet still
 * open, then store the callback and add their buttons to the panel. Button taps and the countdown
 * in Update all end in Answer, which takes the callback out, destroys the sheet and only then
 * calls it. Children are found again by name, so the names given in Create and the paths passed to
 * Find must match.
 */
#include "engine/platform/DesktopSheet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace lf {

namespace {

// In front of every canvas of the game.
constexpr int kSortOrder = 32000;

// Creating the object with a RectTransform is what makes the static cast below valid.
GameObject* Child(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->GetTransform());
    auto* rect = static_cast<RectTransform*>(&go->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Text* Label(const char* name, GameObject* parent, Vector2 position, Vector2 size, int fontSize,
            const std::string& text) {
    Text* label = Child(name, parent, position, size)->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    return label;
}

// The image is both the button's face and its target graphic, and the label is a child of the same
// size laid over it.
Button* ButtonChild(const char* name, GameObject* parent, Vector2 position, const std::string& text,
                    Color color) {
    GameObject* go = Child(name, parent, position, {220, 90});
    Image* image = go->AddComponent<Image>();
    image->SetColor(color);
    Button* button = go->AddComponent<Button>();
    button->SetTargetGraphic(image);
    Label("Text", go, {0, 0}, {220, 90}, 34, text);
    return button;
}

}  // namespace

DesktopSheet* DesktopSheet::Current() {
    GameObject* sheet = GameObject::Find(kName);
    // An answered sheet can still be found by name until its destruction is carried out, so a
    // pending one counts as none.
    return sheet && !sheet->IsDestroyPending() ? sheet->GetComponent<DesktopSheet>() : nullptr;
}

DesktopSheet* DesktopSheet::Create(const std::string& title, const std::string& line) {
    // The old sheet's callback runs here, before the new root exists.
    if (DesktopSheet* shown = Current()) shown->Answer(false);
    GameObject* root = GameObject::CreateWith<RectTransform>(kName);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetSortOrder(kSortOrder);
    SceneManager::DontDestroyOnLoad(root);
    // A dim layer that takes every tap meant for the game, and the sheet's panel.
    Child("Shade", root, {0, 0}, {720, 1280})->AddComponent<Image>()->SetColor({0, 0, 0, 0.55f});
    GameObject* panel = Child("Panel", root, {0, -300}, {640, 420});
    panel->AddComponent<Image>()->SetColor({0.95f, 0.95f, 0.93f, 1});
    Label("txtTitle", panel, {0, 140}, {600, 60}, 36, title)->SetColor({0.1f, 0.1f, 0.1f, 1});
    Label("txtCount", panel, {0, 60}, {600, 60}, 32, line)->SetColor({0.2f, 0.2f, 0.2f, 1});
    return root->AddComponent<DesktopSheet>();
}

DesktopSheet* DesktopSheet::ShowPurchase(const std::string& product, const std::string& price,
                                         std::function<void(bool)> answer) {
    DesktopSheet* sheet = Create(product, price);
    // Until this is set, Answer returns at once and the sheet cannot be closed through it.
    sheet->answer_ = std::move(answer);
    GameObject* panel = &sheet->GetTransform().Find("Panel")->GetGameObject();
    ButtonChild("btnBuy", panel, {-140, -100}, "Buy", {0.3f, 0.6f, 0.35f, 1})
        ->OnClick()
        .AddListener(*sheet, [sheet] { sheet->Answer(true); });
    ButtonChild("btnCancel", panel, {140, -100}, "Cancel", {0.6f, 0.6f, 0.6f, 1})
        ->OnClick()
        .AddListener(*sheet, [sheet] { sheet->Answer(false); });
    return sheet;
}

DesktopSheet* DesktopSheet::ShowVideo(const std::string& title, double seconds,
                                      std::function<void(bool)> answer) {
    DesktopSheet* sheet = Create(title, "");
    sheet->answer_ = std::move(answer);
    sheet->seconds_ = seconds;
    // The start time is stored rather than counted down, so uneven frames add no drift, and
    // unscaled time runs on while the game is paused by its time scale.
    sheet->shownAt_ = Time::UnscaledTimeAsDouble();
    sheet->counting_ = true;
    if (Transform* count = sheet->GetTransform().Find("Panel/txtCount"))
        sheet->count_ = count->GetGameObject().GetComponent<Text>();
    GameObject* panel = &sheet->GetTransform().Find("Panel")->GetGameObject();
    ButtonChild("btnClose", panel, {0, -100}, "Close", {0.6f, 0.6f, 0.6f, 1})
        ->OnClick()
        .AddListener(*sheet, [sheet] { sheet->Answer(false); });
    // Fills the empty count label at once instead of a frame later. With a length of 0 or less,
    // the sheet already answers true here, before it is returned.
    sheet->Update();
    return sheet;
}

void DesktopSheet::Update() {
    if (!counting_) return;
    const double left = seconds_ - (Time::UnscaledTimeAsDouble() - shownAt_);
    if (left <= 0) {
        Answer(true);
        return;
    }
    // Rounding up shows "2 s" at 1.5 s left and "1 s" at 0.4 s, so "0 s" is never shown.
    if (Text* count = count_.Get()) count->SetText(std::to_string(static_cast<int>(std::ceil(left))) + " s");
}

// An empty callback marks a sheet as answered, so a second tap, or a tap in the frame the
// countdown ends, does nothing.
void DesktopSheet::Answer(bool yes) {
    if (!answer_) return;
    // The callback is moved to a local before the sheet is destroyed, so it does not depend on the
    // component. It runs last, so a handler that opens another sheet finds this one already
    // closed.
    std::function<void(bool)> answer = std::move(answer_);
    answer_ = nullptr;
    counting_ = false;
    Destroy(&GetGameObject());
    answer(yes);
}

}  // namespace lf
