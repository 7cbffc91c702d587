/*
 * Init leaves a time-out action on the tower and prepares the daze; when the action fires,
 * WhenTimeOut gives that daze to the unit.
 */
#include "towers/talents/TowerTalent2001.h"

#include "foundation/records/EnemyBuffInstance.h"
#include "towers/core/IUnit.h"
#include "towers/kinds/TowerSplash.h"

void TowerTalent2001::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    TowerSplash* tower = AttachTo<TowerSplash>(t, "T302", labels, rarities, level);
    std::shared_ptr<TowerTalent2001> self = Self<TowerTalent2001>();
    if (!tower || !self) return;
    // Owned by the tower: the action ends with it, as do the debuffs it gave.
    tower->whenBuffTimeOut = TimeOutAction(
        *tower, [self](IUnit* target, int type, bool isCrit) { self->WhenTimeOut(target, type, isCrit); });
    // The first attach fixes the duration; later ones reuse the buff whatever their level, until
    // the reset.
    if (!buff) {
        buff = std::make_shared<EnemyBuffInstance>();
        buff->buffType = EnemyBuffType::Dazed;
        buff->buffDuration = GetValue1(level - 1);
    }
}

void TowerTalent2001::WhenTimeOut(IUnit* target, int, bool) {
    // The buff is null after a reset, so a time-out that fires then gives nothing.
    if (!target || target->IsDead() || !buff) return;
    target->TakeBuff(buff);
}

void TowerTalent2001::ResetValue() {
    TowerTalentOfKind::ResetValue();
    buff.reset();
}

// The caller's percent flag is ignored, since value 1 is a time in seconds.
std::string TowerTalent2001::GetMainDescr(int lv, int totalLevel, bool) {
    return TowerTalentOfKind::GetMainDescr(lv, totalLevel, false);
}
