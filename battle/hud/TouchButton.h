#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {
class Image;
class Text;
}  // namespace lf
class MultiButton;

// What the battle's skill and prop buttons share (Toucher, ItemToucher): the parts found by name when the
// button wakes ("imgIcon", "imgMask", "txtCoolDown", "txtCount", and the press detector MultiButton on
// its own object), whose press, release, click and long press call the button's handlers. A press tells
// the board input that the tap is the interface's; a release closes the description panel.
class TouchButton : public lf::Component {
  public:
    TouchButton() = default;
    TouchButton(const TouchButton& other) : lf::Component(other) {}

    // ---- The parts and the cool-down flag, first of each button's fields ----
    lf::Ref<MultiButton> mMultiButton;
    lf::Ref<lf::Image> mImgIcon;
    lf::Ref<lf::Image> mImgMask;
    lf::Ref<lf::Text> mTxtCoolDown;
    lf::Ref<lf::Text> mTxtCount;
    bool isCoolDown = false;

    // The press handlers.
    virtual void OnBtnDown();
    virtual void OnBtnUp();
    virtual void OnBtnClick() = 0;
    virtual void OnBtnLongPress() = 0;

  protected:
    void Awake() override;
    // The button's place on the board (its screen centre through the main camera).
    lf::Vector3 BoardPosition() const;
};
