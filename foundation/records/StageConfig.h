#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/records/AwardType.h"
#include "foundation/records/BattlePassResource.h"
#include "foundation/records/EnemyConfigHolder.h"
#include "foundation/records/MapConfig.h"
#include "foundation/records/SingleRandomData.h"
#include "foundation/records/Vector4List.h"

namespace lf {
class JsonReader;
}

// The configuration of one stage: waves, paths, map, towers, start energy, HP factors, guides, rewards
// and look. One asset per chapter and stage; the game only reads it.
class StageConfig {
  public:
    static StageConfig Read(const lf::JsonReader& reader);

    int HiddenFighting = 1500;
    std::string gDataName;
    std::string gEndDataName;
    std::string towerShow;
    int InitEnergy = 200;
    int clearStageGold = 0;
    BattlePassResource bprFirstPass;
    std::vector<SingleRandomData> randomRewardList;
    bool useGuideReward = false;
    std::vector<AwardType> guideRewardTypeList;
    std::vector<std::string> guideRewardIDList;
    std::vector<int> guideRewardCountList;
    float barrierHp = 0;
    float enemyHp = 0;
    float barrierHpChallenge = 0;
    float enemyHpChallenge = 0;
    std::vector<Vector4List> pathList;
    std::array<float, 2> progressBarOffest{};
    MapConfig mapConfig;
    lf::Color colorBG;
    std::vector<std::string> towerIDList;
    std::vector<int> towerPoolCountList;
    std::vector<EnemyConfigHolder> eConfigList;
    EnemyConfigHolder deriveConfig;
    std::vector<std::string> ABRequireList;
    std::string ThemeABName;

    StageConfig() {
        guideRewardTypeList.reserve(4);
        guideRewardIDList.reserve(4);
        guideRewardCountList.reserve(4);
    }

    // The climb mode's factors at the current climb floor f: A0 x f / (A0 x f + A1) x A2 + A3.
    float GetEnemyHpClimb() const;
    float GetBarrierHpClimb() const;
    // The daily mode's factors: element dailyIndex of the tuning lists.
    float GetEnemyHpDaily(int dailyIndex) const;
    float GetBarrierHpDaily(int dailyIndex) const;
    // Authoring: fills ABRequireList with the bundles this stage needs.
    void CollectionABRequire();

    // The climb curve for floor f and coefficients a; 1 (with a log line) without four coefficients.
    static float ClimbFactor(const std::vector<float>& a, int floor, const char* listName);
};
