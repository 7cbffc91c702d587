#pragma once

#include "engine/core/Ref.h"
#include "foundation/widgets/UICommonProp.h"

namespace lf {
class Text;
}

// The award icon with the award's name under it (the prize window's icons): the template's child
// "txtName" shows PrizeHelper::GetRewardName, cut with ".." when it is wider than the text.
class UIRewardShowProp : public UICommonProp {
  public:
    lf::Ref<lf::Text> txtName;

    void Init(const Award& award, bool isBattle) override;
    using UICommonProp::Init;

  protected:
    void Awake() override;
};
