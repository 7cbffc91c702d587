// The new player's milestones on the server clock: each window's boundaries, each ladder, and each
// milestone sent once per profile, across later checks and a reload of the save file.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/text/DateTime.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/Global.h"
#include "monetisation/ADPoint.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"
#include "tests/support/LayerHooks.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

using Points = std::vector<AdjustPoint>;

class ADPointTest : public BridgeTest {
  protected:
    // A clean engine on a data folder of its own, with a scripted native side (a fresh profile).
    void Fresh() {
        Engine::Reset();
        RegisterLayerHooks();
        data.emplace();
        Application::SetPersistentDataPath(data->Str());
        Restart();
    }
    // The engine started again on the same data folder: the profile comes back from its file.
    void Restart() {
        Engine::Reset();
        RegisterLayerHooks();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        SaveData::Load();
        Global::LoginTime = DateTime::FromParts(2026, 3, 10, 12, 0, 0);
        Global::LoginTimeIsReady = true;
    }
    // A profile whose first login is `hours` old by the server clock; none: no stamp.
    void FirstLogin(std::optional<double> hours) {
        if (hours) SaveData::firstEntryTime = Global::LoginTime - TimeSpan::FromSeconds(*hours * 3600);
    }

    // The milestones sent since the last clear, in order.
    Points Sent() const {
        std::map<std::string, AdjustPoint> byToken;
        for (const auto& [point, token] : SDKInterface::AdjustLoginInMsg())
            byToken[token] = point;
        Points sent;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            if (r.method == "AdjustEvent") sent.push_back(byToken.at(r.argument.value_or("")));
        return sent;
    }

    std::optional<TempDir> data;
};

// Each rule of the login, stage and prop checks on both sides of its window, for a profile that has
// twenty stages and ten props behind it.
TEST_F(ADPointTest, LoginStageAndPropWindowsAtTheirBoundaries) {
    using P = AdjustPoint;
    const struct {
        const char* name;
        std::optional<double> hours;
        Points sent;
    } cases[] = {
        {"23.9 h",
         23.9,
         {P::TenStageInOneDay, P::TwentyStageInThreeDay, P::FourPropInOneDay, P::TenPropInThreeDay}},
        {"24 h", 24, {P::TwentyStageInThreeDay, P::TenPropInThreeDay}},
        {"24.1 h", 24.1, {P::LoginInDay2, P::TwentyStageInThreeDay, P::TenPropInThreeDay}},
        {"47.9 h", 47.9, {P::LoginInDay2, P::TwentyStageInThreeDay, P::TenPropInThreeDay}},
        {"48 h", 48, {P::TwentyStageInThreeDay, P::TenPropInThreeDay}},
        {"48.1 h", 48.1, {P::LoginInDay3, P::TwentyStageInThreeDay, P::TenPropInThreeDay}},
        {"72 h", 72, {P::LoginInDay3, P::TenPropInThreeDay}},
        {"72.1 h", 72.1, {}},
        {"no first-login stamp", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        FirstLogin(c.hours);
        SaveData::maxChapter = 1;
        SaveData::maxStage = 20;
        for (int i = 0; i < 10; ++i)
            SaveData::SavePropUse();
        side->ClearCalls();
        ADPoint::LoginAndStageCheck();
        ADPoint::PropCheck();
        EXPECT_EQ(Sent(), c.sent);
    }
}

// The login milestone goes out once: not at every later menu load or battle start of day 2, nor after the
// profile has been written and read again.
TEST_F(ADPointTest, LoginOnDayTwoIsSentOncePerProfile) {
    Fresh();
    FirstLogin(30);
    GameHooks::Get().LoginAndStageCheck();
    EXPECT_EQ(Sent(), Points{AdjustPoint::LoginInDay2});
    side->ClearCalls();
    GameHooks::Get().LoginAndStageCheck();
    EXPECT_EQ(Sent(), Points{});
    Restart();
    ASSERT_TRUE(SaveData::IsNewBoy());
    GameHooks::Get().LoginAndStageCheck();
    EXPECT_EQ(Sent(), Points{});
}

// Hero level 7 on day 1 climbs the whole ladder in one check, once; a ladder partly sent sends only its new
// rungs.
TEST_F(ADPointTest, ALadderSendsEachRungOnce) {
    Fresh();
    FirstLogin(5);
    SaveData::HeroLevel = 7;
    ADPoint::UpTimesInDay1();
    EXPECT_EQ(Sent(), (Points{AdjustPoint::Up5InDay1, AdjustPoint::Up6InDay1, AdjustPoint::Up7InDay1}));
    side->ClearCalls();
    ADPoint::UpTimesInDay1();
    EXPECT_EQ(Sent(), Points{});
    Restart();
    ADPoint::UpTimesInDay1();
    EXPECT_EQ(Sent(), Points{});

    Fresh();
    FirstLogin(5);
    SaveData::HeroLevel = 5;
    ADPoint::UpTimesInDay1();
    SaveData::HeroLevel = 7;
    ADPoint::UpTimesInDay1();
    EXPECT_EQ(Sent(), (Points{AdjustPoint::Up5InDay1, AdjustPoint::Up6InDay1, AdjustPoint::Up7InDay1}));
    // Exactly 24 hours is no longer day 1.
    Fresh();
    FirstLogin(24);
    SaveData::HeroLevel = 7;
    ADPoint::UpTimesInDay1();
    EXPECT_EQ(Sent(), Points{});
}

// Props cast one by one, as the battle counts them: the fourth sends the day-1 milestone, the tenth the
// three-day one, and no other cast sends anything.
TEST_F(ADPointTest, TheFourthAndTheTenthPropSendTheirMilestones) {
    Fresh();
    FirstLogin(2);
    std::map<int, Points> sentAt;
    for (int cast = 1; cast <= 12; ++cast) {
        side->ClearCalls();
        SaveData::SavePropUse();
        GameHooks::Get().PropCheck();
        if (!Sent().empty()) sentAt[cast] = Sent();
    }
    EXPECT_EQ(sentAt, (std::map<int, Points>{{4, {AdjustPoint::FourPropInOneDay}},
                                             {10, {AdjustPoint::TenPropInThreeDay}}}));
}

}  // namespace
}  // namespace lf::test
