/*
 * Holds the behaviour the enemy skills share: values come from the asset given to SetAsset, and
 * effects are child objects of the unit they show on. Until an asset is set, the value getters
 * answer defaults and the hold, cast and take effects do nothing. An effect is found again by its
 * child name, so no pointer to it is kept here and one skill component can serve several units.
 */
#include "units/enemy_skills/EnemySkillBehaviour.h"

#include <utility>

#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/records/AssetRef.h"
#include "foundation/records/EnemySkill.h"
#include "units/enemies/Enemy.h"

// The copy shares the asset record instead of duplicating it, and is not registered with the stage
// until its own Init runs.
EnemySkillBehaviour::EnemySkillBehaviour(const EnemySkillBehaviour& other)
    : lf::Component(other), name_(other.name_), asset_(other.asset_) {}

void EnemySkillBehaviour::SetAsset(std::string name, std::shared_ptr<const EnemySkill> asset) {
    name_ = std::move(name);
    asset_ = std::move(asset);
}

SkillType EnemySkillBehaviour::Type() const {
    return asset_ ? asset_->type : SkillType::None;
}

// A temporary default record supplies the fallback, so the default value stays defined in
// EnemySkill alone.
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
    // The instance takes the template's name because the Find above searches by it; under another
    // name, the next call would make a second copy.
    if (go) go->SetName(ref.name);
    return go;
}

void EnemySkillBehaviour::HoldSkill(Enemy* caster) {
    if (!caster || !asset_) return;
    if (lf::GameObject* eff = FindOrCreateEffect(caster->GetTransform(), asset_->holdEffPrefab))
        eff->SetActive(true);
}

// Only looks the effect up and never creates it: a hold that showed nothing has nothing to hide.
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
            // Each system is cleared before it plays, so that the replay does not start among
            // particles left from the last one.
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
