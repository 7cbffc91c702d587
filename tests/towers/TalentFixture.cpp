/*
 * Files talents in the roster's caches and builds the towers that pick them up. A talent has to be
 * filed before the tower's second frame, so General, Special and Class come before Place, which is
 * PlaceOnly plus those two frames.
 */
#include "tests/towers/TalentFixture.h"

#include "engine/physics/RaycastHit2D.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"

namespace lf::test {

void TalentFixture::General(std::shared_ptr<TowerTalent> talent, int level) {
    roster->generalTalentCached = true;
    // Talent and level share an index across the two lists, so both must be pushed together.
    roster->generalTalentList.push_back(std::move(talent));
    roster->generalTalentLvList.push_back(level);
}

void TalentFixture::Special(const std::string& towerId, std::shared_ptr<TowerTalent> talent, int level) {
    // One talent per tower id: a second call for the same id replaces the first.
    roster->spTalentDict[towerId] = std::move(talent);
    roster->spTalentLvDict[towerId] = level;
}

void TalentFixture::Class(TowerClass towerClass, std::shared_ptr<TowerTalent> talent, int level) {
    roster->classTalentDict[towerClass].push_back(std::move(talent));
    roster->classTalentLvDict[towerClass].push_back(level);
}

Tower* TalentFixture::PlaceOnly(Vector3Int seat, std::string towerId, TowerClass towerClass,
                                std::shared_ptr<TowerData> data) {
    if (!data) data = MakeData();
    // Written into the caller's own data when one is given.
    data->towerClass = towerClass;
    Tower* tower = Build(seat, data);
    // The fixture's templates serve any id: the id is what the talents read.
    if (tower) tower->towerID = std::move(towerId);
    return tower;
}

Tower* TalentFixture::Place(Vector3Int seat, std::string towerId, TowerClass towerClass,
                            std::shared_ptr<TowerData> data) {
    Tower* tower = PlaceOnly(seat, std::move(towerId), towerClass, std::move(data));
    Step(2);
    return tower;
}

void TalentFixture::Sell(Vector3Int seat) {
    // The click selects the seat that the sale then acts on, so it has to come first.
    roster->WhenClickSeat(RaycastHit2D{}, seat);
    roster->WhenSaleClick();
}

float TalentFixture::Strength(const Tower& tower, TowerBuffType type) {
    float sum = 0;
    for (const auto& buff : tower.buffList)
        if (buff && buff->buffType == type) sum += buff->buffStrength;
    return sum;
}

}  // namespace lf::test
