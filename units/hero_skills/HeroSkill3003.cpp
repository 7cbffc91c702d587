/*
 * Answers a loss of base HP by striking the whole board. Init subscribes to the hero's damage
 * event and prepares one hidden cast effect, which OnHeroTakeDamage reuses for each strike.
 * EnemyBeKill decides what a kill pays, and ResetValue unsubscribes from the hero remembered at
 * set-up.
 */
#include "units/hero_skills/HeroSkill3003.h"

#include <string>

#include "battle/board/Barrier.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "units/enemies/EnemyManager.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/SkillPrefabs.h"

void HeroSkill3003::GetPrefab() {
    HeroSkillBehaviour::GetPrefab();
    // The cast yields null when the effect set is missing or of another type; the strike then goes
    // out with a null hit effect.
    const auto* set = dynamic_cast<const HS3003Prefab*>(skillPrefab.get());
    hitEffectPrefab = set ? set->hitEffectPrefab : nullptr;
}

void HeroSkill3003::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    if (!h) return;
    // Every loss of base HP is heard; the cast effect is made under the hero, hidden.
    h->OnTakeDamage += Delegate<void(float)>(this, &HeroSkill3003::OnHeroTakeDamage);
    subscribed_ = h;
    // Emptied first so that a repeated set-up doesn't keep particle systems of an earlier effect.
    ps.clear();
    if (castEffectPrefab) {
        if (lf::GameObject* eff = lf::Instantiate(castEffectPrefab.Get(), &h->GetTransform())) {
            RenameClone(*eff, "");
            eff->SetActive(false);
            castEffGo = eff;
            for (lf::ParticleSystem* p : eff->GetComponentsInChildren<lf::ParticleSystem>(true))
                ps.emplace_back(p);
        }
    }
}

void HeroSkill3003::OnHeroTakeDamage(float /*damage*/) {
    // The backlash strikes every enemy and every standing barrier, grown by the round.
    StageManager* stage = StageManager::Instance();
    if (stage) stage->CameraShake(0.5f);
    // The growth factor is worked out once and shared by both strikes. With value2 0.5 in round 3
    // it is 0.5 x 2 + 1 = 2, so a value1 of 10 deals 20.
    const float g = RoundGrowth(Value2());
    if (EnemyManager* spawner = EnemyManager::Instance())
        spawner->SendDamageToAllEnemy(Value1() * g, KillCredit(), hitEffectPrefab.Get());
    if (stage) stage->SendDamageToAllBarrier(Value3() * g, KillCredit());
    if (castEffGo) {
        // An effect still showing from an earlier loss is emptied and played again, since
        // activating an active object would not restart it.
        if (castEffGo->ActiveSelf()) {
            for (const lf::Ref<lf::ParticleSystem>& p : ps)
                if (p) {
                    p->Clear(false);
                    p->Play(false);
                }
        } else {
            castEffGo->SetActive(true);
        }
    }
    PlaySound(AudioName::HS3003_cast);
}

void HeroSkill3003::EnemyBeKill(lf::Vector3 position, IUnit* unit) {
    // A broken barrier gives its barrier energy (as a chest when it is one); an enemy the base credit.
    if (auto* barrier = dynamic_cast<Barrier*>(unit)) {
        if (StageManager* stage = StageManager::Instance())
            stage->TakeEnegry(static_cast<float>(barrier->GetBarrierEnergy()), 0, true, position, true,
                              barrier->isChest);
        // Returning here keeps a barrier from also earning the base credit for an enemy.
        return;
    }
    HeroSkillBehaviour::EnemyBeKill(position, unit);
}

void HeroSkill3003::ResetValue() {
    HeroSkillBehaviour::ResetValue();
    // Uses the hero stored at set-up, so unsubscribing doesn't depend on what the base reset did
    // to the current hero.
    if (subscribed_)
        subscribed_->OnTakeDamage -= Delegate<void(float)>(this, &HeroSkill3003::OnHeroTakeDamage);
    subscribed_ = nullptr;
}
