#pragma once

#include <map>
#include <memory>

#include "towers/talents/TowerTalent.h"

// What the three neighbour talents share (TowerTalent1008, 1009, 1010): they look at the four seats
// beside a tower (above, below, left, right) each time any tower of the battle is built or removed (the
// tower's OnTowerAdd and OnTowerReduce), counting the towers standing there that are not being removed
// and that the kind counts, and switch an attack buff by that number. None of them adds a label when it
// attaches: the label appears when the buff switches (in force, or Out when it goes or when the tower's
// own build finds it off).
class TowerTalentNeighbours : public TowerTalent {
  public:
    // 1008, 1009: one buff per tower (by the tower's instance id), its strength value 1 x the count.
    std::map<int, std::shared_ptr<TowerBuffInstance>> buffDict;

    // The number of the four neighbour seats whose tower counts for `t` (0 to 4).
    int ScanAround(Tower* t);
    // Switches t's buff by the count `total`; `isThisTower` when the build or removal was t's own.
    virtual void BuffOperation(Tower* t, int total, bool isThisTower);
    void ResetValue() override;

  protected:
    // Whether a neighbour tower counts for `t`.
    virtual bool Counts(const Tower& t, const Tower& neighbour) const = 0;
    // Steps of the attach shared by the kinds: the level and the register, t's own buff of strength 0
    // when `ownBuff` and it has none, and the re-evaluation on every build and removal.
    void Attach(Tower* t, int level, bool ownBuff);
    // The buff of `t` (its own, or the shared one of 1010).
    virtual std::shared_ptr<TowerBuffInstance> BuffOf(Tower* t);
    // Re-evaluates t: scan, then switch.
    void Evaluate(Tower* t, bool isThisTower);
    // The label of the talent over t: in force with its rarity, or Out.
    void Label(Tower* t, bool inForce);
};
