#pragma once

#include <string>

#include "units/hero_skills/HeroSkillBehaviour.h"

class Tower;

// Hero3's upgrade heal (cast, no cool-down): after value1 tower upgrades (cut to a whole number) since the
// last cast it may be cast to heal 1 base HP. Its button shows the count "n/target" under a full mask
// until the target is reached; upgrades beyond the target are not banked. Without a button the count is
// kept and nothing is shown.
class HeroSkill3004 : public HeroSkillBehaviour {
  public:
    HeroSkill3004() = default;
    HeroSkill3004(const HeroSkill3004& other) : HeroSkillBehaviour(other) {}

    std::string sb;
    int targetCount = 3;
    int currCount = 0;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    void SetUI(Toucher* button) override;
    bool CastSkill(lf::Vector3 upPosition) override;
    void ResetValue() override;

    void OnTowerGrowUp(Tower* tower, int level);
    // "{currCount}/{targetCount}".
    const std::string& ProgressText();

  private:
    // The share shown on the button: 0 below the target, 1 from it (1 for a target of 0 or less).
    float Progress() const;
    void ShowProgress(float progress);
};
