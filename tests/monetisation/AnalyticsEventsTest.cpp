// The analytics events as the native side receives them: the JSON text with its keys in order and "Token"
// last, the level calls before their event, and nothing at all in no-store mode.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"

namespace lf::test {
namespace {

using Call = std::pair<std::string, std::string>;

// Checks the exact calls that reporting an analytics event makes on the scripted native side. A
// test hands CallsOf an operation on the bridge and gets back the (method, argument) pairs
// recorded while it ran. The expected JSON is put together by Event from a fixed prefix, whose
// numbers are the ones SetUp stores in Global and SaveData, so the two have to change together.
// One test compares a table of operations with their full texts; the other turns on Global::noSDK
// and expects an empty record while the ad click count still rises.
class AnalyticsEventsTest : public BridgeTest {
  protected:
    // The current stage (2, 15) and the furthest one (3, 7) share no number, so mixing up any two
    // of the four fields would change the compared text.
    void SetUp() override {
        BridgeTest::SetUp();
        Global::pointCurrChapter = 2;
        Global::pointCurrStage = 15;
        SaveData::maxChapter = 3;
        SaveData::maxStage = 7;
    }

    // The calls one operation makes, each as (method, argument).
    std::vector<Call> CallsOf(const std::function<void(SDKInterface&)>& operation) {
        // Drops whatever was recorded earlier, so the result holds this operation's calls alone
        // even when several cases share one fixture.
        side->ClearCalls();
        operation(*Bridge());
        std::vector<Call> calls;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            calls.emplace_back(r.method, r.argument.value_or("<none>"));
        return calls;
    }
};

// An unfinished JSON object: it ends in a comma and has no closing brace, so it is usable only
// through Event.
constexpr const char* kBase = R"({"play_id":"2","play_lev":"15","max_play_id":"3","max_play_lev":"7",)";

// The keys must be non-empty and carry no trailing comma, because the prefix already ends in one.
// Passing "Token":"Kx_feelback_open" gives {"play_id":"2", ...
// ,"max_play_lev":"7","Token":"Kx_feelback_open"}.
std::string Event(const std::string& keys) {
    return kBase + keys + "}";
}

TEST_F(AnalyticsEventsTest, EventsAreSentAsTheirGoldenTexts) {
    // The first two cases together pin the conversion of hidden difficulty to a whole percentage:
    // 0.987 is 98.7 and gives 98, where rounding would give 99; -0.015 is about -1.5 and gives -1,
    // where flooring would give -2. The first also passes 9, 9 yet expects 2 and 15, the values
    // held in Global.
    const struct {
        const char* name;
        std::function<void(SDKInterface&)> operation;
        // Compared as a whole vector, so a missing, extra or reordered call fails the case as
        // surely as a wrong text.
        std::vector<Call> calls;
    } cases[] = {
        {"stage start, hidden difficulty cut towards zero",
         [](SDKInterface& s) { s.PointStageStart("Normal", 9, 9, HeroClass::Hero3, 2, 1, 2, 3, 0.987f); },
         {{"LevelStart", "2_15_Normal"},
          {"SimpleEvent", Event(R"("play_type":"Normal","role_type1_num":"1","role_type2_num":"2",)"
                                R"("role_type3_num":"3","hidden_diff":"98","Token":"Kx_start_play")")}}},
        {"stage start, a negative hidden difficulty",
         [](SDKInterface& s) { s.PointStageStart("Daily", 1, 1, HeroClass::Girl, 0, 0, 0, 0, -0.015f); },
         {{"LevelStart", "2_15_Daily"},
          {"SimpleEvent", Event(R"("play_type":"Daily","role_type1_num":"0","role_type2_num":"0",)"
                                R"("role_type3_num":"0","hidden_diff":"-1","Token":"Kx_start_play")")}}},
        {"stage end without stars: a failure",
         [](SDKInterface& s) {
             // Zero stars with passed false: the level call is LevelFail rather than LevelEnd,
             // score is 0 and passed is "no". The 0 after the hero has no key in the expected
             // text; 4, 5 and 6 are the three role counts.
             s.PointStageEnd("Challenge", 2, 15, 0, 95, false, HeroClass::Hero2, 0, 4, 5, 6, 1.0f);
         },
         {{"LevelFail", "2_15_Challenge"},
          {"SimpleEvent",
           Event(R"("play_type":"Challenge","role_id":"Hero2","role_type1_num":"4","role_type2_num":"5",)"
                 R"("role_type3_num":"6","result":"失败","score":"0","duration":"95","passed":"no",)"
                 R"("hidden_diff":"100","Token":"Kx_end_play")")}}},
        {"stage end with three stars: a win",
         [](SDKInterface& s) {
             // The winning counterpart: LevelEnd, score 3, passed "yes", and 0.5 reported as 50.
             s.PointStageEnd("Normal", 2, 15, 3, 61, true, HeroClass::Girl, 0, 0, 1, 0, 0.5f);
         },
         {{"LevelEnd", "2_15_Normal"},
          {"SimpleEvent",
           Event(R"("play_type":"Normal","role_id":"Girl","role_type1_num":"0","role_type2_num":"1",)"
                 R"("role_type3_num":"0","result":"胜利","score":"3","duration":"61","passed":"yes",)"
                 R"("hidden_diff":"50","Token":"Kx_end_play")")}}},
        {"revive",
         [](SDKInterface& s) { s.PointRevive("Normal", 2, 15); },
         {{"SimpleEvent", Event(R"("play_type":"Normal","method":"激励视频","Token":"Kx_revive")")}}},
        {"guide point counted down",
         [](SDKInterface& s) { s.PointGuide(GuidePoint::GPR203, "教玩家点上阵"); },
         {{"SimpleEvent", Event(R"("guide_id":"-203","guide_name":"教玩家点上阵","Token":"Kx_guide")")}}},
        {"guide point counted up",
         [](SDKInterface& s) { s.PointGuide(GuidePoint::GP1202, "1_14招募萝卜"); },
         {{"SimpleEvent", Event(R"("guide_id":"1202","guide_name":"1_14招募萝卜","Token":"Kx_guide")")}}},
        {"climb end",
         [](SDKInterface& s) { s.PointClimbEnd("Climb", 12, false); },
         {{"SimpleEvent",
           Event(R"("climb_floor":"12","play_type":"Climb","result":"False","Token":"Kx_end_climb")")}}},
        {"mode entry",
         [](SDKInterface& s) { s.PointSystemJoin(4, "日常模式", 2, "日常序号2", "成功", ""); },
         {{"SimpleEvent", Event(R"("system_id":"4","system_name":"日常模式","accessory_id":"2",)"
                                R"("accessory_name":"日常序号2","result_1":"成功","result_2":"",)"
                                R"("Token":"Kx_join_system")")}}},
        {"an empty daily-task draw",
         [](SDKInterface& s) { s.CreateDailyTask({}); },
         {{"SimpleEvent", Event(R"("Token":"Kx_daily_task_create")")}}},
        {"a daily-task draw in order",
         [](SDKInterface& s) {
             // Keys are numbered from 1 in the order given, not sorted: D203 stays task_1 ahead of
             // D101. The empty draw above therefore has no task key at all.
             s.CreateDailyTask({"D203", "D101", "D105"});
         },
         {{"SimpleEvent",
           Event(R"("task_1":"D203","task_2":"D101","task_3":"D105","Token":"Kx_daily_task_create")")}}},
        {"emergency gift opened",
         [](SDKInterface& s) { s.PointOpenEmergencyPanel(PropType::PropTwo); },
         {{"SimpleEvent", Event(R"("emergency_open":"PropTwo","Token":"Kx_open_emergency_panel")")}}},
        {"diamonds bought, and why",
         [](SDKInterface& s) { s.PointGetResourceFrom("英雄升级", "商城", "购买钻石：200"); },
         {{"SimpleEvent", Event(R"("less_from":"英雄升级","get_from":"商城","get_type":"购买钻石：200",)"
                                R"("Token":"Kx_get_resource_from_and_why")")}}},
        {"rating window opened",
         [](SDKInterface& s) { s.PointFeelbackOpen(); },
         {{"SimpleEvent", Event(R"("Token":"Kx_feelback_open")")}}},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since all of them fail on the same line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CallsOf(c.operation), c.calls);
    }
}

// In no-store mode nothing is built or sent, the first-day reports and the ad click's token included; the
// click is still counted.
TEST_F(AnalyticsEventsTest, NoStoreModeSendsNothingButStillCountsAClick) {
    Global::noSDK = true;
    // The count is read before the operations, so the final check measures only what they add.
    const int clicks = SaveData::GetADWatchTime();
    const auto calls = CallsOf([](SDKInterface& s) {
        s.PointStageStart("Normal", 1, 1, HeroClass::Girl, 0, 0, 0, 0, 1);
        s.PointStageEnd("Normal", 1, 1, 3, 10, true, HeroClass::Girl, 0, 0, 0, 0, 1);
        s.PointRevive("Normal", 1, 1);
        s.PointGuide(GuidePoint::GP101, "简述游戏规则");
        s.PointClimbStart("Climb", 1);
        s.PointSystemUnlock(1, "a", 1, "b");
        s.PointADButtonClick("复活", "复活");
        s.PointGetResourceFrom("a", "b", "c");
        s.PointOpenEmergencyPanel(PropType::PropOne);
        s.PointEmergencyBuy(PropType::PropOne);
        s.PointFeelbackStarAccept(5);
        s.CreateDailyTask({"D101"});
        s.CompleteDailyTask("D101");
        s.HeroUpInOneDay();
        s.WatchADInOneDay();
        s.BPProgressInOneDay();
        s.OnAdjustADShow(AdjustPoint::Revive);
        // The first of the two counted clicks; the show on the line before adds nothing to the
        // count.
        s.OnAdjustADClick(AdjustPoint::Revive);
        // The last argument false makes this a click, and a Sign chest of level 1 has a placement,
        // so it is the second one counted.
        s.BoxDoubleEvent(BoxFrom::Sign, 1, false);
        // The milestone check has to report false here as well as leave no call in the record.
        EXPECT_FALSE(s.ADJustLoginEventShow(AdjustPoint::LoginInDay2));
    });
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(SaveData::GetADWatchTime(), clicks + 2);
}

}  // namespace
}  // namespace lf::test
