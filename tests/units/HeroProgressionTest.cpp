/*
 * Tests the rules by which heroes and their skills are unlocked and levelled, without a stage. The
 * static Hero functions read the skill list of a bare hero component and the unlock levels of the
 * global config, and keep their results in SaveData, where the tests look them up. A test that
 * asks about skill unlocks must call Needs first, because that is what installs the config. The
 * level and hero unlock tests work on the profile alone and also follow the level-up event and the
 * hero to be shown.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"
#include "units/hero/Hero.h"

namespace lf::test {
namespace {

// The progression rules on the profile alone: a hero component carrying four skill assets, and a tuning
// asset whose unlock levels the test sets.
class HeroProgressionTest : public EngineTest {
  protected:
    // The base SetUp runs first, before objects are created. The ids run from HS3001 to HS3004,
    // matching the Hero3 entries the unlock test saves in the profile.
    void SetUp() override {
        EngineTest::SetUp();
        hero = GameObject::Create("Hero")->AddComponent<Hero>();
        for (int k = 1; k <= 4; ++k) {
            auto skill = std::make_shared<HeroSkill>();
            skill->Id = "HS300" + std::to_string(k);
            hero->skillList.push_back(skill);
        }
    }
    // Replaces the whole global config with a fresh one, so everything but the unlock levels is at
    // its default. Entry i is the hero level that the skill at position i needs.
    void Needs(std::vector<int> needs) {
        auto config = std::make_shared<GlobalConfig>();
        config->SkillUnlockHeroLevelNeedList = std::move(needs);
        Global::SetGlobalConfig(config);
    }
    // The positions in the skill list of what GetAllUnlockSkill returns; none for none.
    std::optional<std::vector<int>> Unlocked(int before, int after) const {
        // An absent result is passed on as nullopt and not as an empty list, so the cases can tell
        // nothing unlocked from a list without entries.
        auto found = Hero::GetAllUnlockSkill(*hero, before, after);
        if (!found) return std::nullopt;
        std::vector<int> positions;
        // Skills are matched by pointer, so the result must hold the hero's own assets and not
        // copies. The positions keep the order in which the skills were returned.
        for (const auto& skill : *found)
            for (size_t i = 0; i < hero->skillList.size(); ++i)
                if (hero->skillList[i] == skill) positions.push_back(static_cast<int>(i));
        return positions;
    }

    Hero* hero = nullptr;
};

struct UnlockCase {
    const char* name;
    std::vector<int> needs;
    int before, after;
    std::optional<std::vector<int>> positions;
};

// Both ends of the range count. For needs 1, 5, 10, 20 and levels 4 to 12, 5 and 10 fall inside
// and give positions 1 and 2. One level opens one skill at most: with needs 1, 5, 5, 20 from level
// 5, the first 5 uses that level up and the second stays closed.
TEST_F(HeroProgressionTest, GetAllUnlockSkillWalksTheSkillsAndLevelsTogether) {
    const UnlockCase cases[] = {
        {"levels 4 to 12 open the skills needing 5 and 10", {1, 5, 10, 20}, 4, 12, std::vector<int>{1, 2}},
        {"levels 13 to 19 open nothing", {1, 5, 10, 20}, 13, 19, std::nullopt},
        {"the first level counts", {1, 5, 10, 20}, 1, 1, std::vector<int>{0}},
        {"the whole range", {1, 5, 10, 20}, 1, 50, std::vector<int>{0, 1, 2, 3}},
        {"a range running backwards", {1, 5, 10, 20}, 12, 4, std::nullopt},
        {"two skills needing one level: the first only", {1, 5, 5, 20}, 5, 12, std::vector<int>{1}},
        {"a need list shorter than the skills: the walk ends with it", {1, 5}, 1, 50, std::vector<int>{0, 1}},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Needs(c.needs);
        EXPECT_EQ(Unlocked(c.before, c.after), c.positions);
    }
}

TEST_F(HeroProgressionTest, TheFirstUnlockPassesOverSkillsTheProfileHasWhenAskedTo) {
    Needs({1, 5, 10, 20});
    EXPECT_EQ(Hero::GetUnlockSkill(*hero, 4, 12), hero->skillList[1]);
    EXPECT_EQ(Hero::GetFirstUnlockSkillID(*hero, HeroClass::Hero3, 4, 12, true), "HS3002");
    // From here the profile has HS3002. With the last argument false it is still reported; with
    // true the search moves on to HS3003, whose need of 10 also lies within 4 to 12.
    SaveData::SaveHeroSkillLevel(HeroClass::Hero3, "HS3002", 1);
    EXPECT_EQ(Hero::GetFirstUnlockSkillID(*hero, HeroClass::Hero3, 4, 12, false), "HS3002");
    EXPECT_EQ(Hero::GetFirstUnlockSkillID(*hero, HeroClass::Hero3, 4, 12, true), "HS3003");
    // No need lies between 13 and 19, so there is no id at all, not an empty string.
    EXPECT_EQ(Hero::GetFirstUnlockSkillID(*hero, HeroClass::Hero3, 13, 19, true), std::nullopt);
}

TEST_F(HeroProgressionTest, ALevelUpRaisesTheEventWithTheLevelBeforeAndStopsAtTheCap) {
    Hero::UnlockNewHero(HeroClass::Girl, false);
    // Saved after the unlock, which writes a starting level of its own and would otherwise
    // overwrite the 7.
    SaveData::SaveHeroLevel(HeroClass::Girl, 7, false);
    std::vector<int> seen;
    GameObject* owner = GameObject::Create("Listener");
    Global::OnHeroLevelUp.Add(*owner, [&seen](HeroClass, int level) { seen.push_back(level); });
    Hero::HeroLevelUp(HeroClass::Girl, 1, false);
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Girl), 8);
    // The listener gets 7 while the profile already holds 8; a listener that wants the new level
    // has to add the gain or read the profile.
    EXPECT_EQ(seen, std::vector<int>{7});
    SaveData::SaveHeroLevel(HeroClass::Girl, Global::MaxHeroLevel, false);
    Hero::HeroLevelUp(HeroClass::Girl, 1, false);
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Girl), Global::MaxHeroLevel);
    // Still one entry: at the cap the level stays and no event is raised.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(HeroProgressionTest, UnlockingAHeroGivesItsStartingStateOnce) {
    Hero::UnlockNewHero(HeroClass::Hero3, false);
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Hero3));
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero3), 5);
    EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Hero3), 1);
    EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Hero3, "HS3001"), 2);
    EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Hero3, "HS3002"), 1);
    EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Hero3, "HS3003"), 0);
    // Unlocking also makes the hero the one to be shown, stored as its number.
    EXPECT_EQ(SaveData::GetHeroShow(), 3);
    // Again: nothing changes, not even the stars.
    Hero::HeroStarUp(HeroClass::Hero3);
    // The star was raised to 2 just before. Had the second unlock written the starting state
    // again, it would be back at 1.
    Hero::UnlockNewHero(HeroClass::Hero3, false);
    EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Hero3), 2);

    // Cleared to -1 so that the value read next can only come from the unlock that follows.
    SaveData::SaveHeroShow(-1);
    Hero::UnlockNewHero(HeroClass::Hero2, false);
    EXPECT_EQ(SaveData::GetHeroShow(), 2);
    SaveData::SaveHeroShow(-1);
    // The profile may have the Girl from the start. Unlocking her then writes nothing, so her
    // starting level and skills are checked only if she was locked before.
    const bool girlBefore = SaveData::CheckHeroUnlock(HeroClass::Girl);
    Hero::UnlockNewHero(HeroClass::Girl, false);
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Girl));
    EXPECT_EQ(SaveData::GetHeroShow(), -1) << "the Girl is not presented";
    if (!girlBefore) {
        EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Girl), 1);
        EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Girl, "HS1001"), 1);
        EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Girl, "HS1002"), 1);
    }
}

}  // namespace
}  // namespace lf::test
