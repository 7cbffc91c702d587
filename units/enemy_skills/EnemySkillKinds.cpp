/*
 * Ties each numbered skill id to two functions, one adding the live component and one reading the
 * asset, in a single constant table. MakeFactory copies the component half into a factory that
 * Make consults, while LoadAsset searches the table directly. Both paths fall back to the base
 * type for an id they do not find, so one table entry serves both.
 */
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

// Kind K: its component made on an object, and its asset read as K::Values.
struct Kind {
    std::string_view id;
    EnemySkillBehaviour* (*make)(lf::GameObject& owner);
    std::shared_ptr<const EnemySkill> (*load)(std::string_view name);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. K must name a nested Values type whose shared pointer converts to one of EnemySkill.
template <class K>
constexpr Kind Of(std::string_view id) {
    return {id, [](lf::GameObject& owner) -> EnemySkillBehaviour* { return owner.AddComponent<K>(); },
            [](std::string_view name) -> std::shared_ptr<const EnemySkill> {
                return lf::AssetStore::Load<typename K::Values>(EnemySkill::kBundle, name);
            }};
}

constexpr Kind kKinds[] = {
    Of<EnemySkill1001>("ES1001"), Of<EnemySkill1002>("ES1002"), Of<EnemySkill1003>("ES1003"),
    Of<EnemySkill1004>("ES1004"), Of<EnemySkill1005>("ES1005"), Of<EnemySkill1006>("ES1006"),
    Of<EnemySkill1007>("ES1007"), Of<EnemySkill1008>("ES1008"), Of<EnemySkill1009>("ES1009"),
    Of<EnemySkill1010>("ES1010"), Of<EnemySkill1011>("ES1011"),
};

// The match is exact: "ES1002" finds its entry, while "ES10021" gives null and so the shared
// record in LoadAsset.
const Kind* Find(std::string_view id) {
    for (const Kind& kind : kKinds)
        if (kind.id == id) return &kind;
    return nullptr;
}

}  // namespace

EnemySkillKinds::Factory EnemySkillKinds::MakeFactory() {
    Factory factory("EnemySkillKinds");
    for (const Kind& kind : kKinds)
        factory.Register(std::string(kind.id), kind.make);
    return factory;
}

EnemySkillBehaviour* EnemySkillKinds::Make(const Factory& kinds, std::string_view id, lf::GameObject& owner) {
    // Has is asked first so that an unregistered id gets the base component instead of reaching
    // Create.
    if (kinds.Has(id)) return kinds.Create(id, owner);
    return owner.AddComponent<EnemySkillBehaviour>();
}

std::shared_ptr<const EnemySkill> EnemySkillKinds::LoadAsset(std::string_view id) {
    if (const Kind* kind = Find(id)) return kind->load(id);
    return lf::AssetStore::Load<EnemySkill>(EnemySkill::kBundle, id);
}
