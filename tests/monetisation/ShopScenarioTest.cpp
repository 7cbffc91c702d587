// The shop as a player meets it in the menu: a profile with 400 diamonds and the talent system open, the
// shop page opened by its id, the diamond chest bought, every card drawn to the overview and the double
// watched on the scripted native side; the save file read back holds what the player was given.
#include "engine/ui/Text.h"
#include "monetisation/chests/UIBoxShow.h"
#include "monetisation/shop/ShopBoxRight.h"
#include "tests/monetisation/ShopTest.h"

namespace lf::test {
namespace {

struct Holdings {
    int diamonds = 0, gold = 0, props[3] = {};
    std::map<std::string, int> talents;
    std::map<HeroClass, int> heroes;

    static Holdings Of(const ChestInfo& info) {
        Holdings h;
        for (const auto& [talent, n] : info.TalentDict)
            h.talents[talent] = SaveData::GetTowerTalentPieceCount(talent);
        for (const auto& [hero, n] : info.HeroPieceDict)
            h.heroes[hero] = SaveData::GetHeroPiece(hero);
        h.diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
        h.gold = SaveData::GetResourceCount(ResourceType::Gold);
        h.props[0] = SaveData::GetPropCount(PropType::PropOne);
        h.props[1] = SaveData::GetPropCount(PropType::PropTwo);
        h.props[2] = SaveData::GetPropCount(PropType::PropThree);
        return h;
    }
};

class ShopScenarioTest : public ShopTest {};

TEST_F(ShopScenarioTest, TheDiamondChestBoughtAndDoubledIsInTheSaveFileTwice) {
    SetBalance(ResourceType::Diamond, 400);
    OpenTalentSystem();
    // Every hero owned: the profile keeps a hero's pieces only while the hero is unlocked.
    for (HeroClass hero :
         {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero4, HeroClass::Hero5})
        SaveData::SaveHeroLevel(hero, 1, false);
    // The free chest was taken an hour ago, so the chest is for sale.
    SaveData::SaveTime(SaveTimeEnum::FreeDiamondBox, Global::DateTimeNow() - TimeSpan::FromHours(1));
    SaveData::Write();

    UIShop* shop = OpenShop();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->shopBoxRight);
    ShopBoxRight& chest = *shop->shopBoxRight;
    ASSERT_TRUE(Shown(chest.btnChest)) << "the chest row is shown with the talent system open";
    EXPECT_EQ(
        chest.btnChest->GetTransform().Find("txtDiamond")->GetGameObject().GetComponent<Text>()->GetText(),
        "300");
    const int before = SaveData::GetResourceCount(ResourceType::Diamond);
    ASSERT_EQ(before, 400);

    ASSERT_TRUE(Tap(chest.btnChest));
    ASSERT_TRUE(menu->CommonWinDict.count(CommonUI::ShopBoxShow)) << "the chest window opened";
    auto* box = dynamic_cast<UIBoxShow*>(menu->CommonWinDict.at(CommonUI::ShopBoxShow)->uiScript.Get());
    ASSERT_TRUE(box);
    const ChestInfo info = box->info;
    EXPECT_EQ(info.chestLevel, 3);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), 100);

    // Every card drawn, then the overview.
    StepSeconds(1.32);
    while (!box->awardQueue.empty() && Tap(box->btnGetPrize))
        Step();
    EXPECT_TRUE(box->awardQueue.empty());
    StepSeconds(UIBoxShow::kShowAllDelay + 0.02);
    ASSERT_TRUE(Tap(box->btnShowAllPrize));
    StepSeconds(1);

    // The double, watched to the end.
    VideoReady();
    VideoAnswers(true);
    ASSERT_TRUE(Tap(box->btnADForDouble));
    StepSeconds(1.2);

    // What the save file holds, read back from it; the single chest's parts are known from the window.
    SetBalance(ResourceType::Diamond, 0);  // in memory only: the load must bring back what was written
    ASSERT_GE(SaveData::Load(), 1);
    const Holdings after = Holdings::Of(info);
    EXPECT_EQ(after.diamonds, 100) << "400 less the price; the chest itself holds no diamonds";
    EXPECT_EQ(after.props[0], 2 * info.I01Count);
    EXPECT_EQ(after.props[1], 2 * info.I02Count);
    EXPECT_EQ(after.props[2], 2 * info.I03Count);
    for (const auto& [talent, n] : info.TalentDict)
        EXPECT_EQ(after.talents.at(talent), 2 * n) << talent;
    for (const auto& [hero, n] : info.HeroPieceDict)
        EXPECT_EQ(after.heroes.at(hero), 2 * n) << static_cast<int>(hero);
    EXPECT_FALSE(info.TalentDict.empty() && info.HeroPieceDict.empty() &&
                 info.I01Count + info.I02Count + info.I03Count == 0)
        << "the chest held something";
}

}  // namespace
}  // namespace lf::test
