#include "towers/kinds/TowerHeroSkill2002.h"

#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/MapPoint.h"
#include "foundation/records/TowerData.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"

using namespace lf;

namespace {

bool Hero2WearsSkin2() {
    return SaveData::GetHeroWearSuit(HeroClass::Hero2) == 2;
}

void PlayAt(AudioName sound, GameObject* at) {
    if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(sound, at, false, 0, false, 1);
}

}  // namespace

void TowerHeroSkill2002::SetInitValue(Ref<IUnit> focus, std::string id, std::shared_ptr<TowerData> data,
                                      Vector3Int seat, float atkUp, float next, int) {
    // Always level 3: the ring shows the max-level text.
    Tower::SetInitValue(std::move(focus), std::move(id), std::move(data), seat, atkUp, next, 3);
}

Routine TowerHeroSkill2002::StartRoutine() {
    co_await Tower::StartRoutine();
    // The lifetime from the hero's first skill 2002, at this level.
    if (Hero* h = Hero::Instance()) {
        for (const auto& skill : h->skillList) {
            if (skill && skill->Id == "HS2002") {
                hold = skill->GetValue1(Level - 1);
                break;
            }
        }
    }
    // The clock starts with the first wave.
    for (;;) {
        StageManager* stage = StageManager::Instance();
        if (!stage || !stage->inFirst) break;
        co_await NextFrame{};
    }
    // It stands for its lifetime of game time, then turns to stone.
    co_await WaitForSeconds{hold};
    Recycle(true);
}

void TowerHeroSkill2002::FollowEnergyChange(float) {}

Ref<IUnit> TowerHeroSkill2002::GetEnemyTarget() {
    // The first enemy in range; no focus, no barriers.
    return FirstEnemyInRange();
}

void TowerHeroSkill2002::SendDamage(IUnit*, int, bool, Vector3 bulletV3) {
    // The debuff on every enemy about the landing point; no damage, no hooks.
    if (useData && useData->eBuffInstance.buffType != EnemyBuffType::None) {
        const std::vector<Ref<IUnit>> around = CastCircleIUnit(bulletV3.XY(), kDebuffRadius, "Enemy");
        const std::shared_ptr<EnemyBuffInstance> debuff(useData, &useData->eBuffInstance);
        for (const Ref<IUnit>& unit : around)
            if (!UnitGoneOrDead(unit)) unit->TakeBuff(debuff);
    }
    AtkHit();
}

void TowerHeroSkill2002::AtkSound() {
    PlayAt(Hero2WearsSkin2() ? AudioName::HS2001_atk_2 : AudioName::HS2001_atk, &GetGameObject());
}

void TowerHeroSkill2002::AtkHit() {
    PlayAt(Hero2WearsSkin2() ? AudioName::HS2000_hit_2 : AudioName::HS2000_hit, &GetGameObject());
}

void TowerHeroSkill2002::TurnToStone() {
    StageManager* stage = StageManager::Instance();
    if (!stage) return;
    // A one-cell stone barrier on the seat the tower was built on (not a cell rounded from its
    // position); the battle takes the seat off the board while it stands.
    GameObject* stone = stage->CreatBarrierSpecial(useV3, MapPoint(MapMain::Barrier, 0, 0, 0, kStoneHpLevel));
    // The skeleton stays as the barrier's look.
    if (stone && puppet) {
        puppet->GetTransform().SetParent(&stone->GetTransform(), true);
        if (AnimationState* state = puppet->State()) state->SetAnimation(0, "stone", false);
    }
    // Not on the tower, which goes now.
    PlayAt(AudioName::HS2002_die, stone);
}

void TowerHeroSkill2002::Recycle(bool now) {
    // Turned to stone once, by the end of its time or by a sale.
    if (!isRecycle) TurnToStone();
    Tower::Recycle(now);
}
