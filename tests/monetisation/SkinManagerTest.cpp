/*
 * Checks how the current hero and the skin saved as worn together decide which figure, skill set
 * and tower look come back. Most lookups take no hero or skin argument, so each test first sets
 * Hero::currHero and, where it matters, the worn skin in SaveData. Failed lookups must return null
 * and log the reason.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/events/GameHooks.h"
#include "monetisation/SkinManager.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"
#include "towers/core/VirtualTower.h"
#include "units/hero/Hero.h"
#include "units/hero/HeroTemplates.h"
#include "units/hero_skills/HeroAppearance.h"
#include "units/hero_skills/SkillTemplates.h"

namespace lf::test {
namespace {

// The skin lookups on the game's own skin assets ("SkinMsg_0" of each hero) and templates.
class SkinManagerTest : public EngineTest {
  protected:
    // The skill and hero templates have to be registered before a test asks for figures or effect
    // prefabs.
    void SetUp() override {
        EngineTest::SetUp();
        SkillTemplates::RegisterAll();
        HeroTemplates::RegisterAll();
    }
};

TEST_F(SkinManagerTest, TheBattlesHeroFigureIsTheWornSkinsOwn) {
    struct Case {
        HeroClass hero;
        int skin;
        const char* label;
    };
    for (const Case c :
         {Case{HeroClass::Girl, 0, "Girl skin 0:idle"}, Case{HeroClass::Girl, 1, "Girl skin 1:idle"},
          Case{HeroClass::Hero4, 2, "Hero4 skin 2:idle"}}) {
        Hero::currHero = c.hero;
        SaveData::SaveHeroWearSuit(c.hero, c.skin);
        // The hook gets no arguments, so the two lines above are its whole input.
        lf::Ref<lf::GameObject> figure = GameHooks::Get().GetHeroSkinObj();
        ASSERT_TRUE(figure) << c.label;
        auto* skeleton = figure->GetComponent<lf::SkeletonAnimation>();
        ASSERT_TRUE(skeleton) << c.label;
        // The label names both hero and skin, so a figure from the wrong skin cannot pass.
        EXPECT_EQ(skeleton->Label(), c.label);
    }
}

TEST_F(SkinManagerTest, ASkillsSetIsFoundByItsHeroDigitAndSkillDigitInTheWornSkin) {
    Hero::currHero = HeroClass::Hero2;
    SaveData::SaveHeroWearSuit(HeroClass::Hero2, 0);
    auto appearance = SkinManager::GetHeroAppearance(HeroClass::Hero2, 0);
    ASSERT_TRUE(appearance);
    ASSERT_NE(dynamic_cast<const Hero2SkinMsg*>(appearance.get()), nullptr);
    const auto set = SkinManager::GetSkillMsg("HS2003");
    ASSERT_TRUE(set);
    // In HS2003 the 2 picks Hero2 and the final 3 picks the set; both routes must reach the same
    // object.
    EXPECT_EQ(set, appearance->SkillSet(3));
    ASSERT_TRUE(set->castEffectPrefab);
    EXPECT_EQ(set->castEffectPrefab->Name(), "HS2003_Cast");
    // The aura's holder template comes with its own set.
    const auto* aura = dynamic_cast<const HS2004Prefab*>(SkinManager::GetSkillMsg("HS2004").get());
    ASSERT_NE(aura, nullptr);
    EXPECT_TRUE(aura->prefab);
}

TEST_F(SkinManagerTest, WrongIdsAndMissingSkinsGiveNoSetAndSaySo) {
    Hero::currHero = HeroClass::Hero2;
    // The hero digit is right here, but the skin has no set for skill digit 7.
    EXPECT_FALSE(SkinManager::GetSkillMsg("HS2007"));
    EXPECT_TRUE(log.Contains("技能预制体信息不存在"));
    EXPECT_FALSE(SkinManager::GetSkillMsg("HS1001")) << "the Girl's id against Hero2's skin";
    EXPECT_FALSE(SkinManager::GetSkillMsg("HS9001"));
    // Cleared so that the next check cannot be met by messages from the lookups above.
    log.Clear();
    SaveData::SaveHeroWearSuit(HeroClass::Hero2, 2);  // Hero2 has skins 0 and 1
    EXPECT_FALSE(SkinManager::GetSkillMsg("HS2003"));
    EXPECT_TRUE(log.Contains("皮肤信息未找到"));
}

TEST_F(SkinManagerTest, TheTowerFormsLookIsTheWornSkins) {
    Hero::currHero = HeroClass::Girl;
    const auto look = SkinManager::GetVirtualTower();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->bulletPrefab, "ABPrefab/Tower/HS1000/Bullet");
    // The two fire points mirror each other around x = 0.
    EXPECT_FLOAT_EQ(look->firePositionLeft.x, -look->firePositionRight.x);
}

}  // namespace
}  // namespace lf::test
