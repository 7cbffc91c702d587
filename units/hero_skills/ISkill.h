#pragma once

#include <string>

#include "engine/core/Math.h"

// What a battle button drives: the two hero-skill buttons (Toucher) and the three prop buttons
// (ItemToucher). Implemented by the live hero skill (HeroSkillBehaviour) and by the prop base (ItemSkill).
// Operations in slot order.
class ISkill {
  public:
    virtual ~ISkill() = default;

    // Whether the button may cancel a cast.
    virtual bool CanCancel() = 0;
    // Remaining cool-down seconds (0 when ready).
    virtual float GetCoolDown() = 0;
    // The button saw the cool-down end.
    virtual void OnCoolDownCompleted() = 0;
    // True when the skill was cast.
    virtual bool CastSkill(lf::Vector3 upPosition) = 0;
    // No button of this game calls them.
    virtual void CancelSkill(lf::Vector3 upPosition) = 0;
    virtual void WhenUIBeginDrag(lf::Vector3 position) = 0;
    virtual void WhenUIDrag(lf::Vector3 position) = 0;
    // The name and the descriptions the buttons show.
    virtual std::string GetSkillName() = 0;
    virtual std::string GetMainDescr(int level) = 0;
    virtual std::string GetBattleDescr(int level) = 0;
};
