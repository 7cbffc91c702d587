#pragma once

#include <string>
#include <vector>

#include "engine/render/Vector3Int.h"
#include "towers/core/TowerManager.h"

// The roster of the stage-authoring scene: it builds and sells as the battle's roster does and records the
// seats built, in order, in `listTowerSequence`, for the authoring tools outside the game. A seat is
// recorded once; building on a recorded seat, or selling a tower it did not record, is an authoring
// mistake, written to the error log.
class TowerManagerCreate : public TowerManager {
  public:
    TowerManagerCreate() = default;

    std::vector<lf::Vector3Int> listTowerSequence;

    // The roster's build; the seat the tower was really built on (the current seat) is recorded.
    void Build(int index, lf::Vector3Int v3Int) override;
    // The roster's sale; the seat whose tower was really sold leaves the record.
    void Sale() override;

    // A seat as the authoring log writes it: "(x, y, z)".
    static std::string SeatText(lf::Vector3Int seat);
};
