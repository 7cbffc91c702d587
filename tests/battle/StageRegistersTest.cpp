// What the battle keeps for its end and its board's look: the registers of per-battle state reset when
// the battle's scene goes, the seat tiles' fades on their two clocks, and the camera shake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Tilemap.h"
#include "profile/SaveData.h"
#include "tests/battle/BattleFixture.h"
#include "towers/talents/TowerTalent.h"

namespace {

std::vector<std::string>* resets = nullptr;

class CountingTalent : public TowerTalent {
  public:
    explicit CountingTalent(std::string name) : name_(std::move(name)) {}
    void ResetValue() override {
        if (resets) resets->push_back(name_);
    }

  private:
    std::string name_;
};

class StageRegistersTest : public lf::test::BattleFixture {
  protected:
    StageManager* Battle() {
        StageManager* s = Load();
        EXPECT_NE(s, nullptr);
        if (s) RecordSteps(*s);
        Step(1);
        return s;
    }
    static float SeatAlpha() {
        return lf::GameObject::Find(BattleScene::kGrid)
            ->GetTransform()
            .Find(BattleScene::kSeatTilemap)
            ->GetGameObject()
            .GetComponent<lf::Tilemap>()
            ->GetColor()
            .a;
    }
};

TEST_F(StageRegistersTest, RegisteredTalentsAreResetOnceEachInOrderWhenTheBattleGoes) {
    std::vector<std::string> seen;
    resets = &seen;
    StageManager* s = Battle();
    auto a = std::make_shared<CountingTalent>("a");
    auto b = std::make_shared<CountingTalent>("b");
    s->RegisterTalent(a);
    s->RegisterTalent(b);
    s->RegisterTalent(a);
    s->RegisterTalent(nullptr);
    EXPECT_EQ(s->talentList.size(), 2u);
    EXPECT_TRUE(seen.empty());
    lf::SceneManager::LoadSceneImmediate("UIScene");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(StageManager::Instance(), nullptr);
    resets = nullptr;
}

TEST_F(StageRegistersTest, SeatsPulseOnRealTimeWhilePausedAndFadeOutAfterHalfASecondOfGameTime) {
    StageManager* s = Battle();
    // The first-pause prompt starts the pulse from 0.8, on real time: it moves while paused.
    s->SetSeatAlphaLoop();
    EXPECT_FLOAT_EQ(SeatAlpha(), 0.8f);
    SetTimeScale(0);
    StepSeconds(0.5);
    const float paused = SeatAlpha();
    EXPECT_LT(paused, 0.8f);
    EXPECT_GT(paused, 0.3f);
    // Pausing again restarts the pulse from 0.8.
    s->SetSeatAlphaLoop();
    EXPECT_FLOAT_EQ(SeatAlpha(), 0.8f);
    // The resume fade waits 0.5 s of game time (nothing while paused), then fades in 0.5 s of real time.
    SetTimeScale(1);
    s->StartCoroutine(s->DisplayMapSeat(0, 0.5f, 0.5f, -1));
    const float start = SeatAlpha();
    SetTimeScale(0);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(SeatAlpha(), start);
    SetTimeScale(1);
    StepSeconds(0.44);
    EXPECT_FLOAT_EQ(SeatAlpha(), start);
    StepSeconds(0.6);
    EXPECT_NEAR(SeatAlpha(), 0, 1e-4);
    // A new round lights the seats far above full (8) and fades them in 1.5 s.
    s->StartCoroutine(s->DisplayMapSeat(0, 0.5f, 1.5f, 8));
    EXPECT_FLOAT_EQ(SeatAlpha(), 8);
    StepSeconds(1.2);
    EXPECT_GT(SeatAlpha(), 1);
    StepSeconds(1);
    EXPECT_NEAR(SeatAlpha(), 0, 1e-4);
}

TEST_F(StageRegistersTest, TheShakeNeedsVibrationAndEndsBackAtRest) {
    StageManager* s = Battle();
    lf::Transform* rig = s->cameraTr.Get();
    ASSERT_NE(rig, nullptr);
    const lf::Vector3 rest = rig->Position();
    SaveData::useVibrate = false;
    s->CameraShake(0.5f);
    Step(3);
    EXPECT_EQ(rig->Position(), rest);
    SaveData::useVibrate = true;
    s->CameraShake(0.5f);
    Step(3);
    EXPECT_NE(rig->Position(), rest);
    StepSeconds(1);
    EXPECT_EQ(rig->Position(), rest);
}

}  // namespace
