#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "towers/talents/TowerTalent.h"

// What the two wave talents share (TowerTalent1022, 1023): one attack buff shared by every tower carrying
// the talent, whose strength follows the battle's wave number; at each new wave (the controller's
// OnRoundChange, never for the first wave) the strength is set anew and every carrying tower still
// standing recomputes its stats (a sold tower leaves the list then).
class TowerTalentPerWave : public TowerTalent {
  public:
    std::shared_ptr<TowerBuffInstance> buff;
    // The carrying towers of this battle, in attach order.
    std::vector<lf::Ref<Tower>> useTowerList;
    // Subscribed to this battle's OnRoundChange.
    bool inited = false;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    void RoundChange(int roundNow);

  protected:
    // The strength in wave `round`.
    virtual float Strength(int round) const = 0;
};
