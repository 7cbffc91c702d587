/*
 * Gives a tower an attack buff that scales with the road cells beside it. Each tower has its own
 * buff, stored under its instance id, because the counts differ from tower to tower.
 */
#include "towers/talents/TowerTalent1011.h"

#include "battle/stage/StageManager.h"
#include "foundation/records/MapMain.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/startup/Global.h"
#include "foundation/widgets/ScriptHelper.h"
#include "towers/core/Tower.h"

void TowerTalent1011::Init(Tower* t, std::vector<std::string>&, std::vector<TowerTalentRarity>&, int level) {
    // Sets talentLv, which BuffOperation reads through LvIndex, so it has to run before the search
    // below.
    Register(level);
    if (!t) return;
    if (!buffDict.contains(Key(t))) buffDict[Key(t)] = NewBuff(TowerBuffType::Atk, 0);
    SearchAroundAndBuff(t);
}

int TowerTalent1011::SearchAround(Tower* t) {
    StageManager* stage = StageManager::Instance();
    if (!t || !stage) return 0;
    const lf::Vector3Int origin{Global::originInt[0], Global::originInt[1], Global::originInt[2]};
    const lf::Vector3Int cell = ScriptHelper::MapAxisPosition(origin, t->useV3.x, t->useV3.y);
    // Diagonal cells are left out, so the total runs from 0 to 4.
    const lf::Vector3Int around[] = {
        {cell.x, cell.y + 1, 0}, {cell.x, cell.y - 1, 0}, {cell.x + 1, cell.y, 0}, {cell.x - 1, cell.y, 0}};
    int total = 0;
    for (const lf::Vector3Int& near : around)
        if (stage->currMap.CheckPointIs(near.x, near.y, MapMain::Road) == 1) ++total;
    return total;
}

bool TowerTalent1011::BuffOperation(Tower* t, int total) {
    auto it = buffDict.find(Key(t));
    if (!t || it == buffDict.end()) return false;
    // With a value of 0.1 and three road cells the strength is 0.3; it is set before TakeBuff
    // receives the buff.
    it->second->buffStrength = GetValue1(LvIndex()) * static_cast<float>(total);
    if (total == 0) {
        t->AddTalentFocusContent(talentName, talentLv, TowerTalentRarity::Out);
        return false;
    }
    t->TakeBuff(it->second, true);
    t->AddTalentFocusContent(talentName, talentLv, talentRarity);
    return true;
}

bool TowerTalent1011::SearchAroundAndBuff(Tower* t) {
    return BuffOperation(t, SearchAround(t));
}

void TowerTalent1011::ResetValue() {
    TowerTalent::ResetValue();
    // The next Init then starts from new buffs.
    buffDict.clear();
}
