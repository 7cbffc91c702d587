/*
 * Turns a skill id into the component that plays it. A factory, filled on first use, maps each
 * listed id to a function that adds the matching class to a given object. Make asks that factory
 * and falls back to the plain HeroSkillBehaviour for other ids, so a caller gets a working base
 * skill instead of an error.
 */
#include "units/hero_skills/HeroSkillKinds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "units/hero_skills/HeroSkill1000.h"
#include "units/hero_skills/HeroSkill1001.h"
#include "units/hero_skills/HeroSkill1002.h"
#include "units/hero_skills/HeroSkill1003.h"
#include "units/hero_skills/HeroSkill1004.h"
#include "units/hero_skills/HeroSkill2000.h"
#include "units/hero_skills/HeroSkill2001.h"
#include "units/hero_skills/HeroSkill2002.h"
#include "units/hero_skills/HeroSkill2003.h"
#include "units/hero_skills/HeroSkill2004.h"
#include "units/hero_skills/HeroSkill3000.h"
#include "units/hero_skills/HeroSkill3001.h"
#include "units/hero_skills/HeroSkill3002.h"
#include "units/hero_skills/HeroSkill3003.h"
#include "units/hero_skills/HeroSkill3004.h"
#include "units/hero_skills/HeroSkill4000.h"
#include "units/hero_skills/HeroSkill4001.h"
#include "units/hero_skills/HeroSkill4002.h"
#include "units/hero_skills/HeroSkill4003.h"
#include "units/hero_skills/HeroSkill4004.h"
#include "units/hero_skills/HeroSkill5000.h"
#include "units/hero_skills/HeroSkill5001.h"
#include "units/hero_skills/HeroSkill5002.h"
#include "units/hero_skills/HeroSkill5003.h"
#include "units/hero_skills/HeroSkill5004.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

namespace {

// The class is fixed at compile time and the lambda captures nothing, so each registration needs
// only its id. The component is created on the owner object.
template <class K>
void Add(HeroSkillKinds::Factory& factory, const std::string& id) {
    factory.Register(id,
                     [](lf::GameObject& owner) -> HeroSkillBehaviour* { return owner.AddComponent<K>(); });
}

// A new kind needs its include and a line here; if the line is left out, Make silently gives the
// base behaviour for that id.
HeroSkillKinds::Factory MakeFactory() {
    HeroSkillKinds::Factory f("HeroSkillKinds");
    Add<HeroSkill1000>(f, "HS1000");
    Add<HeroSkill1001>(f, "HS1001");
    Add<HeroSkill1002>(f, "HS1002");
    Add<HeroSkill1003>(f, "HS1003");
    Add<HeroSkill1004>(f, "HS1004");
    Add<HeroSkill2000>(f, "HS2000");
    Add<HeroSkill2001>(f, "HS2001");
    Add<HeroSkill2002>(f, "HS2002");
    Add<HeroSkill2003>(f, "HS2003");
    Add<HeroSkill2004>(f, "HS2004");
    Add<HeroSkill3000>(f, "HS3000");
    Add<HeroSkill3001>(f, "HS3001");
    Add<HeroSkill3002>(f, "HS3002");
    Add<HeroSkill3003>(f, "HS3003");
    Add<HeroSkill3004>(f, "HS3004");
    Add<HeroSkill4000>(f, "HS4000");
    Add<HeroSkill4001>(f, "HS4001");
    Add<HeroSkill4002>(f, "HS4002");
    Add<HeroSkill4003>(f, "HS4003");
    Add<HeroSkill4004>(f, "HS4004");
    Add<HeroSkill5000>(f, "HS5000");
    Add<HeroSkill5001>(f, "HS5001");
    Add<HeroSkill5002>(f, "HS5002");
    Add<HeroSkill5003>(f, "HS5003");
    Add<HeroSkill5004>(f, "HS5004");
    return f;
}

}  // namespace

// The local static is built once, on the first call, and each later call returns the same factory.
HeroSkillKinds::Factory& HeroSkillKinds::Kinds() {
    // Wiring of the program, like the store's loaders: it outlives engine resets.
    static Factory factory = MakeFactory();
    return factory;
}

HeroSkillBehaviour* HeroSkillKinds::Make(std::string_view id, lf::GameObject& owner) {
    // "HS5003" gives a HeroSkill5003, while an unlisted id such as "HS9999" gives the base. The
    // asset is not set here; that has to follow before Init.
    if (Kinds().Has(id)) return Kinds().Create(id, owner);
    return owner.AddComponent<HeroSkillBehaviour>();
}
