#include "towers/talents/TowerTalentStat.h"

#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"

void TowerTalentStat::StatisticalValue(TalentStatistical& data, int lv) {
    if (lv > 0) data.*field_ += GetValue1(lv - 1);
}

void TowerTalentStat::Init(Tower* t, std::vector<std::string>& talentFocusList,
                           std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    // Register and label; the shared buff is made at the first attach of the battle. The tower takes it
    // once; it recomputes its stats after all its talents.
    TowerTalent::Init(t, talentFocusList, talentFocusRarityList, level);
    if (!buff) buff = NewBuff(type_, GetValue1(level - 1));
    if (t) t->TakeBuff(buff, false);
}

void TowerTalentStat::ResetValue() {
    TowerTalent::ResetValue();
    buff.reset();
}
