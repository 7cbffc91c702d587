// The revive offer 5007 as a battle opens it at its base's fall: the battle of the fixture stage, its
// offer step answered by the monetisation layer's window through the core hook, the scripted native side
// as the phone. A table over the revive counts 0, 1 and the limit, with and without a ready video: the
// layout, the price, the energy paid with the revive, the give-up button hidden for 2 s of real time
// while the battle is frozen. Too few diamonds spend nothing and open the battle's diamond window 5008;
// a pack bought there, the revive is paid.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/buttons/PurchaseButtonBattleGetDiamond.h"
#include "monetisation/buy/BuyTemplates.h"
#include "monetisation/buy/MoneyItemInGame.h"
#include "monetisation/buy/UIBuyDiaInGame.h"
#include "monetisation/revive/ADRevivePanelNew.h"
#include "monetisation/revive/ReviveTemplates.h"
#include "profile/SaveData.h"
#include "profile/SectionMap.h"
#include "tests/battle/BattleFixture.h"

namespace lf::test {
namespace {

class ReviveOfferTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        ReviveTemplates::RegisterAll();
        BuyTemplates::RegisterAll();
    }

    // The fixture battle past its first pause press: its calls out recorded, but its revive offer and
    // the offer's close as the battle wires them (to the core hooks the monetisation layer answers).
    StageManager* Battle(int reviveCount, bool videoReady, int diamonds) {
        if (videoReady) side->Respond("HasVideo", "OnHasVideoResult", "True");
        StageManager* s = Load();
        if (!s) return nullptr;
        const auto offer = s->steps.ReviveOffer;
        const auto close = s->steps.ReviveOfferClose;
        RecordSteps(*s);
        s->steps.ReviveOffer = offer;
        s->steps.ReviveOfferClose = close;
        SaveData::Load();
        SaveData::SaveResourceCount(ResourceType::Diamond, diamonds, 0, false);
        Step(1);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        s->reviveCount = reviveCount;
        return s;
    }
    // The base falls; a real second and a frame later the offer is open (or none is).
    static void Fall(StageManager& s) {
        s.SetHp(1);
        s.SetHpChange(-1);
    }
    static ADRevivePanelNew* Offer() {
        ADRevivePanelNew* offer = ADRevivePanelNew::Current();
        return offer && offer->GetGameObject().ActiveInHierarchy() ? offer : nullptr;
    }
    static UIBuyDiaInGame* DiamondWindow() {
        UIBuyDiaInGame* window = UIBuyDiaInGame::Instance();
        return window && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
    }
    static void Tap(lf::Button* button) {
        ASSERT_NE(button, nullptr);
        PointerEventData e;
        button->OnPointerClick(e);
    }
    static bool Shown(const Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }
    static Vector2 At(const Component* part) {
        return static_cast<const RectTransform&>(part->GetTransform()).AnchoredPosition();
    }
    // The analytics events of an ad button shown, sent so far.
    int AdShownEvents() const {
        int n = 0;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            n += r.method == "SimpleEvent" && r.argument &&
                 r.argument->find("Kx_ad_button_show") != std::string::npos;
        return n;
    }
    static int Diamonds() { return SaveData::GetResourceCount(ResourceType::Diamond); }
    static const GlobalConfig& Tuning() { return *Global::GetGlobalConfig(); }

    ScriptedNativeSide* side = nullptr;
};

TEST_F(ReviveOfferTest, TheOfferByReviveCountWithAndWithoutAVideo) {
    const int limit = tuning["reviveLimt"].get<int>();
    const struct {
        const char* what;
        int count;
        bool video;
    } cases[] = {
        {"first revive, a video ready", 0, true},  {"first revive, no video", 0, false},
        {"second revive, a video ready", 1, true}, {"second revive, no video", 1, false},
        {"the limit, a video ready", limit, true}, {"the limit, no video", limit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StageManager* s = Battle(c.count, c.video, 1000);
        ASSERT_NE(s, nullptr);
        const float energyBefore = s->Energy();
        Fall(*s);
        StepSeconds(1.05);
        ADRevivePanelNew* offer = Offer();
        if (c.count >= limit) {
            // No revive left: no offer, the defeat at once.
            EXPECT_EQ(offer, nullptr);
            EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
            continue;
        }
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->revive, c.count);
        // Reported as shown on every revive.
        EXPECT_EQ(AdShownEvents(), 1);
        // The layout: the video only on the first revive; later ones show the energy they pay.
        const bool first = c.count == 0;
        EXPECT_EQ(Shown(offer->btnAD.Get()), first);
        EXPECT_EQ(Shown(offer->txtOr.Get()), first);
        EXPECT_TRUE(Shown(offer->btnDiamondRevive.Get()));
        EXPECT_EQ(Shown(offer->txtRewardEnergy.Get()), !first);
        EXPECT_EQ(At(offer->btnDiamondRevive.Get()), (Vector2{first ? 185.f : 0.f, -284}));
        EXPECT_EQ(At(offer->txtFullHPRevive.Get()), (Vector2{first ? 0.f : -180.f, -130}));
        EXPECT_EQ(offer->txtFullHPRevive->Alignment(),
                  first ? TextAnchor::MiddleCenter : TextAnchor::MiddleRight);
        const int price = Tuning().reviveNeedDiamond[static_cast<std::size_t>(c.count)];
        const int energy = Tuning().reviveRewardEnergy[static_cast<std::size_t>(c.count)];
        EXPECT_EQ(offer->txtDiamondNeed->GetText(), std::to_string(price));
        EXPECT_EQ(offer->txtRewardEnergy->GetText(), "+" + std::to_string(energy));
        // The give-up button, 2 s of real time after the offer, while the battle stays frozen.
        EXPECT_EQ(TimeScaler::Speed(), 0);
        StepSeconds(1.9);
        EXPECT_FALSE(Shown(offer->btnClose.Get()));
        StepSeconds(0.15);
        EXPECT_TRUE(Shown(offer->btnClose.Get()));
        EXPECT_EQ(TimeScaler::Speed(), 0);
        EXPECT_EQ(s->GetHp(), 0);
        // Without a ready video its button shows the network error, asks again, and the offer stays.
        if (first && !c.video) {
            const int asked = side->CountOf("HasVideo");
            Tap(offer->btnAD.Get());
            Step(2);
            EXPECT_EQ(side->CountOf("HasVideo"), asked + 1);
            EXPECT_EQ(Offer(), offer);
            EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Revive);
        }
        // The diamonds: the price taken, the base back to full, the energy of a later revive added.
        Tap(offer->btnDiamondRevive.Get());
        Step(2);
        EXPECT_EQ(Offer(), nullptr);
        EXPECT_EQ(Diamonds(), 1000 - price);
        EXPECT_EQ(s->GetHp(), 10);
        EXPECT_EQ(s->reviveCount, c.count + 1);
        EXPECT_FLOAT_EQ(s->Energy(), energyBefore + (first ? 0.f : static_cast<float>(energy)));
        EXPECT_NE(TimeScaler::Speed(), 0);
    }
}

// The video button with a video ready: the battle plays it, and its end closes the offer.
TEST_F(ReviveOfferTest, AWatchedVideoRevivesAndClosesTheOffer) {
    side->Respond(
        "ShowVideoAd",
        [](const std::optional<std::string>&) {
            return std::vector<std::pair<std::string, std::string>>{{"OnVideoRewardCallBack", ""},
                                                                    {"OnVideoCompleted", ""}};
        },
        1);
    StageManager* s = Battle(0, true, 0);
    ASSERT_NE(s, nullptr);
    Fall(*s);
    StepSeconds(1.05);
    ADRevivePanelNew* offer = Offer();
    ASSERT_NE(offer, nullptr);
    Tap(offer->btnAD.Get());
    Step(2);
    EXPECT_EQ(side->CountOf("ShowVideoAd"), 1);
    EXPECT_FALSE(offer->btnAD->Interactable());
    StepSeconds(1.2);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(s->GetHp(), 10);
    EXPECT_EQ(Diamonds(), 0);
}

// While the video plays the offer waits for its answer: a tap on the diamonds then spends nothing.
TEST_F(ReviveOfferTest, DiamondsCannotBeSpentWhileTheVideoPlays) {
    StageManager* s = Battle(0, true, 500);
    ASSERT_NE(s, nullptr);
    Fall(*s);
    StepSeconds(1.05);
    ADRevivePanelNew* offer = Offer();
    ASSERT_NE(offer, nullptr);
    Tap(offer->btnAD.Get());
    Step(2);
    ASSERT_EQ(side->CountOf("ShowVideoAd"), 1);
    EXPECT_FALSE(offer->btnDiamondRevive->Interactable());
    Tap(offer->btnDiamondRevive.Get());
    Step(2);
    EXPECT_EQ(Diamonds(), 500);
}

TEST_F(ReviveOfferTest, GivingUpIsTheDefeat) {
    StageManager* s = Battle(1, false, 1000);
    ASSERT_NE(s, nullptr);
    Fall(*s);
    StepSeconds(3.1);
    ADRevivePanelNew* offer = Offer();
    ASSERT_NE(offer, nullptr);
    Tap(offer->btnClose.Get());
    StepSeconds(1.2);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
    EXPECT_EQ(Diamonds(), 1000);
    EXPECT_EQ(SaveData::GetProcessInfo(SectionMap::Section01), 1);
}

// Too few diamonds: nothing spent, the diamond window 5008 over the offer with the shortage's place; a
// pack bought there is granted and counted, and back in the offer the revive is paid.
TEST_F(ReviveOfferTest, AShortageOpensTheDiamondWindowWhereAPackPaysTheRevive) {
    Global::LoginTimeIsReady = true;
    StageManager* s = Battle(0, true, 30);
    ASSERT_NE(s, nullptr);
    std::string prices;
    for (std::size_t i = 0; i < Global::skuArray.size(); ++i)
        prices += "$" + std::to_string(i) + ".49|";
    side->Send("OnGetInfoOK", prices + "USD");
    Fall(*s);
    StepSeconds(1.05);
    ADRevivePanelNew* offer = Offer();
    ASSERT_NE(offer, nullptr);
    const int price = Tuning().reviveNeedDiamond[0];
    ASSERT_LT(30, price);

    Tap(offer->btnDiamondRevive.Get());
    Step(2);
    EXPECT_EQ(Diamonds(), 30);
    EXPECT_EQ(Offer(), offer);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Revive);
    UIBuyDiaInGame* shop = DiamondWindow();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->comeFrom, ADRevivePanelNew::kShortageFrom);
    EXPECT_EQ(shop->txtDiaNow->GetText(), "30");
    ASSERT_EQ(shop->moneyToDiamondScript.size(), Tuning().ShopMoneyToDiamond.size());
    EXPECT_EQ(FUIManager::Instance()->inUseUI.back()->uiScript.Get(), shop);

    // The first pack, bought while the battle is frozen.
    MoneyItemInGame* row = shop->moneyToDiamondScript[0].Get();
    ASSERT_TRUE(row && row->buttonDiamond);
    EXPECT_EQ(row->buttonDiamond->comeFrom, ADRevivePanelNew::kShortageFrom);
    StepSeconds(0.1);
    Tap(row->buttonDiamond->btnUnlock.Get());
    Step(2);
    EXPECT_EQ(side->CountOf("PurchaseBuy"), 1);
    side->Send("PurchaseOK", Global::skuArray[0] + "|GPA.revive");
    StepSeconds(1.2);
    const int pack = static_cast<int>(Tuning().ShopMoneyToDiamond[0].GetCount);
    EXPECT_EQ(Diamonds(), 30 + pack);
    EXPECT_EQ(shop->txtDiaNow->GetText(), std::to_string(30 + pack));
    EXPECT_EQ(s->GetHp(), 0);

    // Back in the offer: the revive paid.
    Tap(shop->btnExit.Get());
    StepSeconds(0.3);
    EXPECT_EQ(DiamondWindow(), nullptr);
    EXPECT_EQ(Offer(), offer);
    Tap(offer->btnDiamondRevive.Get());
    Step(2);
    EXPECT_EQ(Diamonds(), 30 + pack - price);
    EXPECT_EQ(s->GetHp(), 10);
    EXPECT_EQ(s->reviveCount, 1);
    EXPECT_EQ(Offer(), nullptr);

    // A second shortage opens the same window, its rows bound again rather than made anew.
    const std::size_t rows = shop->moneyToDiamondScript.size();
    SaveData::SaveResourceCount(ResourceType::Diamond, 0, 0, false);
    StepSeconds(12);
    Fall(*s);
    StepSeconds(1.05);
    ASSERT_NE(Offer(), nullptr);
    Tap(Offer()->btnDiamondRevive.Get());
    Step(2);
    EXPECT_EQ(DiamondWindow(), shop);
    EXPECT_EQ(shop->moneyToDiamondScript.size(), rows);
}

}  // namespace
}  // namespace lf::test
