/*
 * Exercises the startup services on real engine objects: the static getters of ComponentMgr, the
 * timed atlas cache of ResouceMgrComponent, the ABHelper lookups and the download timeout. The
 * fixture points the asset store at a temporary folder, so a test first writes its JSON assets
 * there and then loads them through the component. Time moves only through Step, in quarter
 * seconds, which binary floating point adds up exactly, so the checks can sit right on a limit.
 */
#include "foundation/startup/ComponentMgr.h"

#include "engine/core/GameObject.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/pools/ABHelper.h"
#include "foundation/pools/DownloadComponent.h"
#include "foundation/pools/InstantiateComponent.h"
#include "foundation/pools/ResouceMgrComponent.h"
#include "foundation/startup/Global.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "tests/engine/AssetsTestFolder.h"
#include "tests/support/EngineTest.h"

namespace {

class ComponentMgrTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        lf::AssetStore::SetAssetsDir(folder.Dir());
    }
    lf::test::AssetsTestFolder folder;
};

TEST_F(ComponentMgrTest, PublishesTheServicesOfItsOwnObject) {
    lf::GameObject* services = lf::GameObject::Create("ComponentMgr");
    // The object stays inactive until all its components are attached, so activation finds the
    // complete set, whatever the order of the AddComponent calls.
    services->SetActive(false);
    auto* config = services->AddComponent<ConfigComponent>();
    auto* fit = services->AddComponent<ScreenFitComponent>();
    auto* resources = services->AddComponent<ResouceMgrComponent>();
    services->AddComponent<ComponentMgr>();
    // This component lives on another object. The null result below shows that the lookup stays on
    // the manager's own object and does not search the scene.
    lf::GameObject::Create("Elsewhere")->AddComponent<InstantiateComponent>();
    services->SetActive(true);

    EXPECT_EQ(ComponentMgr::GetConfigComponent(), config);
    EXPECT_EQ(ComponentMgr::GetScreenFitComponent(), fit);
    EXPECT_EQ(ComponentMgr::GetResouceMgrComponent(), resources);
    EXPECT_EQ(ComponentMgr::GetInstantiateComponent(), nullptr);  // not on the object
    EXPECT_EQ(ComponentMgr::GetOtherComponent(), nullptr);
    EXPECT_EQ(ComponentMgr::GetDownloadComponent(), nullptr);

    lf::DestroyImmediate(services);
    // After the object is destroyed the getter must answer null and not keep a stale pointer.
    EXPECT_EQ(ComponentMgr::GetConfigComponent(), nullptr);
}

TEST_F(ComponentMgrTest, AtlasCacheIsSweptOnceAfterFiveSeconds) {
    Global::LoginTime = lf::DateTime::FromParts(2024, 1, 1, 12, 0, 0);
    folder.Write("ABAtlas/MainAtlas/MainAtlas.atlas.json", R"({"names": ["btn_ok"]})");
    folder.Write("ABAtlas/HeroAtlas/HeroAtlas.atlas.json", R"({"names": ["girl"]})");
    folder.Write("ABAtlas/ChapterMap/map01.sprite.json", R"({"size": [10, 10]})");
    auto* resources = lf::GameObject::Create("ComponentMgr")->AddComponent<ResouceMgrComponent>();

    EXPECT_TRUE(resources->GetSprite("btn_ok", "MainAtlas"));  // stamped at 0 s
    // The two failures log different errors: a known atlas without that sprite name, and an atlas
    // that cannot be loaded. The second must leave no entry in atlasDict.
    EXPECT_FALSE(resources->GetSprite("nothing", "MainAtlas"));
    EXPECT_EQ(log.Count("图片未找到，请检查图集", lf::LogType::Error), 1);
    EXPECT_FALSE(resources->GetSprite("btn_ok", "NoAtlas"));
    EXPECT_EQ(log.Count("图集未找到，请检查路径是否正确", lf::LogType::Error), 1);
    EXPECT_FALSE(resources->atlasDict.contains("NoAtlas"));
    EXPECT_TRUE(resources->GetSingleSprite("map01", "ChapterMap"));

    Step(4, 0.25);
    EXPECT_TRUE(resources->GetSprite("girl", "HeroAtlas"));  // stamped at 1 s
    Step(15, 0.25);                                          // 4.75 s
    EXPECT_TRUE(resources->atlasDict.contains("MainAtlas"));
    Step(1, 0.25);  // 5 s: MainAtlas is 5 s old, HeroAtlas 4
    EXPECT_FALSE(resources->atlasDict.contains("MainAtlas"));
    EXPECT_FALSE(resources->atlasDataDict.contains("MainAtlas"));
    EXPECT_TRUE(resources->atlasDict.contains("HeroAtlas"));
    // 20 s more make HeroAtlas 24 s old, far beyond the age at which MainAtlas was dropped, yet it
    // stays.
    Step(80, 0.25);  // the sweep ran once
    EXPECT_TRUE(resources->atlasDict.contains("HeroAtlas"));
}

TEST_F(ComponentMgrTest, ShortcutsOfTheLoader) {
    EXPECT_EQ(ABHelper::SectionMapToABName(SectionMap::Section01), "ABMap/Chapter01");
    // A value without a mapping gives an empty result, not a made-up bundle name.
    EXPECT_FALSE(ABHelper::SectionMapToABName(static_cast<SectionMap>(2)));
    folder.Write("ABPrefab/Tower/T305/Config.json", R"({"towerName": "T305_Name"})");
    EXPECT_TRUE(ABHelper::LoadTowerData("T305"));
}

TEST_F(ComponentMgrTest, DownloadAlwaysFailsAfterFiveSecondsOfGameTime) {
    auto* download = lf::GameObject::Create("ComponentMgr")->AddComponent<DownloadComponent>();
    bool ended = false;
    download->DownLoadResouce(2, 7, [&] { ended = true; });
    // Chapter and stage are padded to two digits: 2 and 7 become 02/07.
    EXPECT_EQ(download->stageLocation, "abstage/02/07");
    EXPECT_EQ(download->status, DownloadComponent::kWaiting);
    // With the time scale at 0, 400 steps add up to 100 s of unscaled time, but the wait must not
    // advance.
    SetTimeScale(0);
    Step(400, 0.25);
    EXPECT_EQ(download->status, DownloadComponent::kWaiting);
    SetTimeScale(1);
    Step(20, 0.25);  // 5 s: not past yet
    EXPECT_EQ(download->status, DownloadComponent::kWaiting);
    // The limit is exclusive: 20 steps give exactly 5 s and still wait, the 21st gives 5.25 s and
    // fails. The failure logs its text key and leaves the caller's callback uncalled.
    Step(1, 0.25);
    EXPECT_EQ(download->status, DownloadComponent::kFailed);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(log.Contains("UI_DownloadComponentsText_LOADFAILER"));

    int result = 0;
    download->DownLoadStage(1, 1, [&](int r) { result = r; });
    // onEnd is called by hand to see how the flag is translated for the stage callback: true gives
    // 1, false gives 2.
    download->onEnd(true, "");
    EXPECT_EQ(result, 1);
    download->onEnd(false, "");
    EXPECT_EQ(result, 2);
}

}  // namespace
