/*
 * Init only subscribes; the work happens in the callback, which builds a slow from the tower's
 * data and current level and stores it on the tower.
 */
#include "towers/talents/TowerTalent2008.h"

#include <memory>

#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "towers/kinds/TowerSplash.h"

void TowerTalent2008::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    TowerSplash* tower = AttachTo<TowerSplash>(t, "T401", labels, rarities, level);
    std::shared_ptr<TowerTalent2008> self = Self<TowerTalent2008>();
    if (!tower || !self) return;
    tower->OnResetDebuff.Add(*tower, [self](Tower* rebuilt) { self->OnResetDebuff(rebuilt); });
}

void TowerTalent2008::OnResetDebuff(Tower* t) {
    auto* tower = dynamic_cast<TowerSplash*>(t);
    if (!tower || !tower->useData) return;
    const std::vector<float>& strengths = tower->useData->value3List;
    // Levels count from 1 and the list from 0. A level outside the list gives a base of 0, so
    // value 1 alone remains.
    const int index = tower->Level - 1;
    const float base = index >= 0 && index < static_cast<int>(strengths.size())
                           ? strengths[static_cast<std::size_t>(index)]
                           : 0;
    // A new instance for each rebuild, so one stored earlier is never rewritten.
    auto slow = std::make_shared<EnemyBuffInstance>();
    slow->buffType = EnemyBuffType::MoveSpeedDown;
    slow->buffDuration = tower->useData->eBuffInstance.buffDuration;
    // A base of 0.3 and a value 1 of 0.1 give a slow of 0.4.
    slow->buffStrength = base + GetValue1(LvIndex());
    tower->specialDebuff = std::move(slow);
    tower->specicalMainDebuff = true;
}
