#include "towers/kinds/TowerHSAuto2.h"

#include "battle/board/BattleLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/TowerData.h"
#include "towers/kinds/AimedAttack.h"
#include "towers/launchers/BulletControl.h"
#include "units/hero/Hero.h"

using namespace lf;

AudioName TowerHSAuto2::HitAudioOf(const std::string& id) const {
    // Hero 2's own, by its skin; the shared rule for any other hero.
    if (Hero::currHero == HeroClass::Hero2)
        return Hero2WearsSkin2() ? AudioName::HS2000_hit_2 : AudioName::HS2000_hit;
    return SharedHitAudio(id);
}

void TowerHSAuto2::SetInitValue(Ref<IUnit> focus, std::string id, std::shared_ptr<TowerData> data,
                                Vector3Int seat, float atkUp, float next, int lv) {
    TowerHSAutoBase::SetInitValue(std::move(focus), std::move(id), std::move(data), seat, atkUp, next, lv);
    // The skill's effect, shown while the skill runs.
    Transform* look = GetTransform().Find("HS2001EFF");
    eff = look ? &look->GetGameObject() : nullptr;
}

void TowerHSAuto2::InitBulletControl() {
    if (!useData) return;
    // The tower's launcher, then two more, for bulletOther1 and (in the skill) bulletOther2.
    if (!bulletControl2) bulletControl2 = GetGameObject().AddComponent<BulletControl>();
    if (!bulletControl3) bulletControl3 = GetGameObject().AddComponent<BulletControl>();
    if (bulletControl) InitLauncher(*bulletControl, 1, 1, true);
    InitLauncher(*bulletControl2, useData->bulletOther1, useData->bulletHitPrefab, 1, 1,
                 useData->bulletHeadPrefab);
    InitLauncher(*bulletControl3, useData->bulletOther2, useData->bulletHitPrefab, 1, 1,
                 useData->bulletHeadPrefab);
}

Routine TowerHSAuto2::Fight() {
    return AimedAttack::Fight(*this, [this](const Ref<IUnit>& target) {
        // The skill's launcher with its daze, else one of two at random.
        if (UnitGoneOrDead(target)) return;
        const bool isCrit = GetCrit();
        BulletControl* launcher = nullptr;
        AfterAction after;
        if (useSkill) {
            launcher = bulletControl3.Get();
            after = AfterAction(this, &TowerHSAuto2::CastDazed);
        } else {
            launcher = Random::Range(0, 2) == 0 ? bulletControl2.Get() : bulletControl.Get();
        }
        if (launcher)
            launcher->SetTarget(&target->GetTransform(), target.Get(), HitCallback(), isCrit, nullptr,
                                nullptr, std::move(after));
        PlayAt(Hero2WearsSkin2() ? AudioName::HS2001_atk_2 : AudioName::HS2001_atk);
    });
}

std::vector<RaycastHit2D> TowerHSAuto2::Scan2D(Vector3 beginPosition) {
    return Physics2D::CircleCastAll(beginPosition.XY(), kDazeRadius, {0, 0}, 0, 1u << BattleLayers::IUnit);
}

void TowerHSAuto2::CastDazed(Vector3 position) {
    // Every live enemy about the landing point.
    std::vector<Ref<IUnit>> dazed;
    for (const RaycastHit2D& hit : Scan2D(position)) {
        if (!hit.transform || !hit.transform->GetGameObject().CompareTag("Enemy")) continue;
        IUnit* unit = hit.transform->GetGameObject().GetComponent<IUnit>();
        if (unit && !unit->IsDead()) dazed.push_back(UnitRef(unit));
    }
    for (const Ref<IUnit>& unit : dazed)
        if (!UnitGoneOrDead(unit) && dazedBuff) unit->TakeBuff(dazedBuff);
    // The hit's sound, by the hero's skin.
    PlayAt(Hero2WearsSkin2() ? AudioName::HS2000_hit_2 : AudioName::HS2000_hit);
}

void TowerHSAuto2::SetBuff(std::shared_ptr<EnemyBuffInstance> eBuff,
                           std::shared_ptr<TowerBuffInstance> tBuff) {
    dazedBuff = std::move(eBuff);
    rangeBuff = std::move(tBuff);
}

void TowerHSAuto2::RunSkill(float duration) {
    StartCoroutine(RunInCor(duration));
}

Routine TowerHSAuto2::RunInCor(float duration) {
    // The effect on, the range buff taken, for the skill's duration.
    if (eff) eff->SetActive(true);
    useSkill = true;
    if (rangeBuff) TakeBuff(rangeBuff, true);
    // On game time.
    co_await WaitForSeconds{duration};
    // When it ends: the effect off, the range buff taken back.
    if (eff) eff->SetActive(false);
    useSkill = false;
    if (rangeBuff) RemoveBuff(rangeBuff.get());
}
