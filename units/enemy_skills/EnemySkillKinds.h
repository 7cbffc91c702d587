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
// shared record. The kinds are a constant table; the battle's enemy manager keeps a factory made from it.
class EnemySkillKinds {
  public:
    using Factory = KindFactory<EnemySkillBehaviour*(lf::GameObject&)>;

    // A factory holding every numbered kind.
    static Factory MakeFactory();
    // The kind of `id` in `kinds` added to `owner` (the base when `kinds` has none for it).
    static EnemySkillBehaviour* Make(const Factory& kinds, std::string_view id, lf::GameObject& owner);
    // The asset `id` of "ABPrefab/Enemy/Skill" read as its kind's record (the shared record for an id
    // without a kind); none (logged by the store) when there is no such asset.
    static std::shared_ptr<const EnemySkill> LoadAsset(std::string_view id);
};
