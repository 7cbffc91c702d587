#include "units/hero_skills/HeroSkill2003.h"

#include <vector>

#include "battle/board/Barrier.h"
#include "battle/board/BarrierKind.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "units/hero_skills/HeroSkill2002.h"

bool HeroSkill2003::CastSkill(lf::Vector3 upPosition) {
    StageManager* stage = StageManager::Instance();
    if (!stage) return false;
    // A single-cell barrier drawn at random.
    std::vector<lf::Ref<Barrier>> candidates = stage->barrierList;
    lf::Ref<Barrier> target;
    while (!candidates.empty()) {
        const int index = lf::Random::Range(0, static_cast<int>(candidates.size()));
        const lf::Ref<Barrier>& pick = candidates[static_cast<size_t>(index)];
        if (!pick || pick->kind != BarrierKind::Single) {
            candidates.erase(candidates.begin() + index);
            continue;
        }
        target = pick;
        break;
    }
    // Without one the cast is refused, and sounds so.
    if (!target) {
        PlaySound(AudioName::Common_LcakMoney);
        return false;
    }
    // The barrier is broken; its energy is paid through the kill.
    const bool hasTowerAward = target->awardPoint.hasTowerAward;
    const lf::Vector3Int cell = target->anchor;
    target->TakeDamage(kBreak, KillAction(this, &HeroSkill2003::BarrierBeKill), false);
    // The cast's effect on the cell and its sound.
    if (lf::GameObject* eff = CreateCastEff())
        eff->GetTransform().SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
    PlaySound(AudioName::HS2003_cast);
    // A barrier that held no tower award leaves the tower "HS2002" on its cell.
    if (!hasTowerAward) stage->CreatTowerWhatever(HeroSkill2002::kTowerId, cell, 1);
    // The cast counts only once it has found a barrier.
    HeroSkillBehaviour::CastSkill(upPosition);
    return true;
}

void HeroSkill2003::BarrierBeKill(lf::Vector3 position, IUnit* unit) {
    auto* barrier = dynamic_cast<Barrier*>(unit);
    StageManager* stage = StageManager::Instance();
    if (!barrier || !stage) return;
    stage->TakeEnegry(static_cast<float>(barrier->GetBarrierEnergy()), 0, true, position, true, false);
}
