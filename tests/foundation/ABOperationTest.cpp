/*
 * Checks that the loader finds assets by bundle and name, keeps a single instance across scenes
 * and answers sprite atlas requests. Asset files are written into a temporary folder that the
 * fixture makes the asset root, so each test loads just what it wrote, while templates are
 * registered in code. Atlas requests pass from AtlasRequests to the loader, which picks a bundle
 * by the tag; this needs OnInit first and ends when the loader is destroyed. Failed loads are
 * judged by the empty result and by the log.
 */
#include "foundation/pools/ABOperation.h"

#include <memory>
#include <string>

#include "engine/assets/AtlasRequests.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/records/TowerData.h"
#include "foundation/windows/Helper.h"
#include "tests/engine/AssetsTestFolder.h"
#include "tests/support/EngineTest.h"

namespace {

class ABOperationTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The folder is a member, so it exists before SetUp runs. The asset root must point to it
        // before the first load.
        lf::AssetStore::SetAssetsDir(folder.Dir());
    }
    lf::test::AssetsTestFolder folder;
};

TEST_F(ABOperationTest, LoadsByBundleAndNameAndMissesWithNone) {
    folder.Write("ABPrefab/Tower/T201/Config.json", R"({"towerName": "T201_Name"})");
    // The right name with the wrong kind of file: it exists, but holds no tower.
    folder.Write("ABPrefab/Tower/T202/Config.txt", "not a tower");
    auto hit = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/T201");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->towerName, "T201_Name");
    EXPECT_EQ(log.Errors(), 0);

    struct Case {
        const char* bundle;
        const char* why;
    } misses[] = {{"ABPrefab/Tower/T999", "missing"}, {"ABPrefab/Tower/T202", "of another type"}};
    for (const Case& c : misses) {
        // Cleared so that the one message counted below belongs to this load.
        log.Clear();
        EXPECT_FALSE(ABOperation::Load<TowerData>("Config", c.bundle)) << c.why;
        // One message naming the full path, such as ABPrefab/Tower/T999/Config: neither silence
        // nor a repeat.
        EXPECT_EQ(log.Count(std::string(c.bundle) + "/Config"), 1) << c.why;
    }
    // The same file is a text asset, so the typed load is what refused it.
    EXPECT_TRUE(ABOperation::Load<lf::TextAsset>("Config", "ABPrefab/Tower/T202"));
}

TEST_F(ABOperationTest, KeepsNothingBetweenLoads) {
    folder.Write("ABPrefab/Tower/T201/Config.json", R"({"towerName": "Old"})");
    auto first = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/T201");
    // The first result is let go before the file changes; a loader that had kept the data would
    // still answer "Old".
    first.reset();
    folder.Write("ABPrefab/Tower/T201/Config.json", R"({"towerName": "New"})");
    auto second = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/T201");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->towerName, "New");
}

TEST_F(ABOperationTest, LoadsTemplatesAsRefs) {
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/CommonPrefab", "uiCommonProp",
                                     [] { return lf::GameObject::CreateTemplate("uiCommonProp"); });
    lf::Ref<lf::GameObject> prefab =
        ABOperation::Load<lf::GameObject>("uiCommonProp", "ABPrefab/UI/CommonPrefab");
    ASSERT_TRUE(prefab);
    // What comes back is the template itself, not a copy placed in a scene.
    EXPECT_TRUE(prefab->IsTemplate());
    EXPECT_FALSE(ABOperation::Load<lf::GameObject>("nothing", "ABPrefab/UI/CommonPrefab"));
}

// The instance is made on first use, under scene A. A second component added by hand has to give
// way without taking the first one's place.
TEST_F(ABOperationTest, SecondCopyDestroysItselfAndTheFirstOutlivesScenes) {
    lf::SceneManager::Register("A", nullptr);
    lf::SceneManager::Register("B", nullptr);
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate("A"));
    ABOperation* first = ABOperation::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "ABOperation");
    EXPECT_EQ(ABOperation::Instance(), first);

    lf::GameObject* second = lf::GameObject::Create("SecondLoader");
    // A Ref empties when its object is destroyed, so it can be tested after the frame where the
    // raw pointer could not.
    lf::Ref<lf::GameObject> secondRef(second);
    second->AddComponent<ABOperation>();
    Step();
    // The whole object is gone, not just the component on it.
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ABOperation::Instance(), first);

    // Held as a Ref, since a raw pointer could not show whether the scene change destroyed the
    // loader.
    lf::Ref<ABOperation> kept(first);
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate("B"));
    Step();
    EXPECT_TRUE(kept);
    EXPECT_EQ(ABOperation::Instance(), kept.Get());
}

// Making the instance counts as the first enable. Switching it off and on adds one of each, which
// gives two enables and one disable.
TEST_F(ABOperationTest, LogsEachEnableAndDisable) {
    ABOperation* loader = ABOperation::Instance();
    EXPECT_EQ(log.Count("ABOperation enabled"), 1);
    loader->SetEnabled(false);
    loader->SetEnabled(true);
    EXPECT_EQ(log.Count("ABOperation enabled"), 2);
    EXPECT_EQ(log.Count("ABOperation disabled"), 1);
}

// Atlas listings name one sprite after the place they were read from, so a test sees which one answered.
void WriteAtlas(const lf::test::AssetsTestFolder& folder, const std::string& bundle,
                const std::string& name) {
    // The slash becomes an underscore, so "ABMap/Chapter03" gives a sprite named
    // "ABMap_Chapter03".
    std::string marker = bundle;
    for (char& c : marker)
        if (c == '/') c = '_';
    folder.Write(bundle + "/" + name + ".atlas.json", R"({"names": [")" + marker + R"("]})");
}

TEST_F(ABOperationTest, AtlasRequestsRouteByTag) {
    WriteAtlas(folder, "ABAtlas/MapAtlas", "MapAtlas");
    WriteAtlas(folder, "ABMap/MapAtlas", "MapAtlas");  // a decoy: "MapAtlas" is never map art
    WriteAtlas(folder, "ABAtlas/GeneralAtlas", "GeneralAtlas");
    WriteAtlas(folder, "ABMap/Chapter03", "Chapter03");
    WriteAtlas(folder, "ABAtlas/Chapter03", "Chapter03");  // a decoy for the cache route
    WriteAtlas(folder, "ABMap/Theme03", "Theme03");
    WriteAtlas(folder, "ABAtlas/MainAtlas", "MainAtlas");
    // The loader answers atlas requests once OnInit has run, so this comes before the first
    // request.
    ABOperation::Instance()->OnInit(false);
    EXPECT_TRUE(ABOperation::Instance()->IsAnsweringAtlases());

    struct Case {
        const char* tag;
        const char* from;  // the bundle that answers; empty: none
    } cases[] = {
        {"MapAtlas", "ABAtlas_MapAtlas"},
        {"GeneralAtlas", "ABAtlas_GeneralAtlas"},
        {"Chapter03", "ABMap_Chapter03"},
        {"Theme03", "ABMap_Theme03"},
        {"MainAtlas", "ABAtlas_MainAtlas"},
        {"Chapter09", ""},
        {"NoSuchAtlas", ""},
    };
    // Chapter03 exists in both bundles and must come from ABMap; MapAtlas does too and must come
    // from ABAtlas. Chapter09 has the form of map art but no file, and NoSuchAtlas has none
    // either.
    for (const Case& c : cases) {
        int answers = 0;
        std::shared_ptr<const lf::SpriteAtlas> delivered;
        // The callback captures locals by reference, which holds because the answer arrives before
        // Request returns.
        lf::AtlasRequests::Request(c.tag, [&](std::shared_ptr<const lf::SpriteAtlas> atlas) {
            ++answers;
            delivered = std::move(atlas);
        });
        // A tag without an atlas is answered too, once and with null, so the requester is not left
        // waiting.
        EXPECT_EQ(answers, 1) << c.tag;
        if (*c.from) {
            ASSERT_TRUE(delivered) << c.tag;
            EXPECT_TRUE(delivered->Contains(c.from)) << c.tag;
        } else {
            EXPECT_FALSE(delivered) << c.tag;
        }
    }
}

TEST_F(ABOperationTest, GeneralAtlasComesFromTheHelperCache) {
    WriteAtlas(folder, "ABAtlas/GeneralAtlas", "GeneralAtlas");
    std::shared_ptr<const lf::SpriteAtlas> cached = Helper::GetAtlas("GeneralAtlas");
    ASSERT_TRUE(cached);
    ABOperation::Instance()->OnInit(false);
    // Compares pointers, not contents: an atlas read again from the file would be equal but
    // another object.
    EXPECT_EQ(lf::AtlasRequests::Require("GeneralAtlas"), cached);
}

TEST_F(ABOperationTest, DestroyedLoaderStopsAnswering) {
    WriteAtlas(folder, "ABAtlas/MainAtlas", "MainAtlas");
    ABOperation* loader = ABOperation::Instance();
    loader->OnInit(false);
    loader->OnInit(false);  // subscribes once
    // The atlas file is still in the folder, so the empty answer below comes from the loader's
    // absence alone. A subscription left by either OnInit would still answer.
    lf::DestroyImmediate(&loader->GetGameObject());
    Step();
    EXPECT_FALSE(lf::AtlasRequests::Require("MainAtlas"));
    EXPECT_TRUE(log.Contains("nothing answers"));
}

}  // namespace
