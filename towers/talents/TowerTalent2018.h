#pragma once

#include <memory>

#include "towers/talents/TowerTalent.h"

// Speed, special talent of "T502": permanent attack-speed (value 1) and projectile-speed (value 2) buffs
// (shared by the carrying towers).
class TowerTalent2018 : public TowerTalent {
  public:
    std::shared_ptr<TowerBuffInstance> buff;
    std::shared_ptr<TowerBuffInstance> buff2;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
};
