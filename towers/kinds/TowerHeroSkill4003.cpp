#include "towers/kinds/TowerHeroSkill4003.h"

#include <vector>

#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/TowerData.h"
#include "towers/launchers/BulletAreaControl.h"
#include "units/hero/Hero.h"

using namespace lf;

namespace {

void PlayAt(AudioName sound, GameObject& at) {
    if (AudioController* audio = AudioController::Instance())
        audio->SoundPlay(sound, &at, false, 0, false, 1);
}

}  // namespace

void TowerHeroSkill4003::SetInitValue(Ref<IUnit> focus, std::string id, std::shared_ptr<TowerData> data,
                                      Vector3Int seat, float atkUp, float next, int) {
    Tower::SetInitValue(std::move(focus), std::move(id), std::move(data), seat, atkUp, next, 3);
}

void TowerHeroSkill4003::FollowEnergyChange(float) {}

void TowerHeroSkill4003::InitBulletControl() {
    if (!bulletControl) return;
    // One strike effect, two hit effects, no muzzle flash; what it borrows stays out when the tower goes.
    InitLauncher(*bulletControl, 1, 2, false);
    areaer = bulletControl.Get() ? dynamic_cast<BulletAreaControl*>(bulletControl.Get()) : nullptr;
    bulletControl->DontDestroyBullet = true;
}

Routine TowerHeroSkill4003::Fight() {
    // No attack loop.
    co_await NextFrame{};
}

Ref<IUnit> TowerHeroSkill4003::GetEnemyTarget() {
    // The first enemy in range; no focus, no barriers (the strike does not use it).
    return FirstEnemyInRange();
}

Routine TowerHeroSkill4003::StartRoutine() {
    co_await Tower::StartRoutine();
    // The strike's values from the hero's first skill 4003, at this level; 0 without one.
    float value1 = 0, value2 = 0;
    if (Hero* h = Hero::Instance()) {
        for (const auto& skill : h->skillList) {
            if (skill && skill->Id == "HS4003") {
                value1 = skill->GetValue1(Level - 1);
                value2 = skill->GetValue2(Level - 1);
                break;
            }
        }
    }
    // The animation held until the first wave starts.
    Animator* animator = GetComponent<Animator>();
    if (animator) animator->SetSpeed(0);
    for (;;) {
        StageManager* stage = StageManager::Instance();
        if (!stage || !stage->inFirst) break;
        co_await NextFrame{};
    }
    // The strike begins.
    if (animator) animator->SetSpeed(1);
    if (puppet)
        if (AnimationState* state = puppet->State()) state->SetAnimation(0, "attack", false);
    PlayAt(AudioName::HS4003_plane, GetGameObject());
    // The delay, on game time.
    co_await WaitForSeconds{LevelValueOf(&TowerData::value1List, 0, "value1List")};
    // Then the strike.
    Strike(value1, value2);
}

void TowerHeroSkill4003::Strike(float damage, float dazed) {
    // The daze.
    buff = std::make_shared<EnemyBuffInstance>();
    buff->buffType = EnemyBuffType::Dazed;
    buff->buffDuration = dazed;
    // Every enemy in range now, once, from a copy of the list.
    std::vector<Ref<IUnit>> struck;
    for (int id : eIdList)
        if (auto found = idToIUnitDict.find(id); found != idToIUnitDict.end())
            struck.push_back(found->second);
    for (const Ref<IUnit>& unit : struck) {
        if (UnitGoneOrDead(unit)) continue;
        if (areaer) areaer->DisplayHitGo(unit->GetHitPosition());
        unit->TakeDamage(damage, KillCallback(), false);
        if (!UnitGoneOrDead(unit)) unit->TakeBuff(buff);
    }
    // The camera shakes; the blast's effect and sound at the tower.
    if (StageManager* stage = StageManager::Instance()) stage->CameraShake(kShake);
    if (areaer) areaer->DisplayBulletGo(GetTransform().Position());
    PlayAt(AudioName::HS4003_atk, GetGameObject());
    // Its one strike done, the tower goes.
    Recycle(true);
}
