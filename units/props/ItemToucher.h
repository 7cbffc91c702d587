#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lf {
class GameObject;
class Image;
class Text;
}  // namespace lf
class ItemSkill;
class MultiButton;

// A battle prop's button. Bound to a prop (or none: the general icon, no count), it shows the saved count
// and, when none is left, the buy-more badge; a click casts the prop at the button while it is not
// cooling, or opens the emergency purchase (window 5011) when none is left, whether or not it is cooling;
// a long press shows the prop's name and description. After a cast the mask and the seconds left show,
// frame by frame, until the prop's counter on the hero is 0.01 s or less. A press tells the board input
// that the tap is the interface's.
//
// Its parts are found by name when it wakes: "imgIcon", "imgMask" (filled), "txtCoolDown", "txtCount",
// "objMoreProp" (the badge), and the press detector (MultiButton) on its own object.
class ItemToucher : public lf::Component {
  public:
    ItemToucher() = default;
    ItemToucher(const ItemToucher& other) : lf::Component(other) {}

    // ---- Fields, in the design's order ----
    lf::Ref<MultiButton> mMultiButton;
    lf::Ref<lf::Image> mImgIcon;
    lf::Ref<lf::Image> mImgMask;
    lf::Ref<lf::Text> mTxtCoolDown;
    lf::Ref<lf::Text> mTxtCount;
    lf::Ref<lf::GameObject> mObjMoreProp;
    lf::Ref<ItemSkill> mItemSkill;
    bool isCoolDown = false;

    // Binds the button to `skill` (none: an empty slot) and hands the prop the button.
    void Init(ItemSkill* skill);
    // The prop was cast: the mask and the seconds left until its counter runs out.
    void EnterCoolDown();
    // The saved count shown again (after a purchase), and the badge.
    void RefreshNum();
    // The badge: shown exactly when a prop is bound and none of it is left.
    void SetMoreObjState();

    // The press handlers.
    void OnBtnDown();
    void OnBtnUp();
    void OnBtnClick();
    void OnBtnLongPress();
    // The emergency purchase of the prop's type (window FUIEmergencyBuy).
    void OpenEmergencyBuy();

    ItemSkill* Skill() const { return mItemSkill.Get(); }

  protected:
    void Awake() override;

  private:
    lf::Routine CoolDown();
    void ShowCount();
    // The button's place on the board (its screen centre through the main camera).
    lf::Vector3 BoardPosition() const;
};
