// The hero-skill buttons (click, cool-down display, long press) and the floating talent names, in the
// battle interface of stage 1-1.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/hud/SpeicalTalentFocus.h"
#include "battle/hud/Toucher.h"
#include "battle/hud/UIManager.h"
#include "battle/input/InputManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "tests/battle/HudFixture.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

namespace lf::test {
namespace {

// A skill that counts its casts and keeps its own cool-down clock, refusing when told.
class CountingSkill : public HeroSkillBehaviour {
  public:
    int casts = 0;
    bool refuse = false;
    // Nothing here counts this down; the tests set it by hand to place the button at an exact
    // moment of the cool-down.
    float left = 0;
    bool completed = false;
    // Counts the cast before it may refuse, so refused attempts show up in casts too. Only an
    // accepted cast sets the 4 s and tells the button to start cooling.
    bool CastSkill(Vector3) override {
        ++casts;
        if (refuse) return false;
        left = 4;
        if (toucher) toucher->EnterCoolDown();
        return true;
    }
    float GetCoolDown() override { return left; }
    void OnCoolDownCompleted() override { completed = true; }
};

// Starts a battle, then gives its first skill button a CountingSkill at level 1 whose cool-down
// list holds 4. That 4 is the whole against which the mask's fill is measured. used counts the
// hero-skill event separately from the skill's own casts, so the tests can tell the two apart.
class ToucherTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_NE(StartBattle(), nullptr);
        ui = UIManager::Instance();
        auto asset = std::make_shared<HeroSkill>();
        asset->Id = "HS1001";
        asset->CoolDownList = {4};
        skill = GameObject::Create("Skill")->AddComponent<CountingSkill>();
        skill->SetAsset(asset);
        skill->sklLv = 1;
        button = ui->skl01.Get();
        ASSERT_NE(button, nullptr);
        button->Init(skill);
        Global::OnUseHeroSkill.Add(*skill, [this] { ++used; });
    }

    UIManager* ui = nullptr;
    CountingSkill* skill = nullptr;
    Toucher* button = nullptr;
    int used = 0;
};

TEST_F(ToucherTest, AClickCastsRaisesTheEventAndShowsTheCoolDownFrameByFrame) {
    TapObject("CanvasParent/Canvas/Skills/Skl01");
    EXPECT_EQ(skill->casts, 1);
    EXPECT_EQ(used, 1);
    EXPECT_TRUE(button->IsCooling());
    EXPECT_TRUE(button->mImgMask->GetGameObject().ActiveSelf());
    EXPECT_EQ(InputManager::Instance()->CurrentSelectedGameObject(), nullptr) << "the board let the tap go";
    // With 2.6 s left of 4 the text reads 3 and the mask is filled to 2.6 / 4 = 0.65.
    skill->left = 2.6f;
    Step(1);
    EXPECT_EQ(button->mTxtCoolDown->GetText(), "3");
    EXPECT_FLOAT_EQ(button->mImgMask->FillAmount(), 2.6f / 4);
    // While it cools, clicks do nothing.
    TapObject("CanvasParent/Canvas/Skills/Skl01");
    EXPECT_EQ(skill->casts, 1);
    EXPECT_EQ(used, 1);
    // Brackets the end of the cool-down: 0.011 s still cools, while 0.01 s already counts as
    // finished.
    skill->left = 0.011f;
    Step(1);
    EXPECT_TRUE(button->IsCooling());
    skill->left = 0.01f;
    Step(1);
    EXPECT_FALSE(button->IsCooling());
    EXPECT_TRUE(skill->completed);
    EXPECT_FALSE(button->mImgMask->GetGameObject().ActiveSelf());
    EXPECT_FALSE(button->mTxtCoolDown->GetGameObject().ActiveSelf());
}

// A refusal returns before EnterCoolDown, so the button never cools and the second tap is accepted
// as well. Hence two casts and two events.
TEST_F(ToucherTest, TheEventIsRaisedOnEveryAcceptedClickEvenWhenTheSkillRefuses) {
    skill->refuse = true;
    TapObject("CanvasParent/Canvas/Skills/Skl01");
    TapObject("CanvasParent/Canvas/Skills/Skl01");
    EXPECT_EQ(skill->casts, 2);
    EXPECT_EQ(used, 2);
    EXPECT_FALSE(button->IsCooling());
}

TEST_F(ToucherTest, WithoutASkillTheButtonIgnoresClicksAndItsLongPressShowsTheLockedTitle) {
    // Takes away the skill that SetUp gave, which turns the button into a locked one.
    button->Init(nullptr);
    TapObject("CanvasParent/Canvas/Skills/Skl01");
    EXPECT_EQ(used, 0);
    button->OnBtnLongPress();
    EXPECT_TRUE(ui->rectDescrPanel->GetGameObject().ActiveSelf());
    EXPECT_EQ(ui->txtDescrTitle->GetText(), RVLocalization::GetText("UI_UIManagerText_STILL_LOCK"));
    button->OnBtnUp();
    EXPECT_FALSE(ui->rectDescrPanel->GetGameObject().ActiveSelf());
}

// Below 1 the mask is full whatever the share, so 0.4 fills it to 1 and only the text tells the
// progress. At exactly 1 the mask is hidden.
TEST_F(ToucherTest, ACharginSkillShowsTheFullMaskWithItsTextBelowOne) {
    button->SetActivePersent(0.4f, "40%");
    EXPECT_TRUE(button->mImgMask->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(button->mImgMask->FillAmount(), 1);
    EXPECT_EQ(button->mTxtCoolDown->GetText(), "40%");
    button->SetActivePersent(1, "");
    EXPECT_FALSE(button->mImgMask->GetGameObject().ActiveSelf());
}

// The pause under key 999 holds game time at 0, so the names can only advance on real time. The
// names and rarities are matched by position: B is Out and takes the disabled colour, while C is
// All and stays white.
TEST_F(ToucherTest, TalentNamesRiseOneAfterAnotherOnRealTimeInTheirRaritysColours) {
    TimeScaler::PauseGame(999, false);
    GameObject* tower = GameObject::Create("Tower");
    tower->GetTransform().SetPosition(World(Cell(2, 0)));
    ui->DisplayTalentFocus({"A", "B", "C"},
                           {TowerTalentRarity::lv2, TowerTalentRarity::Out, TowerTalentRarity::All},
                           &tower->GetTransform());
    GameObject* view = GameObject::Find("SpeicalTalentFocus(Clone)");
    ASSERT_NE(view, nullptr);
    auto texts = view->GetComponentsInChildren<Text>();
    ASSERT_EQ(texts.size(), 1u) << "the first name at once";
    EXPECT_EQ(texts[0]->GetColor(), Global::TalentRarityLv2);
    EXPECT_EQ(texts[0]->GetGameObject().GetComponent<Outline>()->EffectColor(),
              Global::TalentRarityOutlineLv2);
    StepSeconds(0.26);
    texts = view->GetComponentsInChildren<Text>();
    ASSERT_EQ(texts.size(), 2u) << "the second 0.25 s of real time later, while paused";
    EXPECT_EQ(texts[1]->GetColor(), Global::TalentDisable);
    StepSeconds(0.26);
    texts = view->GetComponentsInChildren<Text>();
    // Only a lower bound, because A is about 0.52 s old by now and may have finished its rise. The
    // newest name is therefore read from the back of the list.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.back()->GetText(), "C");
    EXPECT_EQ(texts.back()->GetColor(), Color::White()) << "the template's colours";
    // The last rises for 0.5 s; then the view hides and goes back to the pool.
    StepSeconds(0.6);
    // C appeared about 0.5 s after A and needs 0.5 s more, so the 1.12 s stepped in total are past
    // its end.
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_EQ(ui->focusList.size(), 1u);
}

}  // namespace
}  // namespace lf::test
