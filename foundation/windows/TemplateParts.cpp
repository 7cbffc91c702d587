/*
 * Builds the object trees of window templates from small pieces. Child and Stretched create and
 * place an object under a parent; Panel, Picture, Label and ButtonWith add what it shows, and
 * SwitchRow combines them into a whole row. The builders that return a pointer hand back the new
 * piece, so the caller can keep adjusting it or hang further children on it.
 */
#include "foundation/windows/TemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using lf::GameObject;

// The cast is unchecked: `go` must have been created with a RectTransform as its transform, as
// Root, Child and Stretched do.
lf::RectTransform* TemplateParts::Rect(GameObject* go) {
    return static_cast<lf::RectTransform*>(&go->GetTransform());
}

GameObject* TemplateParts::Root(const std::string& name) {
    GameObject* go = GameObject::CreateTemplate(name, new lf::RectTransform());
    Rect(go)->Stretch();
    return go;
}

GameObject* TemplateParts::Child(GameObject* parent, const std::string& name, lf::Vector2 position,
                                 lf::Vector2 size) {
    GameObject* go = GameObject::CreateWith<lf::RectTransform>(name, &parent->GetTransform());
    Rect(go)->SetSizeDelta(size);
    Rect(go)->SetAnchoredPosition(position);
    return go;
}

GameObject* TemplateParts::Stretched(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::CreateWith<lf::RectTransform>(name, &parent->GetTransform());
    Rect(go)->Stretch();
    return go;
}

// Adds the image to an existing object and leaves its touch setting alone; Picture switches
// touches off afterwards, while ButtonWith keeps the setting for its background.
lf::Image* TemplateParts::Panel(GameObject* go, lf::Color color) {
    lf::Image* image = go->AddComponent<lf::Image>();
    image->SetColor(color);
    return image;
}

lf::Image* TemplateParts::Picture(GameObject* parent, const std::string& name, lf::Vector2 position,
                                  lf::Vector2 size, lf::Color color) {
    lf::Image* image = Panel(Child(parent, name, position, size), color);
    image->SetRaycastTarget(false);
    return image;
}

lf::Text* TemplateParts::Label(GameObject* parent, const std::string& name, lf::Vector2 position,
                               lf::Vector2 size, int fontSize, lf::Color color) {
    lf::Text* text = Child(parent, name, position, size)->AddComponent<lf::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(lf::TextAnchor::MiddleCenter);
    // A label lies over its button, so it must not catch the touches meant for the button.
    text->SetRaycastTarget(false);
    text->SetFitToBox(true);
    return text;
}

lf::Button* TemplateParts::ButtonWith(GameObject* parent, const std::string& name, lf::Vector2 position,
                                      lf::Vector2 size, lf::Color color, const std::string& labelName,
                                      int fontSize) {
    GameObject* go = Child(parent, name, position, size);
    Panel(go, color);
    lf::Button* button = go->AddComponent<lf::Button>();
    // The label is 10 units smaller than the button on each axis, so a 140x70 button gets a 130x60
    // text box. An empty name adds no label.
    if (!labelName.empty()) Label(go, labelName, {0, 0}, {size.x - 10, size.y - 10}, fontSize);
    return button;
}

void TemplateParts::SwitchRow(GameObject* parent, const std::string& name, float y) {
    GameObject* row = Child(parent, name, {0, y}, {520, 90});
    // Label centres its text, so the alignment is overridden here to make the row's caption start
    // at the left.
    Label(row, "txt", {-120, 0}, {260, 60}, 32, WindowColors::kInk)->SetAlignment(lf::TextAnchor::MiddleLeft);
    lf::Button* button = ButtonWith(row, "btn", {150, 0}, {140, 70}, {0.8f, 0.8f, 0.8f, 1});
    GameObject* go = &button->GetGameObject();
    // The marks are 60 wide with positions 60 apart, so they sit edge to edge. Both are created
    // and neither is hidden; showing the right one is left to the row's user.
    Picture(go, "off", {-30, 0}, {60, 60}, {0.5f, 0.5f, 0.5f, 1});
    Picture(go, "on", {30, 0}, {60, 60}, WindowColors::kGreen);
}
