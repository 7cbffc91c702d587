#pragma once

#include <memory>

#include "towers/talents/TowerTalent.h"

// Range, special talent of "T301": a permanent range buff of value 1 (shared by the carrying towers).
class TowerTalent2007 : public TowerTalent {
  public:
    std::shared_ptr<TowerBuffInstance> buff;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
};
