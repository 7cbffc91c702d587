#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {
class Text;
}

// The tip bubble under the energy or wave counter: its text (child "txtDes") and where it stands.
class UIBattleResTips : public lf::Component {
  public:
    lf::Ref<lf::Text> txtDes;

    // vec: the bubble's anchored position.
    void SetDes(lf::Vector2 vec, const std::string& txt);

  protected:
    void Awake() override;
};
