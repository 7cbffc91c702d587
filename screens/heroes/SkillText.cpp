#include "screens/heroes/SkillText.h"

#include "engine/core/GameObject.h"
#include "foundation/records/HeroSkill.h"
#include "units/hero_skills/HeroSkillBehaviour.h"
#include "units/hero_skills/HeroSkillKinds.h"

namespace SkillText {

std::string MainDescr(const std::shared_ptr<const HeroSkill>& skill, int level) {
    if (!skill) return {};
    // The kind lives only as long as it writes: on an inactive object, so it never wakes into a battle.
    lf::GameObject* scratch = lf::GameObject::Create("SkillText");
    scratch->SetActive(false);
    std::string text;
    if (HeroSkillBehaviour* kind = HeroSkillKinds::Make(skill->Id, *scratch)) {
        kind->SetAsset(skill);
        text = kind->GetMainDescr(level);
    }
    lf::DestroyImmediate(scratch);
    return text;
}

}  // namespace SkillText
