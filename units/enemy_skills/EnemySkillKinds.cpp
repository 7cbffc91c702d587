#include "units/enemy_skills/EnemySkillKinds.h"

#include "engine/core/GameObject.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

EnemySkillKinds::Factory& EnemySkillKinds::Kinds() {
    static Factory factory("EnemySkillKinds");
    return factory;
}

EnemySkillBehaviour* EnemySkillKinds::Make(std::string_view id, lf::GameObject& owner) {
    if (Kinds().Has(id)) return Kinds().Create(id, owner);
    return owner.AddComponent<EnemySkillBehaviour>();
}
