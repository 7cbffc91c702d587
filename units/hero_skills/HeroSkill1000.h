#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

class Tower;
class TowerData;
class TowerHSAutoBase;

// The Girl's auto-attack (skill 0), never cast: at set-up it builds the hero's tower form on the hero's
// own cell, and that tower does the hero's attacking for the battle. The form's attack is value1 + value2
// x the hero's saved level (entry 0 of both, whatever the skill level) at every tower level; its per-wave
// growth `roundUp` is value3 (entry 0). The other heroes' auto-attacks (HeroSkill2000 to 5000) differ only
// in the form they expect and in leaving `roundUp` to the template.
//
// The configuration "Config" of "ABPrefab/Tower/" + id is a shared asset: the rewritten attack goes into
// this battle's own copy (`towerData`), so nothing of one battle stays in the cached asset.
class HeroSkill1000 : public HeroSkillBehaviour {
  public:
    HeroSkill1000() = default;
    HeroSkill1000(const HeroSkill1000& other) : HeroSkillBehaviour(other) {}

    std::shared_ptr<TowerData> towerData;
    // The built form; the hero's other skills reach it through the hero's auto-attack.
    lf::Ref<TowerHSAutoBase> skillTower;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;

  protected:
    // True when the tower is of the form this hero's auto-attack expects.
    virtual bool IsExpectedForm(Tower* tower) const;
    // The Girl's form takes value3 as its per-wave growth; the others keep the template's.
    virtual bool SetsRoundUp() const { return true; }
};
