/*
 * Tests the hero itself: which skills it creates and puts on the two buttons, when its cool-down
 * clocks run, how it reacts to a loss and where its health bar stands. The fixture creates the
 * interface and its buttons first, because the hero's Init assigns skills to them. MakeHero then
 * fills the skill list, saves the levels and calls Init, in that order, since Init reads both.
 * Tests that make several heroes destroy each one and step before the next.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/hud/Toucher.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/records/HeroSkill.h"
#include "profile/SaveData.h"
#include "tests/units/UnitsFixture.h"
#include "units/hero/BloodUIHero.h"
#include "units/hero/Hero.h"
#include "units/hero/HeroTemplates.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

namespace lf::test {
namespace {

// Short names keep the rows of the button table readable.
constexpr SkillType P = SkillType::PassiveSkill, T = SkillType::Trigger, C = SkillType::Cast,
                    A = SkillType::ActiveSkill;

// Only the id, the type and a cool-down are filled in; the tests here read no skill values.
std::shared_ptr<HeroSkill> Asset(const std::string& id, SkillType type) {
    auto s = std::make_shared<HeroSkill>();
    s->Id = id;
    s->type = type;
    s->CoolDownList = {4};
    return s;
}

class HeroTest : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        GameObject* canvas = GameObject::Create("UI");
        ui = canvas->AddComponent<UIManager>();
        // Both buttons must exist before a hero is made, since its Init hands them their skills.
        ui->skl01 = GameObject::Create("Skl01", &canvas->GetTransform())->AddComponent<Toucher>();
        ui->skl02 = GameObject::Create("Skl02", &canvas->GetTransform())->AddComponent<Toucher>();
        Hero::currHero = HeroClass::Girl;
    }

    // A hero of the current class whose four skills have these types and saved levels.
    Hero* MakeHero(std::array<SkillType, 4> types, std::array<int, 4> levels, bool skillLock = false) {
        Hero* hero = GameObject::Create("Hero")->AddComponent<Hero>();
        // The number of the class becomes part of the skill ids: class 4 gives HS4000 for the auto
        // attack and HS4001 to HS4004 for the list.
        const int digit = static_cast<int>(Hero::currHero);
        hero->AutoAtk = Asset("HS" + std::to_string(digit) + "000", P);
        for (int i = 0; i < 4; ++i) {
            const std::string id = "HS" + std::to_string(digit) + "00" + std::to_string(i + 1);
            hero->skillList.push_back(Asset(id, types[static_cast<size_t>(i)]));
            // The level goes to the profile, not to the asset; level 0 stands for a locked skill.
            SaveData::SaveHeroSkillLevel(Hero::currHero, id, levels[static_cast<size_t>(i)]);
        }
        hero->Init({3, -5, 0}, TowerFace::Right, skillLock, 0, towers);
        return hero;
    }

    UIManager* ui = nullptr;
    std::vector<std::string> towers{"T101"};
};

// One row gives the four skills' types and saved levels, and the list positions expected on the
// first and second button.
struct ButtonCase {
    const char* name;
    std::array<SkillType, 4> types;
    std::array<int, 4> levels;
    int first, second;  // slots on the buttons, -1 for none
};

TEST_F(HeroTest, TheButtonsTakeTheFirstTwoCastableSkillsInListOrder) {
    const ButtonCase cases[] = {
        {"all castable", {C, C, A, C}, {1, 1, 1, 1}, 0, 1},
        {"a skill at level 0 is left locked", {C, C, C, C}, {0, 2, 0, 3}, 1, 3},
        {"passive and trigger skills take no button", {P, T, A, C}, {1, 1, 1, 1}, 2, 3},
        {"one castable skill, the second button none", {P, C, P, P}, {1, 1, 1, 1}, 1, -1},
        {"all passive", {P, P, T, P}, {1, 1, 1, 1}, -1, -1},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hero* hero = MakeHero(c.types, c.levels);
        ASSERT_EQ(hero->skills.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            // A locked skill leaves an empty slot instead of shortening the list, so an index in
            // skills still matches the one in skillList and the skill's own sklIndex.
            EXPECT_EQ(static_cast<bool>(hero->skills[i]), c.levels[i] > 0) << i;
            if (hero->skills[i]) {
                EXPECT_EQ(hero->skills[i]->sklLv, c.levels[i]);
                EXPECT_EQ(hero->skills[i]->sklIndex, static_cast<int>(i));
            }
        }
        // Turns a button's skill into its slot. The test of s matters: an empty button gives null,
        // which would otherwise equal the first empty slot instead of giving -1.
        auto slotOf = [hero](HeroSkillBehaviour* s) {
            for (size_t i = 0; i < hero->skills.size(); ++i)
                if (s && hero->skills[i].Get() == s) return static_cast<int>(i);
            return -1;
        };
        EXPECT_EQ(slotOf(ui->skl01->Skill()), c.first);
        EXPECT_EQ(slotOf(ui->skl02->Skill()), c.second);
        ASSERT_TRUE(hero->autoAtkSkill);
        // The auto attack lies outside the four slots and carries the index -1.
        EXPECT_EQ(hero->autoAtkSkill->sklIndex, -1);
        lf::Destroy(&hero->GetGameObject());
        // The step lets the destruction take effect before the next row makes its hero.
        Step();
    }
}

TEST_F(HeroTest, LockedSkillsSetUpTheAutoAttackOnly) {
    Hero* hero = MakeHero({C, C, C, C}, {1, 1, 1, 1}, true);
    EXPECT_TRUE(hero->autoAtkSkill);
    // With the lock the list has no entries at all, unlike skills at level 0, which leave empty
    // slots.
    EXPECT_TRUE(hero->skills.empty());
    EXPECT_EQ(ui->skl01->Skill(), nullptr);
    EXPECT_EQ(ui->skl02->Skill(), nullptr);
}

TEST_F(HeroTest, Hero4HidesItsSecondButton) {
    for (HeroClass c : {HeroClass::Hero3, HeroClass::Hero4}) {
        Hero::currHero = c;
        // The button is switched on before each hero, so a hidden button can only come from that
        // hero's Init. Hero3 is the counter-example that keeps it.
        ui->skl02->GetGameObject().SetActive(true);
        Hero* hero = MakeHero({C, C, C, C}, {1, 1, 1, 1});
        EXPECT_EQ(ui->skl02->GetGameObject().ActiveSelf(), c != HeroClass::Hero4);
        lf::Destroy(&hero->GetGameObject());
        Step();
    }
}

TEST_F(HeroTest, ClocksHoldBeforeTheFirstRoundAndWhilePaused) {
    StageManager* stage = MakeController();
    Hero* hero = MakeHero({C, C, C, C}, {1, 1, 1, 1});
    ASSERT_TRUE(stage->inFirst);
    // Skill slots and item slots are separate clocks, so one of each is started.
    hero->SetSkillCooldown(0, 2);
    hero->SetItemCooldown(1, 1);
    StepSeconds(3);
    // Three seconds would have ended both clocks, yet neither has moved while inFirst is set.
    EXPECT_FLOAT_EQ(hero->SkillIsCoolTime(0), 2);
    EXPECT_FLOAT_EQ(hero->ItemIsCoolTime(1), 1);
    stage->inFirst = false;
    StepSeconds(1);
    // One second of the two has passed. The tolerance leaves room for the fixed size of a step.
    EXPECT_NEAR(hero->SkillIsCoolTime(0), 1, 0.021);
    EXPECT_LE(hero->ItemIsCoolTime(1), 0.001);
    // At scale 0 no game time passes, so two more seconds change nothing.
    SetTimeScale(0);
    StepSeconds(2);
    EXPECT_NEAR(hero->SkillIsCoolTime(0), 1, 0.021);
    SetTimeScale(2);
    // At double speed 0.52 s make 1.04 s of game time, just over the second that was left. The
    // slot ends slightly below 0 and is not set back to 0.
    StepSeconds(0.52);
    const float ended = hero->SkillIsCoolTime(0);
    EXPECT_LE(ended, 0);
    EXPECT_GT(ended, -0.1f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(hero->SkillIsCoolTime(0), ended) << "a finished slot is left alone";
    EXPECT_FLOAT_EQ(hero->coolDownArray[1], 0);
}

TEST_F(HeroTest, EveryLossReachesTheListenersAndAnAttackIsNotInterrupted) {
    Hero* hero = MakeHero({C, C, C, C}, {1, 1, 1, 1});
    nlohmann::json animations = nlohmann::json::object();
    for (const char* name : {"idle", "attack", "injured", "eye"})
        animations[name] = {{"duration", 0.5}};
    // The puppet is a bare skeleton with just the four animations this test looks at, and it is
    // initialised before the hero gets it.
    auto* puppet = GameObject::Create("Puppet", &hero->GetTransform())->AddComponent<SkeletonAnimation>();
    puppet->SetSkeletonData(SkeletonData::FromJson({{"name", "Girl"}, {"animations", animations}}));
    puppet->Initialize();
    hero->puppet = puppet;
    std::vector<float> heard;
    hero->OnTakeDamage.Add(*owner, [&heard](float d) { heard.push_back(d); });

    // During an attack the loss leaves track 0 alone and shows only on track 1, as the eye
    // animation. From idle the same call replaces track 0 with the injured animation.
    puppet->State()->SetAnimation(0, "attack", false);
    hero->TakeDamage(2);
    EXPECT_EQ(puppet->State()->GetCurrent(0)->Animation(), "attack");
    EXPECT_EQ(puppet->State()->GetCurrent(1)->Animation(), "eye");
    puppet->State()->SetAnimation(0, "idle", true);
    hero->TakeDamage(1);
    EXPECT_EQ(puppet->State()->GetCurrent(0)->Animation(), "injured");
    // Both losses arrive in order with their amounts, so the listeners do not depend on which
    // animation was chosen.
    EXPECT_EQ(heard, (std::vector<float>{2, 1}));
    EXPECT_TRUE(hero->effTakeDamage);
}

TEST_F(HeroTest, TheBarStandsAboveTheHeroAndNeverAboveEightyPercentOfTheScreen) {
    // 540 x 960 pixels, 16 world units high: 60 pixels a unit.
    Screen::SetSize(540, 960);
    GameObject* cameraGo = GameObject::Create("Main Camera");
    // The tag is how the camera is found as the main one.
    cameraGo->SetTag("MainCamera");
    cameraGo->AddComponent<Camera>()->SetOrthographicSize(8);
    HeroTemplates::RegisterAll();
    Hero* hero = MakeHero({C, C, C, C}, {1, 1, 1, 1});
    hero->HUIPrefab = AssetStore::LoadTemplate(HeroTemplates::kBarBundle, HeroTemplates::kBarName);
    hero->YOffest = 60;  // in the bar's own height: 60 canvas units, one world unit at this size
    struct Case {
        float heroY;
        float barY;  // the bar's height on the screen, pixels from the bottom
    };
    // Height 0 is the middle of the screen, pixel 480, and each unit adds 60: height 4 gives 720.
    // Height 7 would give 900, but the limit is 0.8 x 960 = 768, which also holds for 7.9.
    for (const Case c : {Case{0, 480}, Case{4, 720}, Case{7, 768}, Case{7.9f, 768}}) {
        SCOPED_TRACE(c.heroY);
        hero->GetTransform().SetPosition({0, c.heroY, 0});
        BloodUIHero* bar = hero->GetHUI();
        ASSERT_NE(bar, nullptr);
        bar->RefreshNow(7, 10, 0);
        EXPECT_NEAR(bar->GetTransform().Position().y, c.barY, 0.5f);
        ASSERT_TRUE(bar->blood);
        // The offset raises the blood part inside the bar, after the limit: with the bar held at
        // 768 the blood part stands at 828.
        EXPECT_NEAR(bar->blood->GetTransform().Position().y - bar->GetTransform().Position().y, 60, 0.5f);
        // The full width is 95, so 7 of 10 health gives 66.5.
        EXPECT_NEAR(bar->parentRect->SizeDelta().x, 95 * 0.7f, 1e-3);
        EXPECT_FALSE(bar->txtShield->GetGameObject().ActiveSelf());
    }
    BloodUIHero* bar = hero->GetHUI();
    // Health and shield share the bar: 6 + 2 of 10 fills 0.8 of the width, and the shield takes 2
    // / 8 = 0.25 of the filled part.
    bar->RefreshNow(6, 10, 2);
    EXPECT_NEAR(bar->parentRect->SizeDelta().x, 95 * 0.8f, 1e-3);
    EXPECT_NEAR(bar->LEShield->FlexibleWidth(), 0.25f, 1e-5);
    EXPECT_TRUE(bar->txtShield->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->txtShield->GetText(), "2");
    EXPECT_EQ(bar->txtHp->GetText(), "6");
}

}  // namespace
}  // namespace lf::test
