// The victory's four cards as the battle draws them: the battle of the fixture stage won, its clear
// awards asked of the reward core through the core hook the monetisation layer answers, drawn from the
// stage's reward list on a first clear and on a replay alike.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "battle/results/NormalBattleResult.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Random.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/Award.h"
#include "profile/SaveData.h"
#include "tests/battle/BattleFixture.h"

namespace lf::test {
namespace {

class StageClearAwardsTest : public BattleFixture {
  protected:
    // The fixture battle, one wave long, won as soon as its wave is over.
    NormalBattleResult* Win() {
        StageManager* s = Load();
        if (!s) return nullptr;
        RecordSteps(*s);
        std::function<void()> roundEnd;
        s->steps.EnemyManagerStartRound.Register(
            [&roundEnd](int, int, int, std::function<void()> done) { roundEnd = std::move(done); });
        Step(1);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        StepSeconds(0.1);
        if (!roundEnd) return nullptr;
        roundEnd();
        StepSeconds(2);
        return result.get();
    }
};

TEST_F(StageClearAwardsTest, AFirstClearAndAReplayDrawFourCardsFromTheStagesList) {
    const struct {
        const char* what;
        int starsBefore;  // 0: never cleared
    } cases[] = {{"first clear", 0}, {"replay", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Random::InitState(11);
        SetWaves(1);
        stage["useGuideReward"] = false;
        stage["randomRewardList"] = nlohmann::json::parse(R"([
            {"RandomType": "I01", "MinValue": 1, "MaxValue": 2, "Weight": 30},
            {"RandomType": "I03", "MinValue": 3, "MaxValue": 3, "Weight": 10}])");
        if (c.starsBefore > 0) {
            SaveData::Load();
            SaveData::SaveStageStage(1, 1, c.starsBefore, false, false);
            SaveData::Write();
        }
        NormalBattleResult* won = Win();
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(won->FirstPass, c.starsBefore == 0);
        EXPECT_FALSE(log.Contains("GetStageThroughReward: nothing is registered"));
        for (const Award& award : won->SettlementReward) {
            EXPECT_EQ(award.awardType, AwardType::Prop);
            const bool one = award.rewardThingType == "1", three = award.rewardThingType == "3";
            EXPECT_TRUE(one || three) << award.rewardThingType;
            if (one) {
                EXPECT_TRUE(award.addValue == 1 || award.addValue == 2) << award.addValue;
            }
            if (three) {
                EXPECT_EQ(award.addValue, 3);
            }
        }
    }
}

}  // namespace
}  // namespace lf::test
