#pragma once

#include <memory>

#include "towers/talents/TowerTalentOfKind.h"

class EnemyBuffInstance;
class IUnit;

// Daze after the debuff, special talent of "T302" (a splash tower): the tower passes this talent's
// time-out with every debuff it gives; a unit whose debuff runs out while it is alive is dazed for value 1
// seconds (one daze buff shared by every unit; the units keep its timers). Its description shows plain
// numbers.
class TowerTalent2001 : public TowerTalentOfKind {
  public:
    std::shared_ptr<EnemyBuffInstance> buff;

    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    void ResetValue() override;
    std::string GetMainDescr(int lv, int totalLevel, bool isPercent) override;
    // A debuff of the tower ran out on `target`.
    void WhenTimeOut(IUnit* target, int type, bool isCrit);
};
