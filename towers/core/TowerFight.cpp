// The tower's attack loop and the chain of one hit (the rest of Tower is in Tower.cpp).
#include <algorithm>
#include <string>

#include "battle/board/Barrier.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioName.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/EnemyConfig.h"
#include "foundation/records/TowerData.h"
#include "towers/core/Tower.h"
#include "towers/launchers/BulletControl.h"

using namespace lf;

namespace {

// Game-time waits end this close to their time, as the engine's own waits do.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// ---- The attack loop ----

bool Tower::AttackHeld() const {
    StageManager* stage = StageManager::Instance();
    return freezeCount > 0 || (stage && stage->inFirst);
}

Routine Tower::WaitForTarget(float intervalWait, Ref<IUnit>& target) {
    target.Reset();
    // Held while frozen or before the first wave.
    if (AttackHeld()) {
        co_await NextFrame{};
        co_return;
    }
    // The interval since the last shot.
    if (!attackReady) {
        co_await YieldToWaitAtkInterval(intervalWait);
        attackReady = true;
    }
    // A target, or a search again in a quarter of a second.
    Ref<IUnit> found = GetEnemyTarget();
    if (UnitGoneOrDead(found)) {
        co_await YieldToWaitSomeTime(kSearchPeriod);
        co_return;
    }
    target = found;
}

Routine Tower::Fight() {
    // A stopped tower ends its loop.
    while (running) {
        const float windUp = useData ? useData->attackReadyDuration : 0;
        // A target, once the attack interval (less the wind-up) has passed.
        Ref<IUnit> target;
        co_await WaitForTarget(std::max(attackInterval - windUp, windUp), target);
        if (!target) continue;
        // Turn, play the attack and wind up on game time.
        TurnFace(target.Get());
        PuppetAtk();
        co_await WaitForSeconds{windUp};
        // The shot, when the target still lives; the attack counts either way.
        ActionAtkAnimBegin();
        attackReady = false;
        if (!UnitGoneOrDead(target) && bulletControl) {
            const bool isCrit = GetCrit();
            bulletControl->SetTarget(&target->GetTransform(), target.Get(), HitCallback(), isCrit, nullptr,
                                     nullptr, nullptr);
            AtkSound();
        }
        ActionAtkAnimCompleted();
    }
}

Routine Tower::YieldToWaitAtkInterval(float time) {
    // Frame times of game time added up from 0; a hook that sets attackReady ends the wait at once.
    double sum = 0;
    double last = Time::FrameTimeAsDouble();
    while (sum < time - kTimeEpsilon) {
        if (attackReady) co_return;
        co_await NextFrame{};
        const double now = Time::FrameTimeAsDouble();
        sum += now - last;
        last = now;
    }
    while (freezeCount > 0)
        co_await NextFrame{};
}

Routine Tower::YieldToWaitSomeTime(float time) {
    co_await WaitForSeconds{time};
    while (freezeCount > 0)
        co_await NextFrame{};
}

Ref<IUnit> Tower::GetEnemyTarget() {
    // The focus target while it is in range.
    if (!UnitGoneOrDead(currFocus) &&
        (std::find(eIdList.begin(), eIdList.end(), currFocusId) != eIdList.end() ||
         std::find(bIdList.begin(), bIdList.end(), currFocusId) != bIdList.end()))
        return currFocus;
    // Otherwise the enemy that entered the range first.
    return FirstEnemyInRange();
}

Ref<IUnit> Tower::FirstEnemyInRange() {
    // The enemy that entered earliest; one destroyed without notice is dropped.
    if (eIdList.empty()) return {};
    const int id = eIdList.front();
    auto found = idToIUnitDict.find(id);
    if (found == idToIUnitDict.end() || !found->second) {
        eIdList.erase(eIdList.begin());
        if (found != idToIUnitDict.end()) idToIUnitDict.erase(found);
        return {};
    }
    return found->second;
}

void Tower::PuppetAtk() {
    if (!puppet) return;
    AnimationState* state = puppet->State();
    if (!state) return;
    state->SetAnimation(0, "attack", false);
    state->AddAnimation(0, "idle", true, 0);
}

void Tower::ActionAtkAnimBegin() {
    OnAttackAnimBegin.Raise(this);
}

void Tower::ActionAtkAnimCompleted() {
    OnAttackAnimCompleted.Raise(this);
}

float Tower::ChanceRoll() {
    // 2^24 evenly spaced steps from 0, the last below 1.
    return static_cast<float>(Random::NextUInt() >> 8) / static_cast<float>(1u << 24);
}

bool Tower::GetCrit() {
    return ChanceRoll() < cirt + (useData ? useData->atkCrit : 0);
}

float Tower::CritDamage(float useDamage) {
    return cirtDamage * useDamage;
}

void Tower::PlayTowerSound(const char* suffix, bool atTower) {
    if (soundsOf_ != towerID) {
        soundsOf_ = towerID;
        sounds_.clear();
    }
    auto known = std::find_if(sounds_.begin(), sounds_.end(),
                              [suffix](const TowerSound& s) { return s.suffix == suffix; });
    if (known == sounds_.end()) {
        AudioName sound = AudioName::Null;
        if (!TryParseAudioName(towerID + suffix, sound)) sound = AudioName::Null;
        known = sounds_.insert(sounds_.end(), {suffix, sound});
    }
    if (known->name == AudioName::Null) return;
    AudioController::Instance()->SoundPlay(known->name, atTower ? &GetGameObject() : nullptr, false, 0, false,
                                           1);
}

void Tower::AtkSound() {
    PlayTowerSound("_atk", true);
}

void Tower::AtkHit() {
    PlayTowerSound("_hit", false);
}

// ---- The hit chain ----

void Tower::SendDamage(IUnit* e, int type, bool isCrit, Vector3 bulletV3) {
    (void)type;
    (void)bulletV3;
    // Nothing for a missing or dead unit.
    if (!e || e->IsDead()) return;
    // The damage of this moment through the chain, then delivery.
    const float d = BeforeHitCalculateDamage(e, isCrit);
    e->TakeDamage(d, KillCallback(), isCrit);
    // The tower's debuff scales the hit's final damage; it runs also after a kill.
    if (useData && useData->eBuffInstance.buffType != EnemyBuffType::None)
        e->TakeBuff(std::shared_ptr<EnemyBuffInstance>(useData, &useData->eBuffInstance), d, KillCallback());
    // The hit's own effects, then what follows every hit.
    AtkHit();
    EndHitCalculate(e);
}

float Tower::BeforeHitCalculateDamage(IUnit* e, bool isCrit) {
    float d = damage;
    // Handlers added during the walk join the next hit.
    const std::size_t count = OnHitBefore.size();
    for (std::size_t i = 0; i < count && i < OnHitBefore.size(); ++i) {
        const HitBeforeHandler handler = OnHitBefore[i];
        if (handler && !handler.Expired()) d = handler(this, e, d);
    }
    if (isCrit) d = CritDamage(d);
    return d;
}

void Tower::EndHitCalculate(IUnit* e) {
    OnHitAfter.Raise(this, e);
}

void Tower::UnitBeKill(Vector3 position, IUnit* unit) {
    if (!unit) return;
    StageManager* stage = StageManager::Instance();
    if (auto* barrier = dynamic_cast<Barrier*>(unit)) {
        if (stage)
            stage->TakeEnegry(static_cast<float>(barrier->GetBarrierEnergy()), barrierEnergyBuff, true,
                              position, true, barrier->isChest);
        OnBarrierKill.Raise(position, unit);
        return;
    }
    const EnemyConfig* config = unit->GetEnemyConfig();
    if (!config || !stage) return;
    stage->TakeResourceWhenEnemyKill(config->energyGet * (1 + enemyEnergyBuff), config->goldGet,
                                     config->expGet, unit->GetHitPosition());
}
