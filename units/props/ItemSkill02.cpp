/*
 * Lays a bomb on a board cell and damages the units around it when its trigger reports a hit.
 * CastSkill checks that a bomb can be laid, spends the prop, and makes or reuses a single bomb
 * object. The trigger then calls Blast, which finds the units, damages them and hides the bomb.
 * The bomb's active state links the two: while it is active, another cast is refused.
 */
#include "units/props/ItemSkill02.h"

#include <vector>

#include "battle/board/Barrier.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/audio/AudioController.h"
#include "foundation/records/EnemyConfig.h"
#include "towers/launchers/BulletTriggerBomb.h"

ItemSkill02::Data ItemSkill02::Data::Read(const lf::JsonReader& r) {
    Data d;
    ItemSkillData::ReadInto(r, d);
    // The shared fields are read first, then the bomb's template location, which is marked as
    // required.
    d.bombPrefab = r.String("bombPrefab", d.bombPrefab, lf::JsonReader::Need::Required);
    return d;
}

void ItemSkill02::Init(Hero* hero, int index) {
    ItemSkill::Init(hero, index);
    bulletParent = FindBulletParent();
    // Needs the asset set beforehand. If it is absent or of another type, bombPrefab stays empty
    // and CastSkill refuses.
    if (const Data* data = AssetAs<Data>()) bombPrefab = LoadPropTemplate(data->bombPrefab);
}

bool ItemSkill02::BombWaits() const {
    // Blast hides the bomb when it goes off, so an active bomb is one that has not exploded yet.
    return bombNow && bombNow->ActiveSelf();
}

bool ItemSkill02::CastSkill(lf::Vector3 upPosition) {
    // A bomb that cannot be laid spends nothing.
    if (!bombPrefab || BombWaits()) return Refuse();
    if (!ItemSkill::CastSkill(upPosition)) return Refuse();
    StageManager* stage = StageManager::Instance();
    // The place comes from the stage's chosen cell, not from the button position: cell (3, 4)
    // gives (3, 4, 0).
    const lf::Vector3Int cell = stage ? stage->item102Position : lf::Vector3Int{};
    const lf::Vector3 place{static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
    // The bomb and its two effects, made once.
    if (!bombNow) {
        bombNow = MakeNamed(bombPrefab.Get(), bulletParent.Get(), place);
        if (!bombNow) return false;
        trigger = bombNow->GetComponent<BulletTriggerBomb>();
        // Connected once, when the bomb is made; later casts reuse the same object and its link to
        // Blast.
        if (trigger) trigger->action = HitAction(this, &ItemSkill02::Blast);
        const char* effects = "ABPrefab/Effect/Common";
        appearEffect = MakeNamed(lf::AssetStore::LoadTemplate(effects, "vfx_bomb_appear").Get(),
                                 bulletParent.Get(), place);
        bombEffect =
            MakeNamed(lf::AssetStore::LoadTemplate(effects, "vfx_bomb").Get(), bulletParent.Get(), place);
        // Both effects start hidden: the first is shown at the end of this cast, the second only
        // by Blast.
        if (appearEffect) appearEffect->SetActive(false);
        if (bombEffect) bombEffect->SetActive(false);
    }
    if (trigger) trigger->ReEnter();
    bombNow->SetActive(true);
    if (appearEffect) appearEffect->SetActive(true);
    AudioController::Instance()->SoundPlay(AudioName::I02_plane);
    ReportUse();
    return true;
}

void ItemSkill02::Blast(IUnit* /*unit*/, int /*kind*/, bool /*isCrit*/, lf::Vector3 position) {
    StageManager* stage = StageManager::Instance();
    if (stage) stage->CameraShake(0.5f);
    // The bomb's own position replaces the reported one, so the blast is centred on the bomb and
    // not on the point of contact.
    if (bombNow) position = bombNow->GetTransform().Position();
    // value3 is the blast radius, and the mask limits the search to colliders on the "IUnit"
    // layer.
    const std::vector<lf::Collider2D*> found = lf::Physics2D::OverlapCircleAll(
        {position.x, position.y}, value3(), lf::LayerMask::GetMask({"IUnit"}));
    AudioController::Instance()->SoundPlay(AudioName::I02_explode);
    // The units first: a kill may change the lists the colliders belong to.
    std::vector<lf::Ref<IUnit>> units;
    for (lf::Collider2D* collider : found)
        if (collider)
            if (IUnit* unit = collider->GetGameObject().GetComponent<IUnit>()) units.push_back(UnitRef(unit));
    for (const lf::Ref<IUnit>& unit : units) {
        // Checked again for each unit, because damage to an earlier one may have removed or killed
        // this one since the list was made.
        if (UnitGoneOrDead(unit)) continue;
        float damage = kOrdinaryDamage;
        // A barrier takes value2, a boss value1 and any other unit kOrdinaryDamage. The barrier
        // test comes first, so a barrier's enemy record is never consulted.
        if (dynamic_cast<Barrier*>(unit.Get()))
            damage = value2();
        else if (const EnemyConfig* config = unit->GetEnemyConfig(); config && config->isBoss)
            damage = value1();
        unit->TakeDamage(damage, KillCredit(), false);
    }
    // Hiding the bomb also makes BombWaits false, which allows the next cast.
    if (bombNow) bombNow->SetActive(false);
    if (bombEffect) bombEffect->SetActive(true);
}
