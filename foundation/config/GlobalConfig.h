#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Award.h"
#include "foundation/records/AwardType.h"
#include "foundation/records/FightPrepareProp.h"
#include "foundation/records/ResourceExchange.h"
#include "foundation/records/ResourceType.h"

namespace lf {
class JsonReader;
}

// The central tuning asset ("GlobalConfig" in "ABConfig/General"): the numbers the subsystems share.
// The values come from the asset; the defaults below stand until the asset replaces them. Read-only at
// run time. Lookups by index log an index outside their list and answer their default.
class GlobalConfig {
  public:
    static GlobalConfig Read(const lf::JsonReader& reader);

    // Battle: camera shake.
    float duration = 0.35f;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
    // Battle speeds.
    float NormalSpeed = 1;
    float TimeSpeed = 2;
    float SuperSpeed = 6;
    // HP multiplier by the chapter's count of defeats.
    std::vector<float> DifficultValueList;
    // Coefficients F0 to F3 of the hidden difficulty.
    std::vector<float> FightingEnemyHpValue;
    // Barrier HP by barrier HP level - 1.
    std::vector<int> BarrierHpList;
    // Energy of a broken barrier by energy level - 1.
    std::vector<int> EnergyList;
    std::vector<float> ClimbEnemyHpValue;
    std::vector<float> ClimbBarrierHpValue;
    std::vector<float> DailyEnemyHpValue;
    std::vector<float> DailyBarrierHpValue;
    // The daily mode's clear rewards, pairwise.
    std::vector<AwardType> AwardKeyList;
    std::vector<int> AwardCountList;
    // One flag per stage of all 250 stages.
    std::vector<bool> BossStageList;
    int reviveLimt = 3;
    std::vector<int> reviveNeedDiamond;
    std::vector<int> reviveRewardEnergy;
    int adRewardEnergy = 1000;
    int AutoPlantDefaultCount = 0;
    int unlockClimbStage = 15;

    // Progression, profile and menus.
    bool useClimbMode = true;
    // The first chapter shown as two: the stage counts of its first and second halves.
    std::vector<int> FirstTwoChapterStages;
    std::vector<std::string> ChapterName;
    float fightingPerHeroLv = 0;
    float fightingPerTalentRarityLv1 = 0;
    float fightingPerTalentRarityLv2 = 0;
    float fightingPerTalentRarityLv3 = 0;
    std::vector<std::string> towerUnlockDictKey;
    std::vector<int> towerUnlockChapterDictValue;
    std::vector<int> towerUnlockStageDictValue;
    int chestDiamondCoolDown = 0;
    int ADInterval = 0;
    std::vector<int> SkillUnlockHeroLevelNeedList;
    std::vector<int> SkillUpHeroLevelNeedList;
    std::vector<int> SkillUpResourceCostNeedList;
    int maxSaveEXP = 0;
    float newBoyGiftTimeLimit = 0;
    int battlePassVersion = 0;
    int RandomAdBetween = 0;
    int SignInTotalDay = 0;
    std::vector<int> ADFortuneCount;
    int FarmAdLimit = 0;
    std::vector<int> FarmUnlockChapterArray;

    // Economy and shop.
    float TowerSalePercent = 0.3f;
    std::vector<std::string> TowerBuildTalentNameArray;
    int Hero2UnlockConsumDia = 0;
    int Hero3UnlockConsumeDia = 0;
    float Hero4UnlockConsume = 0;
    float Hero5UnlockConsume = 0;
    std::vector<ResourceExchange> ShopMoneyToDiamond;
    float enmergencyGiftPrice = 0;
    std::vector<Award> emergencyGiftContent;
    float newBoyGiftPrice = 0;
    std::vector<Award> newBoyGiftContent;
    float battlePassPrice = 0;
    float heroSinPack_2Price = 0;
    std::vector<float> ChapterBPPrice;
    int adForDiamond = 0;
    std::vector<int> propCostArray;
    ResourceType chestSilverCostType = ResourceType::None;
    ResourceType chestDiamondCostType = ResourceType::None;
    int chestDiamondCostValue = 0;
    int chestSilverCount = 0;
    int chestGoldCount = 0;
    int chestDiamondCount = 0;
    int chestADWatchCount = 0;
    std::vector<int> sellGoldList;
    std::vector<int> consumDiaForCoin;
    std::vector<FightPrepareProp> fightPreparePropList;

    // Held by the asset; no rule reads them.
    float talentProductionPercentLv1 = 0.2f;
    float talentProductionPercentLv2 = 0.12f;
    float talentProductionPercentLv3 = 0.8f;
    int adTalentRarityLv1 = 20;
    int adTalentRarityLv2 = 12;
    int adTalentRarityLv3 = 80;
    std::vector<int> UpStarPuzzleList;
    std::vector<bool> UpStarFormADList;
    std::vector<float> UpStarAtkList;
    float hero1Skin_1Price = 0;
    float hero2Skin_1Price = 0;
    float hero3Skin_1Price = 0;
    float hero5Skin_1Price = 0;
    float heroSkinPack_1Price = 0;
    float hero4Skin_2Price = 0;
    std::vector<ResourceType> SkillUpResourceTypeList;
    int chestSilverCostValue = 0;
    ResourceType chestGoldCostType = ResourceType::None;
    int chestGoldCostValue = 0;
    float chestDiamondFreeCD = 0;
    int chestDiamondPortectCount = 0;
    int ChestMoreAwardCount = 2;
    int watchADAddExp = 0;
    int ADForTalentCount = 0;
    std::vector<int> ItemGetPool;
    int OutletCount = 6;
    int propOnePrice = 50;
    int propThreePrice = 50;

    // Element `type` of TowerBuildTalentNameArray (0 build, 1 upgrade, 2 sale); empty outside it.
    std::string GetTowerBuildTalentID(int type) const;
    // Element `lv` of BarrierHpList as a float; callers pass the barrier's HP level - 1. 0 outside it.
    float BarrierHp(int lv) const;
    // The flag of stage (chapterIndex - 1) x 50 + stageIndex - 1; false outside the 250 stages or the list.
    bool IsBossStage(int chapterIndex, int stageIndex) const;
    // 1 when the player is at or above the stage's hidden fighting value; otherwise, with d the deficit,
    // (F0 x d^F1 + 2 x F0 x d) x F2 + F3 (1 without the four coefficients).
    float GetHiddenFightingPercent(std::int64_t playerFighting, std::int64_t stageHiddenFighting) const;
};
