/*
 * Supplies what the challenge mode changes in the normal battle: the HP factors and the play type
 * and stars of its analytics points. The factors are multiplied anew at each call from the stage
 * configuration, the hidden difficulty and the defeat-run multiplier, so a change in one of them
 * shows at the next call.
 */
#include "battle/modes/StageManagerChallengeModel.h"

#include "foundation/config/GlobalConfig.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"

float StageManagerChallengeModel::GetUseEnemyHpValue() {
    // Without a stage configuration the factor is 0, not a neutral 1.
    return (currConfig ? currConfig->enemyHpChallenge : 0) * useHiddenDiff * Global::DifficultValue();
}

float StageManagerChallengeModel::GetUseBarrierHpValue(int mapFive) {
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    // Levels count from 1 and the tuning's entries from 0, so level 1 reads entry 0.
    const float base = g ? g->BarrierHp(mapFive - 1) : 0;
    return base * Global::DifficultValue() * (currConfig ? currConfig->barrierHpChallenge : 0) *
           useHiddenDiff;
}

void StageManagerChallengeModel::PointGameStart(float hiddenDiff) {
    steps.PointStageStart("Challenge", Global::currChapter, Global::currStage, Hero::currHero, 0,
                          SaveData::GetPropCount(PropType::PropOne),
                          SaveData::GetPropCount(PropType::PropTwo),
                          SaveData::GetPropCount(PropType::PropThree), hiddenDiff);
}

void StageManagerChallengeModel::PointGameEnd(float duration, bool isPassed, float hiddenDiff) {
    steps.PointStageEnd("Challenge", Global::currChapter, Global::currStage, GetStageValue(), duration,
                        isPassed, Hero::currHero, 0, SaveData::GetPropCount(PropType::PropOne),
                        SaveData::GetPropCount(PropType::PropTwo),
                        SaveData::GetPropCount(PropType::PropThree), hiddenDiff);
}
