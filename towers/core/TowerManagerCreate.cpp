#include "towers/core/TowerManagerCreate.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "foundation/records/TowerData.h"

void TowerManagerCreate::Build(int index, lf::Vector3Int v3Int) {
    TowerManager::Build(index, v3Int);
    // The entry priced again on the seat, against the energy left after the build.
    std::shared_ptr<TowerData> data;
    int cost = -1;
    float off = 0;
    GetBuildCost(index, v3Int, data, cost, off);
    if (!Affordable(cost, off)) {
        LogRefused();
        return;
    }
    if (std::find(listTowerSequence.begin(), listTowerSequence.end(), v3Int) != listTowerSequence.end()) {
        lf::Debug::LogError(SeatText(v3Int) + "位置已建造过炮塔，请勿重复建造");
        return;
    }
    listTowerSequence.push_back(v3Int);
}

void TowerManagerCreate::Sale() {
    TowerManager::Sale();
    const lf::Vector3Int seat = currOpeationSeat.value_or(lf::Vector3Int{});
    auto recorded = std::find(listTowerSequence.begin(), listTowerSequence.end(), seat);
    if (recorded == listTowerSequence.end()) {
        lf::Debug::LogError(
            lf::TextFormat::Format("位置{0}的炮塔，不是本轮建造的，请勿继续再此建塔", SeatText(seat)));
        return;
    }
    listTowerSequence.erase(recorded);
}

std::string TowerManagerCreate::SeatText(lf::Vector3Int seat) {
    return lf::TextFormat::Format("({0}, {1}, {2})", seat.x, seat.y, seat.z);
}
