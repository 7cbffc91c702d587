// The end of a battle is settled once: the first lethal hit, victory or defeat of a frame starts the one
// end routine and writes the one result; whatever follows in that battle is turned away.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "profile/SectionMap.h"
#include "tests/battle/BattleFixture.h"

namespace {

class StageEndTest : public lf::test::BattleFixture {
  protected:
    StageManager* Battle() {
        StageManager* s = Load();
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        RecordSteps(*s);
        s->steps.EnemyManagerStartRound.Register(
            [this](int, int, int, std::function<void()> onRoundEnd) { roundEnd = std::move(onRoundEnd); });
        Step(1);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        return s;
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    static int Defeats() { return SaveData::GetProcessInfo(SectionMap::Section01); }
    std::function<void()> roundEnd;
};

TEST_F(StageEndTest, TwoLethalHitsInOneFrameEndTheBattleOnce) {
    StageManager* s = Battle();
    s->reviveCount = 3;
    s->SetHp(1);
    const int writes = SaveData::WriteCount();
    s->SetHpChange(-1);
    s->SetHpChange(-1);
    s->SetHpChange(-2);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
    StepSeconds(2);
    EXPECT_EQ(Count("DefeatWindow"), 1);
    EXPECT_EQ(Defeats(), 1);
    EXPECT_EQ(SaveData::WriteCount() - writes, 1);
}

TEST_F(StageEndTest, AVictoryAndADefeatInOneFrameSettleTheFirst) {
    struct Case {
        const char* what;
        bool winFirst;
    } cases[] = {{"victory first", true}, {"defeat first", false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        calls.clear();
        StageManager* s = Battle();
        s->reviveCount = 3;
        s->SetHp(1);
        if (c.winFirst) {
            roundEnd();
            s->SetHpChange(-1);
        } else {
            s->SetHpChange(-1);
            roundEnd();
        }
        StepSeconds(3);
        EXPECT_EQ(Count("VictoryWindow"), c.winFirst ? 1 : 0) << c.what;
        EXPECT_EQ(Count("DefeatWindow"), c.winFirst ? 0 : 1) << c.what;
        EXPECT_EQ(SaveData::GetStageStatus(1, 1).has_value(), c.winFirst) << c.what;
        EXPECT_EQ(Defeats(), c.winFirst ? 0 : 1) << c.what;
        EXPECT_EQ(s->GetHp(), c.winFirst ? 1 : 0) << c.what;
    }
}

TEST_F(StageEndTest, ARevivesOfferWithoutAVideoTurnsIntoOneDefeat) {
    StageManager* s = Battle();
    s->SetHp(1);
    s->SetHpChange(-1);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Revive);
    s->SetHpChange(-1);
    StepSeconds(0.9);
    EXPECT_EQ(Count("DefeatWindow"), 0);
    StepSeconds(1.3);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
    EXPECT_EQ(Count("DefeatWindow"), 1);
    EXPECT_EQ(Count("ReviveOffer"), 0);
    EXPECT_EQ(Defeats(), 1);
}

TEST_F(StageEndTest, TestModeStartsOneVictoryFromTheFifthPressOn) {
    Global::testMode = true;
    StageManager* s = Battle();
    lf::GameObject* win = lf::GameObject::Find(BattleScene::kBtnWin);
    ASSERT_NE(win, nullptr);
    lf::Button* button = win->GetComponent<lf::Button>();
    for (int press = 1; press <= 4; ++press)
        button->OnClick().Invoke();
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::None);
    for (int press = 5; press <= 8; ++press)
        button->OnClick().Invoke();
    EXPECT_EQ(s->winInt, 8);
    const int writes = SaveData::WriteCount();
    StepSeconds(2);
    EXPECT_EQ(Count("VictoryWindow"), 1);
    EXPECT_EQ(SaveData::WriteCount() - writes, 1);
}

}  // namespace
