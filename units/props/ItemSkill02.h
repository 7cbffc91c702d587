#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "units/props/ItemSkill.h"
#include "units/props/ItemSkillData.h"

class BulletTriggerBomb;

// The bomb: spent, it lays a bomb on the stage's prop-two cell (StageManager::item102Position). The first
// enemy that walks into it sets it off; 0.25 s later (its relay's wait) it blows up: the camera shakes
// and every unit within value3 takes value2 (a barrier), value1 (a boss) or 99999 (any other enemy),
// paid like any kill. While a bomb waits, and without its template, the prop refuses before it spends.
class ItemSkill02 : public ItemSkill {
  public:
    struct Data : ItemSkillData {
        static constexpr const char* kAssetType = "ItemSkill02";
        static Data Read(const lf::JsonReader& reader);
        // The bomb's template, "bundle/name".
        std::string bombPrefab;
    };
    static constexpr float kOrdinaryDamage = 99999;

    ItemSkill02() = default;
    ItemSkill02(const ItemSkill02& other) : ItemSkill(other) {}

    lf::Ref<lf::GameObject> bombPrefab;
    lf::Ref<lf::Transform> bulletParent;
    lf::Ref<lf::GameObject> bombNow;
    lf::Ref<BulletTriggerBomb> trigger;
    lf::Ref<lf::GameObject> appearEffect;
    lf::Ref<lf::GameObject> bombEffect;

    void Init(Hero* hero, int index) override;
    bool CastSkill(lf::Vector3 upPosition) override;
    // The blast, reported by the bomb's relay.
    void Blast(IUnit* unit, int kind, bool isCrit, lf::Vector3 position);
    // True while a laid bomb waits on the board.
    bool BombWaits() const;
};
