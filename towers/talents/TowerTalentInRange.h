#pragma once

#include <map>
#include <memory>

#include "towers/talents/TowerTalent.h"

class IUnit;

// What the two enemies-in-range talents share (TowerTalent1012, 1013): one attack buff per tower,
// evaluated when the tower attaches them and again each time an enemy enters or leaves its range, or
// any unit leaves the battle (OnUnitEnter, OnUnitLeave). Barriers in range are not counted. No labels.
class TowerTalentInRange : public TowerTalent {
  public:
    std::map<int, std::shared_ptr<TowerBuffInstance>> buffDict;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    // Re-evaluates t's buff from the enemies in its range; the result is always 0.
    float SearchAroundAndBuff(Tower* t, IUnit* other);

  protected:
    // The strength of a new buff.
    virtual float StartStrength() const = 0;
    // Sets the buff for `enemies` in range; true when the tower holds it.
    virtual bool Holds(TowerBuffInstance& buff, int enemies) const = 0;
};
