#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/records/Award.h"

namespace lf {
class Button;
class Image;
class Text;
}  // namespace lf

// One entry of the emergency prop gift: its icon (a prop's "gb_13" to "gb_15", energy "gb_16"), "X" and
// the amount, and its name. A tap opens the battle's description pop-up at the icon.
class UIGiftBuyProp : public lf::Component {
  public:
    lf::Ref<lf::Button> btnSelf;
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtCount;
    lf::Ref<lf::Text> txtName;
    Award currAward;

    void Init(const Award& award);

  protected:
    void Awake() override;

  private:
    void FindParts();
    void OnClick();
};
