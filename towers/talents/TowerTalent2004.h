#pragma once

#include <memory>

#include "towers/talents/TowerTalent.h"

// Caster's crit, special talent of "T201" (a buff caster): a crit buff of value 1 (shared by the carrying
// towers; it shows no effect when the asset's `buffNoEffect` says so) that the caster hands to every
// tower it strengthens with its own buff and takes back with it.
class TowerTalent2004 : public TowerTalent {
  public:
    // Set in the asset.
    bool buffNoEffect = true;
    std::shared_ptr<TowerBuffInstance> buff;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;

  protected:
    void ReadKind(const lf::JsonReader& reader) override;
};
