#include "units/hero_skills/HeroSkill3001.h"

#include <vector>

#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "units/hero/Hero.h"

void HeroSkill3001::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // The attack-speed buff of value1; the cast effect under the hero, made once and hidden.
    buff = std::make_shared<TowerBuffInstance>();
    buff->buffType = TowerBuffType::AtkSpeed;
    buff->buffStrength = Value1();
    if (h)
        if (lf::GameObject* eff = FindOrCreate(h->GetTransform(), castEffectPrefab)) eff->SetActive(false);
}

bool HeroSkill3001::CastSkill(lf::Vector3 upPosition) {
    // Not before the first wave; the base HP pays 1.
    StageManager* stage = StageManager::Instance();
    if (!stage || stage->inFirst) return false;
    HeroSkillBehaviour::CastSkill(upPosition);
    stage->SetHpChange(-1);
    GiveBuffToAllTowers();
    PlaySound(AudioName::HS3001_cast);
    return true;
}

void HeroSkill3001::GiveBuffToAllTowers() {
    // Every tower on the board takes the buff for value2 seconds; none without a tower.
    TowerManager* roster = TowerManager::Instance();
    if (!roster || roster->seatToTowerDict.Count() == 0 || !buff) return;
    buff->buffDuration = Value2();
    const std::vector<lf::Ref<Tower>> towers = roster->seatToTowerDict.Values();
    for (const lf::Ref<Tower>& tower : towers) {
        if (!tower) continue;
        if (tower->useData && tower->useData->towerClass != TowerClass::None)
            CreateTakeEff(tower->GetTransform(), false);
        tower->TakeBuff(buff, Delegate<void(Tower*)>(this, &HeroSkill3001::OnBuffTimeOut), true);
    }
}

void HeroSkill3001::OnBuffTimeOut(Tower* tower) {
    if (tower) HideUnder(tower->GetTransform(), takeEffectPrefab);
}

std::string HeroSkill3001::GetMainDescr(int level) {
    return Describe(level, {.value1 = "p0"});
}
