/*
 * Each tower event leads to ScanAndBuffOperation, which looks for a near mushroom and then gives
 * or removes the shared buff. The scan first narrows the field to towers close by, then
 * ScanMushroom tests distance and class. No result is stored between events, so each one decides
 * afresh.
 */
#include "towers/talents/TowerTalent2010.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "towers/core/Tower.h"

namespace {
constexpr float kScanRadius = 2;
}

void TowerTalent2010::Init(Tower* t, std::vector<std::string>&, std::vector<TowerTalentRarity>&, int level) {
    if (!t || t->towerID != "T403") return;
    Register(level);
    range = GetValue2(level - 1);
    if (!buff) buff = NewBuff(TowerBuffType::Atk, GetValue1(level - 1));
    std::shared_ptr<TowerTalent2010> self = Self<TowerTalent2010>();
    if (!self) return;
    // Both events run the same test: a new neighbour can end the buff and a removed one can bring
    // it back.
    t->OnTowerAdd.Add(*t, [self](Tower* tower, bool isThis) { self->ScanAndBuffOperation(tower, isThis); });
    t->OnTowerReduce.Add(*t,
                         [self](Tower* tower, bool isThis) { self->ScanAndBuffOperation(tower, isThis); });
}

std::vector<lf::Collider2D*> TowerTalent2010::Scan2D(lf::Vector3 caster) {
    std::vector<lf::Collider2D*> hits;
    const int layer = lf::LayerMask::NameToLayer("Tower");
    // A negative layer cannot be used as a shift count for the mask below.
    if (layer < 0) return hits;
    const lf::Vector2 centre{caster.x, caster.y};
    // A tower's collider on this layer is its range circle: the circle finds a tower by where it stands.
    for (lf::Collider2D* hit : lf::Physics2D::OverlapCircleAll(centre, kScanRadius, 1u << layer)) {
        const lf::Vector3 at = hit->GetTransform().Position();
        // A wide range circle can touch the scan circle from afar: a tower 3 away with range 2
        // overlaps it, but is dropped here.
        if (lf::Vector2::Distance(centre, {at.x, at.y}) <= kScanRadius) hits.push_back(hit);
    }
    return hits;
}

bool TowerTalent2010::ScanMushroom(Tower* t) {
    if (!t) return false;
    const lf::Vector3 position = t->GetTransform().Position();
    for (lf::Collider2D* hit : Scan2D(position)) {
        Tower* other = hit->GetGameObject().GetComponent<Tower>();
        // The scan also finds t itself, at distance 0, which would otherwise count as its own
        // neighbour.
        if (!other || other == t || !other->useData) continue;
        // Strictly closer: with a range of 1.5 a tower 1.41 away counts, one at exactly 1.5 does
        // not.
        if (lf::Vector3::Distance(position, other->GetTransform().Position()) < range &&
            other->useData->towerClass == TowerClass::Mushroom)
            return true;
    }
    return false;
}

void TowerTalent2010::BuffOpeation(Tower* t, bool hasMushroom, bool isThisTower) {
    if (!t || !buff) return;
    if (hasMushroom) {
        // The removal stands first so that it runs even when isThisTower is true.
        if (t->RemoveBuff(buff.get()) || isThisTower)
            t->AddTalentFocusContent(talentName, talentLv, TowerTalentRarity::Out);
    } else if (t->TakeBuff(buff, true)) {
        t->AddTalentFocusContent(talentName, talentLv, talentRarity);
    }
}

void TowerTalent2010::ScanAndBuffOperation(Tower* t, bool isThisTower) {
    BuffOpeation(t, ScanMushroom(t), isThisTower);
}

void TowerTalent2010::ResetValue() {
    TowerTalent::ResetValue();
    buff.reset();
}
