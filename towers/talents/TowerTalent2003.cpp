/*
 * Counts each tower's blasts in its after-hit hook and arms or disarms the super launcher and the
 * range buff together for the blast that follows.
 */
#include "towers/talents/TowerTalent2003.h"

#include "foundation/records/TowerBuffInstance.h"
#include "towers/kinds/TowerAreaSuper.h"

void TowerTalent2003::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (!Attach(t, "T102", TowerBuffType::Range, labels, rarities, level)) return;
    atkCountDict[Key(t)] = 0;
    std::shared_ptr<TowerTalent2003> self = Self<TowerTalent2003>();
    if (self) t->OnHitAfter.Add(*t, [self](Tower* tower, IUnit* unit) { self->OnHit(tower, unit); });
}

float TowerTalent2003::OnHit(Tower* t, IUnit*) {
    auto* tower = dynamic_cast<TowerAreaSuper*>(t);
    if (!tower) return 0;
    int& count = atkCountDict[Key(t)];
    ++count;
    // With N = 3, counts 1 and 2 stay normal and 3 arms the super blast; its own hit moves -1 to 0
    // and disarms it.
    if (count < atkTargetCount) {
        tower->useSuperPower = false;
        tower->RemoveBuff(buff.get());
    } else {
        // The super blast's own after-hit brings the count back to 0.
        tower->useSuperPower = true;
        tower->TakeBuff(buff, true);
        count = -1;
    }
    return 0;
}
