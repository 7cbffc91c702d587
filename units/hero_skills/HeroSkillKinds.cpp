#include "units/hero_skills/HeroSkillKinds.h"

#include "engine/core/GameObject.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

HeroSkillKinds::Factory& HeroSkillKinds::Kinds() {
    static Factory factory("HeroSkillKinds");
    return factory;
}

HeroSkillBehaviour* HeroSkillKinds::Make(std::string_view id, lf::GameObject& owner) {
    if (Kinds().Has(id)) return Kinds().Create(id, owner);
    return owner.AddComponent<HeroSkillBehaviour>();
}
