/*
 * Keeps a stack of attack layers for each tower. A completed attack adds a layer, rewrites the
 * strength and has the tower take the buff again; the time-out sets the layers back to 0. Towers
 * stack independently, because each has its own entry in the map. The description text is built
 * apart from this, from all three values.
 */
#include "towers/talents/TowerTalent2011.h"

#include <algorithm>

#include "engine/text/TextFormat.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/text/RVLocalization.h"
#include "towers/core/Tower.h"

void TowerTalent2011::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    TowerTalent::Init(t, labels, rarities, level);
    std::shared_ptr<TowerTalent2011> self = Self<TowerTalent2011>();
    if (!t || !self) return;
    // Starts with strength 0; the first completed attack gives it its first layer.
    if (!buffDict.contains(Key(t))) buffDict[Key(t)] = NewBuff(TowerBuffType::Atk, 0, GetValue3(level - 1));
    t->OnAttackAnimCompleted.Add(*t, [self](Tower* tower) { self->OnAtkCompleted(tower); });
}

void TowerTalent2011::OnAtkCompleted(Tower* t) {
    auto it = buffDict.find(Key(t));
    if (!t || it == buffDict.end()) return;
    TowerBuffInstance& buff = *it->second;
    // Value 2 is cut to a whole number, and a negative one becomes 0, because clamp needs an upper
    // bound no lower than its lower one.
    const int most = std::max(0, static_cast<int>(GetValue2(LvIndex())));
    buff.layoutCount = std::clamp(buff.layoutCount + 1, 0, most);
    // Computed from the count, not added up: value 1 of 0.1 at 3 layers gives 0.3, and at the cap
    // the strength stays the same.
    buff.buffStrength = GetValue1(LvIndex()) * static_cast<float>(buff.layoutCount);
    // Carried once, recomputed, the timer restarted in full; its time-out is this tower's.
    std::shared_ptr<TowerTalent2011> self = Self<TowerTalent2011>();
    if (!self) return;
    t->TakeBuff(it->second, Delegate<void(Tower*)>(*t, [self](Tower* tower) { self->WhenTimeOut(tower); }),
                true);
}

void TowerTalent2011::WhenTimeOut(Tower* t) {
    auto it = buffDict.find(Key(t));
    // The old strength stays in the record until the next attack recomputes it for one layer.
    if (it != buffDict.end()) it->second->layoutCount = 0;
}

std::string TowerTalent2011::GetMainDescr(int lv, int totalLevel, bool isPercent) {
    const std::string format = isPercent ? "p1" : "";
    const std::string pattern = RVLocalization::GetText(descr);
    std::string text;
    // Level 0 and the last level have no step to show. In between, level 2 reads index 1 for now
    // and index 2 for next.
    if (lv != 0 && lv != totalLevel) {
        // a->b: the value of this level, then of the next.
        auto step = [&](std::string now, std::string next) { return now + "->" + next; };
        text = lf::TextFormat::Format(pattern,
                                      step(GetValue1(lv - 1, format, true), GetValue1(lv, format, true)),
                                      step(GetValue2(lv - 1, format, false), GetValue2(lv, format, false)),
                                      step(GetValue3(lv - 1, format, true), GetValue3(lv, format, true)));
    } else {
        // Level 0 shows the first level's values, as 0 - 1 would be no valid index.
        const int index = lv == 0 ? 0 : lv - 1;
        text = lf::TextFormat::Format(pattern, GetValue1(index, format, true),
                                      GetValue2(index, format, false), GetValue3(index, format, true));
    }
    return LineBreaks(text);
}

void TowerTalent2011::ResetValue() {
    TowerTalent::ResetValue();
    buffDict.clear();
}
