/*
 * Plays both ends of the store bridge: a test starts a purchase, a restore or a price request
 * through the bridge, sends the callback text the platform would send, steps a frame and checks
 * what came of it. The outcome is read from shared state: the Global flags inPurchase and PHResult
 * (-1 while waiting, 1 for success, 0 for failure), the save's write count, the calls recorded by
 * the scripted side, and the log. A write count that has risen by one stands for a grant, so the
 * count is taken before the answer is sent.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DesktopNativeSide.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

class StoreCallbacksTest : public BridgeTest {
  protected:
    // The token's number is the index into skuArray, so the two must keep the same order. The cast
    // turns a negative token into a huge index: pass only tokens of real products.
    const std::string& Sku(PurchaseToken token) { return Global::skuArray[static_cast<size_t>(token)]; }
};

// The cases share one profile, and a transaction is granted only once, so each case needs an id of
// its own.
TEST_F(StoreCallbacksTest, PurchaseEndsWithTheGrantAndConsumesOnlyConsumables) {
    const struct {
        PurchaseToken token;
        bool consumed;
    } cases[] = {{PurchaseToken::Diamond199, true},
                 {PurchaseToken::NewBoyGift, true},
                 {PurchaseToken::PayHero, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SDKInterface::PurchaseTokenName(c.token)));
        side->ClearCalls();
        const int writes = SaveData::WriteCount();
        Bridge()->Purchase(c.token);
        EXPECT_TRUE(Global::inPurchase);
        EXPECT_EQ(Global::PHResult, -1);
        // The nested optional separates a call made without an argument from a call made with one;
        // here the argument must be the product id.
        EXPECT_EQ(LastArgument("PurchaseBuy"), std::optional<std::optional<std::string>>(Sku(c.token)));
        // The id ends in the token's number: Diamond199, the second token, gives GPA.77.1.
        const std::string transaction = "GPA.77." + std::to_string(static_cast<int>(c.token));
        Send("PurchaseOK", Sku(c.token) + "|" + transaction);
        Step();
        EXPECT_FALSE(Global::inPurchase);
        EXPECT_EQ(Global::PHResult, 1);
        EXPECT_EQ(SaveData::WriteCount(), writes + 1);
        // A hero stays owned, so its purchase is granted but must not be consumed; diamonds and
        // the gift can be bought again and are.
        EXPECT_EQ(side->CountOf("ConsumeInstan"), c.consumed ? 1 : 0);
        if (c.consumed) {
            EXPECT_EQ(LastArgument("ConsumeInstan"), std::optional<std::optional<std::string>>(transaction));
        }
    }
}

// A purchase that cannot start ends at once as failed, not with the last purchase's result.
TEST_F(StoreCallbacksTest, TokenOutOfRangeIsRefused) {
    // Tokens run from 0 to 20, so these are two values below the range, the first one past it and
    // one far outside.
    for (int value : {-1, -7, 21, 1000}) {
        SCOPED_TRACE(value);
        Global::PHResult = 1;
        Bridge()->Purchase(static_cast<PurchaseToken>(value));
        EXPECT_FALSE(Global::inPurchase);
        EXPECT_EQ(Global::PHResult, 0);
    }
    // Without a store a purchase is granted on the spot, so the range check has to come before
    // that path too; an unchanged write count shows that it does.
    Global::noSDK = true;
    const int writes = SaveData::WriteCount();
    Bridge()->Purchase(static_cast<PurchaseToken>(21));
    EXPECT_EQ(SaveData::WriteCount(), writes);
    EXPECT_TRUE(side->Calls().empty());
    // Four refusals from the loop and one from the call without a store.
    EXPECT_EQ(log.Count("is no product", LogType::Error), 5);
}

TEST_F(StoreCallbacksTest, NoStorePurchaseGrantsAtOnceAndRestoreChangesNothing) {
    Global::noSDK = true;
    const int writes = SaveData::WriteCount();
    Bridge()->Purchase(PurchaseToken::SkinPackOne);
    EXPECT_FALSE(Global::inPurchase);
    EXPECT_EQ(Global::PHResult, 1);
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
    // No outcome in these tests writes 7, so finding it again shows that the restore left the
    // result alone.
    Global::PHResult = 7;
    Bridge()->ReStoreHero();
    EXPECT_EQ(Global::PHResult, 7);
    EXPECT_FALSE(Global::inPurchase);
}

// Texts the store sends that cannot be used: logged, nothing granted or consumed, never a crash. A
// purchase answer that cannot be used still ends the waiting purchase as failed.
TEST_F(StoreCallbacksTest, MalformedCallbackTextsAreLoggedAndIgnored) {
    // Purchase texts fail in two ways: they do not split into two filled parts, or they split but
    // name no known product. The login times fail one by one for 13 digits, separators, month 13,
    // 30 February, year 0, hour 24 with minute 60, and no text at all.
    const struct {
        const char* callback;
        std::string text;
        bool endsPurchase;  // a waiting purchase ends with PHResult 0
        const char* logged;
    } cases[] = {
        {"PurchaseOK", Global::skuArray[1], true, "is not a product id and a transaction id"},
        {"PurchaseOK", Global::skuArray[1] + "|", true, "is not a product id and a transaction id"},
        {"PurchaseOK", "", true, "is not a product id and a transaction id"},
        {"PurchaseOK", "|GPA.1", true, "is not a product id and a transaction id"},
        {"PurchaseOK", "k3_wdne578342660.nothing.099|GPA.1", true, "发放商品失败 : "},
        {"PurchaseOK", "K3_WDNE578342660.200GEMS.099|GPA.1", true, "发放商品失败 : "},  // case counts
        {"OnSupplyAgain", "no bar at all", false, "is not a product id and a transaction id"},
        {"OnSupplyAgain", "unknown|GPA.2", false, "发放商品失败 : "},
        {"AndroidAlreadyOwned", "unknown", true, "发放商品失败 : "},
        {"AndroidAlreadyOwned", "", true, "发放商品失败 : "},
        {"OnGetLoginTimeCompleted", "2024123123595", false, "获取时间格式错误"},
        {"OnGetLoginTimeCompleted", "2024-12-31 23:5", false, "获取时间格式错误"},
        {"OnGetLoginTimeCompleted", "20241331000000", false, "获取时间格式错误"},
        {"OnGetLoginTimeCompleted", "20240230120000", false, "获取时间格式错误"},
        {"OnGetLoginTimeCompleted", "00001231120000", false, "获取时间格式错误"},
        {"OnGetLoginTimeCompleted", "20241231246000", false, "获取时间格式错误"},
        {"OnGetLoginTimeCompleted", "", false, "获取时间格式错误"},
        {"LogControl", "maybe", false, "is not a boolean"},
        {"invokeMetaCallback", "seven,x", false, "is not a number, a comma and a message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.callback) + " \"" + c.text + "\"");
        log.Clear();
        side->ClearCalls();
        // Puts a purchase in waiting, with PHResult at -1, so that the checks below can tell a
        // callback that ends it from one that must leave it alone.
        Bridge()->Purchase(PurchaseToken::Diamond099);
        side->ClearCalls();
        const int writes = SaveData::WriteCount();
        Send(c.callback, c.text);
        Step();
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_EQ(SaveData::WriteCount(), writes);
        EXPECT_EQ(side->CountOf("ConsumeInstan"), 0);
        EXPECT_FALSE(Global::LoginTimeIsReady);
        EXPECT_EQ(Global::inPurchase, !c.endsPurchase);
        EXPECT_EQ(Global::PHResult, c.endsPurchase ? 0 : -1);
        // End whatever purchase is left waiting before the next case.
        Send("PurchaseFailed", "test");
        Step();
    }
}

TEST_F(StoreCallbacksTest, PriceAnswerFillsTheTableInTokenOrder) {
    // The last field is the currency code and the fields before it are prices by token number: 0
    // gets $0.99 and 1 gets $1.99.
    Send("OnGetInfoOK", "$0.99|$1.99|USD");
    Step();
    SDKInterface& s = *Bridge();
    ASSERT_TRUE(s.IAPIsReady());
    EXPECT_EQ(s.GetPurchasePrice(PurchaseToken::Diamond099), "$0.99");
    EXPECT_EQ(s.GetPurchasePrice(PurchaseToken::Diamond199), "$1.99");
    EXPECT_EQ(s.IAPCode(), "USD");
    EXPECT_EQ(s.P(), "$");
    // Only two prices came, so a later token gets an empty text and one logged error.
    EXPECT_EQ(s.GetPurchasePrice(PurchaseToken::PayHero), "");
    EXPECT_EQ(log.Count("Token：PayHero不存在", LogType::Error), 1);

    // A failed request also drops the prices that had already arrived.
    Send("OnGetInfoFailed", "offline");
    Step();
    EXPECT_FALSE(s.IAPIsReady());
    EXPECT_EQ(s.GetPurchasePrice(PurchaseToken::Diamond099), "");
}

TEST_F(StoreCallbacksTest, PriceAnswersThatCannotBeUsed) {
    SDKInterface& s = *Bridge();
    Send("OnGetInfoOK", "USD");  // the code alone: no prices
    Step();
    EXPECT_FALSE(s.IAPIsReady());
    EXPECT_EQ(s.IAPCode(), "USD");

    std::string tooMany;
    // Builds p0 to p24, each with its bar, so that with EUR the answer has 26 fields.
    for (int i = 0; i < 25; ++i)
        tooMany += "p" + std::to_string(i) + "|";
    Send("OnGetInfoOK", tooMany + "EUR");
    Step();
    EXPECT_EQ(log.Count("GetIapInfo 数据解析错误"), 1);
    ASSERT_TRUE(s.IAPIsReady());
    // The table stops at the 21 tokens: p20 is the last price kept, p21 to p24 are dropped, and
    // the answer still counts as ready with one error logged.
    EXPECT_EQ(s.IAPPrice()->size(), 21u);
    EXPECT_EQ(s.GetPurchasePrice(PurchaseToken::NewSkinAndHeroPack), "p20");

    Send("OnGetInfoOK", "1|2|XYZ");
    Step();
    EXPECT_EQ(s.P(), "");
}

TEST_F(StoreCallbacksTest, PriceRequestRepeatsEveryTenSecondsOfGameTimeUntilAnswered) {
    Bridge()->IAPInfo();
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 1);
    StepSeconds(9.96);
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 1);
    // 9.96 and 0.06 seconds make 10.02, just past the ten second mark, so exactly one more request
    // is due.
    StepSeconds(0.06);
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 2);
    Send("OnGetInfoOK", "$0.99|USD");
    Step();
    // Long enough for three more requests if the answer had not stopped them.
    StepSeconds(30);
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 2);
}

TEST_F(StoreCallbacksTest, RestoreGrantsOnlyTheHeroAndAlwaysSucceeds) {
    // Empty fields are skipped and a hero listed twice is written once; products other than the
    // hero cause no write.
    const struct {
        std::string text;
        int writes;
    } cases[] = {{"", 0},
                 {"|" + Global::skuArray[4] + "||" + Global::skuArray[4], 1},
                 {Global::skuArray[8] + "|" + Global::skuArray[0], 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        Bridge()->ReStoreHero();
        EXPECT_TRUE(Global::inPurchase);
        EXPECT_EQ(Global::PHResult, -1);
        const int writes = SaveData::WriteCount();
        Send("ReStoreOK", c.text);
        Step();
        EXPECT_FALSE(Global::inPurchase);
        // The restore succeeds even when the list was empty or held nothing to grant; only the
        // failure callback below ends it with 0.
        EXPECT_EQ(Global::PHResult, 1);
        EXPECT_EQ(SaveData::WriteCount(), writes + c.writes);
    }
    Bridge()->ReStoreHero();
    Send("ReStoreFailed", "cancelled");
    Step();
    EXPECT_EQ(Global::PHResult, 0);
    EXPECT_EQ(log.Count("恢复中断 : cancelled", LogType::Error), 1);
}

TEST_F(StoreCallbacksTest, AlreadyOwnedGrantsButReportsFailure) {
    Bridge()->Purchase(PurchaseToken::Hero5SkinOne);
    const int writes = SaveData::WriteCount();
    Send("AndroidAlreadyOwned", Sku(PurchaseToken::Hero5SkinOne));
    Step();
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
    EXPECT_FALSE(Global::inPurchase);
    // The product is granted, yet the waiting purchase still ends as failed.
    EXPECT_EQ(Global::PHResult, 0);
    EXPECT_EQ(LastArgument("GiveAlreadyOwned"),
              std::optional<std::optional<std::string>>(std::optional<std::string>()));
}

TEST_F(StoreCallbacksTest, RedeliveryGrantsWithoutTouchingThePurchaseFlags) {
    Global::PHResult = 5;
    Send("OnSupplyAgain", Sku(PurchaseToken::Diamond399) + "|GPA.9");
    Send("OnSupplyAgain", Sku(PurchaseToken::ChapterBP_2) + "|GPA.10");
    Step();
    EXPECT_EQ(Global::PHResult, 5);
    EXPECT_FALSE(Global::inPurchase);
    // Both deliveries are handled in the same step, but only the diamonds are consumed, so the
    // last id is GPA.9 although GPA.10 came later.
    EXPECT_EQ(side->CountOf("ConsumeInstan"), 1);
    EXPECT_EQ(LastArgument("ConsumeInstan"), std::optional<std::optional<std::string>>("GPA.9"));
}

// The store half against the desktop side, which sells the game's products.
TEST_F(StoreCallbacksTest, DesktopSidePricesAndSellsTheProducts) {
    TempDir dir;
    // From here the desktop side takes the calls in place of the scripted one, so nothing below
    // looks at side.
    Native::Install(std::make_unique<DesktopNativeSide>(
        dir.Str(), std::vector<std::string>(Global::skuArray.begin(), Global::skuArray.end()), 1.0));
    SDKInterface& s = *Bridge();
    s.IAPInfo();
    Step();
    ASSERT_TRUE(s.IAPIsReady());
    EXPECT_EQ(s.GetPurchasePrice(PurchaseToken::Diamond1999), "$19.99");
    EXPECT_EQ(s.P(), "$");
    s.Purchase(PurchaseToken::Diamond099);
    // The sale is answered between 0.46 and 0.52 seconds after the purchase, so these two steps
    // stand on either side of it.
    StepSeconds(0.46);
    EXPECT_TRUE(Global::inPurchase);
    StepSeconds(0.06);
    EXPECT_FALSE(Global::inPurchase);
    EXPECT_EQ(Global::PHResult, 1);

    s.BaseInfo();
    s.PointInitInfo("desk", "desk");
    std::ifstream in(dir.Path() / DesktopNativeSide::kEventsFile);
    nlohmann::json event;
    for (std::string line; std::getline(in, line);) {
        nlohmann::json parsed = nlohmann::json::parse(line);
        // The object test must come first, because indexing a JSON text by key throws. The last
        // matching line wins; with no match, event stays null and the checks below fail without a
        // crash.
        if (parsed["argument"].is_object() && parsed["argument"]["Token"] == "Kx_init_info") event = parsed;
    }
    EXPECT_EQ(event["call"], "SimpleEvent");
    EXPECT_EQ(event["argument"]["Token"], "Kx_init_info");
    EXPECT_EQ(event["argument"]["user_id"], "desk");
}

}  // namespace
}  // namespace lf::test
