#pragma once

#include <string>

#include "battle/hud/TouchButton.h"
#include "engine/routine/Routine.h"

class HeroSkillBehaviour;

// A hero-skill button of the battle interface. Bound to a skill (or none: the locked icon), it casts the
// skill when clicked while ready and raises the skill-use game event on every accepted click, shows the
// skill's description on a long press, and shows the cool-down (mask and seconds left) frame by frame
// until the skill reports none left. A press tells the board input that the tap is the interface's.
//
// Its parts are found by name when it wakes (TouchButton): "imgIcon", "imgMask" (radial fill),
// "txtCoolDown", "txtCount" (always hidden for hero skills), and the press detector (MultiButton) on its
// own object.
class Toucher : public TouchButton {
  public:
    Toucher() = default;
    Toucher(const Toucher& other) : TouchButton(other) {}

    // ---- Fields (the parts and isCoolDown are the base's) ----
    lf::Ref<HeroSkillBehaviour> mHeroSkill;

    // Binds the button to `skill` (none: the locked icon "battle_18") and hands the skill the button.
    void Init(HeroSkillBehaviour* skill);
    // The skill has been cast: mask and seconds left show until the skill reports none left.
    void EnterCoolDown();
    // A charge shown as progress: at 1 or more the mask hides, else it shows full with `content`.
    void SetActivePersent(float persent, const std::string& content);
    // The guide's relay of a tap: release, then click.
    void CastSkill();

    // The press handlers (press and release: the base's).
    void OnBtnClick() override;
    void OnBtnLongPress() override;

    HeroSkillBehaviour* Skill() const { return mHeroSkill.Get(); }
    bool IsCooling() const { return isCoolDown; }

  private:
    lf::Routine CoolDown();
    void ShowMask(bool show);
};
