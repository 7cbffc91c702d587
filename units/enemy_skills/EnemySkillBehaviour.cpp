#include "units/enemy_skills/EnemySkillBehaviour.h"

#include <algorithm>
#include <utility>

#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/records/AssetRef.h"
#include "foundation/records/EnemySkill.h"
#include "units/enemies/Enemy.h"

EnemySkillBehaviour::EnemySkillBehaviour(const EnemySkillBehaviour& other)
    : lf::Component(other), name_(other.name_), asset_(other.asset_) {}

void EnemySkillBehaviour::SetAsset(std::string name, std::shared_ptr<const EnemySkill> asset) {
    name_ = std::move(name);
    asset_ = std::move(asset);
}

SkillType EnemySkillBehaviour::Type() const {
    return asset_ ? asset_->type : SkillType::None;
}

float EnemySkillBehaviour::CoolDownFirst() const {
    return asset_ ? asset_->coolDownFirst : EnemySkill{}.coolDownFirst;
}

float EnemySkillBehaviour::CastTime() const {
    return asset_ ? asset_->castTime : EnemySkill{}.castTime;
}

void EnemySkillBehaviour::Init(Enemy* /*unit*/, int /*level*/) {
    // The battle controller resets the skills it knows of (each once) when the battle ends.
    if (StageManager* stage = StageManager::Instance()) stage->RegisterSkill(this);
}

void EnemySkillBehaviour::ResetValue() {}

float EnemySkillBehaviour::GetCoolDown(int level) const {
    return asset_ ? asset_->GetCoolDown(level) : 0;
}

lf::GameObject* EnemySkillBehaviour::FindOrCreateEffect(lf::Transform& owner, const std::string& effect) {
    AssetRef ref;
    if (!AssetRef::Split(effect, ref)) return nullptr;
    if (lf::Transform* child = owner.Find(ref.name)) return &child->GetGameObject();
    lf::Ref<lf::GameObject> prefab = lf::AssetStore::LoadTemplate(ref.bundle, ref.name);
    if (!prefab) return nullptr;
    lf::GameObject* go = lf::Instantiate(prefab.Get(), &owner);
    if (go) go->SetName(ref.name);
    return go;
}

void EnemySkillBehaviour::HoldSkill(Enemy* caster) {
    if (!caster || !asset_) return;
    if (lf::GameObject* eff = FindOrCreateEffect(caster->GetTransform(), asset_->holdEffPrefab))
        eff->SetActive(true);
}

void EnemySkillBehaviour::StopHold(Enemy* caster) {
    if (!caster || !asset_) return;
    AssetRef ref;
    if (!AssetRef::Split(asset_->holdEffPrefab, ref)) return;
    if (lf::Transform* child = caster->GetTransform().Find(ref.name)) child->GetGameObject().SetActive(false);
}

void EnemySkillBehaviour::CastSkill(Enemy* /*caster*/, int /*level*/) {}

namespace {

// Shows an effect, or replays it when it is already shown.
void ShowOrReplay(lf::GameObject* eff) {
    if (!eff) return;
    if (eff->ActiveSelf()) {
        for (lf::ParticleSystem* ps : eff->GetComponentsInChildren<lf::ParticleSystem>()) {
            ps->Clear(false);
            ps->Play(false);
        }
    } else {
        eff->SetActive(true);
    }
}

}  // namespace

void EnemySkillBehaviour::CreateCastEff(Enemy* caster) {
    if (!caster || !asset_) return;
    ShowOrReplay(FindOrCreateEffect(caster->GetTransform(), asset_->castEffectPrefab));
}

void EnemySkillBehaviour::CreateTakeEff(Enemy* taker) {
    if (!taker || !asset_) return;
    ShowOrReplay(FindOrCreateEffect(taker->GetTransform(), asset_->takeEffectPrefab));
}

void EnemySkillBehaviour::HideTakeEff(IUnit* taker) {
    if (!taker || !asset_) return;
    AssetRef ref;
    if (!AssetRef::Split(asset_->takeEffectPrefab, ref)) return;
    if (lf::Transform* child = taker->GetTransform().Find(ref.name)) child->GetGameObject().SetActive(false);
}

std::vector<Enemy*> EnemySkillBehaviour::EnemiesInRadius(Enemy* caster, float radius) {
    std::vector<Enemy*> found;
    if (!caster) return found;
    const lf::Vector3 at = caster->GetHitPosition();
    const uint32_t mask = lf::LayerMask::GetMask({"IUnit"});
    for (const lf::RaycastHit2D& hit : lf::Physics2D::CircleCastAll({at.x, at.y}, radius, {0, 0}, 0, mask)) {
        if (!hit.collider || !hit.collider->GetGameObject().CompareTag("Enemy")) continue;
        if (hit.transform == &caster->GetTransform()) continue;
        Enemy* enemy = hit.collider->GetGameObject().GetComponent<Enemy>();
        if (!enemy || enemy == caster) continue;
        if (std::find(found.begin(), found.end(), enemy) == found.end()) found.push_back(enemy);
    }
    return found;
}

const std::string& EnemySkillBehaviour::KindOf(const Enemy& unit) {
    return unit.useConfig.KindId;
}

void EnemySkillBehaviour::LogMissingLevel(int level, const char* listName) const {
    lf::Debug::LogError(name_ + ": " + listName + " has no entry for level " + std::to_string(level));
}
