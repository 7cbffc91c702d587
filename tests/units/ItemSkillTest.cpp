/*
 * Covers what the props share and how a button drives them: making them in their slots, casting by
 * click, the saved count, the cool-down and the offer to buy when none is left. Most tests save a
 * count, make the props and bind the energy prop to a button, then click and step the clock. The
 * energy prop suits this because its effect shows at once as a change in the stage's energy.
 */
#include <any>
#include <string>

#include "battle/stage/StageManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/records/PropType.h"
#include "profile/SaveData.h"
#include "tests/units/ItemSkillFixture.h"
#include "units/hero/Hero.h"
#include "units/props/ItemSkill01.h"
#include "units/props/ItemSkill02.h"
#include "units/props/ItemSkill03.h"
#include "units/props/ItemToucher.h"

namespace lf::test {
namespace {

class ItemSkillTest : public ItemSkillFixture {
  protected:
    // The energy prop with `count` left, bound to a button.
    ItemToucher* EnergyButton(int count) {
        // The count is saved before the button is bound, so the button's text starts from it.
        SaveData::SavePropCount(PropType::PropOne, count);
        ItemSkill::SetUpBattleProps(*stage, false);
        ItemToucher* button = MakeButton("Item01");
        button->Init(stage->GetGameObject().GetComponent<ItemSkill01>());
        return button;
    }
    // True while the button shows the mark for an empty stock.
    static bool Badge(ItemToucher* b) { return b->mObjMoreProp->ActiveSelf(); }
};

TEST_F(ItemSkillTest, TheSetUpMakesTheThreePropsInTheirSlotsAndKeepsTheThird) {
    ItemSkill::SetUpBattleProps(*stage, false);
    GameObject& owner = stage->GetGameObject();
    ItemSkill* props[] = {owner.GetComponent<ItemSkill01>(), owner.GetComponent<ItemSkill02>(),
                          owner.GetComponent<ItemSkill03>()};
    // Slots count from 0 and prop types from 1, so slot 0 holds type 1 and slot 2 type 3.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(props[i], nullptr) << i;
        EXPECT_EQ(props[i]->itemIndex, i);
        EXPECT_EQ(props[i]->currHero.Get(), hero);
        EXPECT_EQ(props[i]->Type(), static_cast<PropType>(i + 1));
    }
    // The stage's slot must refer to the very component on its object, not to a second one.
    EXPECT_EQ(stage->ItemSkill03_.Get(), props[2]);
}

TEST_F(ItemSkillTest, WithThePropsLockedOnlyTheThirdIsMade) {
    ItemSkill::SetUpBattleProps(*stage, true);
    GameObject& owner = stage->GetGameObject();
    EXPECT_EQ(owner.GetComponent<ItemSkill01>(), nullptr);
    EXPECT_EQ(owner.GetComponent<ItemSkill02>(), nullptr);
    ASSERT_NE(owner.GetComponent<ItemSkill03>(), nullptr);
    // The third prop keeps index 2 although it is the only one made, so its slot does not depend
    // on the others.
    EXPECT_EQ(stage->ItemSkill03_->itemIndex, 2);
}

TEST_F(ItemSkillTest, TheLastPropShowsTheBadgeAndTheNextClickOpensTheBuyWindow) {
    ItemToucher* button = EnergyButton(1);
    EXPECT_FALSE(Badge(button));
    EXPECT_EQ(button->mTxtCount->GetText(), "1");
    const float energy = stage->Energy();
    // This click spends the last prop: the count goes from 1 to 0, 150 energy is paid and the
    // badge appears, but no window opens yet.
    button->OnBtnClick();
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 0);
    EXPECT_FLOAT_EQ(stage->Energy(), energy + kEnergy);
    EXPECT_TRUE(Badge(button));
    EXPECT_EQ(button->mTxtCount->GetText(), "0");
    EXPECT_TRUE(buyWindowOpenings.empty());
    // None left: the purchase, although the cool-down runs.
    button->OnBtnClick();
    ASSERT_EQ(buyWindowOpenings.size(), 1u);
    // The window gets one argument, the type of the prop to buy, and the click itself pays no
    // energy.
    ASSERT_EQ(buyWindowOpenings[0].size(), 1u);
    EXPECT_EQ(std::any_cast<PropType>(buyWindowOpenings[0][0]), PropType::PropOne);
    EXPECT_FLOAT_EQ(stage->Energy(), energy + kEnergy);
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 0);
}

TEST_F(ItemSkillTest, AClickDuringTheCoolDownDoesNothingAndTheMaskFollowsTheClock) {
    ItemToucher* button = EnergyButton(3);
    button->OnBtnClick();
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 2);
    ASSERT_TRUE(button->mImgMask->GetGameObject().ActiveSelf());
    StepSeconds(5);
    // Refused with 15 s left, so the count stays at 2.
    button->OnBtnClick();
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 2);
    // 15 s of 20 left: whole seconds, a mask three quarters full.
    EXPECT_EQ(button->mTxtCoolDown->GetText(), "15");
    EXPECT_NEAR(button->mImgMask->FillAmount(), 0.75f, 0.01f);
    // 5 + 14.9 = 19.9 s is just short of the 20 s cool-down, and the next 0.2 s passes it.
    StepSeconds(14.9);
    EXPECT_TRUE(button->isCoolDown);
    StepSeconds(0.2);
    EXPECT_FALSE(button->isCoolDown);
    EXPECT_FALSE(button->mImgMask->GetGameObject().ActiveSelf());
    button->OnBtnClick();
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 1);
}

TEST_F(ItemSkillTest, TheCoolDownWaitsForTheFirstRound) {
    stage->inFirst = true;
    ItemToucher* button = EnergyButton(3);
    button->OnBtnClick();
    // Longer than the whole cool-down, yet none of it may count while the first round is awaited.
    // The full 20 s must still run once the flag is cleared.
    StepSeconds(30);
    EXPECT_TRUE(button->isCoolDown);
    stage->inFirst = false;
    StepSeconds(20.1);
    EXPECT_FALSE(button->isCoolDown);
}

TEST_F(ItemSkillTest, TheCountAndTheUseAreSavedInTheProfileAtEveryUse) {
    ItemToucher* button = EnergyButton(2);
    button->OnBtnClick();
    // The path is read before the reset and set again after it, so that the load finds the same
    // profile. The count of 1 can then only come from what the click saved.
    const std::string data = Application::PersistentDataPath();
    Engine::Reset();
    Application::SetPersistentDataPath(data);
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 1);
}

TEST_F(ItemSkillTest, TheEnergyBurstGivesExactlyItsValueWhateverTheBarrierBonus) {
    // If the bonus counted, half as much again would give 225 instead of 150.
    stage->barrierEnegryBuff = 0.5f;
    ItemToucher* button = EnergyButton(1);
    const float energy = stage->Energy();
    button->OnBtnClick();
    EXPECT_FLOAT_EQ(stage->Energy(), energy + kEnergy);
}

TEST_F(ItemSkillTest, AnEmptySlotDoesNothingAndAPropWithNoneLeftNeverCasts) {
    ItemToucher* empty = MakeButton("Empty");
    // A button without a prop hides its count and badge, and a click on it must not offer a
    // purchase.
    empty->Init(nullptr);
    EXPECT_FALSE(empty->mTxtCount->GetGameObject().ActiveSelf());
    EXPECT_FALSE(empty->mObjMoreProp->ActiveSelf());
    empty->OnBtnClick();
    EXPECT_TRUE(buyWindowOpenings.empty());

    SaveData::SavePropCount(PropType::PropOne, 0);
    ItemSkill::SetUpBattleProps(*stage, false);
    ItemSkill01* prop = stage->GetGameObject().GetComponent<ItemSkill01>();
    ASSERT_NE(prop, nullptr);
    const float energy = stage->Energy();
    // Cast directly, without a button, so the prop itself has to refuse at a count of 0. Energy
    // and count stay as they were, and the refusal is logged.
    EXPECT_FALSE(prop->CastSkill({0, 0, 0}));
    EXPECT_FLOAT_EQ(stage->Energy(), energy);
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 0);
    EXPECT_TRUE(log.Contains("嘟嘟嘟"));
}

}  // namespace
}  // namespace lf::test
