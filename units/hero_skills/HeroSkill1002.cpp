#include "units/hero_skills/HeroSkill1002.h"

#include "battle/stage/StageManager.h"
#include "units/hero/Hero.h"

void HeroSkill1002::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // The base HP's shield from the skill's value, shown on the hero's bar; the cast's effect and sound.
    if (StageManager* stage = StageManager::Instance()) stage->Shield = static_cast<int>(Value1());
    if (h) h->UpdateHP();
    CreateCastEff();
    PlaySound(AudioName::HS1002_cast);
}
