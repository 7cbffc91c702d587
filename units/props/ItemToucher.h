#pragma once

#include "battle/hud/TouchButton.h"
#include "engine/routine/Routine.h"

namespace lf {
class GameObject;
}  // namespace lf
class ItemSkill;

// A battle prop's button. Bound to a prop (or none: the general icon, no count), it shows the saved count
// and, when none is left, the buy-more badge; a click casts the prop at the button while it is not
// cooling, or opens the emergency purchase (window 5011) when none is left, whether or not it is cooling;
// a long press shows the prop's name and description. After a cast the mask and the seconds left show,
// frame by frame, until the prop's counter on the hero is 0.01 s or less. A press tells the board input
// that the tap is the interface's.
//
// Its parts are found by name when it wakes (TouchButton): "imgIcon", "imgMask" (filled), "txtCoolDown",
// "txtCount", and the press detector (MultiButton) on its own object; then "objMoreProp" (the badge).
class ItemToucher : public TouchButton {
  public:
    ItemToucher() = default;
    ItemToucher(const ItemToucher& other) : TouchButton(other) {}

    // ---- Fields (the parts and isCoolDown are the base's) ----
    lf::Ref<lf::GameObject> mObjMoreProp;
    lf::Ref<ItemSkill> mItemSkill;

    // Binds the button to `skill` (none: an empty slot) and hands the prop the button.
    void Init(ItemSkill* skill);
    // The prop was cast: the mask and the seconds left until its counter runs out.
    void EnterCoolDown();
    // The saved count shown again (after a purchase), and the badge.
    void RefreshNum();
    // The badge: shown exactly when a prop is bound and none of it is left.
    void SetMoreObjState();

    // The press handlers (press and release: the base's).
    void OnBtnClick() override;
    void OnBtnLongPress() override;
    // The emergency purchase of the prop's type (window FUIEmergencyBuy).
    void OpenEmergencyBuy();

    ItemSkill* Skill() const { return mItemSkill.Get(); }

  protected:
    void Awake() override;

  private:
    lf::Routine CoolDown();
    void ShowCount();
};
