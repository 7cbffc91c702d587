/*
 * Checks SDKInterface as the single bridge between the game and the native side: how it is found,
 * created and kept across scenes, which method and argument its operations send, and what the
 * callbacks change. Callbacks given to Send take effect in a following frame, so the tests step
 * before they look. Outgoing calls are recorded at once and can be read without a step.
 * Global::noSDK switches the bridge to local fallbacks that send nothing.
 */
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/log/LogHelper.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"

namespace lf::test {
namespace {

class SDKInterfaceTest : public BridgeTest {};

TEST_F(SDKInterfaceTest, InstanceIsFoundOrCreatedOnceUnderItsName) {
    SDKInterface* first = Bridge();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "SDKInterface");
    EXPECT_EQ(Bridge(), first);
    EXPECT_EQ(GameObject::Find("SDKInterface"), &first->GetGameObject());
}

// A component already placed in the scene has to be adopted; creating another beside it would
// split prices and flags between two bridges.
TEST_F(SDKInterfaceTest, InstanceTakesTheComponentOfAnExistingObject) {
    auto* placed = GameObject::Create("SDKInterface")->AddComponent<SDKInterface>();
    EXPECT_EQ(Bridge(), placed);
}

// Each scene holds its own object named "SDKInterface": the first one stays, with its prices.
TEST_F(SDKInterfaceTest, SecondBridgeOfALaterSceneRemovesItself) {
    // A Ref turns empty when its object is destroyed, which a raw pointer would not show; the
    // check for the removed copy depends on this.
    Ref<SDKInterface> built;
    auto build = [&built](Scene&) {
        built = GameObject::Create("SDKInterface")->AddComponent<SDKInterface>();
    };
    SceneManager::Register("First", build);
    SceneManager::Register("Second", build);
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("First"));
    Step();
    SDKInterface* first = Bridge();
    ASSERT_EQ(first, built.Get());
    // One price followed by the currency. It gives the first bridge something a fresh copy lacks,
    // so the later price check shows which of the two survived.
    Send("OnGetInfoOK", "$0.99|USD");
    Step();
    ASSERT_TRUE(first->IAPIsReady());

    // Unlike LoadSceneImmediate, this load happens during the next step, and only then does the
    // builder overwrite `built` with the second scene's copy.
    SceneManager::LoadScene("Second");
    Step();
    Ref<SDKInterface> copy = built;
    ASSERT_TRUE(copy);
    ASSERT_NE(copy.Get(), first);
    // Whichever bridge receives it, the surviving one must report the video as ready at the end.
    Send("OnHasVideoResult", "True");  // may reach the copy before it removes itself
    Step(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Bridge(), first);
    EXPECT_EQ(GameObject::Find("SDKInterface"), &first->GetGameObject());
    EXPECT_EQ(first->GetPurchasePrice(PurchaseToken::Diamond099), "$0.99");
    EXPECT_TRUE(first->HasVideoAD());
}

// In no-store mode the bridge goes with its scene, and the prices it loaded go with it.
TEST_F(SDKInterfaceTest, NoStoreBridgeIsNotKeptAcrossScenes) {
    Global::noSDK = true;
    SceneManager::Register("First", nullptr);
    SceneManager::Register("Second", nullptr);
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("First"));
    SDKInterface* first = Bridge();
    first->IAPInfo();
    Step();
    SceneManager::LoadScene("Second");
    Step(2);
    // `first` must not be used after the load. Comparing addresses would prove nothing either, as
    // a new object may get the old one's memory, so the missing price table is the evidence.
    SDKInterface* fresh = Bridge();
    EXPECT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IAPIsReady());  // a new object with no price table of its own
}

// Every operation that reaches the native side, with the exact method and argument.
TEST_F(SDKInterfaceTest, EveryNativeCallHasItsNameAndArgument) {
    // Joined with a bar between the ids and none at the ends: ids a, b and c give "a|b|c".
    std::string ids;
    for (const std::string& id : Global::skuArray)
        ids += (ids.empty() ? "" : "|") + id;
    // Declared outside the table because the SimpleEvent case captures it by reference and fills
    // it when the loop runs.
    lf::OrderedDictionary<std::string, std::string> event;
    // An empty string and nullopt are different expectations: the first is a call with an empty
    // argument, the second a call with no argument at all.
    const struct {
        const char* method;
        std::optional<std::string> argument;
        std::function<void(SDKInterface&)> operation;
    } cases[] = {
        {"InitSDK", "", [](SDKInterface& s) { s.IAPInit(); }},
        {"GetIAPInfo", ids, [](SDKInterface& s) { s.IAPInfo(); }},
        {"PurchaseBuy", Global::skuArray[1], [](SDKInterface& s) { s.Purchase(PurchaseToken::Diamond199); }},
        {"ConsumeInstan", "GPA.1", [](SDKInterface& s) { s.FinishTransactionWithId("GPA.1"); }},
        {"ReStore", "", [](SDKInterface& s) { s.ReStoreHero(); }},
        {"GiveAlreadyOwned", std::nullopt,
         [](SDKInterface& s) { s.AndroidAlreadyOwned(Global::skuArray[8]); }},
        {"HasVideo", "main", [](SDKInterface& s) { s.CheckSDKIsHasAD(); }},
        {"ShowVideoAd", "main", [](SDKInterface& s) { s.ShowRewardAd(); }},
        {"HasInterstitial", "1", [](SDKInterface& s) { s.CheckInterstitialAD(InterstitialToken::success); }},
        {"ShowInterstitial", "2", [](SDKInterface& s) { s.ShowInterstitialAD(InterstitialToken::failed); }},
        {"GetTime", "", [](SDKInterface& s) { s.InitLoginTime(); }},
        {"SimpleEvent", R"({"a":"1","Token":"Kx_guide"})",
         [&](SDKInterface& s) {
             // The caller's keys come first in the expected JSON and Token after them, so the
             // order of insertion matters.
             event.Clear();
             event.Add("a", "1");
             s.TrackTokenSimple(UMTrackToken::Kx_guide, event);
         }},
        {"LevelStart", "2_15_Normal", [](SDKInterface& s) { s.TrackTokenLevel("2_15_Normal", 0); }},
        {"LevelEnd", "2_15_Normal", [](SDKInterface& s) { s.TrackTokenLevel("2_15_Normal", 1); }},
        {"LevelFail", "2_15_Normal", [](SDKInterface& s) { s.TrackTokenLevel("2_15_Normal", -1); }},
        {"AdjustEvent", "ab12cd", [](SDKInterface& s) { s.ADJustEvent("ab12cd"); }},
        {"LogControl", std::nullopt, [](SDKInterface& s) { s.InitLog(); }},
        {"KidProtect", "", [](SDKInterface& s) { s.OnKidProtect(); }},
        {"JoinGroup", "", [](SDKInterface& s) { s.JoinGroup(); }},
        {"ToAppStore", "", [](SDKInterface& s) { s.ToAppStore(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Each case starts from an empty record, so the single call found afterwards belongs to
        // its own operation. Bridge() runs after the clearing, so fetching the bridge must not
        // send anything either.
        side->ClearCalls();
        c.operation(*Bridge());
        // Stops the test on a wrong count, since the next lines read element 0.
        ASSERT_EQ(side->Calls().size(), 1u);
        EXPECT_EQ(side->Calls()[0].method, c.method);
        EXPECT_EQ(side->Calls()[0].argument, c.argument);
    }
    side->ClearCalls();
    // The kinds are 0 for start, 1 for end and -1 for fail; any other number, such as 2 here, must
    // send nothing rather than fall into one of them.
    Bridge()->TrackTokenLevel("2_15_Normal", 2);  // no such kind
    EXPECT_TRUE(side->Calls().empty());
}

// Extend this list together with the table above when the bridge gains an operation, or its
// no-store branch goes unchecked.
TEST_F(SDKInterfaceTest, NoStoreModeMakesNoNativeCallAtAll) {
    Global::noSDK = true;
    SDKInterface& s = *Bridge();
    lf::OrderedDictionary<std::string, std::string> event;
    s.IAPInit();
    s.IAPInfo();
    s.Purchase(PurchaseToken::Diamond099);
    s.FinishTransactionWithId("t");
    s.ReStoreHero();
    s.AndroidAlreadyOwned(Global::skuArray[4]);
    s.CheckSDKIsHasAD();
    s.ShowRewardAd();
    s.CheckInterstitialAD(InterstitialToken::success);
    s.ShowInterstitialAD(InterstitialToken::success);
    s.InitLoginTime();
    s.BaseInfo();
    s.TrackTokenSimple(UMTrackToken::Kx_guide, event);
    s.TrackTokenLevel("1_1_Normal", 0);
    s.PointInitInfo("id", "id");
    s.ADJustEvent("ab12cd");
    s.InitLog();
    s.OnKidProtect();
    s.JoinGroup();
    s.ShowADJustEnd("ab12cd");
    // Gives delayed work, such as the routine behind ShowADJustEnd, time to run, so a late native
    // call would be caught too.
    StepSeconds(30);
    EXPECT_TRUE(side->Calls().empty());
    // The no-store branches: fallback prices, an immediate purchase, the local clock.
    EXPECT_EQ(s.GetPurchasePrice(PurchaseToken::Diamond1999), "19.99");
    // Fallback prices are bare numbers with no currency sign, unlike the "$0.99" a store answer
    // brings.
    EXPECT_EQ(s.GetPurchasePrice(PurchaseToken::NewSkinAndHeroPack), "9.99");
    EXPECT_TRUE(Global::LoginTimeIsReady);
}

// Text that is not a boolean leaves the switch as it was, while the video readiness answers read
// it as false. "yes" is therefore tried from both starting values: true stays true and false stays
// false.
TEST_F(SDKInterfaceTest, LogControlSetsTheSwitchOnlyForABoolean) {
    const struct {
        const char* text;
        bool before;
        bool after;
    } cases[] = {{"true", false, true}, {"False", true, false}, {"  TRUE  ", false, true},
                 {"yes", true, true},   {"yes", false, false},  {"", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        LogHelper::enableLog = c.before;
        Send("LogControl", c.text);
        Step();
        EXPECT_EQ(LogHelper::enableLog, c.after);
    }
}

// The setting is read at each call, so changing it takes effect on the same bridge without a
// restart.
TEST_F(SDKInterfaceTest, VibrateFollowsTheProfileSetting) {
    SaveData::useVibrate = false;
    Bridge()->Vibrate(0.5f);
    EXPECT_EQ(Application::VibrationCount(), 0);
    SaveData::useVibrate = true;
    Bridge()->Vibrate(0.5f);
    EXPECT_EQ(Application::VibrationCount(), 1);
}

// Of the six texts only "3,done" is well formed, hence five complaints. "99999999999,z" has the
// right shape, but its number exceeds a 32-bit integer and counts as no number. None of this may
// be logged as an error.
TEST_F(SDKInterfaceTest, NumberedCallbackAndUnknownCallbacksHaveNoEffect) {
    for (const char* text : {"3,done", "", "abc", "x,y", ",", "99999999999,z"})
        Send("invokeMetaCallback", text);
    Send("NoSuchCallback", "1");
    Step();
    EXPECT_EQ(log.Count("is not a number, a comma and a message"), 5);
    EXPECT_EQ(log.Count("unknown callback NoSuchCallback"), 1);
    EXPECT_EQ(log.Errors(), 0);
}

// Current chapter and stage come from Global, the highest ones from the profile. The identifier
// fills both user keys, and Token closes the list.
TEST_F(SDKInterfaceTest, IdentifierCallbackSendsTheInitEventWithTheBaseKeysInOrder) {
    Global::pointCurrChapter = 2;
    Global::pointCurrStage = 15;
    SaveData::maxChapter = 3;
    SaveData::maxStage = 7;
    Send("OnGetIDFACompleted", "device-1");
    Step();
    auto argument = LastArgument("SimpleEvent");
    // Both levels are checked before the double dereference below: that a call was made, and that
    // it carried an argument.
    ASSERT_TRUE(argument && *argument);
    EXPECT_EQ(**argument, R"({"play_id":"2","play_lev":"15","max_play_id":"3","max_play_lev":"7",)"
                          R"("user_id":"device-1","user_name":"device-1","Token":"Kx_init_info"})");
}

// Analytics are dropped silently here: without a native side these two calls must not even leave
// the usual log line.
TEST_F(SDKInterfaceTest, AnalyticsWithoutANativeSideIsDropped) {
    Native::Install(nullptr);
    lf::OrderedDictionary<std::string, std::string> event;
    Bridge()->TrackTokenSimple(UMTrackToken::Kx_guide, event);
    Bridge()->TrackTokenLevel("1_1_Normal", 0);
    EXPECT_FALSE(log.Contains("dropped: no native side"));
}

// Confirmations echo one every half second of real time, in order, also while paused.
TEST_F(SDKInterfaceTest, AttributionEchoesComeHalfASecondApart) {
    SetTimeScale(0);
    for (const char* token : {"aaaaaa", "bbbbbb", "cccccc"})
        Send("ShowADJustEnd", token);
    // All three tokens arrive in this one frame, yet they must be echoed one by one rather than
    // together.
    Step();  // delivered: the echo routine starts now
    // 0.46 s is still too early and 0.04 s more completes the half second. The second echo is
    // bracketed the same way, which shows that its wait starts at the first echo and not at
    // delivery.
    StepSeconds(0.46);
    EXPECT_EQ(log.Count("默认数据"), 0);
    StepSeconds(0.04);
    EXPECT_EQ(log.Count("默认数据"), 1);
    StepSeconds(0.46);
    EXPECT_EQ(log.Count("默认数据"), 1);
    StepSeconds(0.04);
    EXPECT_EQ(log.Count("默认数据"), 2);
    StepSeconds(0.5);
    EXPECT_EQ(log.Count("默认数据"), 3);
    // With the three tokens used up, two more seconds must bring no further echo.
    StepSeconds(2);
    EXPECT_EQ(log.Count("默认数据"), 3);
}

}  // namespace
}  // namespace lf::test
