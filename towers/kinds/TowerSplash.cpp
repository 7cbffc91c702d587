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
    // The base start routine to its end, then the debuff.
    co_await Tower::StartRoutine();
    ResetDebuff();
}

void TowerSplash::InitBulletControl() {
    Tower::InitBulletControl();
    // The hit effects live under the scene's effect parent.
    GameObject* parent = GameObject::Find("SceneObj/EffectParent");
    bulletParent = parent ? &parent->GetTransform() : nullptr;
    hitEffList.clear();
    // Five hit effects from the pool's queue of the template, parked at the fire position.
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
    // The first idle one.
    std::erase_if(hitEffList, [](const Ref<GameObject>& go) { return !go; });
    for (const Ref<GameObject>& effect : hitEffList)
        if (!effect->ActiveInHierarchy()) return effect.Get();
    // All busy: one more, kept.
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
    // Without a debuff in the asset the old one stays; otherwise the tower takes a new record of its own.
    std::shared_ptr<EnemyBuffInstance> rebuilt = RebuiltDebuff(&TowerData::value3List);
    if (!rebuilt) return;
    debuff = std::move(rebuilt);
    // The tower's listeners hear of the new debuff.
    OnResetDebuff.Raise(this);
}

void TowerSplash::LevelUp(float next) {
    Tower::LevelUp(next);
    ResetDebuff();
}

std::vector<Ref<IUnit>> TowerSplash::UnitsAround(Vector3 centre, float radius, const std::string& tag) {
    return CastCircleIUnit(centre.XY(), radius, tag);
}

Vector3 TowerSplash::Struck::Centre() {
    if (unit) centre = unit->GetHitPosition();
    return centre;
}

TowerSplash::Struck TowerSplash::MainHit(IUnit* e, bool isCrit, float& dmg) {
    // What the splash needs of the struck unit is read before its hit, which may remove it.
    Struck struck{UnitRef(e), UnitId(e), e->GetTransform().GetGameObject().Tag(), e->GetHitPosition()};
    // The chain and the hit.
    dmg = BeforeHitCalculateDamage(e, isCrit);
    if (struck.unit) struck.unit->TakeDamage(dmg, KillCallback(), isCrit);
    // Its hit effect, where it stands now (or stood last).
    ShowHitAt(struck.Centre());
    return struck;
}

void TowerSplash::SendDamage(IUnit* e, int, bool isCrit, Vector3) {
    if (!e) return;
    // The main hit: its damage chain, the hit and its effect.
    float dmg = 0;
    Struck struck = MainHit(e, isCrit, dmg);
    // The struck unit's debuff.
    const std::shared_ptr<EnemyBuffInstance>& mainDebuff = specicalMainDebuff ? specialDebuff : debuff;
    if (struck.unit && IsBuff(mainDebuff))
        struck.unit->TakeBuff(mainDebuff, dmg, KillCallback(), whenBuffTimeOut);
    // What follows every hit, for the struck unit.
    EndHitCalculate(struck.unit.Get());
    // The splash about it, on units of its tag.
    const float radius = LevelValueOf(&TowerData::value1List, 0, "value1List") + radiusAdd;
    const float share = LevelValueOf(&TowerData::value2List, 0, "value2List");
    for (const Ref<IUnit>& unit : UnitsAround(struck.Centre(), radius, struck.tag)) {
        if (!unit || UnitId(unit.Get()) == struck.id) continue;
        unit->TakeDamage(dmg * share, KillCallback(), isCrit);
        if (!unit) continue;
        ShowHitAt(unit->GetHitPosition());
        if (unit && IsBuff(debuff)) unit->TakeBuff(debuff, dmg, KillCallback(), whenBuffTimeOut);
    }
}

void TowerSplash::Recycle(bool now) {
    // The hit effects back to their pool queue, for later towers of the same template.
    PoolManager* pool = PoolManager::Instance();
    for (const Ref<GameObject>& effect : hitEffList) {
        if (!effect) continue;
        if (pool)
            pool->RecycleBullet(hitPrefabId_, effect.Get(), false);
        else
            Destroy(effect.Get());
    }
    hitEffList.clear();
    // Then the base recycle.
    Tower::Recycle(now);
}
