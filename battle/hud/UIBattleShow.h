#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {
class LayoutElement;
class RectTransform;
class Text;
class Transform;
}  // namespace lf

// The tower preview shown while a build button is held: the tower's name, class and description near
// the button, kept inside the screen. Its parts are found by name when it wakes: "transParent" with
// "txtName", "txtClass" and "txtDes" (and the layout element sized to the description on "txtDes").
class UIBattleShow : public lf::Component {
  public:
    UIBattleShow() = default;
    UIBattleShow(const UIBattleShow& other) : lf::Component(other) {}

    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::LayoutElement> layoutElement;
    lf::Ref<lf::RectTransform> transParent;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtClass;

    // Shows the preview of `towerID` at the board position `tempPos` (the held button's place).
    void Init(lf::Vector2 tempPos, const std::string& towerID);
    void Close();

  protected:
    void Awake() override;

  private:
    void FindParts();
    bool partsFound_ = false;
};
