#include "towers/talents/TowerTalentNeighbours.h"

#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"

int TowerTalentNeighbours::ScanAround(Tower* t) {
    TowerManager* roster = TowerManager::Instance();
    if (!t || !roster) return 0;
    const lf::Vector3Int seat = t->useV3;
    const lf::Vector3Int around[] = {{seat.x, seat.y + 1, seat.z},
                                     {seat.x, seat.y - 1, seat.z},
                                     {seat.x - 1, seat.y, seat.z},
                                     {seat.x + 1, seat.y, seat.z}};
    int total = 0;
    for (const lf::Vector3Int& near : around) {
        Tower* neighbour = nullptr;
        if (roster->HasTower(near, neighbour) == 1 && neighbour && !neighbour->isRecycle &&
            Counts(*t, *neighbour))
            ++total;
    }
    return total;
}

std::shared_ptr<TowerBuffInstance> TowerTalentNeighbours::BuffOf(Tower* t) {
    auto it = buffDict.find(Key(t));
    return it == buffDict.end() ? nullptr : it->second;
}

void TowerTalentNeighbours::Label(Tower* t, bool inForce) {
    t->AddTalentFocusContent(talentName, talentLv, inForce ? talentRarity : TowerTalentRarity::Out);
}

void TowerTalentNeighbours::BuffOperation(Tower* t, int total, bool isThisTower) {
    std::shared_ptr<TowerBuffInstance> buff = BuffOf(t);
    if (!t || !buff) return;
    // The strength follows the count. With no neighbour the buff goes (the Out label when it went, or on
    // the tower's own build); with some it is taken and recomputed, labelled when newly in force.
    buff->buffStrength = GetValue1(LvIndex()) * static_cast<float>(total);
    if (total == 0) {
        if (t->RemoveBuff(buff.get()) || isThisTower) Label(t, false);
    } else if (t->TakeBuff(buff, true)) {
        Label(t, true);
    }
}

void TowerTalentNeighbours::Evaluate(Tower* t, bool isThisTower) {
    BuffOperation(t, ScanAround(t), isThisTower);
}

void TowerTalentNeighbours::Attach(Tower* t, int level, bool ownBuff) {
    Register(level);
    std::shared_ptr<TowerTalentNeighbours> self = Self<TowerTalentNeighbours>();
    if (!t || !self) return;
    if (ownBuff && !buffDict.contains(Key(t))) buffDict[Key(t)] = NewBuff(TowerBuffType::Atk, 0);
    // The tower's own WhenTowerAdd, at the end of its start, makes the first evaluation.
    t->OnTowerAdd.Add(*t, [self](Tower* tower, bool isThis) { self->Evaluate(tower, isThis); });
    t->OnTowerReduce.Add(*t, [self](Tower* tower, bool isThis) { self->Evaluate(tower, isThis); });
}

void TowerTalentNeighbours::ResetValue() {
    TowerTalent::ResetValue();
    buffDict.clear();
}
