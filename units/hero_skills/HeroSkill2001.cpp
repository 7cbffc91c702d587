/*
 * Prepares two buffs at set-up, hands them to the hero's tower form, and at each cast starts that
 * form's skill run. The form comes from the hero's auto-attack, so that skill must have built it
 * before this set-up runs.
 */
#include "units/hero_skills/HeroSkill2001.h"

#include "battle/stage/StageManager.h"
#include "engine/core/Log.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerBuffInstance.h"
#include "profile/SaveData.h"
#include "towers/kinds/TowerHSAuto2.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/HeroSkill2000.h"

void HeroSkill2001::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // The daze for struck enemies and the range buff for the form, from the skill's values.
    dazedBuff = std::make_shared<EnemyBuffInstance>();
    dazedBuff->buffType = EnemyBuffType::Dazed;
    dazedBuff->dazedKind = 1;
    dazedBuff->buffDuration = Value2();
    rangeBuff = std::make_shared<TowerBuffInstance>();
    rangeBuff->buffType = TowerBuffType::Range;
    rangeBuff->buffStrength = Value3();
    // No hero, or an auto-attack of another class, gives null here and ends in the error below.
    auto* autoAtk = h ? dynamic_cast<HeroSkill2000*>(h->autoAtkSkill.Get()) : nullptr;
    skillTower = autoAtk ? autoAtk->Form() : nullptr;
    if (skillTower)
        skillTower->SetBuff(dazedBuff, rangeBuff);
    else
        lf::Debug::LogError("HeroSkill " + Id() + ": the hero has no tower form of its own");
}

bool HeroSkill2001::CastSkill(lf::Vector3 upPosition) {
    // Not before the first wave.
    StageManager* stage = StageManager::Instance();
    // Checked before the base cast, so a refused cast changes nothing.
    if (!stage || stage->inFirst) return false;
    HeroSkillBehaviour::CastSkill(upPosition);
    // The form got its buffs at set-up, so only the run's length in seconds is passed.
    if (skillTower) skillTower->RunSkill(Value1());
    if (currHero) CreateTakeEff(currHero->GetTransform(), false);
    // Suit 2 has its own cast sound; other suits share the plain one.
    PlaySound(SaveData::GetHeroWearSuit(HeroClass::Hero2) == 2 ? AudioName::HS2001_cast_2
                                                               : AudioName::HS2001_cast);
    return true;
}

std::string HeroSkill2001::GetMainDescr(int level) {
    return Describe(level, {.breakLines = false});
}
