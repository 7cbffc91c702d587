/*
 * Init prepares a counter and two hidden effect copies per tower, then hooks OnHit. From there
 * each hit moves the count and switches the shared buff and the loop effect on or off together.
 */
#include "towers/talents/TowerTalent2005.h"

#include "engine/core/GameObject.h"
#include "foundation/audio/AudioController.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"

namespace {
constexpr const char* kBundle = "ABPrefab/Tower/T202";
}

// The copy starts inactive so that no effect shows before the count is reached. The result is
// empty without a prefab or when no copy is made, and OnHit then goes on without that effect.
lf::Ref<lf::GameObject> TowerTalent2005::CopyUnder(const lf::Ref<lf::GameObject>& prefab, Tower& t) {
    if (!prefab) return {};
    lf::GameObject* made = lf::Instantiate(prefab.Get(), &t.GetTransform());
    if (!made) return {};
    made->SetName(prefab->Name());
    made->SetActive(false);
    return made;
}

void TowerTalent2005::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (!Attach(t, "T202", TowerBuffType::Crit, labels, rarities, level)) return;
    if (!castEffPrefab) castEffPrefab = ABOperation::Load<lf::GameObject>("T202BuffCast", kBundle);
    if (!loopEffPrefab) loopEffPrefab = ABOperation::Load<lf::GameObject>("T202BuffLoop", kBundle);
    atkCountDict[Key(t)] = 0;
    castEffDict[Key(t)] = CopyUnder(castEffPrefab, *t);
    loopEffDict[Key(t)] = CopyUnder(loopEffPrefab, *t);
    std::shared_ptr<TowerTalent2005> self = Self<TowerTalent2005>();
    if (self) t->OnHitAfter.Add(*t, [self](Tower* tower, IUnit* unit) { self->OnHit(tower, unit); });
}

float TowerTalent2005::OnHit(Tower* t, IUnit*) {
    if (!t) return 0;
    int& count = atkCountDict[Key(t)];
    ++count;
    lf::GameObject* loop = loopEffDict[Key(t)].Get();
    // With N = 3, the third hit turns the buff on and sets -1; the fourth brings 0 and takes it
    // back, and the seventh turns it on again.
    if (count < atkTargetCount) {
        t->RemoveBuff(buff.get());
        if (loop) loop->SetActive(false);
        return 0;
    }
    // The next hit counts from 0 again.
    t->TakeBuff(buff, true);
    count = -1;
    if (lf::GameObject* cast = castEffDict[Key(t)].Get()) cast->SetActive(true);
    if (loop) loop->SetActive(true);
    AudioController::Instance()->SoundPlay("T202_buff", &t->GetGameObject());
    return 0;
}

void TowerTalent2005::ResetValue() {
    TowerTalentCounter::ResetValue();
    // Only the per-tower references go; the loaded templates stay for the next battle.
    castEffDict.clear();
    loopEffDict.clear();
}
