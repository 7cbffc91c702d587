// The bridge against the desktop side over engine starts on one data folder, as a player meets the store
// at a desk: what is owned stays owned, a pack whose consumption was cut off is granted once, and each
// option's answers, the sheets included.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopNativeSide.h"
#include "engine/platform/DesktopSheet.h"
#include "engine/ui/Button.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LayerHooks.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;
using Side = DesktopNativeSide;

class DesktopStoreTest : public EngineTest {
  protected:
    // One start of the game on the folder: a clean engine, the desktop side, the profile, the store's
    // start and its prices.
    void Start(Side::StoreAnswer store = Side::StoreAnswer::Buy,
               Side::VideoAnswer videos = Side::VideoAnswer::Reward) {
        Engine::Reset();
        RegisterLayerHooks();
        Application::SetPersistentDataPath(folder.Str());
        auto side = std::make_unique<Side>(
            folder.Str(), std::vector<std::string>(Global::skuArray.begin(), Global::skuArray.end()), 1.0);
        std::vector<std::string> consumables;
        for (size_t i = 0; i < Global::skuArray.size(); ++i)
            if (SDKInterface::IsConsumable(static_cast<PurchaseToken>(i)))
                consumables.push_back(Global::skuArray[i]);
        side->SetConsumables(consumables);
        side->SetAnswers(store, videos);
        Native::Install(std::move(side));
        SaveData::Load();
        Global::LoginTimeIsReady = true;
        Bridge().IAPInit();
        Bridge().IAPInfo();
        Step();
    }
    SDKInterface& Bridge() { return *SDKInterface::Instance(); }
    static int Diamonds() { return SaveData::GetResourceCount(ResourceType::Diamond); }
    static const std::string& Sku(PurchaseToken token) {
        return Global::skuArray[static_cast<size_t>(token)];
    }
    nlohmann::json Store() const {
        std::ifstream in(folder.Path() / Side::kStoreFile);
        return nlohmann::json::parse(in, nullptr, false);
    }

    TempDir folder;
};

TEST_F(DesktopStoreTest, OwnedProductsAndCutOffPacksOverTwoStarts) {
    Start();
    Bridge().Purchase(PurchaseToken::PayHero);
    StepSeconds(1);
    ASSERT_EQ(Global::PHResult, 1);
    ASSERT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Hero4));
    // A pack bought and granted, whose consumption the store never kept (the run was cut off).
    const std::string beforeConsumption = [&] {
        Bridge().Purchase(PurchaseToken::Diamond099);
        std::ifstream in(folder.Path() / Side::kStoreFile);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    StepSeconds(1);
    const int pack = Diamonds();
    ASSERT_GT(pack, 0);
    std::ofstream(folder.Path() / Side::kStoreFile) << beforeConsumption;

    // The second start: the pack comes again and is only consumed; Hero4 is restored and answered as owned.
    Start();
    Step();
    EXPECT_EQ(Diamonds(), pack);
    EXPECT_TRUE(Store()["unconsumed"].empty());
    EXPECT_EQ(Store()["owned"], nlohmann::json::array({Sku(PurchaseToken::PayHero)}));
    Bridge().ReStoreHero();
    Step(2);
    EXPECT_FALSE(Global::inPurchase);
    EXPECT_EQ(Global::PHResult, 1);
    Bridge().Purchase(PurchaseToken::PayHero);
    Step(2);
    EXPECT_FALSE(Global::inPurchase);
    EXPECT_EQ(Global::PHResult, 0);  // already owned: no success steps

    // A third start without the profile (a new device): the restore gives Hero4 back.
    fs::remove(folder.Path() / "Data");
    Start();
    ASSERT_FALSE(SaveData::CheckHeroUnlock(HeroClass::Hero4));
    Bridge().ReStoreHero();
    Step(2);
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Hero4));
}

// A pack paid for but not yet answered when the run ends is delivered at the next start, once.
TEST_F(DesktopStoreTest, APackPaidBeforeTheRunEndedIsDeliveredOnce) {
    Start();
    Bridge().Purchase(PurchaseToken::Diamond199);
    StepSeconds(0.2);  // the answer would come after 0.5 s
    ASSERT_TRUE(Global::inPurchase);
    Start();
    Step();
    const int pack = Diamonds();
    EXPECT_GT(pack, 0);
    Start();
    Step();
    EXPECT_EQ(Diamonds(), pack);
}

TEST_F(DesktopStoreTest, EachOptionAnswersAsItSays) {
    using S = Side::StoreAnswer;
    using V = Side::VideoAnswer;
    const struct {
        const char* name;
        S store;
        int result;  // -1: still waiting
    } purchases[] = {{"buy", S::Buy, 1}, {"decline", S::Decline, 0}, {"silent", S::Silent, -1}};
    for (const auto& c : purchases) {
        SCOPED_TRACE(c.name);
        Start(c.store);
        Bridge().Purchase(PurchaseToken::GirlSkinOne);
        StepSeconds(3);
        EXPECT_EQ(Global::inPurchase, c.result == -1);
        EXPECT_EQ(Global::PHResult, c.result);
    }
    const struct {
        const char* name;
        V videos;
        bool ready;
        int result;
    } videos[] = {{"reward", V::Reward, true, 1}, {"skip", V::Skip, true, 0}, {"none", V::None, false, 0}};
    for (const auto& c : videos) {
        SCOPED_TRACE(c.name);
        Start(S::Buy, c.videos);
        Bridge().CheckSDKIsHasAD();
        Step();
        EXPECT_EQ(Bridge().HasVideoAD(), c.ready);
        Bridge().ShowRewardAd();
        StepSeconds(3);
        EXPECT_FALSE(Global::inAD);
        EXPECT_EQ(Global::ADResult, c.result);
    }
}

Button* SheetButton(const char* name) {
    DesktopSheet* sheet = DesktopSheet::Current();
    Transform* button = sheet ? sheet->GetTransform().Find(std::string("Panel/") + name) : nullptr;
    return button ? button->GetGameObject().GetComponent<Button>() : nullptr;
}

// Asked on sheets: Buy and Cancel; a video watched to its end rewards, one closed early does not.
TEST_F(DesktopStoreTest, SheetsAskThePlayer) {
    for (bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "Buy" : "Cancel");
        Start(Side::StoreAnswer::Ask, Side::VideoAnswer::Ask);
        // One skin each, since the profile of the folder keeps what the first case bought.
        Bridge().Purchase(buy ? PurchaseToken::Hero2SkinOne : PurchaseToken::Hero3SkinOne);
        StepSeconds(5);
        ASSERT_TRUE(Global::inPurchase);  // the sheet waits for the player
        Button* button = SheetButton(buy ? "btnBuy" : "btnCancel");
        ASSERT_TRUE(button);
        button->OnClick().Invoke();
        StepSeconds(1);
        EXPECT_FALSE(Global::inPurchase);
        EXPECT_EQ(Global::PHResult, buy ? 1 : 0);
        EXPECT_EQ(SaveData::CheckSKinUnlock(buy ? HeroClass::Hero2 : HeroClass::Hero3, 1), buy);
        EXPECT_EQ(DesktopSheet::Current(), nullptr);
    }
    for (bool closeEarly : {true, false}) {
        SCOPED_TRACE(closeEarly ? "closed early" : "watched");
        Start(Side::StoreAnswer::Ask, Side::VideoAnswer::Ask);
        Bridge().ShowRewardAd();
        StepSeconds(0.5);
        ASSERT_TRUE(Global::inAD);
        if (closeEarly) {
            ASSERT_TRUE(SheetButton("btnClose"));
            SheetButton("btnClose")->OnClick().Invoke();
        }
        StepSeconds(1);
        EXPECT_FALSE(Global::inAD);
        EXPECT_EQ(Global::ADResult, closeEarly ? 0 : 1);
    }
}

}  // namespace
}  // namespace lf::test
