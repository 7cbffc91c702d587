#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace lf {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace lf

// The colours the window templates built in code share: the shade behind a window, its paper panel, the
// ink of its texts, and the buttons' and highlights' colours.
namespace WindowColors {
inline constexpr lf::Color kShade = {0, 0, 0, 0.7f};
inline constexpr lf::Color kPanel = {0.96f, 0.92f, 0.82f, 1};
inline constexpr lf::Color kInk = {0.25f, 0.2f, 0.15f, 1};
inline constexpr lf::Color kGreen = {0.3f, 0.7f, 0.35f, 1};
inline constexpr lf::Color kOrange = {0.9f, 0.55f, 0.2f, 1};
inline constexpr lf::Color kRed = {0.8f, 0.3f, 0.25f, 1};
inline constexpr lf::Color kGold = {0.96f, 0.75f, 0.25f, 1};
}  // namespace WindowColors

// The pieces that window templates built in code are made of: a stretched root, children placed by
// anchored position and size, flat panels, labels and buttons with a label. Shared by every layer's
// template builders, so that each window template reads as its layout; and the lookup by which a
// window finds its parts again when it is created.
class TemplateParts {
  public:
    // The component T on the object at `path` below `root` (inactive ones included); none when either
    // is missing.
    template <class T>
    static lf::Ref<T> Find(lf::Transform& root, std::string_view path) {
        lf::Transform* t = root.Find(path);
        return t ? lf::Ref<T>(t->GetGameObject().GetComponent<T>()) : lf::Ref<T>();
    }
    // The object at `path` below `root`; none when missing.
    static lf::Ref<lf::GameObject> FindObject(lf::Transform& root, std::string_view path) {
        lf::Transform* t = root.Find(path);
        return t ? lf::Ref<lf::GameObject>(&t->GetGameObject()) : lf::Ref<lf::GameObject>();
    }

    static lf::RectTransform* Rect(lf::GameObject* go);
    // A template root stretched over its parent.
    static lf::GameObject* Root(const std::string& name);
    static lf::GameObject* Child(lf::GameObject* parent, const std::string& name, lf::Vector2 position,
                                 lf::Vector2 size);
    // A child stretched over its parent.
    static lf::GameObject* Stretched(lf::GameObject* parent, const std::string& name);
    static lf::Image* Panel(lf::GameObject* go, lf::Color color);
    // A child showing a flat picture that takes no touches.
    static lf::Image* Picture(lf::GameObject* parent, const std::string& name, lf::Vector2 position,
                              lf::Vector2 size, lf::Color color = {1, 1, 1, 1});
    // A centred label that takes no touches; a text too big for its box shrinks to fit (Text::FitToBox).
    static lf::Text* Label(lf::GameObject* parent, const std::string& name, lf::Vector2 position,
                           lf::Vector2 size, int fontSize, lf::Color color = {1, 1, 1, 1});
    // A coloured button; with a label name, a label over it of that name.
    static lf::Button* ButtonWith(lf::GameObject* parent, const std::string& name, lf::Vector2 position,
                                  lf::Vector2 size, lf::Color color, const std::string& labelName = "",
                                  int fontSize = 30);
    // A settings window's switch row at height y: its label "txt" on the left, and the button "btn" with
    // its off and on marks ("btn/off", "btn/on").
    static void SwitchRow(lf::GameObject* parent, const std::string& name, float y);
};
