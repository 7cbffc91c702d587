#include "units/hero_skills/HeroSkill1001.h"

#include <algorithm>
#include <limits>

#include "battle/board/BattleLayers.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "towers/launchers/BulletImpaleHoodleControl.h"
#include "units/enemies/Enemy.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/SkillPrefabs.h"

void HeroSkill1001::GetPrefab() {
    HeroSkillBehaviour::GetPrefab();
    const auto* set = dynamic_cast<const HS1001Prefab*>(skillPrefab.get());
    bulletPrefab = set ? set->bulletPrefab : nullptr;
    bulletHitPrefab = set ? set->bulletHitPrefab : nullptr;
}

void HeroSkill1001::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // No enemy struck yet; the rolling ball's launcher is added to the hero, its balls under "BulletParent".
    eHash.clear();
    lf::GameObject* parent = lf::GameObject::Find("BulletParent");
    bulletParent = parent ? &parent->GetTransform() : nullptr;
    if (!h) return;
    impaler = h->GetGameObject().AddComponent<BulletImpaleHoodleControl>();
    impaler->Init(bulletPrefab, bulletHitPrefab, bulletParent.Get(), &h->GetTransform(), 12, 1, 2, nullptr,
                  0);
}

IUnit* HeroSkill1001::SearchTarget(lf::Vector3 p) const {
    // The nearest live enemy within reach that this cast has not struck yet.
    IUnit* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (lf::Collider2D* col :
         lf::Physics2D::OverlapCircleAll(p.XY(), kSearchRadius, 1u << BattleLayers::IUnit)) {
        if (!col) continue;
        Enemy* enemy = col->GetGameObject().GetComponent<Enemy>();
        if (!enemy || enemy->IsDead()) continue;
        const bool struck = std::any_of(eHash.begin(), eHash.end(), [enemy](const lf::Ref<IUnit>& u) {
            return u.Get() == static_cast<IUnit*>(enemy);
        });
        if (struck) continue;
        const float distance = (enemy->GetHitPosition() - p).Magnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = enemy;
        }
    }
    return best;
}

bool HeroSkill1001::CastSkill(lf::Vector3 upPosition) {
    // No cast without a hero, its launcher and an enemy in reach; a refused cast sounds so.
    if (!currHero || !impaler) return false;
    IUnit* target = SearchTarget(currHero->GetTransform().Position());
    if (!target) {
        PlaySound(AudioName::Common_LcakMoney);
        return false;
    }
    HeroSkillBehaviour::CastSkill(upPosition);
    PlaySound(AudioName::HS1001_cast);
    eHash.clear();
    impaler->SetTarget(target->GetHitPosition(),
                       BulletImpaleHoodleControl::HoodleHit(this, &HeroSkill1001::OnBallHit));
    return true;
}

void HeroSkill1001::OnBallHit(IUnit* unit, int /*kind*/, bool /*isCrit*/) {
    // Only a live enemy is struck, once per cast; the ball rolls on to the nearest enemy not yet struck,
    // or ends.
    if (!unit || unit->IsDead() || !unit->GetTransform().GetGameObject().CompareTag("Enemy")) return;
    const lf::Ref<IUnit> struck = UnitRef(unit);
    const lf::Vector3 at = unit->GetHitPosition();
    if (StageManager* stage = StageManager::Instance()) stage->CameraShake(0.5f);
    unit->TakeDamage(Value1() * RoundGrowth(Value2()), KillCredit(), false);
    eHash.push_back(struck);
    if (impaler) {
        if (IUnit* next = SearchTarget(at))
            impaler->SetTargetContinue(next->GetHitPosition());
        else
            impaler->flyDetla = std::numeric_limits<float>::max();
    }
    PlaySound(AudioName::HS1001_hit);
}

std::string HeroSkill1001::GetMainDescr(int level) {
    return Describe(level, {.breakLines = false});
}
