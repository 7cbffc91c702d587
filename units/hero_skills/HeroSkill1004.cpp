#include "units/hero_skills/HeroSkill1004.h"

#include "battle/stage/StageManager.h"
#include "foundation/records/TowerBuffInstance.h"
#include "towers/kinds/TowerHSAutoBase.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/HeroSkill1000.h"

void HeroSkill1004::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // The range and attack-speed buffs of the skill's values; their duration is set at every cast.
    buff1 = std::make_shared<TowerBuffInstance>();
    buff1->buffType = TowerBuffType::Range;
    buff3 = std::make_shared<TowerBuffInstance>();
    buff3->buffType = TowerBuffType::AtkSpeed;
    buff1->buffStrength = Value1();
    duration = Value2();
    buff3->buffStrength = Value3();
    hs1000 = h ? dynamic_cast<HeroSkill1000*>(h->autoAtkSkill.Get()) : nullptr;
}

bool HeroSkill1004::CastSkill(lf::Vector3 upPosition) {
    // Not before the first wave.
    StageManager* stage = StageManager::Instance();
    if (!stage || stage->inFirst) return false;
    HeroSkillBehaviour::CastSkill(upPosition);
    buff1->buffDuration = duration;
    buff3->buffDuration = duration;
    if (TowerHSAutoBase* form = hs1000 ? hs1000->skillTower.Get() : nullptr) {
        form->TakeBuff(buff1, false);
        form->TakeBuff(buff3, Delegate<void(Tower*)>(this, &HeroSkill1004::OnBuffTimeOut), true);
        form->attackReady = true;
    }
    if (currHero) CreateTakeEff(currHero->GetTransform(), false);
    return true;
}

void HeroSkill1004::OnBuffTimeOut(Tower* /*tower*/) {
    // The effect on the hero goes when the buff runs out.
    if (currHero) HideUnder(currHero->GetTransform(), takeEffectPrefab);
}

std::string HeroSkill1004::GetMainDescr(int level) {
    return Describe(level, {.value3 = "p0", .breakLines = false});
}
