#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/records/Award.h"

namespace lf {
class Button;
class Image;
class Text;
}  // namespace lf

// One entry of the new-player gift: its icon (gold, diamonds or a prop) and "X" and the amount. A tap
// opens the description pop-up CommonDesShow (3903) at the icon.
class UINewBoyGiftItem : public lf::Component {
  public:
    lf::Ref<lf::Button> btnSelf;
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtCount;
    Award currAward;

    void Init(const Award& award);

  protected:
    void Awake() override;

  private:
    void FindParts();
    void OnClick();
};
