#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lf {
class GameObject;
class Image;
class Text;
}  // namespace lf
class HeroSkillBehaviour;
class MultiButton;

// A hero-skill button of the battle interface. Bound to a skill (or none: the locked icon), it casts the
// skill when clicked while ready and raises the skill-use game event on every accepted click, shows the
// skill's description on a long press, and shows the cool-down (mask and seconds left) frame by frame
// until the skill reports none left. A press tells the board input that the tap is the interface's.
//
// Its parts are found by name when it wakes: "imgIcon", "imgMask" (radial fill), "txtCoolDown",
// "txtCount" (always hidden for hero skills), and the press detector (MultiButton) on its own object.
class Toucher : public lf::Component {
  public:
    Toucher() = default;
    Toucher(const Toucher& other) : lf::Component(other) {}

    // ---- Fields, in the design's order ----
    lf::Ref<MultiButton> mMultiButton;
    lf::Ref<lf::Image> mImgIcon;
    lf::Ref<lf::Image> mImgMask;
    lf::Ref<lf::Text> mTxtCoolDown;
    lf::Ref<lf::Text> mTxtCount;
    lf::Ref<HeroSkillBehaviour> mHeroSkill;
    bool isCoolDown = false;

    // Binds the button to `skill` (none: the locked icon "battle_18") and hands the skill the button.
    void Init(HeroSkillBehaviour* skill);
    // The skill has been cast: mask and seconds left show until the skill reports none left.
    void EnterCoolDown();
    // A charge shown as progress: at 1 or more the mask hides, else it shows full with `content`.
    void SetActivePersent(float persent, const std::string& content);
    // The guide's relay of a tap: release, then click.
    void CastSkill();

    // The press handlers.
    void OnBtnDown();
    void OnBtnUp();
    void OnBtnClick();
    void OnBtnLongPress();

    HeroSkillBehaviour* Skill() const { return mHeroSkill.Get(); }
    bool IsCooling() const { return isCoolDown; }

  protected:
    void Awake() override;

  private:
    lf::Routine CoolDown();
    // The button's place on the board (its screen centre through the main camera).
    lf::Vector3 BoardPosition() const;
    void ShowMask(bool show);
};
