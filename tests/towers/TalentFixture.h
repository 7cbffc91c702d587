#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/records/TowerClass.h"
#include "tests/towers/TowerFixture.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "towers/talents/TowerTalent.h"

namespace lf::test {

// Towers with talents, on the tower fixture's battle scene: a talent kind made with its value lists,
// attached the way a tower attaches its talents (through the roster's battle caches, which the tower's
// start reads in its second frame), and towers of any id and class built on seats of the roster.
class TalentFixture : public TowerFixture {
  protected:
    // A talent of `Kind` named `id` with its values (an empty list stays empty).
    template <class Kind>
    static std::shared_ptr<Kind> MakeTalent(std::string id, std::vector<float> value1,
                                            std::vector<float> value2 = {}, std::vector<float> value3 = {},
                                            TowerTalentRarity rarity = TowerTalentRarity::lv2) {
        auto talent = std::make_shared<Kind>();
        talent->id = std::move(id);
        talent->className = "TowerTalent";
        talent->talentName = "UI_TestTalent_" + talent->id;
        talent->talentRarity = rarity;
        talent->value1List = std::move(value1);
        talent->value2List = std::move(value2);
        talent->value3List = std::move(value3);
        return talent;
    }

    // The talent with its wall level, attached by every tower built from now on.
    void General(std::shared_ptr<TowerTalent> talent, int level);
    void Special(const std::string& towerId, std::shared_ptr<TowerTalent> talent, int level);
    void Class(TowerClass towerClass, std::shared_ptr<TowerTalent> talent, int level);

    // A tower of `towerId` and `towerClass` at `seat` (the fixture's templates; the data made by MakeData
    // unless one is given), set up to the end of its start: its talents attached and its stats computed.
    Tower* Place(Vector3Int seat, std::string towerId = kId, TowerClass towerClass = TowerClass::Flower,
                 std::shared_ptr<TowerData> data = nullptr);
    // The same without stepping: the tower starts on the next frames.
    Tower* PlaceOnly(Vector3Int seat, std::string towerId = kId, TowerClass towerClass = TowerClass::Flower,
                     std::shared_ptr<TowerData> data = nullptr);
    // Sells the tower on `seat` through the roster, as the ring's button does.
    void Sell(Vector3Int seat);
    // The strength the tower carries of a buff type (the sum over its buffs).
    static float Strength(const Tower& tower, TowerBuffType type);
};

}  // namespace lf::test
