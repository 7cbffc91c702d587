#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/records/TowerData.h"

namespace lf {
class LayoutElement;
class Text;
}  // namespace lf

// The tower preview shown while a build button is held: the tower's name, class and description in a
// bubble placed at the button, kept within x -150..150 and moved to the centre when its text would pass
// the top of the screen. Parts: "transParent" with "txtName", "txtClass", "txtDes" (its layout element
// sized to the description) and "transArrow".
class UIBattleShow : public lf::Component {
  public:
    static constexpr float kMaxX = 150;
    static constexpr float kChrome = 145;

    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::LayoutElement> layoutElement;
    lf::Ref<lf::Transform> transArrow;
    lf::Ref<lf::Transform> transParent;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtClass;
    std::shared_ptr<const TowerData> towerData;

    // tempPos: the held build button's world position.
    void Init(lf::Vector2 tempPos, const std::string& towerID);
    void Close();

  protected:
    void Awake() override;
};
