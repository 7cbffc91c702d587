/*
 * Checks the achievement list's sort order and what one list item shows and pays when its reward
 * is claimed. Both tests start the achievements on a loaded profile, then write progress straight
 * into SaveData as a tier index and a value, so no game events are needed. The ordering and the
 * item view are then judged against that saved state.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/AchievementKinds.h"
#include "features/UIAchieve.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/AchievementConfigHolder.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace lf::test {
namespace {

class AchievementWindowTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        SaveData::Load();
        AchievementKinds::StartAll();
    }
    // Looks among the started holders instead of loading one, and gives null for an id that was
    // not started; the tests use the result unchecked.
    static std::shared_ptr<AchievementConfigHolder> Holder(const std::string& id) {
        for (const auto& holder : AchievementKinds::Started())
            if (holder->ID == id) return holder;
        return nullptr;
    }
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<AchievementConfigHolder>>& list) {
        std::vector<std::string> ids;
        for (const auto& holder : list)
            ids.push_back(holder->ID);
        return ids;
    }
};

// A tier index equal to Count() is one past the last tier, which marks A002 as finished. A005 is
// given no record here and still sorts as in progress, after A003 because the input order is kept
// within a group.
TEST_F(AchievementWindowTest, ClaimableFirstThenInProgressThenFinishedEachInOrder) {
    std::vector<std::shared_ptr<AchievementConfigHolder>> listed;
    for (const std::string id : {"A002", "A003", "A004", "A005", "A006"})
        listed.push_back(Holder(id));
    SaveData::SaveAchievement("A002", Holder("A002")->Count(), 0);  // finished
    SaveData::SaveAchievement("A003", 0, 1);                        // in progress
    SaveData::SaveAchievement("A004", 0, 1);                        // claimable (goal 1)
    SaveData::SaveAchievement("A006", 1, 99);                       // claimable at its second tier
    EXPECT_EQ(Ids(RebuildOrder(listed)), (std::vector<std::string>{"A004", "A006", "A003", "A005", "A002"}));
}

TEST_F(AchievementWindowTest, AClaimMovesOneTierAndShowsTheNextAtOnce) {
    Ref<GameObject> item = ABOperation::Load<GameObject>("AchieveItem", "ABPrefab/UI/UIAchievement");
    GameObject* made = Instantiate(item.Get());
    ASSERT_TRUE(made);
    UIAchieveItem* view = made->GetComponent<UIAchieveItem>();
    std::shared_ptr<AchievementConfigHolder> a004 = Holder("A004");
    const int second = (*a004)[1].goalValue;
    // Enough for the first two tiers at once while the index is still 0. Were the second goal 10,
    // the value would be 15 and the text would go from 15/1 to 15/10 after one claim.
    SaveData::SaveAchievement("A004", 0, second + 5);
    view->Init(std::any(a004));
    // The value is far above the first goal of 1, yet the bar reads exactly full.
    EXPECT_FLOAT_EQ(view->imgfg->FillAmount(), 1.f);
    EXPECT_EQ(view->txtProgress->GetText(), std::to_string(second + 5) + "/1");
    const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
    view->GetReward();
    int index = 0, value = 0;
    SaveData::GetAchievementData("A004", index, value);
    // One claim moves one tier, even though the value already covers the next; the reward checked
    // below is that of tier 0 alone.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(value, second + 5) << "the value stays";
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds + (*a004)[0].awardValue);
    EXPECT_TRUE(Exists()) << "written";
    EXPECT_TRUE(view->CheckReward()) << "the next tier is already reached";
    // Init is not called again after the claim, so GetReward itself has to refresh the text.
    EXPECT_EQ(view->txtProgress->GetText(), std::to_string(second + 5) + "/" + std::to_string(second));
    // Finished: the mark, no button, the last tier's description.
    SaveData::SaveAchievement("A004", a004->Count(), second + 5);
    view->Init(std::any(a004));
    EXPECT_TRUE(view->imgDone->ActiveSelf());
    EXPECT_FALSE(view->btnGet->GetGameObject().ActiveSelf());
    const int before = SaveData::GetResourceCount(ResourceType::Diamond);
    // With the index already at Count() there is no tier left to pay, so a further call must leave
    // the diamonds alone.
    view->GetReward();
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), before) << "nothing past the last tier";
}

}  // namespace
}  // namespace lf::test
