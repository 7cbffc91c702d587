// Attribution: the tokens of the configuration asset, the chest-doubling placements, an ad click and what
// it counts, and the confirmations echoed on screen half a second of real time apart.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"

namespace lf::test {
namespace {

class AttributionEventsTest : public BridgeTest {
  protected:
    // A new player's profile, `hours` old by the server clock.
    void NewPlayer(double hours) {
        Global::LoginTime = DateTime::FromParts(2026, 3, 10, 12, 0, 0);
        Global::LoginTimeIsReady = true;
        SaveData::firstEntryTime = Global::LoginTime - TimeSpan::FromSeconds(hours * 3600);
    }

    // The tokens of every AdjustEvent call made since the last clear.
    std::vector<std::string> Tokens() const {
        std::vector<std::string> tokens;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            if (r.method == "AdjustEvent") tokens.push_back(r.argument.value_or(""));
        return tokens;
    }
};

TEST_F(AttributionEventsTest, TheTokensComeFromTheConfigurationAsset) {
    EXPECT_EQ(SDKInterface::AdjustADShow().size(), 19u);
    EXPECT_EQ(SDKInterface::AdjustADClick().size(), 19u);
    EXPECT_EQ(SDKInterface::AdjustLoginInMsg().size(), 15u);
    EXPECT_EQ(SDKInterface::AdjustADClick().count(AdjustPoint::LoginInDay2), 0u);
    EXPECT_EQ(SDKInterface::AdjustLoginInMsg().count(AdjustPoint::Revive), 0u);
    // A milestone asked of a placement table sends nothing.
    Bridge()->OnAdjustADShow(AdjustPoint::LoginInDay2);
    Bridge()->OnAdjustADClick(AdjustPoint::None);
    EXPECT_TRUE(Tokens().empty());
    EXPECT_EQ(SaveData::GetADWatchTime(), 0);
}

TEST_F(AttributionEventsTest, ChestDoublingPlacementsFollowSourceAndLevel) {
    const struct {
        BoxFrom from;
        int level;
        AdjustPoint point;
    } cases[] = {
        {BoxFrom::Shop, 1, AdjustPoint::ShopSliverBoxDouble},
        {BoxFrom::Shop, 2, AdjustPoint::None},
        {BoxFrom::Shop, 3, AdjustPoint::ShopDiamondBoxDouble},
        {BoxFrom::HeroUp, 1, AdjustPoint::LevelUpGoldBoxDouble},
        {BoxFrom::HeroUp, 3, AdjustPoint::LevelUpGoldBoxDouble},
        {BoxFrom::Farm, 1, AdjustPoint::None},
        {BoxFrom::Farm, 2, AdjustPoint::ExploreGoldBoxDouble},
        {BoxFrom::Farm, 3, AdjustPoint::ExploreDiamondDouble},
        {BoxFrom::Climb, 2, AdjustPoint::None},
        {BoxFrom::Climb, 3, AdjustPoint::ClimbDiamondDouble},
        {BoxFrom::Sign, 1, AdjustPoint::SignInDiamondDouble},
        {BoxFrom::Sign, 3, AdjustPoint::SignInDiamondDouble},
        {BoxFrom::None, 3, AdjustPoint::None},
    };
    for (const auto& c : cases) {
        for (bool isShow : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + "/" + std::to_string(c.level) +
                         (isShow ? " shown" : " clicked"));
            side->ClearCalls();
            Bridge()->BoxDoubleEvent(c.from, c.level, isShow);
            const auto& table = isShow ? SDKInterface::AdjustADShow() : SDKInterface::AdjustADClick();
            std::vector<std::string> expected;
            if (c.point != AdjustPoint::None) expected.push_back(table.at(c.point));
            EXPECT_EQ(Tokens(), expected);
        }
    }
}

// A click sends its token, counts the video, runs the day-1 watch ladder and reports the day-1 count.
TEST_F(AttributionEventsTest, AClickCountsTheVideoAndRunsTheDayOneChecks) {
    NewPlayer(3);
    for (int i = 0; i < 7; ++i)
        SaveData::SaveADWatchTime();
    side->ClearCalls();
    Bridge()->BoxDoubleEvent(BoxFrom::Sign, 1, false);
    EXPECT_EQ(SaveData::GetADWatchTime(), 8);
    EXPECT_EQ(Tokens(),
              (std::vector<std::string>{SDKInterface::AdjustADClick().at(AdjustPoint::SignInDiamondDouble),
                                        SDKInterface::AdjustLoginInMsg().at(AdjustPoint::Watch8InDay1)}));
    auto event = LastArgument("SimpleEvent");
    ASSERT_TRUE(event && *event);
    EXPECT_NE((*event)->find(R"("adTime":"8","Token":"Kx_watchAD_inOneDay")"), std::string::npos);
}

// Three confirmations in one frame, while the battle is paused: each shows as the battle's toast, the first
// half a second of real time after they started the echo, then one every half second.
TEST_F(AttributionEventsTest, EchoesShowHalfASecondApartWhilePaused) {
    std::vector<std::pair<std::string, double>> shown;
    GameHooks::Get().ShowBattleMsg.Register(
        [&shown](const std::string& message) { shown.emplace_back(message, Time::UnscaledTimeAsDouble()); });
    SetTimeScale(0);
    Send("ShowADJustEnd", SDKInterface::AdjustADClick().at(AdjustPoint::Revive));
    Send("ShowADJustEnd", SDKInterface::AdjustADShow().at(AdjustPoint::Lotty));
    Send("ShowADJustEnd", SDKInterface::AdjustLoginInMsg().at(AdjustPoint::LoginInDay2));
    Step();  // delivered: the echo routine starts now
    const double start = Time::UnscaledTimeAsDouble();
    StepSeconds(0.48);
    EXPECT_TRUE(shown.empty());
    StepSeconds(0.04);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Click: Revive");
    StepSeconds(0.44);
    EXPECT_EQ(shown.size(), 1u);
    StepSeconds(1.0);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].first, "Show: Lotty");
    EXPECT_EQ(shown[2].first, "默认数据");  // a milestone's token names no placement
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i].second - start, 0.5 * static_cast<double>(i + 1), 0.021) << i;
    StepSeconds(2);
    EXPECT_EQ(shown.size(), 3u);
}

}  // namespace
}  // namespace lf::test
