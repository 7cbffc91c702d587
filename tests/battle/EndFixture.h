/*
 * Starts a battle whose outgoing calls are written as text into one list, so tests of a battle's
 * end can check what was called, how often and in which order. Battle() loads the stage, registers
 * the recorders, and only then steps a frame and sends RoundStart. Rounds do not end by themselves
 * here: the callback handed over at a round's start is kept in roundEnd for the test to call.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/results/NormalBattleResult.h"
#include "battle/stage/StageManager.h"
#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "foundation/events/QMsgDispatcher.h"
#include "profile/SaveData.h"
#include "profile/SectionMap.h"
#include "tests/battle/BattleFixture.h"

namespace lf::test {

// A battle of the fixture stage past its first press of the pause button, with its calls out recorded
// and a scripted native side; the end's analytics and the revive window's close are recorded as well.
class EndFixture : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        // Borrowed before ownership moves to Native, which leaves the unique_ptr empty.
        side = scripted.get();
        Native::Install(std::move(scripted));
    }

    // Returns null, with the failure already noted, when the stage does not load.
    StageManager* Battle(int hpMax = 10) {
        StageManager* s = Load();
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        RecordSteps(*s, hpMax);
        // Stands in for the enemy manager: no enemies come, the round is counted and its end
        // callback is kept.
        s->steps.EnemyManagerStartRound.Register([this](int, int, int, std::function<void()> onRoundEnd) {
            ++roundsStarted;
            roundEnd = std::move(onRoundEnd);
        });
        s->steps.ReviveOfferClose.Register([this] { calls.emplace_back("ReviveOfferClose"); });
        s->steps.PointRevive.Register(
            [this](const std::string& mode, int, int) { calls.push_back("PointRevive " + mode); });
        s->steps.PointADButtonClick.Register([this](const std::string& position, const std::string&) {
            calls.push_back("PointADButtonClick " + position);
        });
        s->steps.OnAdjustADClick.Register([this](AdjustPoint) { calls.emplace_back("OnAdjustADClick"); });
        // Of the twelve arguments only the stars are kept, so three stars read "PointStageEnd 3".
        s->steps.PointStageEnd.Register(
            [this](const std::string&, int, int, int stars, float, bool, HeroClass, int, int, int, int,
                   float) { calls.push_back("PointStageEnd " + std::to_string(stars)); });
        Step(1);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        return s;
    }
    // Compares whole entries, so the mode, place or stars written after a name must be given too.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    static int Defeats() { return SaveData::GetProcessInfo(SectionMap::Section01); }

    // Empty until a round has started, and calling it then throws std::bad_function_call. Each new
    // round replaces it.
    std::function<void()> roundEnd;
    int roundsStarted = 0;
    ScriptedNativeSide* side = nullptr;
};

}  // namespace lf::test
