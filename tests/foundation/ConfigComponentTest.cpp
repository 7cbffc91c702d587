/*
 * Checks how ConfigComponent turns hero classes and tower names into assets, and what it keeps
 * between calls. Each test writes small JSON files, or registers a template, under the bundle path
 * the component is expected to ask for, then loads through the component and compares the result.
 * Hero skills go through one shared array that the next load refills, while tower data is cached
 * per name once it has been found. Missing assets must give empty results.
 */
#include "foundation/config/ConfigComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/TowerData.h"
#include "tests/engine/AssetsTestFolder.h"
#include "tests/support/EngineTest.h"
#include "units/hero/Hero.h"

namespace {

class ConfigComponentTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        lf::AssetStore::SetAssetsDir(folder.Dir());
        config = lf::GameObject::Create("ComponentMgr")->AddComponent<ConfigComponent>();
    }
    lf::test::AssetsTestFolder folder;
    ConfigComponent* config = nullptr;
};

TEST_F(ConfigComponentTest, HeroSkillAssetNames) {
    // Each case pairs a hero class with its bundle and its four asset names in slot order.
    struct Case {
        HeroClass hero;
        const char* bundle;
        const char* names[4];
    } cases[] = {
        {HeroClass::Girl, "ABPrefab/Hero/Girl", {"HS1001", "HS1002", "HS1003", "HS1004"}},
        {HeroClass::Hero3, "ABPrefab/Hero/Hero3", {"HS3001", "HS3002", "HS3003", "HS3004"}},
        {HeroClass::Hero5, "ABPrefab/Hero/Hero5", {"HS5001", "HS5002", "HS5003", "HS5004"}},
    };
    // Every file carries its own name as Id, so the check below shows which file ended up in which
    // slot.
    for (const Case& c : cases)
        for (const char* name : c.names)
            folder.Write(std::string(c.bundle) + "/" + name + ".json",
                         std::string(R"({"Id": ")") + name + "\"}");
    for (const Case& c : cases) {
        // The reference is valid for this hero only until the next LoadHeroConfig call, so the
        // slots are compared before the loop goes on.
        const auto& skills = config->LoadHeroConfig(c.hero);
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(skills[k]) << c.bundle << " " << c.names[k];
            EXPECT_EQ(skills[k]->Id, c.names[k]);
        }
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ConfigComponentTest, MissingSkillLeavesItsElementEmptyAndTheArrayIsShared) {
    for (const char* name : {"HS3001", "HS3002", "HS3004"})
        folder.Write(std::string("ABPrefab/Hero/Hero3/") + name + ".json",
                     std::string(R"({"Id": ")") + name + "\"}");
    // Hero3 lacks only its third skill and Girl has only her third, so the two loads fill opposite
    // slots: 0, 1, 3 and then 2. A slot left over from the first load would show up at index 0.
    folder.Write("ABPrefab/Hero/Girl/HS1003.json", R"({"Id": "HS1003"})");
    const auto& hero3 = config->LoadHeroConfig(HeroClass::Hero3);
    EXPECT_TRUE(hero3[0] && hero3[1] && hero3[3]);
    EXPECT_FALSE(hero3[2]);
    EXPECT_EQ(log.Count("ABPrefab/Hero/Hero3/HS3003"), 1);

    const auto& girl = config->LoadHeroConfig(HeroClass::Girl);
    EXPECT_EQ(&girl, &hero3);  // one array, refilled
    // hero3 now shows Girl's skills, because the second load also cleared the slots it found no
    // asset for.
    EXPECT_FALSE(hero3[0]);
    ASSERT_TRUE(hero3[2]);
    EXPECT_EQ(hero3[2]->Id, "HS1003");

    auto single = config->LoadHeroSkillConfig(HeroClass::Girl, "HS1003");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->Id, "HS1003");
}

TEST_F(ConfigComponentTest, TowerDataIsKeptWhenFoundAndAskedAgainWhenMissing) {
    // A miss returns the placeholder text and is not stored, so the file written next can still be
    // found.
    EXPECT_EQ(config->GetTowerName("T999"), "数据暂无");
    EXPECT_FALSE(config->towerConfigList->contains("T999"));
    folder.Write("ABPrefab/Tower/T999/Config.json", R"({"towerName": "T999_Name"})");
    auto data = config->GetTowerData("T999");  // asked again, found now
    ASSERT_TRUE(data);
    // The file changes after it was loaded. Getting the same pointer, and the old name, shows that
    // the answer comes from the cache and not from the folder.
    folder.Write("ABPrefab/Tower/T999/Config.json", R"({"towerName": "Changed"})");
    EXPECT_EQ(config->GetTowerData("T999"), data);
    EXPECT_EQ(config->GetTowerName("T999"), "[N]T999_Name");  // no text table in this build
}

TEST_F(ConfigComponentTest, HeroIsTheTemplatesComponent) {
    // The template is built in code. GetHero must return the Hero on the template itself, not on
    // an instance made from it.
    lf::AssetStore::RegisterTemplate("ABPrefab/Hero/Hero2", "HeroPrefab", [] {
        lf::GameObject* hero = lf::GameObject::CreateTemplate("HeroPrefab");
        hero->AddComponent<Hero>();
        return hero;
    });
    lf::Ref<Hero> hero = config->GetHero(HeroClass::Hero2);
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->GetGameObject().IsTemplate());
    // A hero without a template and a hero without an icon both give an empty reference.
    EXPECT_FALSE(config->GetHero(HeroClass::Hero4));
    EXPECT_FALSE(config->GetHeroIcon(HeroClass::Hero2));
}

TEST_F(ConfigComponentTest, HeroNameFromTheHeroConfiguration) {
    folder.Write("ABPrefab/Hero/Common/HeroDataCollection.json",
                 R"({"HeroDescr": ["Hero_1", "Hero_2", "Hero_3", "Hero_4", "Hero_5"]})");
    // The class selects the entry by position: Hero4 reads index 3 and Girl index 0. End is index
    // 5, one past the five entries, so it gives an empty string and one log line naming that
    // index.
    EXPECT_EQ(config->GetHeroName(HeroClass::Hero4), "[N]Hero_4");
    EXPECT_EQ(config->GetHeroName(HeroClass::Girl), "[N]Hero_1");
    EXPECT_EQ(config->GetHeroName(HeroClass::End), "");
    EXPECT_EQ(log.Count("HeroDescr[5]"), 1);
}

}  // namespace
