/*
 * Checks what Helper does to the player's profile when it grants or takes something, and which
 * events and analytics go with it. A grant passes through Helper into SaveData, raises Global's
 * events on the way and reaches the scripted native side as a JSON record, so the tests look at
 * all three places. The remaining tests cover rules that read progress, purchases or the server
 * time. Each test starts from a fresh profile, which is why many expected totals equal the sum of
 * the grants just made.
 */
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/DateTime.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/Helper.h"
#include "profile/SaveData.h"
#include "tests/monetisation/BridgeTest.h"

namespace lf::test {
namespace {

// The grants and rules of Helper over a fresh profile, with the scripted native side recording the
// analytics the grants send.
class HelperRulesTest : public BridgeTest {
  protected:
    // The base set-up comes first because the bridge and the recording side belong to it. The
    // configuration is replaced by a small one, so the chapter split at stage 25 is fixed here and
    // not taken from an asset.
    void SetUp() override {
        BridgeTest::SetUp();
        Bridge();
        auto config = std::make_shared<GlobalConfig>();
        config->FirstTwoChapterStages = {25, 50};
        Global::SetGlobalConfig(config);
    }

    // The analytics events sent so far, as JSON objects.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        // The native side records other calls as well, so the method name picks out analytics. The
        // argument is optional and is checked before it is parsed.
        for (const ScriptedNativeSide::Record& r : side->Calls())
            if (r.method == "SimpleEvent" && r.argument) events.push_back(nlohmann::json::parse(*r.argument));
        return events;
    }

    static int Gold() { return SaveData::GetResourceCount(ResourceType::Gold); }
};

TEST_F(HelperRulesTest, AmountsAreTruncatedTowardZero) {
    struct Case {
        float amount;
        int change;
    } cases[] = {{99.9f, 99}, {0.99f, 0}, {-2.7f, -2}, {150, 150}};
    for (const Case& c : cases) {
        // Each row starts from 1000 again, so its change stands alone: -2.7 leaves 998 and 0.99
        // leaves 1000.
        SaveData::SaveResourceCount(ResourceType::Gold, 1000, 0, false);
        Helper::SaveResource(Award(AwardType::Gold, c.amount, ""), "测试", false);
        EXPECT_EQ(Gold(), 1000 + c.change) << c.amount;
    }
}

TEST_F(HelperRulesTest, ASpendRaisesItsEventBeforeTheCountIsSavedThenReportsTheCost) {
    SaveData::SaveResourceCount(ResourceType::Gold, 120, 0, false);
    std::vector<std::pair<int, int>> heard;  // (change, gold at that moment)
    std::vector<ResourceType> types;
    // The handle has to stay in scope, since it keeps the listener registered for both changes
    // below.
    Subscription held = Global::OnResourceSpend.Subscribe([&](ResourceType type, int change) {
        types.push_back(type);
        heard.emplace_back(change, Gold());
    });
    // Discards calls made during set-up, so exactly one analytics event can be expected.
    side->ClearCalls();
    Helper::SaveDiamondOrGold(ResourceType::Gold, -50, "商店购买花费", false, true);
    ASSERT_EQ(heard.size(), 1u);
    // The listener still saw 120, the gold before the purchase. A listener that needs the new
    // total must add the change itself: 120 - 50 = 70.
    EXPECT_EQ(heard[0], std::make_pair(-50, 120));
    EXPECT_EQ(Gold(), 70);
    const std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["Token"], "Kx_cost_coins");
    EXPECT_EQ(events[0]["coin_type"], "Gold");
    EXPECT_EQ(events[0]["method"], "商店购买花费");
    // Numbers travel as text. The cost keeps its minus sign, and the amount left is the one after
    // saving.
    EXPECT_EQ(events[0]["coin_num"], "-50");
    EXPECT_EQ(events[0]["coin_left"], "70");

    // A gain raises the event too, with its positive amount, and reports a gain.
    Helper::SaveDiamondOrGold(ResourceType::Diamond, 30, "每日任务获得", false, false);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, 30);
    EXPECT_EQ(types, (std::vector<ResourceType>{ResourceType::Gold, ResourceType::Diamond}));
    EXPECT_EQ(Events().back()["Token"], "Kx_get_coins");
    // The profile held no diamonds, so the gain is also the balance.
    EXPECT_EQ(Events().back()["coin_left"], "30");
}

TEST_F(HelperRulesTest, ACountPastTheIntRangeSaturates) {
    SaveData::SaveResourceCount(ResourceType::Gold, INT_MAX - 5, 0, false);
    // The sum would pass the largest int by 5. It stops at the limit instead of wrapping to a
    // negative balance.
    Helper::SaveDiamondOrGold(ResourceType::Gold, 10, "测试", false, false);
    EXPECT_EQ(Gold(), INT_MAX);
    // 1e20 does not fit an int, and converting such a float directly is undefined in C++, so the
    // limit must be applied before the conversion.
    Helper::SaveResource(Award(AwardType::Gold, 1e20f, ""), "测试", false);
    EXPECT_EQ(Gold(), INT_MAX);
}

TEST_F(HelperRulesTest, EachAwardTypeGoesToItsPlaceAndTheOthersAreRefused) {
    // The key "2" names the second prop, and the amount 2.5 is cut to 2.
    Helper::SaveResource(Award(AwardType::Prop, 2.5f, "2"), "签到获得", false);
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropTwo), 2);
    Helper::SaveResource(Award(AwardType::BPResource, 15, "bp02"), "成就获得", false);
    // A second grant to the same pass adds to the first: 15 + 5 = 20.
    Helper::SaveResource(Award(AwardType::BPResource, 5, "bp02"), "成就获得", false);
    EXPECT_EQ(SaveData::GetChapterPassResource(BattlePassType::bp02), 20);
    Helper::SaveResource(Award(AwardType::HeroPiece, 3, "Hero3"), "成就获得", false);
    EXPECT_EQ(SaveData::GetHeroPiece(HeroClass::Hero3), 3);
    Helper::SaveResource(Award(AwardType::NewTalent, 4, "TTW305"), "成就获得", false);
    EXPECT_EQ(SaveData::GetTowerTalentPieceCount("TTW305"), 4);
    EXPECT_EQ(Events().back()["Token"], "Kx_get_item");
    EXPECT_EQ(Events().back()["item_type"], "天赋碎片");

    log.Clear();
    Helper::SaveResource(Award(AwardType::Chest, 1, "2"), "成就获得", false);
    EXPECT_EQ(log.Count("未找到需要保存的资源类型:Chest"), 1);
    Helper::SaveResource(Award(AwardType::BPResource, 5, "bp09"), "成就获得", false);
    // The text is matched as a part of the message, so this count covers the chest above and the
    // unknown pass key bp09.
    EXPECT_EQ(log.Count("未找到需要保存的资源类型:"), 2);
}

TEST_F(HelperRulesTest, ATalentPoolCodeIsDrawnOrBecomes500Gold) {
    // Nothing to draw from (the reward rolls not registered): the 500-gold default, logged.
    GameHooks::Get().GetSingleRandomTalent.Clear();
    // "TTW1" is a pool to draw from and not a talent. With no draw available, the amount 5 is
    // dropped and the fixed gold is paid.
    Helper::SaveResource(Award(AwardType::NewTalent, 5, "TTW1"), "结算翻牌获得", false);
    EXPECT_EQ(Gold(), 500);
    EXPECT_TRUE(log.Contains("GameHooks.GetSingleRandomTalent: nothing is registered"));

    // A pool with nothing left answers none: the same default.
    std::vector<std::string> asked;
    GameHooks::Get().GetSingleRandomTalent.Register([&asked](std::string_view pool) -> std::optional<Award> {
        asked.emplace_back(pool);
        if (pool == "TTW3") return std::nullopt;
        return Award(AwardType::NewTalent, 1, "TTW207");
    });
    Helper::SaveResource(Award(AwardType::NewTalent, 2, "TTW3"), "结算翻牌获得", false);
    // 500 more, not 2 x 500: the code's amount does not multiply the default.
    EXPECT_EQ(Gold(), 1000);
    // A drawn talent is granted with the drawn amount (1), not the code's; no key and "0" stand for TTW0.
    Helper::SaveResource(Award(AwardType::NewTalent, 7, "TTW1"), "结算翻牌获得", false);
    Helper::SaveResource(Award(AwardType::NewTalent, 7, ""), "结算翻牌获得", false);
    Helper::SaveResource(Award(AwardType::NewTalent, 7, "0"), "结算翻牌获得", false);
    // Three draws of 1 piece each. Had the code's amount been used, the total would be 21.
    EXPECT_EQ(SaveData::GetTowerTalentPieceCount("TTW207"), 3);
    EXPECT_EQ(asked, (std::vector<std::string>{"TTW3", "TTW1", "TTW0", "TTW0"}));
    // A concrete talent id is not drawn again.
    Helper::SaveResource(Award(AwardType::NewTalent, 2, "TTW305"), "结算翻牌获得", false);
    // Still the four draws from before, so the concrete id went straight to the profile.
    EXPECT_EQ(asked.size(), 4u);
}

TEST_F(HelperRulesTest, TheWallLevelStaysWithinItsCapAndTheEventIsRaisedAtTheCap) {
    std::vector<int> levels;
    Subscription held =
        Global::OnTowerTalentLevelUp.Subscribe([&](std::string, int level) { levels.push_back(level); });
    Helper::SaveNewTalent("TTW305", "火焰之力", 3);
    Helper::SaveNewTalent("TTW305", "火焰之力", 2);
    Helper::SaveNewTalent("TTW305", "火焰之力", 1);
    Helper::SaveNewTalent("TTW401", "寒冰之力", -2);
    // The event carries the level reached, not the change: 3, then 3 + 2 = 5, then 5 again at the
    // cap, and 0 where -2 would fall below zero. Listeners must expect a repeated level.
    EXPECT_EQ(levels, (std::vector<int>{3, 5, 5, 0}));
    EXPECT_EQ(SaveData::GetTalentWallLevel("TTW305"), 5);
    const nlohmann::json event = Events().back();
    EXPECT_EQ(event["Token"], "Kx_talent_levelup");
    EXPECT_EQ(event["prop_name"], "寒冰之力");
    EXPECT_EQ(event["prop_lev"], "0");
}

TEST_F(HelperRulesTest, AChestGrantsOnlyItsNonZeroPartsInOrder) {
    ChestInfo chest;
    chest.goldCount = 30;
    std::vector<Award> awards;
    // The granted parts are handed back through the second argument, in the order they were
    // granted.
    Helper::SaveResouce(chest, awards, "宝箱获得", false);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].awardType, AwardType::Gold);
    EXPECT_FLOAT_EQ(awards[0].addValue, 30);

    chest = {};
    chest.diamondCount = 5;
    chest.I03Count = 2;
    chest.TalentDict["TTW102"] = 4;
    chest.HeroPieceDict[HeroClass::Hero2] = 6;
    // Emptied so that the four entries counted below belong to this chest.
    awards.clear();
    Helper::SaveResouce(chest, awards, "宝箱获得", false);
    ASSERT_EQ(awards.size(), 4u);
    EXPECT_EQ(awards[0].awardType, AwardType::Diamond);
    EXPECT_EQ(awards[1].awardType, AwardType::Prop);
    // The chest's third item counter becomes a prop award with the key "3".
    EXPECT_EQ(awards[1].rewardThingType, "3");
    EXPECT_EQ(awards[2].rewardThingType, "TTW102");
    EXPECT_EQ(awards[3].rewardThingType, "Hero2");
    // The list is more than a report: the same amounts have reached the profile.
    EXPECT_EQ(SaveData::GetHeroPiece(HeroClass::Hero2), 6);
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropThree), 2);
}

TEST_F(HelperRulesTest, ANewDayIsALaterCalendarDateOnceTheServerTimeIsKnown) {
    struct Case {
        const char* what;
        DateTime last, now;
        bool another;
    } cases[] = {
        {"over the new year", DateTime::FromParts(2023, 12, 31, 23, 59),
         DateTime::FromParts(2024, 1, 1, 0, 1), true},
        {"same day", DateTime::FromParts(2024, 3, 5, 10, 0), DateTime::FromParts(2024, 3, 5, 22, 0), false},
        {"next month", DateTime::FromParts(2024, 1, 31, 12), DateTime::FromParts(2024, 2, 1, 1), true},
        {"a stamp in the future", DateTime::FromParts(2024, 3, 6), DateTime::FromParts(2024, 3, 5), false},
    };
    for (const Case& c : cases) {
        // The login time serves as the present moment, which lets each row choose its own day.
        Global::LoginTime = c.now;
        Global::LoginTimeIsReady = true;
        // Calendar dates are compared, not elapsed time: two minutes across midnight make a new
        // day, while twelve hours within one date do not. The whole date counts, since going from
        // 31 January to 1 February lowers the day number.
        EXPECT_EQ(Helper::IsAnotherDay(c.last, false), c.another) << c.what;
        Global::LoginTimeIsReady = false;
        // Until the server time is known, even a later date answers no, so a daily reward is not
        // opened by the device clock.
        EXPECT_FALSE(Helper::IsAnotherDay(c.last, false)) << c.what << ", without the server time";
    }
}

TEST_F(HelperRulesTest, TheNewPlayerGiftOpensPastStageSixAndTheInterstitialPastStageFive) {
    struct Case {
        int chapter, stage;
        // Both limits are exclusive and compare progress as a whole. 1-6 passes stage five but not
        // stage six, and 2-1 passes both although its stage number is 1.
        bool gift, interstitial;
    } cases[] = {{1, 5, false, false}, {1, 6, false, true}, {1, 7, true, true}, {2, 1, true, true}};
    for (const Case& c : cases) {
        SaveData::maxChapter = c.chapter;
        SaveData::maxStage = c.stage;
        EXPECT_EQ(Helper::CheckSystemUnlock(GameSystem::NewBoyGift), c.gift) << c.chapter << "-" << c.stage;
        EXPECT_EQ(Helper::IsShowInterstitialAD(), c.interstitial) << c.chapter << "-" << c.stage;
    }
}

TEST_F(HelperRulesTest, ThePayingPlayerOwnsABoughtHeroSkinOrPass) {
    EXPECT_FALSE(Helper::IsVIP());
    // One owned pass is enough to turn the answer from no to yes, without a bought hero or skin.
    SaveData::SaveHappyPass(BattlePassType::bp04, true);
    EXPECT_TRUE(Helper::IsVIP());
    EXPECT_TRUE(Helper::CheckHaveAnyBattlePass());
}

TEST_F(HelperRulesTest, TheFirstChapterIsShownAsTwo) {
    struct Case {
        // Stages past 25 of chapter 1 are shown as chapter 2 and count from 1 again, so 1-26
        // becomes 2-1. Later chapters move up by one and keep their stage: 3-10 becomes 4-10.
        int chapter, stage, shownChapter, shownStage;
    } cases[] = {{1, 25, 1, 25}, {1, 26, 2, 1}, {1, 50, 2, 25}, {3, 10, 4, 10}};
    for (const Case& c : cases) {
        int chapter = 0;
        int stage = 0;
        Helper::GetShowChapterAndStage(c.chapter, c.stage, chapter, stage);
        EXPECT_EQ(std::make_pair(chapter, stage), std::make_pair(c.shownChapter, c.shownStage))
            << c.chapter << "-" << c.stage;
    }
    // The second argument is the half of the chapter and not a stage: stage 1-2 would be shown in
    // chapter 1, while the second half is shown as chapter 2.
    EXPECT_EQ(Helper::GetShowChapter(1, 2), 2);
    EXPECT_EQ(Helper::GetShowChapter(4, 1), 5);
}

}  // namespace
}  // namespace lf::test
