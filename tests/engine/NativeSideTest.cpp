#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopNativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf {
namespace {

// Stands in for the game's bridge object: hears every callback with the frame it came in.
class Listener : public Component, public NativeReceiver {
  public:
    std::vector<std::string> heard;
    void OnNativeCallback(std::string_view method, const std::string& text) override {
        heard.push_back(std::string(method) + "(" + text + ")@" + std::to_string(Time::FrameCount()));
    }
};

class NativeSideTest : public test::EngineTest {
  protected:
    // Callbacks find their receiver by object name, so the listener has to sit on an object called
    // kReceiverObject; without one they are logged and dropped, as a later test shows.
    Listener* MakeListener() { return GameObject::Create(Native::kReceiverObject)->AddComponent<Listener>(); }
};

TEST_F(NativeSideTest, CallbacksArriveBetweenFramesOnTheNamedObject) {
    Listener* listener = MakeListener();
    auto side = std::make_unique<ScriptedNativeSide>();
    side->Respond("GetTime", "OnGetLoginTimeCompleted", "20241231235958");
    // Install takes ownership, so a plain pointer is kept to read the call record afterwards; it
    // is good only while this side stays installed.
    ScriptedNativeSide* scripted = side.get();
    Native::Install(std::move(side));
    Step();
    ASSERT_TRUE(Native::Call("GetTime"));
    EXPECT_TRUE(listener->heard.empty());  // never inside the caller's frame
    Step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnGetLoginTimeCompleted(20241231235958)@2"}));
    EXPECT_EQ(scripted->CountOf("GetTime"), 1);
    EXPECT_EQ(scripted->Calls()[0].argument, std::optional<std::string>(""));
}

TEST_F(NativeSideTest, ScriptedAnswersLateOrNever) {
    Listener* listener = MakeListener();
    auto side = std::make_unique<ScriptedNativeSide>();
    side->Respond("ShowVideoAd", "OnVideoCompleted", "", 3.7);
    Native::Install(std::move(side));
    Native::Call("ShowVideoAd", "main");
    Native::Call("HasVideo", "main");  // no rule: never answered
    Time::SetTimeScale(0);             // answers come on real time, paused or not
    Step(184);                         // 3.68 s
    EXPECT_TRUE(listener->heard.empty());
    Step(1);  // 3.70 s
    // 185 steps of 0.02 s make up the 3.7 s delay. The time scale went to 0 after the calls, so
    // answers already waiting must keep counting too.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnVideoCompleted()@185"}));
    Step(100);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(NativeSideTest, CallbackWithoutReceiverIsLoggedAndDropped) {
    Native::Install(std::make_unique<ScriptedNativeSide>());
    Native::SendCallback("LogControl", "true");
    Step();
    EXPECT_EQ(log.Count("LogControl dropped"), 1);
    EXPECT_EQ(Native::PendingCallbacks(), 0u);
}

TEST_F(NativeSideTest, CallWithoutNativeSideReportsUnavailable) {
    EXPECT_FALSE(Native::Available());
    EXPECT_FALSE(Native::Call("SimpleEvent", "{}"));
}

TEST_F(NativeSideTest, DesktopSideAnswersEveryCallInOrder) {
    test::TempDir dir;
    Listener* listener = MakeListener();
    const std::string gems = "k3_wdne578342660.200gems.099";
    const std::string hero = "k3_wdne578342660.hero.499";
    Native::Install(
        std::make_unique<DesktopNativeSide>(dir.Str(), std::vector<std::string>{gems, hero}, 1.0));
    Step();
    Native::Call("HasVideo", "main");
    Native::Call("HasInterstitial", "1");
    Native::Call("GetIAPInfo", gems + "|" + hero);
    Native::Call("LogControl", std::nullopt);
    // An id that the constructor was not given is answered with PurchaseFailed and uses up no
    // order number: the hero purchase below still gets desktop.1.
    Native::Call("PurchaseBuy", "k3_wdne578342660.unknown.099");
    Step();
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"OnHasVideoResult(True)@2", "HasInterstitialADResult(True)@2",
                                        "OnGetInfoOK($0.99|$4.99|USD)@2", "LogControl(True)@2",
                                        "PurchaseFailed(unknown product k3_wdne578342660.unknown.099)@2"}));
    listener->heard.clear();

    Native::Call("ShowVideoAd", "main");
    Native::Call("PurchaseBuy", hero);
    Time::SetTimeScale(0);
    Step(24);  // to 0.52 s; asked at 0.04 s
    EXPECT_TRUE(listener->heard.empty());
    Step(26);  // the purchase after half the video time, the video after all of it, paused or not
    // Both were asked in frame 2. The purchase is due 0.5 s later, 25 steps on, in frame 27, and
    // the video 1 s later, in frame 52, its reward before its completion.
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"PurchaseOK(" + hero + "|desktop.1)@27", "OnVideoRewardCallBack()@52",
                                        "OnVideoCompleted()@52"}));
}

// A restore lists the products owned; a consumable one is not among them.
TEST_F(NativeSideTest, DesktopSideRestoresWhatIsOwned) {
    test::TempDir dir;
    Listener* listener = MakeListener();
    const std::string gems = "p.gems.099", hero = "p.hero.499";
    auto side = std::make_unique<DesktopNativeSide>(dir.Str(), std::vector<std::string>{gems, hero}, 0.0);
    // Has to come before Install, which moves the side away and leaves this pointer null.
    side->SetConsumables({gems});
    Native::Install(std::move(side));
    Native::Call("PurchaseBuy", gems);
    Native::Call("PurchaseBuy", hero);
    Step();
    // Order numbers follow the purchases, so desktop.1 is the gems and desktop.2 the hero.
    Native::Call("ConsumeInstan", "desktop.1");
    Native::Call("ReStore", "");
    Step();
    EXPECT_EQ(listener->heard.back(), "ReStoreOK(" + hero + ")@2");
}

TEST_F(NativeSideTest, DesktopSideWritesEventsAsJsonLines) {
    test::TempDir dir;
    MakeListener();
    Native::Install(std::make_unique<DesktopNativeSide>(dir.Str()));
    Native::Call("SimpleEvent", R"({"Token":"Login","play_id":"1"})");
    Native::Call("LevelStart", "1-1");
    Native::Call("AdjustEvent", "abc123");
    // The file is read with no step and with the side still installed, so each call must have
    // written its line out by the time it returns.
    std::ifstream in(dir.Path() / DesktopNativeSide::kEventsFile);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "SimpleEvent");
    // An argument that is itself JSON is stored as an object and can be indexed; 1-1 does not
    // parse as JSON and stays a plain string.
    EXPECT_EQ(lines[0]["argument"]["Token"], "Login");
    EXPECT_EQ(lines[1]["argument"], "1-1");
    EXPECT_EQ(lines[2]["call"], "AdjustEvent");
}

TEST_F(NativeSideTest, DesktopSideRotatesALargeEventsFileAtStart) {
    test::TempDir dir;
    const std::filesystem::path events = dir.Path() / DesktopNativeSide::kEventsFile;
    const std::filesystem::path rotated = dir.Path() / DesktopNativeSide::kRotatedEventsFile;
    auto fill = [&](uintmax_t bytes, char c) {
        // The temporary stream truncates the old file and closes at the end of the statement, so
        // the full size is there before a side looks at it.
        std::ofstream(events, std::ios::binary) << std::string(bytes, c);
    };
    // At the limit the file stays as it is.
    fill(DesktopNativeSide::kRotateBytes, 'a');
    { DesktopNativeSide side(dir.Str()); }
    EXPECT_EQ(std::filesystem::file_size(events), DesktopNativeSide::kRotateBytes);
    EXPECT_FALSE(std::filesystem::exists(rotated));
    // Past it, the file moves aside and the next event starts a new one.
    fill(DesktopNativeSide::kRotateBytes + 1, 'b');
    Native::Install(std::make_unique<DesktopNativeSide>(dir.Str()));
    // Rotation happens in the constructor, and the new file is not created until an event is
    // written.
    EXPECT_FALSE(std::filesystem::exists(events));
    EXPECT_EQ(std::filesystem::file_size(rotated), DesktopNativeSide::kRotateBytes + 1);
    Native::Call("LevelStart", "1-1");
    std::ifstream in(events);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(nlohmann::json::parse(line)["call"], "LevelStart");
    // Only the latest rotated file is kept: the folder holds at most two files' worth of events.
    fill(DesktopNativeSide::kRotateBytes + 2, 'c');
    { DesktopNativeSide side(dir.Str()); }
    EXPECT_EQ(std::filesystem::file_size(rotated), DesktopNativeSide::kRotateBytes + 2);
    std::ifstream kept(rotated);
    EXPECT_EQ(kept.get(), 'c');
}

TEST_F(NativeSideTest, PriceAndClockTexts) {
    struct Case {
        const char* id;
        const char* price;
    } cases[] = {{"a.b.099", "$0.99"},
                 {"a.b.1999", "$19.99"},
                 {"a.b.x9", "$0.99"},
                 {"nodot", "$0.99"},
                 {"a.b.", "$0.99"}};
    // The digits after the last dot are cents. 099 gives the same $0.99 as the fallback for a
    // missing or non-digit ending, so it is 1999, giving $19.99, that proves the parsing.
    for (const Case& c : cases)
        EXPECT_EQ(DesktopNativeSide::PriceOf(c.id), c.price) << c.id;
    // The clock differs on each run, so only the form is checked: 14 digits, as in 20241231235958.
    std::string now = DesktopNativeSide::LocalTime14();
    EXPECT_EQ(now.size(), 14u);
    EXPECT_EQ(now.find_first_not_of("0123456789"), std::string::npos);
}

}  // namespace
}  // namespace lf
