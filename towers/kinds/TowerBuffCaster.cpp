#include "towers/kinds/TowerBuffCaster.h"

#include <algorithm>

#include "battle/board/BattleLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "towers/core/TowerManager.h"

using namespace lf;

std::shared_ptr<TowerBuffInstance> TowerBuffCaster::BattleBuff() const {
    if (TowerManager* roster = TowerManager::Instance()) {
        for (const auto& entry : roster->seatToTowerDict) {
            auto* caster = entry.second ? dynamic_cast<TowerBuffCaster*>(entry.second.Get()) : nullptr;
            if (caster && caster != this && caster->towerID == towerID && caster->castBuff)
                return caster->castBuff;
        }
    }
    return useData ? std::make_shared<TowerBuffInstance>(useData->tBuffInstance)
                   : std::make_shared<TowerBuffInstance>();
}

Routine TowerBuffCaster::StartRoutine() {
    // An empty list of buffed towers.
    searchedTowerList.clear();
    // Every tower added to the board, this one included, makes it cast.
    OnTowerAdd += Delegate<void(Tower*, bool)>(this, &TowerBuffCaster::CastBuffForTower);
    // The buff of this battle, with this caster's effect flag.
    castBuff = BattleBuff();
    castBuff->noEffect = buffNoEffect;
    // The base start routine: talents (which may arm the second buff), then WhenTowerAdd.
    co_await Tower::StartRoutine();
}

std::vector<RaycastHit2D> TowerBuffCaster::Scan2D(Vector3 caster) {
    return Physics2D::CircleCastAll(caster.XY(), kScanRadius, {0, 0}, 0, 1u << BattleLayers::Tower);
}

void TowerBuffCaster::CastBuffForTower(Tower*, bool) {
    const Vector3 at = GetTransform().Position();
    const float reach = LevelValueOf(&TowerData::value1List, 0, "value1List");
    std::erase_if(searchedTowerList, [](const Ref<Tower>& t) { return !t; });
    // The towers the scan finds, in its order, within the reach; never this one.
    for (const RaycastHit2D& hit : Scan2D(at)) {
        if (!hit.transform || hit.transform->GetInstanceID() == GetTransform().GetInstanceID()) continue;
        if (Vector3::Distance(at, hit.transform->Position()) > reach) continue;
        Tower* tower = hit.transform->GetGameObject().GetComponent<Tower>();
        if (!tower) continue;
        SendBuff(tower);
        // Each tower is listed once.
        if (std::find(searchedTowerList.begin(), searchedTowerList.end(), tower) == searchedTowerList.end())
            searchedTowerList.emplace_back(tower);
    }
    // Towers beyond the reach keep what they hold.
}

void TowerBuffCaster::SendBuff(Tower* tTarget) {
    if (!tTarget) return;
    tTarget->TakeBuff(castBuff, true);
    if (ReinforceFormTT223 && buffFormTT223) tTarget->TakeBuff(buffFormTT223, true);
}

void TowerBuffCaster::RemoveBuff(Tower* tTarget) {
    if (!tTarget) return;
    tTarget->RemoveBuff(castBuff.get());
    if (ReinforceFormTT223 && buffFormTT223) tTarget->RemoveBuff(buffFormTT223.get());
}

void TowerBuffCaster::LevelUp(float next) {
    Tower::LevelUp(next);
    CastBuffForTower(this, true);
}

void TowerBuffCaster::DisableStep() {
    Tower::DisableStep();
    // The buff back from every tower still standing that it buffed.
    const std::vector<Ref<Tower>> buffed = searchedTowerList;
    for (const Ref<Tower>& tower : buffed)
        if (tower) RemoveBuff(tower.Get());
    // The second buff is disarmed; the list stays.
    buffFormTT223.reset();
    ReinforceFormTT223 = false;
}
