// What each product gives the profile, and the store's answers at their limits: a transaction granted
// once, a purchase that cannot start, an unanswered purchase after two minutes of real time, and prices
// asked for while the game is paused.
#include <functional>
#include <string>
#include <vector>

#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"
#include "tests/support/LayerHooks.h"

namespace lf::test {
namespace {

class StorePurchaseTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        SaveData::Load();
    }
    const std::string& Sku(PurchaseToken token) { return Global::skuArray[static_cast<size_t>(token)]; }
    // A purchase answered by the store with `transaction`.
    void Buy(PurchaseToken token, const std::string& transaction) {
        Bridge()->Purchase(token);
        Send("PurchaseOK", Sku(token) + "|" + transaction);
        Step();
    }
    static int Diamonds() { return SaveData::GetResourceCount(ResourceType::Diamond); }
    static int Gold() { return SaveData::GetResourceCount(ResourceType::Gold); }
};

using H = HeroClass;

bool Skins(std::initializer_list<std::pair<HeroClass, int>> skins) {
    for (const auto& [hero, index] : skins)
        if (!SaveData::CheckSKinUnlock(hero, index)) return false;
    return true;
}

TEST_F(StorePurchaseTest, EachProductGrantsItsTableEntry) {
    const GlobalConfig& g = *Global::GetGlobalConfig();
    const int pack = static_cast<int>(g.ShopMoneyToDiamond[1].GetCount);
    const int giftProp = static_cast<int>(g.emergencyGiftContent[0].addValue);
    const int newBoyGold = static_cast<int>(g.newBoyGiftContent[0].addValue);
    const struct {
        PurchaseToken token;
        bool consumed;
        std::function<bool()> granted;
    } cases[] = {
        {PurchaseToken::Diamond199, true, [&] { return Diamonds() == pack; }},
        {PurchaseToken::PropGift, true,
         [&] { return SaveData::GetPropCount(PropType::PropOne) == giftProp; }},
        {PurchaseToken::NewBoyGift, true, [&] { return Gold() == newBoyGold; }},
        {PurchaseToken::PayHero, false, [] { return SaveData::CheckHeroUnlock(H::Hero4); }},
        {PurchaseToken::PayHero_5, false, [] { return SaveData::CheckHeroUnlock(H::Hero5); }},
        {PurchaseToken::BattlePassVersionOne, false, [] { return SaveData::CheckHavePass(); }},
        {PurchaseToken::Hero3SkinOne, false,
         [] {
             return Skins({{H::Hero3, 1}}) && !Skins({{H::Girl, 1}});
         }},
        {PurchaseToken::SkinPackOne, false,
         [] {
             return Skins({{H::Girl, 1}, {H::Hero2, 1}, {H::Hero3, 1}, {H::Hero5, 1}}) &&
                    !Skins({{H::Hero4, 2}});
         }},
        {PurchaseToken::Hero4SkinTwo, false,
         [] {
             return Skins({{H::Hero4, 2}});
         }},
        {PurchaseToken::ChapterBP_3, false,
         [] {
             return SaveData::CheckHaveChapterBP(BattlePassType::bp03) &&
                    !SaveData::CheckHaveChapterBP(BattlePassType::bp02);
         }},
        {PurchaseToken::NewSkinAndHeroPack, false,
         [] {
             return SaveData::CheckHeroUnlock(H::Hero2) && SaveData::CheckHeroUnlock(H::Hero5) &&
                    Skins({{H::Girl, 1}, {H::Hero4, 2}, {H::Hero5, 1}});
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(SDKInterface::PurchaseTokenName(c.token)));
        Engine::Reset();
        BridgeTest::SetUp();
        SaveData::Load();
        const std::string transaction = "GPA." + std::to_string(++n);
        Buy(c.token, transaction);
        EXPECT_EQ(Global::PHResult, 1);
        EXPECT_TRUE(c.granted());
        EXPECT_EQ(side->CountOf("ConsumeInstan"), c.consumed ? 1 : 0);
    }
}

// A repeated answer of a granted transaction, as a purchase answer or a re-delivery, and after the
// profile is read again, is only consumed.
TEST_F(StorePurchaseTest, ATransactionIsGrantedOnce) {
    Buy(PurchaseToken::Diamond099, "GPA.1");
    const int once = Diamonds();
    ASSERT_GT(once, 0);
    Send("PurchaseOK", Sku(PurchaseToken::Diamond099) + "|GPA.1");
    Send("OnSupplyAgain", Sku(PurchaseToken::Diamond099) + "|GPA.1");
    Step();
    EXPECT_EQ(Diamonds(), once);
    EXPECT_EQ(side->CountOf("ConsumeInstan"), 3);
    // The id is kept with the grant's write.
    const std::string folder = Application::PersistentDataPath();
    Engine::Reset();
    RegisterLayerHooks();
    Application::SetPersistentDataPath(folder);
    auto scripted = std::make_unique<ScriptedNativeSide>();
    side = scripted.get();
    Native::Install(std::move(scripted));
    SaveData::Load();
    EXPECT_TRUE(SaveData::IsTransactionGranted("GPA.1"));
    // Another transaction of the same product grants again.
    Send("OnSupplyAgain", Sku(PurchaseToken::Diamond099) + "|GPA.2");
    Step();
    EXPECT_EQ(Diamonds(), 2 * once);
}

// Ends at once as failed: no product, or in no-store mode a grant that nothing makes.
TEST_F(StorePurchaseTest, APurchaseThatCannotStartFailsAtOnce) {
    Global::PHResult = 1;
    Bridge()->Purchase(PurchaseToken::None);
    EXPECT_FALSE(Global::inPurchase);
    EXPECT_EQ(Global::PHResult, 0);
    Global::noSDK = true;
    Global::PHResult = 1;
    GameHooks::Get().GrantProduct.Clear();
    Bridge()->Purchase(PurchaseToken::Diamond099);
    EXPECT_FALSE(Global::inPurchase);
    EXPECT_EQ(Global::PHResult, 0);
}

// Two minutes of real time without an answer, paused: a frame before, the purchase still waits; a frame
// after, it has failed. A later answer still grants, writes and consumes.
TEST_F(StorePurchaseTest, AnUnansweredPurchaseFailsAfterTwoMinutes) {
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restore" : "purchase");
        Engine::Reset();
        BridgeTest::SetUp();
        SaveData::Load();
        SetTimeScale(0);
        if (restore)
            Bridge()->ReStoreHero();
        else
            Bridge()->Purchase(PurchaseToken::Diamond099);
        StepSeconds(120 - kFrame);
        EXPECT_TRUE(Global::inPurchase);
        Step(2);
        EXPECT_FALSE(Global::inPurchase);
        EXPECT_EQ(Global::PHResult, 0);
    }
    const int writes = SaveData::WriteCount();
    Send("PurchaseOK", Sku(PurchaseToken::Diamond099) + "|GPA.late");
    Step();
    EXPECT_GT(Diamonds(), 0);
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
    EXPECT_EQ(LastArgument("ConsumeInstan"), std::optional<std::optional<std::string>>("GPA.late"));
}

// At time scale 0 the price request goes on every 10 seconds of real time, and an answer that leaves no
// price starts it again.
TEST_F(StorePurchaseTest, PricesAreAskedForWhilePausedAndAgainAfterAnEmptyAnswer) {
    SetTimeScale(0);
    Bridge()->IAPInfo();
    Step();
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 1);
    StepSeconds(10 - 2 * kFrame);
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 1);
    StepSeconds(3 * kFrame);
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 2);
    Send("OnGetInfoOK", "USD");  // the currency code alone
    Step();
    EXPECT_FALSE(Bridge()->IAPIsReady());
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 3);
    Send("OnGetInfoOK", "$0.99|USD");
    Step();
    EXPECT_TRUE(Bridge()->IAPIsReady());
    StepSeconds(30);
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 3);
    // A failure after the prices came starts the requests again.
    Send("OnGetInfoFailed", "offline");
    Step();
    EXPECT_EQ(side->CountOf("GetIAPInfo"), 4);
}

}  // namespace
}  // namespace lf::test
