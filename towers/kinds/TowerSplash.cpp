#include "towers/kinds/TowerSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerData.h"

using namespace lf;

namespace {

constexpr int kPreparedHitEffects = 5;

bool IsBuff(const std::shared_ptr<EnemyBuffInstance>& buff) {
    return buff && buff->buffType != EnemyBuffType::None;
}

}  // namespace

Routine TowerSplash::StartRoutine() {
    // 1. The base start routine to its end, 2. then the debuff.
    co_await Tower::StartRoutine();
    ResetDebuff();
}

void TowerSplash::InitBulletControl() {
    // 1.
    Tower::InitBulletControl();
    // 2.
    GameObject* parent = GameObject::Find("SceneObj/EffectParent");
    bulletParent = parent ? &parent->GetTransform() : nullptr;
    hitEffList.clear();
    // 3. Five hit effects from the pool's queue of the template, parked at the fire position.
    hitPrefab_ = useData ? LoadTemplateAt(useData->bulletOther1) : Ref<GameObject>();
    hitPrefabId_ = hitPrefab_ ? hitPrefab_->GetInstanceID() : 0;
    for (int i = 0; i < kPreparedHitEffects && hitPrefab_; ++i) {
        GameObject* effect = BorrowHitEffect();
        if (!effect) continue;
        effect->SetActive(false);
        hitEffList.emplace_back(effect);
    }
}

GameObject* TowerSplash::BorrowHitEffect() {
    if (!hitPrefab_) return nullptr;
    GameObject* effect = nullptr;
    if (PoolManager* pool = PoolManager::Instance())
        effect = pool->GetBullet(hitPrefabId_, hitPrefab_.Get(), bulletParent.Get(), "", false);
    else
        effect = Instantiate(hitPrefab_.Get(), bulletParent.Get());
    if (effect)
        effect->GetTransform().SetPosition(firePosition ? firePosition->Position()
                                                        : GetTransform().Position());
    return effect;
}

GameObject* TowerSplash::GetHitGo() {
    // 1-2. The first idle one.
    std::erase_if(hitEffList, [](const Ref<GameObject>& go) { return !go; });
    for (const Ref<GameObject>& effect : hitEffList)
        if (!effect->ActiveInHierarchy()) return effect.Get();
    // 3. All busy: one more, kept.
    GameObject* effect = BorrowHitEffect();
    if (!effect) return nullptr;
    effect->SetActive(true);
    hitEffList.emplace_back(effect);
    return effect;
}

void TowerSplash::ShowHitAt(Vector3 position) {
    GameObject* effect = GetHitGo();
    if (!effect) return;
    effect->GetTransform().SetPosition(position);
    effect->SetActive(true);
}

void TowerSplash::ResetDebuff() {
    // 1. Without a debuff in the asset the old one stays.
    if (!useData || useData->eBuffInstance.buffType == EnemyBuffType::None) return;
    // 2. A new record of this tower's own.
    auto rebuilt = std::make_shared<EnemyBuffInstance>();
    rebuilt->buffType = useData->eBuffInstance.buffType;
    rebuilt->buffDuration = useData->eBuffInstance.buffDuration;
    rebuilt->dazedKind = useData->eBuffInstance.dazedKind;
    rebuilt->buffStrength = LevelValueOf(&TowerData::value3List, 0, "value3List");
    debuff = std::move(rebuilt);
    // 3.
    OnResetDebuff.Raise(this);
}

void TowerSplash::LevelUp(float next) {
    Tower::LevelUp(next);
    ResetDebuff();
}

std::vector<Ref<IUnit>> TowerSplash::UnitsAround(Vector3 centre, float radius, const std::string& tag) {
    return CastCircleIUnit(centre.XY(), radius, tag);
}

void TowerSplash::SendDamage(IUnit* e, int, bool isCrit, Vector3) {
    if (!e) return;
    // The struck unit through a handle, with what the splash needs of it read now.
    const Ref<IUnit> struck = UnitRef(e);
    const int struckId = UnitId(e);
    const std::string tag = e->GetTransform().GetGameObject().Tag();
    Vector3 centre = e->GetHitPosition();
    // 1-2. The main hit.
    const float dmg = BeforeHitCalculateDamage(e, isCrit);
    if (struck) struck->TakeDamage(dmg, KillCallback(), isCrit);
    // 3. Its hit effect, where it stands now (or stood last).
    if (struck) centre = struck->GetHitPosition();
    ShowHitAt(centre);
    // 4. The struck unit's debuff.
    const std::shared_ptr<EnemyBuffInstance>& mainDebuff = specicalMainDebuff ? specialDebuff : debuff;
    if (struck && IsBuff(mainDebuff)) struck->TakeBuff(mainDebuff, dmg, KillCallback(), whenBuffTimeOut);
    // 5.
    EndHitCalculate(struck.Get());
    if (struck) centre = struck->GetHitPosition();
    // 6-7. The splash about it, on units of its tag.
    const float radius = LevelValueOf(&TowerData::value1List, 0, "value1List") + radiusAdd;
    const float share = LevelValueOf(&TowerData::value2List, 0, "value2List");
    for (const Ref<IUnit>& unit : UnitsAround(centre, radius, tag)) {
        if (!unit || UnitId(unit.Get()) == struckId) continue;
        unit->TakeDamage(dmg * share, KillCallback(), isCrit);
        if (!unit) continue;
        ShowHitAt(unit->GetHitPosition());
        if (unit && IsBuff(debuff)) unit->TakeBuff(debuff, dmg, KillCallback(), whenBuffTimeOut);
    }
}

void TowerSplash::Recycle(bool now) {
    // 1. The hit effects back to their pool queue, for later towers of the same template.
    PoolManager* pool = PoolManager::Instance();
    for (const Ref<GameObject>& effect : hitEffList) {
        if (!effect) continue;
        if (pool)
            pool->RecycleBullet(hitPrefabId_, effect.Get(), false);
        else
            Destroy(effect.Get());
    }
    hitEffList.clear();
    // 2.
    Tower::Recycle(now);
}
