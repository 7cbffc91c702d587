/*
 * Exercises the base hero skill through a thin subclass: how a level picks its list entries, how a
 * cast starts the cool-down and tells the button, how effects are made, how a kill is credited and
 * how a description is filled in. The fixture prepares a bare hero and one skill asset, and Make
 * hangs a live skill on that hero, giving it the asset before Init. A test that needs a button
 * makes one and ties it to the skill with the button's own Init. Apart from the kill test, the
 * tests run without a stage controller.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/hud/Toucher.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/text/RVLocalization.h"
#include "tests/units/UnitsFixture.h"
#include "units/enemies/Enemy.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/HeroSkillBehaviour.h"
#include "units/hero_skills/SkillPrefabs.h"

namespace lf::test {
namespace {

// A castable skill whose own test can refuse the cast; when it casts it runs the base cast.
class TestedSkill : public HeroSkillBehaviour {
  public:
    // The test of allowed comes first, so a refused cast does not reach the base cast and can
    // start neither the cool-down nor the button.
    bool CastSkill(Vector3 p) override { return allowed && HeroSkillBehaviour::CastSkill(p); }
    bool allowed = true;
};

class HeroSkillTest : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        hero = GameObject::Create("Hero")->AddComponent<Hero>();
        asset = std::make_shared<HeroSkill>();
        asset->Id = "HS1001";
        asset->type = SkillType::Cast;
        // The lists differ in length on purpose: five, one and two entries. One level can then lie
        // inside one list and past the end of another, as level 3 does for value1 and value3.
        asset->CoolDownList = {10, 9, 8, 7, 6};
        asset->value1List = {1, 2, 3, 4, 5};
        asset->value2List = {0.5f};
        asset->value3List = {0.25f, 0.35f};
    }
    TestedSkill* Make(int level, int slot) {
        auto* s = hero->GetGameObject().AddComponent<TestedSkill>();
        s->SetAsset(asset);
        s->Init(hero, level, towers, slot);
        return s;
    }

    Hero* hero = nullptr;
    std::shared_ptr<HeroSkill> asset;
    std::vector<std::string> towers;
};

struct LookupCase {
    const char* name;
    int level;
    float value1, coolDown, value3;
    bool logged;
};

TEST_F(HeroSkillTest, ValuesReadTheLevelsEntryTheLastPastTheListAndTheFirstBelowLevelOne) {
    const LookupCase cases[] = {
        {"level 1", 1, 1, 10, 0.25f, false},
        {"level 3", 3, 3, 8, 0.35f, false},
        {"level 7 of five entries reads the fifth", 7, 5, 6, 0.35f, false},
        {"level 0 reads the first, logged", 0, 1, 10, 0.25f, true},
        {"level -2 reads the first, logged", -2, 1, 10, 0.25f, true},
    };
    TestedSkill* s = Make(1, 0);
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The getters take an index counted from 0, so level 7 asks for index 6 of five entries
        // and gets the fifth, while level 0 asks for index -1 and gets the first.
        EXPECT_FLOAT_EQ(s->GetValue1(c.level - 1), c.value1);
        EXPECT_FLOAT_EQ(s->GetCoolDown(c.level - 1), c.coolDown);
        EXPECT_FLOAT_EQ(s->GetValue3(c.level - 1), c.value3);
        EXPECT_FLOAT_EQ(s->GetValue2(c.level - 1), 0.5f);
        // Only the presence of the message is compared, since several getters run for one case.
        // The log is cleared per case, so a message from an earlier level cannot satisfy a later
        // one.
        EXPECT_EQ(log.Count("the first entry serves") > 0, c.logged);
    }
    // The asset has no radius entries, so there is no first or last entry to fall back on: the
    // result is 0 with a message of its own.
    log.Clear();
    EXPECT_FLOAT_EQ(s->GetRadius(0), 0);
    EXPECT_TRUE(log.Contains("RadiusList is empty"));
}

TEST_F(HeroSkillTest, TheBaseCastStartsTheCoolDownInTheHerosSlotAndTellsTheButton) {
    TestedSkill* s = Make(2, 2);
    auto* button = GameObject::Create("Skl01")->AddComponent<Toucher>();
    button->Init(s);
    // Init of the button also sets the skill's toucher, so the link runs both ways.
    EXPECT_EQ(s->toucher, button);
    // isCoolDown is true while the skill is ready and false while it cools.
    ASSERT_TRUE(s->isCoolDown);
    EXPECT_TRUE(s->CastSkill({0, 0, 0}));
    EXPECT_FALSE(s->isCoolDown);
    // Level 2 reads the second cool-down entry, 9, and the time lands in slot 2, the slot given to
    // Make. GetCoolDown without an argument reads this remaining time, not the list.
    EXPECT_FLOAT_EQ(hero->SkillIsCoolTime(2), 9);
    EXPECT_FLOAT_EQ(s->GetCoolDown(), 9);
    EXPECT_TRUE(button->IsCooling());
    s->OnCoolDownCompleted();
    EXPECT_TRUE(s->isCoolDown);
    // The remaining time never reads below 0.
    hero->SetSkillCooldown(2, -0.02f);
    // The hero's slot may hold a small negative rest after its last frame; the skill's getter
    // clamps it.
    EXPECT_FLOAT_EQ(s->GetCoolDown(), 0);
}

TEST_F(HeroSkillTest, ARefusedCastStartsNoCoolDownAndLeavesTheButtonReady) {
    TestedSkill* s = Make(1, 1);
    auto* button = GameObject::Create("Skl01")->AddComponent<Toucher>();
    button->Init(s);
    s->allowed = false;
    EXPECT_FALSE(s->CastSkill({0, 0, 0}));
    EXPECT_TRUE(s->isCoolDown);
    EXPECT_FLOAT_EQ(hero->SkillIsCoolTime(1), 0);
    EXPECT_FALSE(button->IsCooling());
}

TEST_F(HeroSkillTest, EffectsComeFromTheSkinsSetAndAreMadeOnceUnderTheHero) {
    AssetStore::RegisterTemplate("ABPrefab/Effect/Common", "hs1001_cast",
                                 [] { return GameObject::CreateTemplate("hs1001_cast"); });
    // The hook outlives this test's objects, so the test clears it at its end; otherwise it would
    // go on answering.
    GameHooks::Get().GetSkillMsg.Register([](const std::string& id) -> std::shared_ptr<const SkillPrefabs> {
        if (id != "HS1001") return nullptr;
        auto set = std::make_shared<SkillPrefabs>();
        set->castEffectPrefab = AssetStore::LoadTemplate("ABPrefab/Effect/Common", "hs1001_cast");
        return set;
    });
    TestedSkill* s = Make(1, 0);
    ASSERT_TRUE(s->castEffectPrefab);
    EXPECT_FALSE(s->takeEffectPrefab);
    GameObject* first = s->CreateCastEff();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "hs1001_cast");
    EXPECT_EQ(&first->GetTransform().Parent()->GetGameObject(), &hero->GetGameObject());
    // Switching the effect off first shows that the second call returns the same object and also
    // activates it again.
    first->SetActive(false);
    EXPECT_EQ(s->CreateCastEff(), first);
    EXPECT_TRUE(first->ActiveSelf());
    // Without a template nothing is shown and nothing fails.
    s->CreateTakeEff(hero->GetTransform(), true);
    s->HoldSkill();
    s->StopHold();
    GameHooks::Get().GetSkillMsg.Clear();
}

TEST_F(HeroSkillTest, AKillCreditsTheEnemysEnergyGoldAndExperience) {
    StageManager* stage = MakeController();
    TestedSkill* s = Make(1, 0);
    Enemy* e = Spawn(Entry(10, 0), Line(10));
    const float energy = stage->Energy();
    e->TakeDamage(10, s->KillCredit(), false);
    EXPECT_FLOAT_EQ(stage->Energy(), energy + 10);
    // Energy is compared as a gain over its value before the hit, but gold and experience as
    // totals, so both must stand at 0 before the kill.
    EXPECT_FLOAT_EQ(stage->getGold, 2);
    EXPECT_FLOAT_EQ(stage->getExp, 3);
}

TEST_F(HeroSkillTest, TheDescriptionFillsTheThreeValuesOfTheLevelAndBreaksLines) {
    const std::filesystem::path dir = assets.Path() / "GameRes" / "ABLanguage" / "Common";
    std::filesystem::create_directories(dir / "KEY");
    std::filesystem::create_directories(dir / "EN");
    // Key and text are paired by their position in the two arrays: HS_D is entry 0 of one file and
    // its sentence entry 0 of the other.
    std::ofstream(dir / "KEY" / "KEY.json")
        << R"({"$type": "RVLocalizationAsset", "contentArray": ["HS_D"]})";
    std::ofstream(dir / "EN" / "EN.json")
        << R"({"$type": "RVLocalizationAsset", "contentArray": ["Hits {0} for {1}\\nthen {2}"]})";
    RVLocalization::ManualSetLanguage(SystemLanguage::English);
    asset->MainDescr = "HS_D";
    TestedSkill* s = Make(1, 0);
    // The description takes the level itself, not an index. Level 2 gives 2, the only value2 and
    // the second value3; level 9 gives the last entry of each list, 5, 0.5 and 0.35.
    EXPECT_EQ(s->GetMainDescr(2), "Hits 2 for 0.5\nthen 0.35");
    EXPECT_EQ(s->GetBattleDescr(9), "Hits 5 for 0.5\nthen 0.35");
}

}  // namespace
}  // namespace lf::test
