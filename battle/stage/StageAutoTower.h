#pragma once

#include <string>
#include <vector>

#include "engine/containers/OrderedDictionary.h"
#include "engine/render/Vector3Int.h"

namespace lf {
class JsonReader;
}

// The auto-build plan of one stage: the asset "AutoPlant" in the stage's bundle "ABStage/ChapterCC/StageSS".
// Three groups of seats (tile cells (x - 4, 5 - y, 0), as the seat table keys them), each seat with the
// tower to build there at the same place of the group's tower list. The press builds and upgrades group 1,
// then group 2, then group 3 once the first two are full.
class StageAutoTower {
  public:
    static StageAutoTower Read(const lf::JsonReader& reader);

    using SeatMap = lf::OrderedDictionary<lf::Vector3Int, std::string>;

    std::vector<lf::Vector3Int> pos_1, pos_2, pos_3;
    std::vector<std::string> tower_1, tower_2, tower_3;
    bool init = false;

    // The group's map from seat to tower, built from its lists on first use and kept (entry k pairs
    // element k of the two lists).
    const SeatMap& GetTower_1() const { return Map(0); }
    const SeatMap& GetTower_2() const { return Map(1); }
    const SeatMap& GetTower_3() const { return Map(2); }
    // The planned tower of a seat, searched in groups 1, 2 and 3; empty when the seat is in none.
    std::string GetPosTower(lf::Vector3Int cell) const;

    // Authoring checks: true when the plan is unusable (a group's lists differ in length, group 1 or 2
    // has two seats or fewer, group 3 three or fewer, or fewer than 20 seats in all).
    bool CheckError() const;

  private:
    const SeatMap& Map(int group) const;

    mutable SeatMap posTowerDIct_[3];
    mutable bool built_[3] = {false, false, false};
};
