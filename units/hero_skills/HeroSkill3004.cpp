#include "units/hero_skills/HeroSkill3004.h"

#include <algorithm>

#include "battle/hud/Toucher.h"
#include "battle/stage/StageManager.h"
#include "foundation/startup/Global.h"
#include "units/hero/Hero.h"

void HeroSkill3004::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // The count starts at 0; every tower upgrade of the battle counts.
    currCount = 0;
    targetCount = static_cast<int>(Value1());
    Global::OnTowerGrowUp += Delegate<void(Tower*, int)>(this, &HeroSkill3004::OnTowerGrowUp);
}

const std::string& HeroSkill3004::ProgressText() {
    // The count as "n/target".
    sb = std::to_string(currCount) + "/" + std::to_string(targetCount);
    return sb;
}

float HeroSkill3004::Progress() const {
    // A target of 0 or less is reached at once (and never divides by 0).
    if (targetCount <= 0) return 1;
    return static_cast<float>(currCount / targetCount);
}

void HeroSkill3004::ShowProgress(float progress) {
    if (toucher) toucher->SetActivePersent(progress, ProgressText());
}

void HeroSkill3004::SetUI(Toucher* button) {
    // The button shows the count from the start.
    SetButton(button);
    ShowProgress(0);
}

void HeroSkill3004::OnTowerGrowUp(Tower* /*tower*/, int /*level*/) {
    // One more upgrade, never past the target.
    currCount = std::max(0, std::min(currCount + 1, targetCount));
    ShowProgress(Progress());
}

bool HeroSkill3004::CastSkill(lf::Vector3 /*upPosition*/) {
    // No base cast: readiness is the count alone.
    if (currCount < targetCount) return false;
    currCount = 0;
    ShowProgress(0);
    if (StageManager* stage = StageManager::Instance()) stage->SetHpChange(1);
    CreateCastEff();
    PlaySound(AudioName::HS3002_heal);
    return true;
}

void HeroSkill3004::ResetValue() {
    HeroSkillBehaviour::ResetValue();
    Global::OnTowerGrowUp -= Delegate<void(Tower*, int)>(this, &HeroSkill3004::OnTowerGrowUp);
}
