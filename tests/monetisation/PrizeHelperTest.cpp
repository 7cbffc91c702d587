// The reward helpers: codes and item keys, the description lookups, the count and frame texts, the hero
// rewards, the worn skin's bonus, and the battle pass's grants as the prize window shows them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/HeroSuitPriceConfig.h"
#include "monetisation/rewards/AllPropDes.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "monetisation/rewards/UICommonPrize.h"
#include "monetisation/rewards/UIRewardShowProp.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"
#include "towers/talents/TowerTalentCollection.h"
#include "units/hero/Hero.h"

namespace lf::test {
namespace {

// Tests that grant a pass reward go through PrizeHelper and then read the result in two places:
// the saved counts in SaveData and the first icon of the prize window.
class PrizeHelperTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A fixed seed makes the talent and hero draws repeat from run to run. The tests still
        // accept whichever talent or hero was drawn.
        Random::InitState(39);
        PrizeTemplates::RegisterAll();
    }
    // The award the prize window 3901 shows first, none while it is not shown.
    std::optional<Award> Shown() {
        // The lookup tolerates a missing manager and a window that was never opened, so a test can
        // also use it to prove that nothing was shown. The count comes before at, which throws on
        // a missing key.
        UIMgr* m = UIMgr::Instance();
        if (!m || !m->PermanentWinDict.count(PermanentUI::CommonPrize)) return std::nullopt;
        auto* window =
            dynamic_cast<UICommonPrize*>(m->PermanentWinDict.at(PermanentUI::CommonPrize)->uiScript.Get());
        // A hidden window stays in the dictionary and may still hold its last awards, so the
        // active check keeps an old prize from passing for a new one. The empty check guards the
        // index below.
        if (!window || !window->GetGameObject().ActiveSelf() || window->boxRewardList.empty())
            return std::nullopt;
        return window->boxRewardList[0]->currAward;
    }
    // Unlike Shown, this needs a prize window that was opened before, because at throws when the
    // key is absent. It also returns the window while it is hidden.
    UICommonPrize* PrizeWindow() {
        return dynamic_cast<UICommonPrize*>(
            UIMgr::Instance()->PermanentWinDict.at(PermanentUI::CommonPrize)->uiScript.Get());
    }
};

// One table drives three functions. The sale kind differs from the plain kind for hero codes:
// "Hero3" is a hero as a reward but hero pieces in a special sale.
TEST_F(PrizeHelperTest, CodesClassifyFirstMatchAndGiveTheirItemKeys) {
    struct Case {
        const char* code;
        AwardType type;
        AwardType sale;
        const char* key;
    };
    // Prefixed numbers lose their letter and leading zero, so "I02" gives "2" and "C01" gives "1".
    // Talents keep the whole code, except the bare "TTW", which gives "0". "HeroPiece00" also
    // begins with "Hero", so the piece test has to win over the hero test.
    const Case cases[] = {
        {"1", AwardType::Gold, AwardType::Gold, ""},
        {"2", AwardType::Diamond, AwardType::Diamond, ""},
        {"3", AwardType::TowerAtk, AwardType::TowerAtk, ""},
        {"I02", AwardType::Prop, AwardType::Prop, "2"},
        {"TTW", AwardType::NewTalent, AwardType::NewTalent, "0"},
        {"TTW2", AwardType::NewTalent, AwardType::NewTalent, "TTW2"},
        {"TTW305", AwardType::NewTalent, AwardType::NewTalent, "TTW305"},
        {"C01", AwardType::Chest, AwardType::Chest, "1"},
        {"S03", AwardType::Skill, AwardType::Skill, "3"},
        {"HeroPiece00", AwardType::HeroPiece, AwardType::HeroPiece, "HeroPiece00"},
        {"Hero3", AwardType::Hero, AwardType::HeroPiece, "Hero3"},
        {"Girl", AwardType::Hero, AwardType::HeroPiece, "Girl"},
        {"x", AwardType::None, AwardType::None, ""},
        {"", AwardType::None, AwardType::None, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrizeHelper::CheckGoodsType(c.code), c.type) << c.code;
        EXPECT_EQ(PrizeHelper::CheckGoodsTypeForSpSell(c.code), c.sale) << c.code;
        // The key is worked out from the plain kind, not the sale kind, so "Hero3" is looked up
        // here as a hero.
        EXPECT_EQ(PrizeHelper::GetThingType(c.type, c.code), c.key) << c.code;
    }
}

TEST_F(PrizeHelperTest, TheDescriptionTableFindsTheFirstEntryOfAKindOrTheExactKey) {
    std::shared_ptr<const AllPropDes> table = PrizeHelper::PropDesTable();
    ASSERT_TRUE(table);
    // An empty key asks for the kind alone and gets its first entry, which for props is number 1.
    // The key "0" below means the same.
    const auto first = table->GetDes(AwardType::Prop, "");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->thingType, "1");
    EXPECT_EQ(table->GetDes(AwardType::Prop, "0"), first);
    EXPECT_EQ(table->GetDes(AwardType::Prop, "3")->thingType, "3");
    ASSERT_TRUE(table->GetDes(AwardType::HeroPiece, "Hero3"));
    EXPECT_EQ(table->GetDes(AwardType::HeroPiece, "Hero3")->thingType, "Hero3");
    // A key without an entry gives an empty result and a log line. It does not fall back to the
    // first entry of the kind.
    EXPECT_FALSE(table->GetDes(AwardType::HeroPiece, "Hero9"));
    EXPECT_TRUE(log.Contains("信息未找到"));

    // A separate table keeps these additions out of the shared one that the lookups above read.
    AllPropDes own;
    auto entry = std::make_shared<PropDes>();
    // Duplicates are recognised by the pointer, not by the fields. Adding the same entry again is
    // refused and logged, while a copy with equal fields is accepted, so the table ends with two
    // entries.
    EXPECT_TRUE(own.AddPropDes(entry));
    EXPECT_FALSE(own.AddPropDes(entry));
    EXPECT_TRUE(log.Contains("添加错误"));
    EXPECT_TRUE(own.AddPropDes(std::make_shared<PropDes>(*entry))) << "an equal, distinct entry";
    EXPECT_EQ(own.allPropDes.size(), 2u);
}

// The same award is written differently by the two text functions: five gold is "x5" in the prize
// text but a bare "5" on an icon. Percentages and levels read the same in both.
TEST_F(PrizeHelperTest, CountTextsAndFramesFollowTheAwardsKind) {
    struct Case {
        Award award;
        const char* prizeText;
        const char* iconCount;
        const char* frame;
    };
    // For tower strength the amount is a fraction, so 0.2 becomes "+20%", and for a skill it is a
    // level, so 2 becomes "Lv.2". A talent's frame depends on its code: "TTW0" gets tf_17, while
    // "TTW2" and "TTW301" get tf_24.
    const Case cases[] = {
        {Award(AwardType::Gold, 5, ""), "x5", "5", "tf_14"},
        {Award(AwardType::TowerAtk, 0.2f, ""), "+20%", "+20%", "tf_14"},
        {Award(AwardType::Skill, 2, "3"), "Lv.2", "Lv.2", "tf_14"},
        {Award(AwardType::NewTalent, 1, "TTW0"), "x1", "1", "tf_17"},
        {Award(AwardType::NewTalent, 1, "TTW2"), "x1", "1", "tf_24"},
        {Award(AwardType::NewTalent, 1, "TTW301"), "x1", "1", "tf_24"},  // a special talent of rarity lv2
        {Award(AwardType::HeroPiece, 3, "Hero2"), "x3", "3", "tf_25"},
        {Award(AwardType::Skin, 1, "Hero3_1"), "x1", "1", "tf_26"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrizeHelper::GetPrizeText(c.award), c.prizeText) << c.prizeText;
        EXPECT_EQ(UICommonProp::CountText(c.award), c.iconCount) << c.prizeText;
        EXPECT_EQ(UICommonProp::OutLineName(c.award), c.frame) << c.prizeText;
    }
}

TEST_F(PrizeHelperTest, APoolCodeBecomesOneConcreteTalentOfAmountOne) {
    // The expected talents come from the collection itself, so the check is membership of the pool
    // and holds for any draw.
    const std::vector<std::string> pool = TowerTalentCollection::TCol()->GetALLLevelOneTalent();
    const Award resolved = PrizeHelper::ChangeAeward(Award(AwardType::NewTalent, 5, "TTW1"));
    EXPECT_EQ(resolved.awardType, AwardType::NewTalent);
    // The amount asked for was 5. Resolving a pool code yields one talent, so the amount becomes
    // 1.
    EXPECT_EQ(resolved.addValue, 1);
    EXPECT_NE(std::find(pool.begin(), pool.end(), resolved.rewardThingType), pool.end());
    const Award gold(AwardType::Gold, 7, "");
    EXPECT_EQ(PrizeHelper::ChangeAeward(gold).addValue, 7) << "any other award comes back as it is";
    // Asked for its name, the unresolved code answers with the general text for a normal talent,
    // because no concrete talent has been drawn yet.
    EXPECT_EQ(PrizeHelper::GetRewardName(Award(AwardType::NewTalent, 1, "TTW1")),
              RVLocalization::GetText("UI_PrizeHelperText_NORMAL_TALENT"));
}

TEST_F(PrizeHelperTest, ReachingHeroLevel2ReadsTheFirstEntryOfTheLevelUpTable) {
    const HeroDataCollection* tables = Hero::HeroConfig();
    ASSERT_TRUE(tables);
    // The table starts at level 2, so reaching level 2 reads index 0. The expected kind is
    // classified from the table's own code, which keeps the test valid when the table is retuned.
    const Award level2 = PrizeHelper::GetHeroUpReward(HeroClass::Hero4, 2);
    EXPECT_EQ(level2.awardType, PrizeHelper::CheckGoodsType(tables->UpUnlockTypeList[0]));
    EXPECT_EQ(level2.addValue, tables->UpUnlockValueList[0]);
    // Level 1 lies before the first entry and level 1000 far past the last. Both give an award of
    // kind None instead of reading outside the lists.
    EXPECT_EQ(PrizeHelper::FindHeroUpReward(1).awardType, AwardType::None);
    EXPECT_EQ(PrizeHelper::FindHeroUpReward(1000).awardType, AwardType::None);
}

TEST_F(PrizeHelperTest, AWornSkinOutsideItsHerosListGivesNoBonusAndSaysSo) {
    std::shared_ptr<const HeroSuitPriceConfig> table = HeroSuitPriceConfig::HeroSuitConfig();
    ASSERT_TRUE(table);
    // The lookup returns a pointer into the table, so the addresses are compared rather than the
    // contents.
    EXPECT_EQ(table->GetSuitMsg(HeroClass::Hero5, 0), &table->Hero5Suits.front());
    EXPECT_FLOAT_EQ(GameHooks::Get().HeroSkinAtkBonus(HeroClass::Hero2, 1),
                    table->Hero2Suits[1].propertyAddValue);
    // The indices are one below the list, the first one past its end, and one far beyond. For a
    // list of three skins these would be -1, 3 and 40.
    for (int index : {-1, static_cast<int>(table->Hero2Suits.size()), 40}) {
        // Clearing the log for each index ensures that the message found belongs to this call.
        log.Clear();
        EXPECT_EQ(GameHooks::Get().HeroSkinAtkBonus(HeroClass::Hero2, index), 0.f) << index;
        EXPECT_TRUE(log.Contains("Hero2 has no skin " + std::to_string(index))) << index;
    }
    // None and End have no suit list to read, so even index 0 gives null.
    EXPECT_FALSE(table->GetSuitMsg(HeroClass::None, 0));
    EXPECT_FALSE(table->GetSuitMsg(HeroClass::End, 0));
}

// The steps build on each other: the first Hero2 award needs the hero locked, and the second needs
// the unlock made by the first. Moving a step changes which branch it reaches.
TEST_F(PrizeHelperTest, ThePassGrantsEachKindAndShowsWhatItGave) {
    Menu();
    // Gold: granted and shown.
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    PrizeHelper::GetBattlePassReward(Award(AwardType::Gold, 100, ""));
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 100);
    // This has to stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->awardType, AwardType::Gold);

    // A locked hero is unlocked and shown.
    ASSERT_FALSE(SaveData::CheckHeroUnlock(HeroClass::Hero2));
    PrizeHelper::GetBattlePassReward(Award(AwardType::Hero, 1, "Hero2"));
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Hero2));
    EXPECT_EQ(Shown()->awardType, AwardType::Hero);

    // Owned, bought for diamonds: the price comes back as diamonds.
    const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
    // The diamond price of the hero himself is the unlock price of his suit 0, read from the table
    // so that a new price does not break the test.
    const int price = HeroSuitPriceConfig::HeroSuitConfig()->Hero2Suits[0].unlockPrice;
    PrizeHelper::GetBattlePassReward(Award(AwardType::Hero, 1, "Hero2"));
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + price);
    EXPECT_EQ(Shown()->awardType, AwardType::Diamond);
    EXPECT_EQ(Shown()->addValue, price);

    // Owned, not sold for diamonds (the Girl comes with the game): the 500-gold replacement.
    Hero::UnlockNewHero(HeroClass::Girl, false);
    ASSERT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Girl));
    // Gold is read again because the first step already added 100, which makes the earlier reading
    // useless as a baseline.
    const int before = SaveData::GetResourceCount(ResourceType::Gold);
    PrizeHelper::GetBattlePassReward(Award(AwardType::Hero, 1, "Girl"));
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), before + 500);
    EXPECT_EQ(Shown()->awardType, AwardType::Gold);
    EXPECT_EQ(Shown()->addValue, 500);

    // A skin is unlocked; pieces of a named hero are given.
    PrizeHelper::GetBattlePassReward(Award(AwardType::Skin, 1, "Hero3_1"));
    EXPECT_TRUE(SaveData::CheckSKinUnlock(HeroClass::Hero3, 1));
    EXPECT_EQ(Shown()->awardType, AwardType::Skin);
    PrizeHelper::GetBattlePassReward(Award(AwardType::HeroPiece, 6, "Hero4"));
    EXPECT_EQ(SaveData::GetHeroPiece(HeroClass::Hero4), 6);

    // Nothing: logged, nothing granted or shown.
    PrizeWindow()->GetGameObject().SetActive(false);
    PrizeHelper::GetBattlePassReward(Award());
    EXPECT_TRUE(log.Contains("无奖励，请检查"));
    EXPECT_FALSE(Shown());
}

TEST_F(PrizeHelperTest, ThePassesRandomHeroPiecesGoToOneHeroOrBecomeGoldWhenAllHaveFiveStars) {
    Menu();
    // "HeroPiece00" names no hero. The grant draws one, and the award shown carries that hero's
    // name in place of the code.
    PrizeHelper::GetBattlePassReward(Award(AwardType::HeroPiece, 10, "HeroPiece00"));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->awardType, AwardType::HeroPiece);
    EXPECT_EQ(Shown()->addValue, 10);
    const HeroClass hero =
        lf::EnumNames::FromName<HeroClass>(Shown()->rewardThingType).value_or(HeroClass::None);
    // The whole amount must sit with the hero named on screen, so splitting the ten pieces among
    // several heroes would fail here.
    EXPECT_EQ(SaveData::GetHeroPiece(hero), 10);

    // Every hero that can be drawn must be at the star limit. One left below it could still take
    // the pieces, and no gold would be paid.
    for (HeroClass h :
         {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero4, HeroClass::Hero5})
        SaveData::SaveHeroStar(h, Global::MaxHeroStar);
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    PrizeHelper::GetBattlePassReward(Award(AwardType::HeroPiece, 10, "HeroPiece00"));
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 500);
    EXPECT_EQ(Shown()->awardType, AwardType::Gold);
    auto* toast = UIMgr::Instance()->PermanentWinDict.count(PermanentUI::CommonMsg)
                      ? UIMgr::Instance()->PermanentWinDict.at(PermanentUI::CommonMsg)->uiScript.Get()
                      : nullptr;
    EXPECT_TRUE(toast) << "the talent-full message was shown";
}

TEST_F(PrizeHelperTest, APassChestIsHeldUnopenedWithItsReasonAndSource) {
    Menu();
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    PrizeHelper::GetBattlePassReward(Award(AwardType::Chest, 1, "2"));
    UICommonPrize* window = PrizeWindow();
    ASSERT_TRUE(window);
    // A chest locks the window's exit button, so the player has to open the chest rather than
    // dismiss it. Its contents are granted at that point, which is why the gold count has not
    // moved yet.
    EXPECT_TRUE(window->isBox);
    EXPECT_EQ(window->method, "BattlePass给的金宝箱");
    EXPECT_EQ(window->boxFrom, BoxFrom::HeroUp);
    EXPECT_FALSE(window->btnExit->Interactable());
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold) << "nothing is granted before it opens";
}

}  // namespace
}  // namespace lf::test
