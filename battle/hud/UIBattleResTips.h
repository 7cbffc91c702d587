#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {
class Text;
}

// The tip bubble under the energy or the wave counter: one text at an anchored position. Its text is its
// child "txtDes", found when it wakes.
class UIBattleResTips : public lf::Component {
  public:
    UIBattleResTips() = default;
    UIBattleResTips(const UIBattleResTips& other) : lf::Component(other) {}

    lf::Ref<lf::Text> txtDes;

    // The tip `txt` (through the localisation setter) at the anchored position `vec`.
    void SetDes(lf::Vector2 vec, const std::string& txt);

  protected:
    void Awake() override;
};
