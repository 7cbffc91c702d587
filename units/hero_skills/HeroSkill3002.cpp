/*
 * Ties a small reward to the quick-next-round button. Init switches the button on and subscribes
 * to its use event, each use then runs the heal, the energy gift, the effect and the sound, and
 * ResetValue ends the subscription.
 */
#include "units/hero_skills/HeroSkill3002.h"

#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Transform.h"
#include "units/hero/Hero.h"

void HeroSkill3002::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // The quick-next-round button on; its uses heard.
    if (UIManager* ui = UIManager::Instance()) {
        ui->ActiveQuickNextRound(true);
        ui->onQuickNextRoundUse += Delegate<void()>(this, &HeroSkill3002::OnQuickNextRoundUse);
    }
}

void HeroSkill3002::OnQuickNextRoundUse() {
    // A use of the button heals 1 base HP and gives the energy at the hero.
    StageManager* stage = StageManager::Instance();
    if (!stage) return;
    stage->SetHpChange(1);
    const lf::Vector3 at = currHero ? currHero->GetTransform().Position() : lf::Vector3{};
    // The inner cast drops the fraction before the amount is passed on as a float: a value1 of 2.9
    // gives 2 energy.
    stage->TakeEnegry(static_cast<float>(static_cast<int>(Value1())), 0, true, at, false, false);
    CreateCastEff();
    PlaySound(AudioName::HS3002_heal);
}

void HeroSkill3002::ResetValue() {
    HeroSkillBehaviour::ResetValue();
    // The delegate must name the same object and method as the one added in Init, or the handler
    // stays subscribed.
    if (UIManager* ui = UIManager::Instance())
        ui->onQuickNextRoundUse -= Delegate<void()>(this, &HeroSkill3002::OnQuickNextRoundUse);
}
