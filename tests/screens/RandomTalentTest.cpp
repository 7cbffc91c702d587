// The random-talent card flip on the menu as the program builds it, drawn on a seeded random: the picked
// card yields the first award whichever it is, the others follow in card order, an empty pool gives gold,
// get-all grants the other two with one write, and a window reused from the cache grants again.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/Award.h"
#include "foundation/records/ResourceType.h"
#include "foundation/windows/CommonUI.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "screens/talents/UICardMainProp.h"
#include "screens/talents/UIRandomTalent.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

// Drives the talent flip through its real window: each test deals on a fixed seed, copies the
// drawn awards, taps cards and compares what the save holds before and after. The fixture prepares
// a new player's profile with five unlocked towers, and its helpers open the window and read the
// balance an award goes to. Balances and write counts must be read before the tap they are
// compared with, since a pick saves at once. Waits are stepped explicitly, because dealing,
// revealing and closing take time.
class RandomTalentTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        PrizeTemplates::RegisterAll();
        SeedNewPlayer();
        for (const char* tower : {"T101", "T102", "T202", "T301", "T401"})
            SaveData::SaveTowerUnlock(tower);
    }
    // The flip opened on a seeded random and dealt: cards face up, turned, shuffled, ready to pick.
    UIRandomTalent* Deal(uint64_t seed) {
        // The menu opens before the seed is set, so random draws made while it opens can't shift
        // the awards of a given seed. A menu already open is kept, which lets one test deal twice.
        if (!UIMgr::Instance() && !OpenMenu()) return nullptr;
        Random::InitState(seed);
        UIBase* window = UIMgr::Instance()->OpenUI(CommonUI::UIRandomTalent, true);
        if (window) window->Init(nullptr, {});
        StepSeconds(4.1);
        return dynamic_cast<UIRandomTalent*>(window);
    }
    // The amount counts too, so two awards of one talent with different amounts are not the same.
    static bool Same(const Award& a, const Award& b) {
        return a.awardType == b.awardType && a.rewardThingType == b.rewardThingType &&
               a.addValue == b.addValue;
    }
    // Gold is read from the resource count, anything else as pieces of the talent the award names.
    static int Held(const Award& a) {
        return a.awardType == AwardType::Gold ? SaveData::GetResourceCount(ResourceType::Gold)
                                              : SaveData::GetTowerTalentPieceCount(a.rewardThingType);
    }
};

class PickTest : public RandomTalentTest, public ::testing::WithParamInterface<int> {};

TEST_P(PickTest, AnyCardYieldsTheFirstAwardAndTheOthersFollowInCardOrder) {
    const int picked = GetParam();
    UIRandomTalent* flip = Deal(7);
    ASSERT_TRUE(flip);
    ASSERT_EQ(flip->awards.size(), 3u);
    const std::vector<Award> awards = flip->awards;
    UICardMainProp* card = flip->cardProps[static_cast<size_t>(picked)].Get();
    ASSERT_TRUE(card);
    const int held = Held(awards[0]);
    const int writes = SaveData::WriteCount();
    Tap(card->btnSelf.Get());
    EXPECT_TRUE(flip->alreadyGet);
    EXPECT_TRUE(Same(card->currAward, awards[0]));
    // A gold award adds 500, a talent award a single piece.
    EXPECT_EQ(Held(awards[0]), held + 1 * (awards[0].awardType == AwardType::Gold ? 500 : 1));
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
    // A second pick before the reveal changes nothing.
    const int next = (picked + 1) % 3;
    Tap(flip->cardProps[static_cast<size_t>(next)]->btnSelf.Get());
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);

    // The two steps add up to 1.1 s, by which time the other cards must carry their awards.
    StepSeconds(0.9);
    StepSeconds(0.2);
    // Award 0 went to the picked card, so the rest start at 1: with card 1 picked, card 0 shows
    // award 1 and card 2 shows award 2.
    size_t k = 1;
    for (size_t i = 0; i < flip->cardProps.size(); ++i) {
        if (static_cast<int>(i) == picked) continue;
        EXPECT_TRUE(Same(flip->cardProps[i]->currAward, awards[k])) << "card " << i;
        ++k;
    }
    // After the reveal a tap shows the card's award over the flip.
    Tap(flip->cardProps[static_cast<size_t>(next)]->btnSelf.Get());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::CommonDesShow));
    EXPECT_TRUE(flip->GetGameObject().ActiveSelf());
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
}

INSTANTIATE_TEST_SUITE_P(Cards, PickTest, ::testing::Values(0, 1, 2));

TEST_F(RandomTalentTest, GetAllGrantsTheTwoOthersWithOneWriteAndClosesASecondLater) {
    UIRandomTalent* flip = Deal(11);
    ASSERT_TRUE(flip);
    const std::vector<Award> awards = flip->awards;
    Tap(flip->cardProps[1]->btnSelf.Get());
    StepSeconds(1.1);
    // Read after the pick, so award 0 is already included and only the other two can still raise
    // these balances.
    std::vector<int> before;
    for (const Award& a : awards)
        before.push_back(Held(a));
    const int writes = SaveData::WriteCount();
    flip->GetOtherPrize();
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
    // The two later awards, and nothing more (two awards of one talent count twice).
    for (size_t i = 0; i < awards.size(); ++i) {
        // Awards sharing a balance raise it together: if awards 1 and 2 are both gold, each gold
        // entry expects 1000 more, award 0 included if it is gold too.
        int expected = before[i];
        for (size_t j = 1; j < awards.size(); ++j)
            if (Same(awards[j], awards[i]) || (awards[j].awardType == awards[i].awardType &&
                                               awards[j].rewardThingType == awards[i].rewardThingType))
                expected += awards[j].awardType == AwardType::Gold ? 500 : 1;
        EXPECT_EQ(Held(awards[i]), expected) << i;
    }
    // Still open after 0.9 s, closed by 1.5 s.
    StepSeconds(0.9);
    EXPECT_TRUE(flip->GetGameObject().ActiveSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(flip->GetGameObject().ActiveSelf());
}

TEST_F(RandomTalentTest, AnEmptyPoolGivesFiveHundredGoldACard) {
    ASSERT_TRUE(OpenMenu());
    // Raising the talent of each unlocked tower to level 5 empties the pool. It has to happen
    // before the deal, which draws the awards; towers without a talent are skipped.
    for (const std::string& tower : SaveData::GetUnlockTower())
        if (std::optional<std::string> talent = GameHooks::Get().SpTalentOfTower(tower);
            talent && !talent->empty())
            SaveData::SaveTalentWallLevel(*talent, 5, false);
    UIRandomTalent* flip = Deal(3);
    ASSERT_TRUE(flip);
    for (const Award& a : flip->awards) {
        EXPECT_EQ(a.awardType, AwardType::Gold);
        EXPECT_EQ(static_cast<int>(a.addValue), 500);
    }
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    Tap(flip->cardProps[2]->btnSelf.Get());
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 500);
}

TEST_F(RandomTalentTest, AWindowReusedFromTheCacheGrantsAgain) {
    UIRandomTalent* flip = Deal(5);
    ASSERT_TRUE(flip);
    Tap(flip->cardProps[0]->btnSelf.Get());
    StepSeconds(1.1);
    flip->OnClose();
    StepSeconds(0.5);
    ASSERT_FALSE(flip->GetGameObject().ActiveSelf());
    UIRandomTalent* again = Deal(6);
    ASSERT_EQ(again, flip) << "the cached window is reused";
    EXPECT_FALSE(again->alreadyGet);
    // Three names, not six: the second deal must not add to the first one's list.
    EXPECT_EQ(again->cardObjName.size(), 3u);
    const Award first = again->awards[0];
    // Read after the second deal, so the first round's grant is already in the balance and only
    // the new pick is measured.
    const int held = Held(first);
    const int writes = SaveData::WriteCount();
    Tap(again->cardProps[2]->btnSelf.Get());
    EXPECT_EQ(Held(first), held + (first.awardType == AwardType::Gold ? 500 : 1));
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
}

}  // namespace
}  // namespace lf::test
