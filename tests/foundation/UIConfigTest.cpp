/*
 * Compares the shipped window registry with the window ids known to the code, then checks the
 * reading rules on a small inline JSON. The first test loads the asset through ABOperation, builds
 * the list of expected ids and matches it against the records in both directions. The second
 * parses its own text, so it does not depend on the asset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/assets/AssetStore.h"
#include "engine/json/JsonReader.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FirstWin.h"
#include "foundation/windows/PermanentUI.h"
#include "foundation/windows/UIConfig.h"
#include "tests/support/EngineTest.h"

namespace lf::test {
namespace {

class UIConfigTest : public EngineTest {};

// Window ids the game names but builds no window for: they are not in the registry, so opening one logs
// "信息错误" and opens nothing.
constexpr int kUnbuilt[] = {2104, 2201, 3102, 3201, 3306, 3401, 3502};

TEST_F(UIConfigTest, TheRegistryHoldsEveryWindowOfTheGameOnceWithATemplateName) {
    auto config = ABOperation::Load<UIConfig>(UIConfig::kAssetName, UIConfig::kBundle);
    ASSERT_TRUE(config);
    // The expected ids come from three sources: the common windows less the unbuilt ones, the
    // permanent windows, and pages 1 to 5.
    std::vector<int> ids;
    for (CommonUI id : kAllCommonUI)
        if (std::find(std::begin(kUnbuilt), std::end(kUnbuilt), static_cast<int>(id)) == std::end(kUnbuilt))
            ids.push_back(static_cast<int>(id));
    // Looking up an id that is not registered yields a record whose winID is -1, which is how
    // absence is recognised.
    for (int id : kUnbuilt)
        EXPECT_EQ((*config)[id].winID, -1) << id;
    for (PermanentUI id : kAllPermanentUI)
        ids.push_back(static_cast<int>(id));
    for (int page = 1; page <= 5; ++page)
        ids.push_back(page);
    // This counts the full list, before the unbuilt ids are filtered out, so adding or removing a
    // common window means updating the number.
    EXPECT_EQ(kAllCommonUI.size(), 58u);
    for (int id : ids) {
        WindBaseMsg msg = (*config)[id];
        EXPECT_EQ(msg.winID, id);
        EXPECT_FALSE(msg.prefabName.empty()) << id;
        EXPECT_FALSE(msg.prefabPath.empty()) << id;
    }
    // The set collapses repeated ids while count does not, so the two sizes agree only if no id
    // occurs twice.
    std::set<int> all;
    size_t count = 0;
    for (const auto* list : {&config->FirstLevelbaseMsg, &config->SecondLevelMsg, &config->ThirdLevelMsg})
        for (const WindBaseMsg& msg : *list) {
            all.insert(msg.winID);
            ++count;
        }
    EXPECT_EQ(all.size(), count);  // unique across the three lists
    // The loop over ids finds missing records; this equality also catches a registered id that the
    // code does not list.
    EXPECT_EQ(all, std::set<int>(ids.begin(), ids.end()));
    // The lookups of unbuilt ids above must not have logged an error either.
    EXPECT_EQ(log.Errors(), 0);
    // The shared windows are registered where their templates are built.
    EXPECT_EQ((*config)[3902].prefabPath, "UI/UICommonMsg");
    EXPECT_EQ((*config)[3908].prefabName, "UICommonTips");
    EXPECT_EQ((*config)[3909].prefabName, "UICommonMask");
    EXPECT_EQ((*config)[5009].prefabName, "UIMaskBattle");
}

TEST_F(UIConfigTest, AMissingIdIsAnEmptyRecordAndADuplicateKeepsTheFirst) {
    // Id 2301 appears in both the first and second lists, so the duplicate spans lists rather than
    // sitting within one.
    auto json = JsonReader::Parse(R"({
        "FirstLevelbaseMsg": [{"winID": 2301, "prefabName": "A", "prefabPath": "UI/A"}],
        "SecondLevelMsg": [{"winID": 2301, "prefabName": "B", "prefabPath": "UI/B"}],
        "ThirdLevelMsg": []})",
                                  "test");
    ASSERT_TRUE(json);
    UIConfig config = UIConfig::Read(JsonReader(*json, "test"));
    // The first-level record wins, giving "A" rather than "B", and the clash is reported as a
    // single error instead of failing the read.
    EXPECT_EQ(config[2301].prefabName, "A");
    EXPECT_EQ(log.Count("2301 is registered twice", LogType::Error), 1);
    WindBaseMsg missing = config[3303];
    EXPECT_EQ(missing.winID, -1);
    EXPECT_TRUE(missing.prefabName.empty() && missing.prefabPath.empty() && missing.winName.empty());
    EXPECT_EQ(CommonUIName(CommonUI::FUIUnlockTower), "FUIUnlockTower");
    // The cast makes a CommonUI value with no name in the table, and the lookup answers with an
    // empty string.
    EXPECT_EQ(CommonUIName(static_cast<CommonUI>(3303)), "");
}

}  // namespace
}  // namespace lf::test
