#include "battle/hud/Toucher.h"

#include "units/hero_skills/HeroSkillBehaviour.h"

void Toucher::Init(HeroSkillBehaviour* skill) {
    skill_ = skill;
    cooling_ = false;
    if (skill) skill->SetUI(this);
}

void Toucher::EnterCoolDown() {
    cooling_ = true;
}

void Toucher::SetActivePersent(float progress, const std::string& text) {
    (void)text;
    progress_ = progress;
    if (progress >= 1) cooling_ = false;
}
