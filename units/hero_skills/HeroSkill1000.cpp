#include "units/hero_skills/HeroSkill1000.h"

#include "engine/core/Log.h"
#include "foundation/events/GameHooks.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/TowerData.h"
#include "profile/SaveData.h"
#include "towers/core/TowerManager.h"
#include "towers/core/VirtualTower.h"
#include "towers/kinds/TowerHSAuto1.h"
#include "towers/kinds/TowerHSAutoBase.h"
#include "units/hero/Hero.h"

bool HeroSkill1000::IsExpectedForm(Tower* tower) const {
    return dynamic_cast<TowerHSAuto1*>(tower) != nullptr;
}

void HeroSkill1000::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    if (!h) return;
    // This battle's copy of the form's configuration.
    std::shared_ptr<const TowerData> loaded =
        ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/" + Id());
    if (!loaded) {
        lf::Debug::LogError("HeroSkill " + Id() + ": no tower configuration, the hero does not attack");
        return;
    }
    towerData = std::make_shared<TowerData>(*loaded);
    // The attack by the hero's level, at every tower level.
    const int heroLevel = SaveData::GetHeroLevel(Hero::currHero);
    const float attack = GetValue1(0) + GetValue2(0) * static_cast<float>(heroLevel);
    if (towerData->atkValue1List.size() < 3) towerData->atkValue1List.resize(3, attack);
    for (size_t i = 0; i < 3; ++i)
        towerData->atkValue1List[i] = attack;
    // The form is built as a tower on the hero's cell, without counting as a player's build, and must be
    // the hero's own kind.
    TowerManager* roster = TowerManager::Instance();
    if (!roster) return;
    lf::Vector3Int cell = h->v3Anchor;
    cell.z = 0;
    roster->BuildTower(cell, Id(), towerData, 1, false);
    Tower* built = nullptr;
    roster->GetTowerFormSeat(cell, built);
    if (!built || !IsExpectedForm(built)) {
        lf::Debug::LogError("HeroSkill " + Id() + ": the tower on the hero's cell is not the hero's form");
        return;
    }
    auto* form = static_cast<TowerHSAutoBase*>(built);
    skillTower = form;
    // The worn skin's look; the configuration's own while no skin answers.
    if (std::shared_ptr<const VirtualTower> look = GameHooks::Get().GetVirtualTower())
        form->SetBulletPrefab(*look);
    // Its per-wave growth, the hero's skeleton and facing, and its fire position.
    if (SetsRoundUp()) form->roundUp = GetValue3(0);
    form->puppet = h->puppet;
    form->hero = h;
    form->CurrFace = h->Face;
    form->SetFirePosition();
}
