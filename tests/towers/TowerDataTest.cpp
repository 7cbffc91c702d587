// Tower configuration by id and family, and the talent assets the towers and the roster read.
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/json/JsonReader.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/foundation/ContentFolder.h"
#include "tests/towers/TowerFixture.h"
#include "towers/core/TowerDataCenter.h"
#include "towers/core/TowerManager.h"
#include "towers/core/TowerPrefabData.h"
#include "towers/core/TowerTemplates.h"
#include "towers/kinds/TowerSplash.h"
#include "towers/launchers/BulletAnimatorCollider.h"
#include "towers/launchers/BulletThrowControl.h"
#include "towers/launchers/BulletTossControl.h"
#include "towers/talents/TowerTalent.h"
#include "towers/talents/TowerTalent1005.h"
#include "towers/talents/TowerTalentCollection.h"

namespace {

// Adds a content folder to the tower scene, so a test can write its own assets and configuration
// before the roster or the talent collection reads them.
class TowerDataTest : public lf::test::TowerFixture {
  protected:
    void SetUp() override {
        TowerFixture::SetUp();
        content.emplace();
    }
    // Replaces the whole global configuration and does not merge: a list that is not passed ends
    // up empty, so a second call drops what the first one set. Each test therefore names all the
    // ids and price talents it needs in one call.
    void Tuning(std::vector<std::string> ids, std::vector<std::string> priceTalents = {}) {
        auto tuning = std::make_shared<GlobalConfig>();
        tuning->towerUnlockDictKey = std::move(ids);
        tuning->TowerBuildTalentNameArray = std::move(priceTalents);
        Global::SetGlobalConfig(tuning);
    }
    // The file name carries the id and the JSON written by the tests holds none, so a talent's id
    // has to come from the name it is loaded under.
    void Talent(const std::string& id, const std::string& json) {
        content->Write("GameRes/ABPrefab/TowerTalent/Common/" + id + ".json", json);
    }
    // Holds nothing until SetUp emplaces it, and Talent dereferences it without a check, so both
    // are for use from a test's body and not from a constructor.
    std::optional<lf::test::ContentFolder> content;
};

TEST_F(TowerDataTest, FamiliesComeFromTheIdsSecondCharacter) {
    // HS2002 has a letter in second place and T901 a digit that belongs to none of the families;
    // neither makes an entry in the map, not even an empty one.
    Tuning({"T101", "T201", "T102", "HS2002", "T901"});
    const auto kinds = TowerDataCenter::GetAllKindTower();
    EXPECT_EQ(kinds, (std::map<TowerClass, std::vector<std::string>>{{TowerClass::Flower, {"T101", "T102"}},
                                                                     {TowerClass::Vegetable, {"T201"}}}));
    EXPECT_EQ(TowerDataCenter::GetUnlockTower(TowerClass::Flower),
              (std::vector<std::string>{"T101", "T102"}));
    // Fruit has no key in the map above, yet asking for it by class gives an empty list, so a
    // caller can loop over the result without a check.
    EXPECT_TRUE(TowerDataCenter::GetUnlockTower(TowerClass::Fruit).empty());
}

TEST_F(TowerDataTest, AnAssetWithoutPricesCosts50100And150AndAMissingOneIsCachedAsNone) {
    content->Write("GameRes/ABPrefab/Tower/T777/Config.json", R"({"towerName": "UI_T777"})");
    std::shared_ptr<TowerData> data = roster->LoadTowerData("T777");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->cost1, 50);
    EXPECT_EQ(data->cost2, 100);
    EXPECT_EQ(data->cost3, 150);
    // Comparing the shared pointers tests identity and not equal contents: a change made through
    // one of them is seen by everyone who loads the same id later in the battle.
    EXPECT_EQ(roster->LoadTowerData("T777"), data) << "one record per id for the battle";
    log.Clear();
    EXPECT_FALSE(roster->LoadTowerData("T778"));
    // The log was cleared before the first failed look-up, so this count is what one miss writes.
    // If the second call searched again it would log again and the count would grow.
    const int lines = static_cast<int>(log.Lines().size());
    EXPECT_FALSE(roster->LoadTowerData("T778"));
    EXPECT_EQ(static_cast<int>(log.Lines().size()), lines) << "a missing one is not looked for again";
}

TEST_F(TowerDataTest, TheWallsPriceTalentsGiveTheirValueAtTheWallLevel) {
    Talent("TTW901", R"({"className": "TowerTalent1005", "value1List": [0.1, 0.2]})");
    Talent("TTW902", R"({"className": "TowerTalent1005", "value1List": [0.3]})");
    // The place in the array decides the use: the first entry is for the build price, the second
    // for the upgrade price and the third for the sale price. An asset of the same kind is
    // therefore accepted in the first place and refused in the second.
    Tuning({}, {"TTW901", "TTW902", ""});
    EXPECT_FLOAT_EQ(roster->GetBuildOffFormTalent(), 0) << "wall level 0";
    // At level 2 TTW901 gives 0.2, while level 0 above gave no discount at all, not even the
    // list's first value. TTW902 has a level too, but its 0.3 stays out of the build discount
    // because it sits in the upgrade place.
    SaveData::SaveTalentWallLevel("TTW901", 2, false);
    SaveData::SaveTalentWallLevel("TTW902", 1, false);
    EXPECT_FLOAT_EQ(roster->GetBuildOffFormTalent(), 0.2f);
    log.Clear();
    EXPECT_FLOAT_EQ(roster->GetGrowUpOffFormTalent(), 0) << "the upgrade entry names a build-price talent";
    EXPECT_EQ(log.Count("不是所需的种类"), 1);
    EXPECT_FLOAT_EQ(roster->GetSaleRiseFormTalent(), 0) << "an empty entry";
    int cost = -1;
    float off = 0;
    // The record goes straight into the roster's cache, so the price can be asked for without an
    // asset on disk for the test id.
    roster->towerDataDict[kId] = MakeData();
    roster->GetBuildCost(kId, {0, 0, 0}, 1, cost, off);
    // The hero's share is a plain field of the roster that is read at each call: 0.2 from the wall
    // plus 0.05 from here gives 0.25.
    roster->hs4002BuildOff = 0.05f;
    roster->GetBuildCost(kId, {0, 0, 0}, 1, cost, off);
    EXPECT_FLOAT_EQ(off, 0.25f) << "the wall's and the hero skill's discounts add up";
    // The price comes back as 50 although off is 0.25: the discount is reported beside the price
    // and is not taken from it, so a caller has to apply it.
    EXPECT_EQ(cost, 50);
}

TEST_F(TowerDataTest, AKindOrLauncherTheGameDoesNotKnowIsLoggedAndPlaysAsThePlainOne) {
    struct Case {
        const char* towerKind;
        const char* launcher;
        bool splash;  // the tower is a TowerSplash
        bool toss;    // the launcher is a BulletTossControl
        // One warning for each name that is not recognised, so two empty names give two.
        int warnings;
    };
    // The two misspelt rows test the halves apart: an unknown tower kind must not disturb a good
    // launcher, and an unknown launcher must not disturb a good tower kind.
    const Case cases[] = {
        {"TowerThrow", "BulletTossControl", true, true, 0},
        {"TowerThorw", "BulletTossControl", false, true, 1},
        {"TowerThrow", "BulletTosControl", true, false, 1},
        {"", "", false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.towerKind) + " / " + c.launcher);
        log.Clear();
        TowerPrefabData prefab;
        prefab.towerKind = c.towerKind;
        prefab.launcher = c.launcher;
        lf::GameObject* root = lf::GameObject::CreateTemplate("TowerPrefab");
        TowerTemplates::AddKindComponents(root, "ABPrefab/Tower/T998", prefab);
        auto* tower = root->GetComponent<Tower>();
        auto* launcher = root->GetComponent<BulletControl>();
        ASSERT_TRUE(tower && launcher);
        EXPECT_EQ(dynamic_cast<TowerSplash*>(tower) != nullptr, c.splash);
        EXPECT_EQ(dynamic_cast<BulletTossControl*>(launcher) != nullptr, c.toss);
        // Failing the cast to TowerSplash would still allow some other subclass of Tower, so
        // typeid is used to demand exactly the base type. The launcher is checked in the same way
        // below.
        if (!c.splash) {
            EXPECT_EQ(typeid(*tower), typeid(Tower)) << "the plain tower";
        }
        if (!c.toss) {
            EXPECT_EQ(typeid(*launcher), typeid(BulletControl)) << "the plain launcher";
        }
        // Counted by the id in the path given to AddKindComponents, so a warning has to say which
        // tower it is about. Falling back is a warning and never an error here.
        EXPECT_EQ(log.Count("T998", lf::LogType::Warning), c.warnings);
        EXPECT_EQ(log.Errors(), 0);
    }
}

// The template's tunable data sets the launchers' curves and texts as well as their numbers; a launcher
// whose template sets none keeps its own.
TEST_F(TowerDataTest, ATemplatesCurvesAndTextsSetItsLaunchersFields) {
    struct Case {
        const char* launcher;
        const char* data;
    } cases[] = {
        {"BulletThrowControl",
         R"({"towerKind": "TowerThrow", "launcher": "BulletThrowControl", "kindValues": {"YOffest": 3},
             "kindCurves": {"curveY1": [[0, 0], [1, 1]],
                            "curveY2": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.8},
                                                 {"time": 1, "value": 1}]}}})"},
        {"BulletTossControl",
         R"({"towerKind": "TowerThrow", "launcher": "BulletTossControl",
             "kindCurves": {"curve": [[0, 0], [0.25, 0.5], [1, 1]]}})"},
        {"BulletAnimatorCollider",
         R"({"towerKind": "Tower", "launcher": "BulletAnimatorCollider", "kindTexts": {"triggerName": "swing"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launcher);
        log.Clear();
        const std::optional<lf::Json> json = lf::JsonReader::Parse(c.data, "TowerPrefab");
        ASSERT_TRUE(json);
        const TowerPrefabData prefab = TowerPrefabData::Read(lf::JsonReader(*json, "TowerPrefab"));
        lf::GameObject* root = lf::GameObject::CreateTemplate("TowerPrefab");
        TowerTemplates::AddKindComponents(root, "ABPrefab/Tower/T998", prefab);
        EXPECT_EQ(log.Errors(), 0);
        // The component found on the root selects the fields to check. If a launcher name were not
        // recognised, the plain launcher would match neither of the first two branches and fail at
        // the assertion in the last one.
        if (auto* thrown = root->GetComponent<BulletThrowControl>()) {
            EXPECT_FLOAT_EQ(thrown->YOffest, 3);
            ASSERT_EQ(thrown->curveY1.Keys().size(), 2u);
            // curveY1 is written in the short form, as [time, value] pairs. Its keys (0, 0) and
            // (1, 1) must give 0.5 halfway, so the short form runs straight between its keys.
            EXPECT_FLOAT_EQ(thrown->curveY1.Evaluate(0.5f), 0.5f);
            ASSERT_EQ(thrown->curveY2.Keys().size(), 3u);
            // curveY2 uses the long form with named fields. The sample is taken exactly on the
            // middle key, so 0.8 is expected however the curve bends between the keys.
            EXPECT_FLOAT_EQ(thrown->curveY2.Evaluate(0.5f), 0.8f);
        } else if (auto* tossed = root->GetComponent<BulletTossControl>()) {
            ASSERT_EQ(tossed->curve.Keys().size(), 3u);
            EXPECT_FLOAT_EQ(tossed->curve.Evaluate(0.25f), 0.5f);
        } else {
            auto* animated = root->GetComponent<BulletAnimatorCollider>();
            ASSERT_NE(animated, nullptr);
            EXPECT_EQ(animated->triggerName, "swing");
        }
    }
    // Without curves the launchers keep theirs: no curve, the library's own easing.
    TowerPrefabData plain;
    plain.towerKind = "TowerThrow";
    plain.launcher = "BulletTossControl";
    lf::GameObject* root = lf::GameObject::CreateTemplate("TowerPrefab");
    TowerTemplates::AddKindComponents(root, "ABPrefab/Tower/T998", plain);
    ASSERT_NE(root->GetComponent<BulletTossControl>(), nullptr);
    EXPECT_TRUE(root->GetComponent<BulletTossControl>()->curve.Empty());
}

// A faulty curve never costs the asset: a misspelt or mistyped field is logged as an error with the curve's
// name, keeps its default, and the rest of the template is read.
TEST_F(TowerDataTest, AFaultyCurveIsLoggedAndTheRestOfTheTemplateKept) {
    // Each row has a single fault in its curve, with the message that must name the curve and the
    // field, and for a fault inside a key also the key's index.
    struct Case {
        const char* what;
        const char* curve;
        const char* logged;
    } cases[] = {
        {"a misspelt key field", R"({"keys": [{"tme": 1, "value": 0}, {"time": 1, "value": 1}]})",
         "'curve': key 0: field 'tme' is unknown"},
        {"a mistyped key field", R"([{"time": 0, "value": "1"}, {"time": 1, "value": 1}])",
         "'curve': key 0: field 'value' should be a number"},
        {"a linear flag that is no truth value", R"({"linear": 1, "keys": [[0, 0], [1, 1]]})",
         "'curve': field 'linear' should be true or false"},
        {"an unknown curve field", R"({"lienar": true, "keys": [[0, 0], [1, 1]]})",
         "'curve': field 'lienar' is unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // The faulty curve is placed between a good number and a good text, so finding both
        // afterwards shows that reading goes on past the fault.
        const std::string text = std::string(R"({"towerKind": "TowerThrow", "launcher": "BulletTossControl",
             "kindValues": {"YOffest": 3}, "kindCurves": {"curve": )") +
                                 c.curve + R"(}, "kindTexts": {"triggerName": "swing"}})";
        const std::optional<lf::Json> json = lf::JsonReader::Parse(text, "TowerPrefab");
        ASSERT_TRUE(json);
        const TowerPrefabData prefab = TowerPrefabData::Read(lf::JsonReader(*json, "TowerPrefab"));
        EXPECT_EQ(log.Count(c.logged, lf::LogType::Error), 1);
        EXPECT_EQ(prefab.launcher, "BulletTossControl");
        EXPECT_FLOAT_EQ(prefab.Value("YOffest", 0), 3);
        EXPECT_EQ(prefab.Text("triggerName", ""), "swing");
        // The curve keeps what could be read: from 0 at time 0 to 1 at time 1.
        const lf::AnimationCurve curve = prefab.Curve("curve", lf::AnimationCurve());
        // In the misspelt row the first key loses its time and in the mistyped row its value; each
        // falls back to 0, which makes the key (0, 0) in both. The other two rows keep their keys
        // as written.
        EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
        EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    }
}

TEST_F(TowerDataTest, ATalentAssetLoadsAsItsKindAndReadsPastTheEndOfItsLists) {
    Talent("TTW903", R"({"className": "TowerTalent1005", "value1List": [0.1, 0.2], "costList": [5]})");
    Talent("TTW904", R"({"className": "TowerTalent9999", "value1List": [1]})");
    auto known = TowerTalentCollection::GetAssetFormID("TTW903");
    ASSERT_TRUE(dynamic_cast<TowerTalent1005*>(known.get()));
    EXPECT_EQ(known->id, "TTW903");
    EXPECT_FLOAT_EQ(known->GetValue1(0), 0.1f);
    // The list has two entries, so index 4 is held to the last one. The single cost of 5 serves
    // index 3 in the same way, and a list with no entry at all gives 0.
    EXPECT_FLOAT_EQ(known->GetValue1(4), 0.2f) << "the last entry serves every level past the end";
    EXPECT_EQ(known->GetCost(3), 5);
    EXPECT_FLOAT_EQ(known->GetValue2(0), 0) << "an empty list";
    EXPECT_EQ(known->GetScrName(), "TowerTalent1005");
    // An unknown class name still yields a usable object, while an id without an asset yields null
    // below. A caller has to check for null but cannot assume that the result is of a particular
    // kind.
    auto unknown = TowerTalentCollection::GetAssetFormID("TTW904");
    ASSERT_TRUE(unknown) << "a kind not built yet loads as the base";
    EXPECT_FALSE(dynamic_cast<TowerTalent1005*>(unknown.get()));
    EXPECT_FALSE(TowerTalentCollection::GetAssetFormID("TTW905"));
}

TEST_F(TowerDataTest, OnlyNamedLowRarityTalentsShowALabel) {
    // At lv1 the id decides: TTW107 shows a label and TTW108 does not. The same TTW108 shows one
    // at lv2, so there the rarity is enough.
    struct Case {
        const char* id;
        TowerTalentRarity rarity;
        bool shown;
    } cases[] = {{"TTW107", TowerTalentRarity::lv1, true},
                 {"TTW108", TowerTalentRarity::lv1, false},
                 {"TTW108", TowerTalentRarity::lv2, true},
                 {"TTW110", TowerTalentRarity::lv3, true}};
    for (const Case& c : cases) {
        TowerTalent talent;
        talent.id = c.id;
        talent.talentRarity = c.rarity;
        talent.talentLv = 2;
        // The same two lists are handed to both calls below, so the second call's entry is looked
        // up with back() and not at a fixed index.
        std::vector<std::string> labels;
        std::vector<TowerTalentRarity> rarities;
        talent.InitFocusShow(true, labels, rarities);
        EXPECT_EQ(labels.size(), c.shown ? 1u : 0u) << c.id;
        // In the hidden case both lists are empty, and reading their first element would be
        // undefined.
        if (c.shown) {
            EXPECT_EQ(rarities[0], c.rarity) << c.id;
            // The label has to carry the talent's level, set to 2 above, after a space.
            EXPECT_NE(labels[0].find(" 2"), std::string::npos) << c.id;
        }
        // Present but not in force: always labelled, as Out.
        talent.InitFocusShow(false, labels, rarities);
        EXPECT_EQ(rarities.back(), TowerTalentRarity::Out) << c.id;
    }
}

TEST_F(TowerDataTest, TheCatalogueLeavesOutTalentsAStageCountDoesNotReachKeepingLevelsInStep) {
    Talent("TTW911", R"({"className": "TowerTalent1005", "targetStageCount": 0})");
    Talent("TTW912", R"({"className": "TowerTalent1005", "targetStageCount": 30})");
    Talent("TTW913", R"({"className": "TowerTalent1005", "targetStageCount": 5})");
    SaveData::SaveTalentWallLevel("TTW911", 1, false);
    SaveData::SaveTalentWallLevel("TTW913", 3, false);
    TowerTalentCollection catalogue;
    // Two entries must drop out for different reasons: TTW912 asks for 30 stages when 10 are
    // passed in, and TTW999 has no asset. TTW911 asks for 0 and TTW913 for 5, so these two remain.
    catalogue.generalList = {"TTW911", "TTW912", "TTW913", "TTW999"};
    // Keys and values are paired by index: T102 is the second key and so gets the second value,
    // TTW911.
    catalogue.spTalentKeyList = {"T101", "T102"};
    catalogue.spTalentValueList = {"TTW913", "TTW911"};
    std::vector<std::shared_ptr<TowerTalent>> assets;
    std::vector<int> levels;
    catalogue.GetGeneralTalentListAsset(assets, levels, 10);
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0]->id, "TTW911");
    EXPECT_EQ(assets[1]->id, "TTW913");
    // TTW913 is third in the catalogue but second in the result, so its level 3 must stand at
    // index 1. A level added for the skipped TTW912 would shift it away from its asset.
    EXPECT_EQ(levels, (std::vector<int>{1, 3}));
    std::shared_ptr<TowerTalent> special;
    int level = 0;
    bool available = false;
    catalogue.GetSpTalentAsset("T102", 10, special, level, available);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->id, "TTW911");
    EXPECT_TRUE(available);
    // The talent and the flag are still set from the call before, so this also shows that an
    // unknown key clears the outputs and does not leave the old talent standing.
    catalogue.GetSpTalentAsset("T103", 10, special, level, available);
    EXPECT_FALSE(special);
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(available);
}

}  // namespace
