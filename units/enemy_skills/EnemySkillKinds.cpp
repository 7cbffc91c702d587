#include "units/enemy_skills/EnemySkillKinds.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkill1001.h"
#include "units/enemy_skills/EnemySkill1002.h"
#include "units/enemy_skills/EnemySkill1003.h"
#include "units/enemy_skills/EnemySkill1004.h"
#include "units/enemy_skills/EnemySkill1005.h"
#include "units/enemy_skills/EnemySkill1006.h"
#include "units/enemy_skills/EnemySkill1007.h"
#include "units/enemy_skills/EnemySkill1008.h"
#include "units/enemy_skills/EnemySkill1009.h"
#include "units/enemy_skills/EnemySkill1010.h"
#include "units/enemy_skills/EnemySkill1011.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

namespace {

struct Registry {
    EnemySkillKinds::Factory kinds{"EnemySkillKinds"};
    EnemySkillKinds::AssetFactory assets{"EnemySkillKinds.Assets"};

    // Kind K: its component, and its asset read as K::Values.
    template <class K>
    void Add(const std::string& id) {
        kinds.Register(id,
                       [](lf::GameObject& owner) -> EnemySkillBehaviour* { return owner.AddComponent<K>(); });
        assets.Register(id, [](std::string_view name) -> std::shared_ptr<const EnemySkill> {
            return lf::AssetStore::Load<typename K::Values>(EnemySkill::kBundle, name);
        });
    }

    Registry() {
        Add<EnemySkill1001>("ES1001");
        Add<EnemySkill1002>("ES1002");
        Add<EnemySkill1003>("ES1003");
        Add<EnemySkill1004>("ES1004");
        Add<EnemySkill1005>("ES1005");
        Add<EnemySkill1006>("ES1006");
        Add<EnemySkill1007>("ES1007");
        Add<EnemySkill1008>("ES1008");
        Add<EnemySkill1009>("ES1009");
        Add<EnemySkill1010>("ES1010");
        Add<EnemySkill1011>("ES1011");
    }
};

Registry& Get() {
    // Wiring of the program, like the store's loaders: it outlives engine resets.
    static Registry registry;
    return registry;
}

}  // namespace

EnemySkillKinds::Factory& EnemySkillKinds::Kinds() {
    return Get().kinds;
}

EnemySkillKinds::AssetFactory& EnemySkillKinds::Assets() {
    return Get().assets;
}

EnemySkillBehaviour* EnemySkillKinds::Make(std::string_view id, lf::GameObject& owner) {
    if (Kinds().Has(id)) return Kinds().Create(id, owner);
    return owner.AddComponent<EnemySkillBehaviour>();
}

std::shared_ptr<const EnemySkill> EnemySkillKinds::LoadAsset(std::string_view id) {
    if (Assets().Has(id)) return Assets().Create(id, id);
    return lf::AssetStore::Load<EnemySkill>(EnemySkill::kBundle, id);
}
