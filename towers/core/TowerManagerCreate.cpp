#include "towers/core/TowerManagerCreate.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

void TowerManagerCreate::Build(int index, lf::Vector3Int v3Int) {
    // The seat the tower really went up on; a refused build was logged by the roster and is not recorded.
    const std::optional<lf::Vector3Int> built = BuildOnSeat(index, v3Int);
    if (!built) return;
    if (std::find(listTowerSequence.begin(), listTowerSequence.end(), *built) != listTowerSequence.end()) {
        lf::Debug::LogError(SeatText(*built) + "位置已建造过炮塔，请勿重复建造");
        return;
    }
    listTowerSequence.push_back(*built);
}

void TowerManagerCreate::Sale() {
    // Only a tower really sold leaves the record.
    const std::optional<lf::Vector3Int> sold = SaleCurrent();
    if (!sold) return;
    auto recorded = std::find(listTowerSequence.begin(), listTowerSequence.end(), *sold);
    if (recorded == listTowerSequence.end()) {
        lf::Debug::LogError(
            lf::TextFormat::Format("位置{0}的炮塔，不是本轮建造的，请勿继续再此建塔", SeatText(*sold)));
        return;
    }
    listTowerSequence.erase(recorded);
}

std::string TowerManagerCreate::SeatText(lf::Vector3Int seat) {
    return lf::TextFormat::Format("({0}, {1}, {2})", seat.x, seat.y, seat.z);
}
