#pragma once

#include <memory>
#include <string_view>

#include "foundation/pools/KindFactory.h"

namespace lf {
class GameObject;
}
class EnemySkill;
class EnemySkillBehaviour;

// The numbered enemy skills by asset name ("ES1002" is EnemySkill1002): how a kind's live skill is made
// on an object, and how its asset is read (the shared fields and the kind's own values, as the kind's
// record, which derives from EnemySkill). An id without a kind gets the base EnemySkillBehaviour and the
// shared record. Both factories are wiring: filled with every kind on first use and kept across resets.
class EnemySkillKinds {
  public:
    using Factory = KindFactory<EnemySkillBehaviour*(lf::GameObject&)>;
    using AssetFactory = KindFactory<std::shared_ptr<const EnemySkill>(std::string_view)>;

    static Factory& Kinds();
    static AssetFactory& Assets();
    // The kind of `id` added to `owner` (the base when no kind is registered for it).
    static EnemySkillBehaviour* Make(std::string_view id, lf::GameObject& owner);
    // The asset `id` of "ABPrefab/Enemy/Skill" read as its kind's record (the shared record for an id
    // without a kind); none (logged by the store) when there is no such asset.
    static std::shared_ptr<const EnemySkill> LoadAsset(std::string_view id);
};
