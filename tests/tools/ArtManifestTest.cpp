// The art tool's manifest against the checker's table of the names the code asks for: every name has a
// picture to render, so that regenerating the art never drops one.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/json/JsonReader.h"
#include "tests/tools/ContentCopy.h"
#include "tools/checker/ContentChecker.h"

namespace {

lf::Json ReadManifest() {
    std::ifstream in(lf::test::RepositoryAssets().parent_path() / "tools/art/manifest.json");
    std::stringstream text;
    text << in.rdbuf();
    return lf::Json::parse(text.str());
}

// "bundle/name" of every entry the manifest renders: atlas sprites and figures' pictures.
std::set<std::string> ManifestNames(const lf::Json& manifest) {
    std::set<std::string> names;
    for (const auto& [location, atlas] : manifest["atlases"].items()) {
        const std::string bundle = location.substr(0, location.rfind('/'));
        for (const auto& [name, spec] : atlas["sprites"].items())
            names.insert(bundle + "/" + name);
    }
    for (const auto& [location, spec] : manifest["pictures"].items())
        names.insert(location);
    return names;
}

TEST(ArtManifestTest, EveryNameTheCodeAsksForHasAPictureInTheManifest) {
    const std::set<std::string> manifest = ManifestNames(ReadManifest());
    const std::vector<std::string> asked = ContentChecker::ArtNameList(lf::test::RepositoryAssets());
    ASSERT_FALSE(asked.empty());
    for (const std::string& name : asked)
        EXPECT_TRUE(manifest.count(name))
            << name << " is asked for by the code but has no entry in the manifest";
}

TEST(ArtManifestTest, TheTableExpandsItsPlaceholdersFromTheContent) {
    const std::vector<std::string> asked = ContentChecker::ArtNameList(lf::test::RepositoryAssets());
    const std::set<std::string> names(asked.begin(), asked.end());
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"a tower id", "ABAtlas/TowerIconAtlas/T101"},
        {"a hero skill", "ABAtlas/SkillIconAtlas/HS1001"},
        {"a battle prop", "ABAtlas/SkillIconAtlas/I02"},
        {"a pass", "ABAtlas/BattlePassAtlas/bp03CollectShow"},
        {"a hero's third skin", "ABAtlas/MainAtlas/HeroIcon_4_2"},
        {"a victory figure", "ABBones/hero2Skin_1_Victory/victory_SkeletonData"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(names.count(c.expected)) << c.name << ": " << c.expected;
    for (const std::string& name : asked)
        EXPECT_EQ(name.find('{'), std::string::npos) << name << " keeps a placeholder";
    // Hero 1 has two skins only, so its third is not asked for.
    EXPECT_FALSE(names.count("ABAtlas/MainAtlas/HeroIcon_1_2"));
}

}  // namespace
