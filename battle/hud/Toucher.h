#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HeroSkillBehaviour;

// A hero-skill button of the battle interface: bound to a skill (or none, shown locked), it shows the
// skill's cool-down and casts the skill when clicked while ready.
class Toucher : public lf::Component {
  public:
    Toucher() = default;
    Toucher(const Toucher& other) : lf::Component(other) {}

    // Binds the button to `skill` (none: the locked icon) and hands the skill the button.
    void Init(HeroSkillBehaviour* skill);
    // The skill's cool-down begins: the mask and its count show until the skill reports none left.
    void EnterCoolDown();
    // A charge shown as progress: at 1 or more the mask hides, else it shows with `text`.
    void SetActivePersent(float progress, const std::string& text);

    HeroSkillBehaviour* Skill() const { return skill_.Get(); }
    bool IsCooling() const { return cooling_; }
    float Progress() const { return progress_; }

  private:
    lf::Ref<HeroSkillBehaviour> skill_;
    bool cooling_ = false;
    float progress_ = 1;
};
