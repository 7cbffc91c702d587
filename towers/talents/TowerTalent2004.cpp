/*
 * Prepares one crit buff and leaves it on the caster through two fields; no hook is needed here.
 */
#include "towers/talents/TowerTalent2004.h"

#include "engine/json/JsonReader.h"
#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"
#include "towers/kinds/TowerBuffCaster.h"

void TowerTalent2004::ReadKind(const lf::JsonReader& r) {
    // The current value serves as the fallback for an asset that lacks the key.
    buffNoEffect = r.Bool("buffNoEffect", buffNoEffect);
}

void TowerTalent2004::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    // Tested before the base Init, so a tower of another ID leaves the talent unchanged.
    if (!t || t->towerID != "T201") return;
    TowerTalent::Init(t, labels, rarities, level);
    if (!buff) {
        buff = NewBuff(TowerBuffType::Crit, GetValue1(level - 1));
        buff->noEffect = buffNoEffect;
    }
    // The caster hands it out and takes it back with its own buff.
    if (auto* caster = dynamic_cast<TowerBuffCaster*>(t)) {
        caster->ReinforceFormTT223 = true;
        caster->buffFormTT223 = buff;
    }
}

void TowerTalent2004::ResetValue() {
    TowerTalent::ResetValue();
    buff.reset();
}
