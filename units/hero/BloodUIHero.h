#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lf {
class Camera;
class GameObject;
class LayoutElement;
class RectTransform;
class Text;
class Transform;
}  // namespace lf
class Hero;

// The hero's health bar over the base: the component on the bar template (the hero's HUIPrefab). The bar
// follows the hero on the screen (never above 80 % of its height), its frame's width shows (HP + shield) /
// full HP, and HP and shield split it side by side; the numbers show HP and, while there is one, the
// shield. It draws over the other unit bars: each frame it moves to the last place among its siblings.
//
// The template's parts are found by name when the bar wakes: "blood" (the bar object), "blood/Frame" (the
// frame, a horizontal layout of "Blood" and "Shield"), "blood/txtHp", "blood/ShieldIcon" and
// "blood/txtShield".
class BloodUIHero : public lf::Component {
  public:
    BloodUIHero() = default;
    BloodUIHero(const BloodUIHero& other);

    // ---- Template parts ----
    lf::Ref<lf::LayoutElement> LEBlood;
    lf::Ref<lf::LayoutElement> LEShield;
    lf::Ref<lf::RectTransform> parentRect;
    lf::Ref<lf::Text> txtHp;
    float oriWidth = 95;
    lf::Ref<lf::RectTransform> shieldIcon;
    lf::Ref<lf::Text> txtShield;
    lf::Ref<lf::GameObject> blood;

    // ---- Set by Init ----
    lf::Ref<lf::Camera> mainCam;
    lf::Ref<lf::Transform> tr;
    lf::Ref<Hero> targetH;

    // Stores the camera, the followed transform and the hero, and raises the bar object by `yOffset` in its
    // own local height (canvas units: the hero templates give 60, a world unit of the board at 540 x 960).
    void Init(lf::Camera* camera, lf::Transform* follow, Hero* hero, float yOffset);
    // Places and sizes the bar for the values.
    void RefreshNow(float hp, float oriHp, float shield);
    void SetBlood(bool show);

  protected:
    void Awake() override;
    void LateUpdate() override;
};
