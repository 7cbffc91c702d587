// The shop page in the menu, on the manual clock: the diamond chest's cool-down on real time at its
// boundaries, the shortage tips by currency, gold bought for exactly its price, the sections shown by the
// talent system and by what is owned with the gaps closed, the scroll jumps and the pack's details.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/PrefabPath.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/text/RVLocalization.h"
#include "monetisation/PurchaseGrant.h"
#include "monetisation/buttons/PurchaseButtonBattleGetDiamond.h"
#include "monetisation/buttons/PurchaseButtonBuySkin.h"
#include "monetisation/buttons/PurchaseButtonDiamond.h"
#include "monetisation/buy/BuyTemplates.h"
#include "monetisation/buy/MoneyItemInGame.h"
#include "monetisation/rewards/UIRewardShowProp.h"
#include "monetisation/shop/DiaToGoldItem.h"
#include "monetisation/shop/MoneyItem.h"
#include "monetisation/shop/ShopBoxLeft.h"
#include "monetisation/shop/ShopBoxRight.h"
#include "monetisation/shop/ShopSections.h"
#include "monetisation/shop/SkinItem.h"
#include "monetisation/shop/UIShopNormalDetail.h"
#include "monetisation/shop/UISkinPack.h"
#include "monetisation/shop/UISpSell.h"
#include "tests/monetisation/ShopTest.h"

namespace lf::test {
namespace {

// Helpers shared by the page's tests. They read the page only through its buttons, labels and
// rectangles. Available and Stacked each fold several checks into one value, so a single
// comparison covers the whole state.
class ShopPageTest : public ShopTest {
  protected:
    // The run's clock at `hour`:00:00 of the fixture's login day.
    static void ClockAt(int hour) {
        const DateTime day(kLogin);
        // Call this before the page is opened, so that the chest reads its time from the clock set
        // here. Only the hour is chosen; the date stays the login day's.
        Global::LoginTime = DateTime::FromParts(day.Year(), day.Month(), day.Day(), hour);
    }
    static std::string CountDown(const ShopBoxRight& chest) {
        // A missing label reads as empty text, so the comparison fails with a message instead of
        // crashing.
        return chest.txtCountDown ? chest.txtCountDown->GetText() : "";
    }
    static std::string After(const std::string& time) {
        return RVLocalization::GetText("UI_UIShopText_AFTER_FRESH") + time;
    }
    static bool Available(const ShopBoxRight& chest) {
        // Both buttons and the label must agree. A false result therefore says only that at least
        // one of the three differs, which is why the tests that expect false also compare the
        // countdown text.
        return Shown(chest.btnFree) && !Shown(chest.btnChest) &&
               CountDown(chest) == RVLocalization::GetText("UI_UIShopText_GET_FREE_DIAMOND_BOX");
    }
    // A new page in place of the last one, as a new menu scene would load it.
    UIShop* Reopen(UIShop* old) {
        // The old page is destroyed at once, so it cannot react to messages or ticks beside the
        // new one. Every pointer into it dangles afterwards, so callers must replace theirs with
        // the result; null on the first round is fine.
        if (old) DestroyImmediate(&old->GetGameObject());
        return OpenShop();
    }
    // The shown sections, top to bottom, each directly under the one before it, the content as tall as
    // they are together.
    static std::vector<std::string> Stacked(const UIShop& shop) {
        std::vector<std::string> names;
        // Total height of the shown sections so far, which is also how far down the next one must
        // start.
        float above = 0;
        for (Transform* child : shop.contentRect->Children()) {
            auto* rect = dynamic_cast<RectTransform*>(child);
            // A hidden section is skipped before its height is added, so it must not take up any
            // space in the layout either.
            if (!rect || !child->GetGameObject().ActiveSelf()) continue;
            // Positions run downwards as negative y. With sections 100 and 200 high, the first
            // must sit at y 0, the second at -100, and the content must be 300 high.
            if (rect->AnchoredPosition().x != 360 || rect->AnchoredPosition().y != -above)
                names.push_back("misplaced " + child->GetGameObject().Name());
            names.push_back(child->GetGameObject().Name());
            above += rect->SizeDelta().y;
        }
        // Layout errors go into the returned list as extra entries, so a plain comparison with the
        // expected names catches them and prints which section is wrong.
        if (shop.contentRect->SizeDelta().y != above) names.push_back("content height wrong");
        return names;
    }
};

TEST_F(ShopPageTest, TheFreeDiamondChestTakenAt10IsFreeAgainAt06NextDayOnRealTime) {
    ClockAt(10);
    OpenTalentSystem();
    // With the time scale at zero, only the unscaled time of each Step can move the countdown.
    SetTimeScale(0);  // a paused menu does not hold the cool-down
    UIShop* shop = OpenShop();
    ASSERT_TRUE(shop && shop->shopBoxRight);
    ShopBoxRight& chest = *shop->shopBoxRight;
    ASSERT_TRUE(Available(chest)) << "a profile that never took it has the free chest";
    ASSERT_TRUE(Tap(chest.btnFree));
    // The moment of taking is what the profile stores; the countdown is worked out from it.
    EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::FreeDiamondBox).Hour(), 10);
    EXPECT_TRUE(menu->CommonWinDict.count(CommonUI::ShopBoxShow)) << "the free chest is opened";
    // From 10:00:00 to 06:00:00 the next day is 20 hours, the whole cool-down.
    EXPECT_EQ(CountDown(chest), After("20:00:00"));
    EXPECT_FALSE(Shown(chest.btnFree));
    EXPECT_TRUE(Shown(chest.btnChest));
    Step(1, 1.0);
    EXPECT_EQ(CountDown(chest), After("19:59:59"));

    // To 05:59:59 the next day, a second a frame.
    Step(20 * 3600 - 2, 1.0);
    EXPECT_EQ(Global::DateTimeNow().Hour(), 5);
    // Under an hour the text has minutes and seconds only, hence 00:01 and not 00:00:01.
    EXPECT_EQ(CountDown(chest), After("00:01"));
    EXPECT_FALSE(Available(chest));
    // The last second: the chest must change over on the very tick that reaches zero, without the
    // page being opened again.
    Step(1, 1.0);
    EXPECT_EQ(Global::DateTimeNow().Hour(), 6);
    EXPECT_EQ(Global::DateTimeNow().Minute(), 0);
    EXPECT_TRUE(Available(chest)) << "free again at 06:00";
}

// Pins the switch between the two formats: hours are written only when strictly more than one hour
// is left.
TEST_F(ShopPageTest, TheCountdownWritesHoursOnlyWhileMoreThanAnHourIsLeft) {
    struct Case {
        const char* name;
        TimeSpan taken;  // how long ago the free chest was taken
        const char* first;
        const char* second;  // a second later
        bool available;
    };
    // Time left is 20 hours less the time since taking. Taken 19 hours ago leaves exactly
    // 01:00:00, which is not more than an hour, so it reads 00:00 and then 59:59. One second more
    // reads 01:00:01 first. A span of 48 hours has hour, minute and second parts of zero, so its
    // case holds only if whole days are counted too.
    const Case cases[] = {
        {"exactly one hour left", TimeSpan::FromHours(19), "00:00", "59:59", false},
        {"59 minutes left", TimeSpan::FromHours(19) + TimeSpan::FromMinutes(1), "59:00", "58:59", false},
        {"one hour and one second left", TimeSpan::FromHours(19) - TimeSpan::FromSeconds(1), "01:00:01",
         "00:00", false},
        {"30 hours later: free at the first tick", TimeSpan::FromHours(30), nullptr, nullptr, true},
        {"two whole days later", TimeSpan::FromHours(48), nullptr, nullptr, true},
    };
    OpenTalentSystem();
    UIShop* shop = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored time is moved back instead of running the clock forward for hours. It has to
        // be written before the page is reopened, since the first text is checked right after
        // opening.
        SaveData::SaveTime(SaveTimeEnum::FreeDiamondBox, Global::DateTimeNow() - c.taken);
        shop = Reopen(shop);
        ASSERT_TRUE(shop && shop->shopBoxRight);
        ShopBoxRight& chest = *shop->shopBoxRight;
        EXPECT_EQ(Available(chest), c.available);
        // The available cases carry null texts, and building a std::string from null is undefined,
        // so they must leave the loop here.
        if (c.available) continue;
        EXPECT_EQ(CountDown(chest), After(c.first));
        StepSeconds(1);
        EXPECT_EQ(CountDown(chest), After(c.second));
    }
}

TEST_F(ShopPageTest, AShortageTipNamesTheCurrencyThatIsShort) {
    struct Case {
        const char* name;
        ResourceType costType;
        TipsEnum tip;
    };
    const Case cases[] = {{"the chest priced in diamonds", ResourceType::Diamond, TipsEnum::LackDiamond},
                          {"the chest priced in gold", ResourceType::Gold, TipsEnum::LackCoin}};
    OpenTalentSystem();
    // With the free chest just taken, the paid button is the one on show; Tap refuses a hidden
    // button.
    SaveData::SaveTime(SaveTimeEnum::FreeDiamondBox, Global::DateTimeNow());
    UIShop* shop = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tune installs a changed copy of the tuning, and does so before Reopen so that the new
        // page is built with this price.
        Tune([&](GlobalConfig& g) {
            g.chestDiamondCostType = c.costType;
            g.chestDiamondCostValue = 300;
        });
        // Both balances are one short of 300, so the tip can only be told apart by the currency of
        // the price and not by which balance happens to be low.
        SetBalance(ResourceType::Gold, 299);
        SetBalance(ResourceType::Diamond, 299);
        shop = Reopen(shop);
        ASSERT_TRUE(shop && shop->shopBoxRight);
        ASSERT_TRUE(Tap(shop->shopBoxRight->btnChest));
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_FALSE(menu->CommonWinDict.count(CommonUI::ShopBoxShow)) << "no chest without the price";
        // A refused purchase must leave both currencies alone, not just the one it is priced in.
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 299);
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), 299);
        // LastTip reads the first value received by a tip window in CommonWinDict, so a window
        // left from this round could answer for the next.
        menu->CloseAllUI();
        Step();
    }
}

TEST_F(ShopPageTest, GoldIsBoughtForExactlyItsPriceAndNotForLess) {
    struct Case {
        const char* name;
        int diamonds;
        int goldAfter;
        int diamondsAfter;
        bool tip;
    };
    // The second bundle: 5500 gold for 100 diamonds.
    const Case cases[] = {{"exactly the price", 100, 5500, 0, false}, {"one diamond short", 99, 0, 99, true}};
    UIShop* shop = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalance(ResourceType::Gold, 0);
        SetBalance(ResourceType::Diamond, c.diamonds);
        shop = Reopen(shop);
        ASSERT_TRUE(shop && shop->uiShopDiamondToGold);
        // The size is asserted before the second bundle is taken by index.
        ASSERT_EQ(shop->uiShopDiamondToGold->diaToGoldItems.size(), 4u);
        DiaToGoldItem* item = shop->uiShopDiamondToGold->diaToGoldItems[1].Get();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->txtGetGold->GetText(), "5500");
        EXPECT_EQ(item->txtConsumeDia->GetText(), "100");
        // A marker value that shows whether the tap resets comeFrom: a completed purchase puts it
        // back to browsing, a refused one keeps it.
        shop->comeFrom = "商城买金币";
        // Counted after the balances are set, so that only writes caused by the tap are seen. A
        // purchase must reach the save file, and a refusal must not write at all.
        const int writes = SaveData::WriteCount();
        ASSERT_TRUE(Tap(item->btnSelf));
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), c.goldAfter);
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), c.diamondsAfter);
        EXPECT_EQ(LastTip().has_value(), c.tip);
        if (c.tip) {
            EXPECT_EQ(LastTip(), TipsEnum::LackDiamond);
        }
        EXPECT_EQ(SaveData::WriteCount() > writes, !c.tip);
        EXPECT_EQ(shop->comeFrom, c.tip ? "商城买金币" : UIShop::kBrowsing);
        menu->CloseAllUI();
        Step();
    }
}

TEST_F(ShopPageTest, SectionsFollowTheTalentSystemAndWhatIsOwnedAndCloseTheirGaps) {
    // The full order from top to bottom; the later expectations are this list with sections taken
    // out.
    const std::vector<std::string> all = {"ShopFreeDiamond",  "UISkinPack",          "BoxRow",
                                          "UISpSell",         "UIShopDiamondToGold", "UIShopMoneyToDiamond",
                                          "UIShopMoneyToSkin"};
    VideoReady();

    // Before GG10 and GG11 are both done: no chests, no sale; coming back reports the free diamonds only.
    SaveData::SaveGuideInfo("GG10");
    UIShop* shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(Stacked(*shop),
              (std::vector<std::string>{"ShopFreeDiamond", "UISkinPack", "UIShopDiamondToGold",
                                        "UIShopMoneyToDiamond", "UIShopMoneyToSkin"}));
    // Opening the page has already sent reports. Clearing the calls leaves only those of the
    // second Init, which stands for the player coming back to the same page.
    side->ClearCalls();
    shop->Init(nullptr, {});
    EXPECT_EQ(ShownReports("钻石宝箱"), 1);
    EXPECT_EQ(ShownReports("普通银箱"), 0);
    EXPECT_EQ(ShownReports("特卖场加速"), 0);

    // With the talent system open every section shows, and coming back reports every video offer.
    OpenTalentSystem();
    shop = Reopen(shop);
    EXPECT_EQ(Stacked(*shop), all);
    // Without this wait the video cell might not exist yet, and its report would be missing from
    // the count below.
    StepSeconds(0.5);  // the sale's cells are made one a frame
    side->ClearCalls();
    shop->Init(nullptr, {});
    EXPECT_EQ(ShownReports("钻石宝箱"), 1);
    EXPECT_EQ(ShownReports("普通银箱"), 1);
    EXPECT_EQ(ShownReports("特卖场加速"), 1);
    EXPECT_EQ(ShownReports("每日特卖"), 1) << "the unsold video cell";

    // The last purchasable skin bought while the page is open: the skin section goes and leaves no gap.
    for (PurchaseToken skin : {PurchaseToken::GirlSkinOne, PurchaseToken::Hero2SkinOne,
                               PurchaseToken::Hero3SkinOne, PurchaseToken::Hero4SkinTwo})
        PurchaseGrant::Grant(skin);
    // The grants go straight to the profile, so the test sends the message that tells the open
    // page to look again at what is owned.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SkinUnlock, {});
    EXPECT_EQ(Stacked(*shop), all) << "one skin is still for sale";
    PurchaseGrant::Grant(PurchaseToken::Hero5SkinOne);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SkinUnlock, {});
    // The skin section is the last in the list, so dropping the final element gives the expected
    // order.
    EXPECT_EQ(Stacked(*shop), (std::vector<std::string>(all.begin(), all.end() - 1)));

    // The pack bought: every hero and skin owned, so the pack goes too and the chests move up under the
    // free diamonds.
    PurchaseGrant::Grant(PurchaseToken::NewSkinAndHeroPack);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SkinUnlock, {});
    EXPECT_EQ(Stacked(*shop), (std::vector<std::string>{"ShopFreeDiamond", "BoxRow", "UISpSell",
                                                        "UIShopDiamondToGold", "UIShopMoneyToDiamond"}));
    // A new page for a player who owns everything starts without both.
    shop = Reopen(shop);
    EXPECT_EQ(Stacked(*shop), (std::vector<std::string>{"ShopFreeDiamond", "BoxRow", "UISpSell",
                                                        "UIShopDiamondToGold", "UIShopMoneyToDiamond"}));
}

TEST_F(ShopPageTest, GoldAndDiamondJumpsScrollToTheSamePlaceAndThePackToTheTop) {
    UIShop* shop = OpenShop();
    ASSERT_TRUE(shop && shop->contentRect);
    const float end = shop->GetDiamondEndPos();
    // Both jumps run through the same steps and are compared with one target, so they cannot drift
    // apart unnoticed.
    for (auto jump : {&UIShop::OnGetGoldClick, &UIShop::OnGetDiamondClick}) {
        // Each round starts from the top. Otherwise the second jump would begin at its own target
        // and prove nothing.
        shop->OnGetSkinPackClick();
        StepSeconds(0.5);
        ASSERT_EQ(shop->contentRect->AnchoredPosition().y, 0);
        (shop->*jump)();
        // Half of the 0.4 s has passed here, so a jump that moves at once fails. The next 0.22 s
        // brings the total to 0.42 s, just past the end.
        StepSeconds(0.2);
        EXPECT_NE(shop->contentRect->AnchoredPosition().y, end) << "the scroll takes 0.4 s";
        StepSeconds(0.22);
        EXPECT_FLOAT_EQ(shop->contentRect->AnchoredPosition().y, end);
    }
}

TEST_F(ShopPageTest, ThePackDetailsShowItsNineAwardsWithNamesAndCounts) {
    UIShop* shop = OpenShop();
    ASSERT_TRUE(shop && shop->shopSkinPack);
    ASSERT_TRUE(shop->shopSkinPack->btnSkinDes);
    EXPECT_EQ(shop->shopSkinPack->btnSkinDes->GetGameObject().Name(), "detailBtn");
    ASSERT_TRUE(Tap(shop->shopSkinPack->btnSkinDes));
    ASSERT_TRUE(menu->CommonWinDict.count(CommonUI::ShopNormalDetail));
    auto* detail =
        dynamic_cast<UIShopNormalDetail*>(menu->CommonWinDict.at(CommonUI::ShopNormalDetail)->uiScript.Get());
    ASSERT_TRUE(detail);
    // Twelve frames pass before the icons are read, so the list need not be complete the moment
    // the window opens.
    Step(12);
    const std::vector<Award> pack = UISkinPack::PackAwards();
    ASSERT_EQ(pack.size(), 9u);
    // Both sizes are asserted first because the loop uses one index for the two lists. Icons must
    // follow the order of PackAwards.
    ASSERT_EQ(detail->scriptPropList.size(), 9u);
    for (size_t i = 0; i < pack.size(); ++i) {
        UIRewardShowProp* icon = detail->scriptPropList[i].Get();
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->GetGameObject().ActiveSelf());
        EXPECT_EQ(icon->currAward.rewardThingType, pack[i].rewardThingType);
        EXPECT_EQ(icon->txtCount->GetText(), "1");
        ASSERT_TRUE(icon->txtName);
        EXPECT_FALSE(icon->txtName->GetText().empty()) << pack[i].rewardThingType;
    }
}

TEST_F(ShopPageTest, TheOfferRowsShowTheirPacksSkinsAndIcons) {
    UIShop* shop = OpenShop();
    ASSERT_TRUE(shop && shop->uiShopMoneyToDiamond && shop->uiShopMoneyToSkin);
    // A missing image or sprite gives a readable name, so the comparison fails with text instead
    // of following a null pointer.
    auto sprite = [](const Ref<Image>& image) {
        return image && image->GetSprite() ? image->GetSprite()->name : std::string("(none)");
    };
    const GlobalConfig& tuning = *Global::GetGlobalConfig();
    const std::vector<Ref<MoneyItem>>& packs = shop->uiShopMoneyToDiamond->moneyToDiamondScript;
    ASSERT_EQ(packs.size(), tuning.ShopMoneyToDiamond.size());
    for (size_t i = 0; i < packs.size(); ++i) {
        ASSERT_TRUE(packs[i]);
        // Icon numbers start at 33: row 0 shows shop_33 and row 2 shows shop_35.
        EXPECT_EQ(sprite(packs[i]->imgIcon), "shop_" + std::to_string(33 + i));
        EXPECT_EQ(packs[i]->txtCount->GetText(), TextFormat::ToText(tuning.ShopMoneyToDiamond[i].GetCount));
        // The row index is cast straight to a token, so the diamond packs must stay the first
        // PurchaseToken values, in the order of the tuning's list. Inserting a token before them
        // would break this.
        EXPECT_EQ(packs[i]->buttonDiamond->selfPurchaseToken, static_cast<PurchaseToken>(i));
    }
    // The battle's row of the same pack, as the battle's diamond window pools it.
    BuyTemplates::RegisterAll();
    auto* inGame = dynamic_cast<MoneyItemInGame*>(
        ObjectPoolManager::Instance()->GetObjectFromPool(PrefabPath::MoneyItemInGame));
    ASSERT_TRUE(inGame);
    inGame->GetGameObject().SetActive(true);
    // Index 2 is the third pack, so the icon is 33 + 2 = 35, the same as in the page's own row.
    inGame->Init(2, nullptr);
    EXPECT_EQ(sprite(inGame->imgIcon), "shop_35");
    EXPECT_EQ(inGame->buttonDiamond->selfPurchaseToken, PurchaseToken::Diamond399);

    // The skins: five rows by their tokens, the fourth selling Hero4's second skin, named by the hero.
    PurchaseGrant::Grant(PurchaseToken::Hero2SkinOne);
    const std::vector<Ref<SkinItem>>& skins = shop->uiShopMoneyToSkin->moneyToSkinScript;
    ASSERT_EQ(skins.size(), 5u);
    // One key per row, in row order; the length must match the five rows asserted above.
    const char* keys[] = {"Girl_1", "Hero2_1", "Hero3_1", "Hero4_2", "Hero5_1"};
    for (size_t i = 0; i < skins.size(); ++i) {
        ASSERT_TRUE(skins[i]);
        EXPECT_EQ(skins[i]->uiCommonProp->currAward.rewardThingType, keys[i]);
        EXPECT_EQ(skins[i]->purchaseSkin->selfPurchaseToken, shop->uiShopMoneyToSkin->tokens[i]);
        // The hero's number is the fifth character of the key: Hero4_2 gives 4, while Girl_1 has
        // no digit there and counts as 1. The name key then ends in _1 whatever the skin, so
        // Hero4's second skin looks up Game_Hero_Skin_4_1.
        const int hero = keys[i][0] == 'G' ? 1 : keys[i][4] - '0';
        EXPECT_EQ(skins[i]->txtSkinName->GetText(),
                  RVLocalization::GetText("Game_Hero_Skin_" + std::to_string(hero) + "_1"));
    }
    // The rows were built before Hero2's skin was granted, so the message is what makes row 1
    // replace its price.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SkinUnlock, {});
    EXPECT_EQ(skins[1]->purchaseSkin->txtPrice->GetText(), RVLocalization::GetText("UI_UIShopText_SELL_OFF"))
        << "an owned skin reads as sold off";
}

}  // namespace
}  // namespace lf::test
