/*
 * Fires a volley from the empty seats and deals the damage for its hits. Init makes one launcher
 * object and gives it a hit callback, CastSkill hands that launcher the seats, and each reported
 * hit comes back through OnShotHit. The launcher is made once per set-up and reused by later
 * casts.
 */
#include "units/hero_skills/HeroSkill5002.h"

#include <string>

#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "towers/core/TowerManager.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/HS5002Holder.h"
#include "units/hero_skills/SkillPrefabs.h"

void HeroSkill5002::GetPrefab() {
    HeroSkillBehaviour::GetPrefab();
    const auto* set = dynamic_cast<const HS5002Prefab*>(skillPrefab.get());
    prefab = set ? set->prefab : nullptr;
}

void HeroSkill5002::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // The volley's holder under the barrier parent.
    lf::GameObject* p = lf::GameObject::Find(BattleScene::kBarrierParent);
    parent = p ? &p->GetTransform() : nullptr;
    // A missing template and a failed clone both end in the fallback below, so there is an object
    // to carry the launcher either way.
    lf::GameObject* go = prefab ? lf::Instantiate(prefab.Get(), parent.Get()) : nullptr;
    if (!go) {
        lf::Debug::LogWarning("HeroSkill " + Id() + ": no volley template, a bare launcher without shots");
        go = lf::GameObject::Create("HS5002Holder", parent.Get());
    }
    RenameClone(*go, std::to_string(lf::Time::FrameCount()));
    // The launcher takes the hero's position once, at set-up; without a hero it stays where it was
    // created.
    if (h) go->GetTransform().SetPosition(h->GetTransform().Position());
    HS5002Holder* launcher = go->GetComponent<HS5002Holder>();
    if (!launcher) launcher = go->AddComponent<HS5002Holder>();
    holder = launcher;
    // The launcher is a separate object and may report a hit after this skill is gone, so the
    // callback checks the reference first.
    lf::Ref<HeroSkill5002> self(this);
    launcher->Init([self](IUnit* unit, int kind, bool crit, lf::Vector3 point) {
        if (self) self->OnShotHit(unit, kind, crit, point);
    });
}

bool HeroSkill5002::CastSkill(lf::Vector3 upPosition) {
    // Not before the first wave; a shot from every empty seat.
    StageManager* stage = StageManager::Instance();
    // Refused before the base cast, so a try during the first phase runs none of it.
    if (!stage || stage->inFirst) return false;
    HeroSkillBehaviour::CastSkill(upPosition);
    TowerManager* roster = TowerManager::Instance();
    // The seats are read at the moment of the cast, so building or selling beforehand changes the
    // volley.
    if (holder && roster) holder->SendBullet(roster->GetTotalEmptySeat());
    PlaySound(AudioName::HS5002_cast);
    return true;
}

void HeroSkill5002::OnShotHit(IUnit* unit, int /*kind*/, bool /*isCrit*/, lf::Vector3 /*point*/) {
    // Only a live unit is struck; its take effect follows while it still exists.
    if (!unit || unit->IsDead()) return;
    lf::Transform& at = unit->GetTransform();
    // Taken before the damage, which may destroy the unit; the check afterwards keeps the effect
    // from using a transform that has gone with it.
    const lf::Ref<IUnit> struck = UnitRef(unit);
    // Damage grows with the round at the time of the hit, not of the cast: value1 20 and value2
    // 0.1 in round 6 give 20 x 1.5 = 30.
    unit->TakeDamage(Value1() * RoundGrowth(Value2()), KillCredit(), false);
    if (struck) CreateTakeEff(at, true);
    // Shakes once for each live unit struck, even when the hit destroyed it.
    if (StageManager* stage = StageManager::Instance()) stage->CameraShake(0.5f);
}
