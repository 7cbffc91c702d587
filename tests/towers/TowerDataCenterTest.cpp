/*
 * Checks how TowerDataCenter groups tower ids by TowerClass, first with a hand-made unlock list
 * and then with the content's own configuration.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "tests/support/EngineTest.h"
#include "towers/core/TowerDataCenter.h"

namespace {

using TowerDataCenterTest = lf::test::EngineTest;

TEST_F(TowerDataCenterTest, FamiliesComeInTheListsOrderAndClassesWithoutIdsAreAbsent) {
    auto config = std::make_shared<GlobalConfig>();
    // T201 stands between the two Flower ids, so the expected {T101, T102} shows that grouping
    // keeps their relative order.
    config->towerUnlockDictKey = {"T101", "T201", "T102", "HS2002"};
    Global::SetGlobalConfig(config);
    const auto families = TowerDataCenter::GetAllKindTower();
    EXPECT_EQ(families, (std::map<TowerClass, std::vector<std::string>>{
                            {TowerClass::Flower, {"T101", "T102"}}, {TowerClass::Vegetable, {"T201"}}}));
    EXPECT_EQ(TowerDataCenter::GetUnlockTower(TowerClass::Flower),
              (std::vector<std::string>{"T101", "T102"}));
}

TEST_F(TowerDataCenterTest, TheCatalogueHasFourTowersInEachClass) {
    // The tuning asset of the repository's content.
    const auto families = TowerDataCenter::GetAllKindTower();
    // Asserted before the loop, because an empty map would run no check in it and pass.
    ASSERT_EQ(families.size(), 5u);
    for (const auto& [towerClass, ids] : families) {
        EXPECT_EQ(ids.size(), 4u) << static_cast<int>(towerClass);
        // The second character gives the class number: an id starting with T2 must sit in class 2.
        for (const std::string& id : ids)
            EXPECT_EQ(id[1] - '0', static_cast<int>(towerClass)) << id;
    }
}

}  // namespace
