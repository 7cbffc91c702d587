/*
 * Reads the tower talent assets into the content index, then reports what does not fit between
 * them, the towers and the tuning asset. Load sorts the folder's JSON files by name into the
 * catalogue, the cost table and the map of talents. Check walks the catalogue lists and the price
 * talents, gathering the ids it meets in one set, and then uses that set to find talents that
 * nothing lists. The number in a talent's class name ties the steps together: it decides which
 * list the talent may stand in and which value lists it needs.
 */
#include "tools/checker/TalentFamily.h"

#include <set>
#include <system_error>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "foundation/startup/Global.h"
#include "towers/talents/TowerTalentKinds.h"

namespace {

// Takes the number off the class name, so "TowerTalent1005" gives 1005. Another prefix, no digits
// after it or a number too large for int gives 0, which fits neither the general lists nor the
// special one. Check tests the full class name separately with kinds.Has.
int KindNumber(const std::string& className) {
    const std::string prefix = "TowerTalent";
    if (className.rfind(prefix, 0) != 0) return 0;
    try {
        return std::stoi(className.substr(prefix.size()));
    } catch (...) {
        return 0;
    }
}

// These kinds belong to TowerBuildTalentNameArray of the tuning asset, so checkList refuses them
// in the general and class lists although their thousands digit is 1.
bool PriceKind(int kind) {
    return kind == 1005 || kind == 1006 || kind == 1007;
}

// The value lists a kind reads beyond value 1.
bool ReadsValue2(int kind) {
    return kind == 1016 || kind == 1023 || kind == 2010 || kind == 2011 || kind == 2018;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. A new special kind needs a row here, or Check accepts it with whatever tower it is
// paired with.
const std::map<std::string, std::string>& TalentFamily::SpecialKindTowers() {
    static const std::map<std::string, std::string> table = {
        {"TowerTalent2001", "T302"}, {"TowerTalent2002", "T101"}, {"TowerTalent2003", "T102"},
        {"TowerTalent2004", "T201"}, {"TowerTalent2005", "T202"}, {"TowerTalent2006", "T203"},
        {"TowerTalent2007", "T301"}, {"TowerTalent2008", "T401"}, {"TowerTalent2009", "T402"},
        {"TowerTalent2010", "T403"}, {"TowerTalent2011", ""},     {"TowerTalent2012", "T104"},
        {"TowerTalent2013", "T204"}, {"TowerTalent2014", "T303"}, {"TowerTalent2015", "T304"},
        {"TowerTalent2016", "T404"}, {"TowerTalent2017", "T501"}, {"TowerTalent2018", "T502"},
        {"TowerTalent2019", "T503"}, {"TowerTalent2020", "T504"},
    };
    return table;
}

// A file that fails to load leaves no entry in the index, so Check meets it as a missing
// catalogue, a missing cost table or an id that does not exist.
void TalentFamily::Load(ContentIndex& index, ContentProblems&) {
    // The kinds and the loader that makes a talent asset's kind, as the game registers them.
    TowerTalentKinds::Register();
    // The error code keeps a missing folder from throwing: is_directory then gives false, Load
    // returns, and Check reports the missing catalogue.
    std::error_code ec;
    const std::filesystem::path folder = index.root / kBundle;
    if (!std::filesystem::is_directory(folder, ec)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        // The two fixed names are tested first, because they share the folder with the talents and
        // would otherwise be loaded as TowerTalent assets.
        if (name == TowerTalentCollection::kAssetName) {
            index.talentCatalogue = lf::AssetStore::Load<TowerTalentCollection>(kBundle, name);
        } else if (name == TowerTalentCostCollection::kAssetName) {
            index.talentCosts = lf::AssetStore::Load<TowerTalentCostCollection>(kBundle, name);
        } else if (auto talent = lf::AssetStore::Load<TowerTalent>(kBundle, name)) {
            index.talents[name] = talent;
        }
        // The claim takes the file name with its extension, and is made even when the load above
        // gave nothing.
        index.ClaimAsset(kBundle, file);
    }
}

// Besides the talents this reads index.towers and the text keys, which TowerFamily::Load and
// TextFamily::Load fill, so those must have run before.
void TalentFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    const std::string bundle = kBundle;
    // Nearly everything below reads the catalogue, so a missing one ends the check here, before
    // the single talents and the cost table are looked at.
    if (!index.talentCatalogue) {
        problems.Add(bundle + "/Collection", "", "the talent catalogue is missing");
        return;
    }
    const TowerTalentCollection& c = *index.talentCatalogue;
    const std::string catalogue = bundle + "/Collection";
    // One set serves the six lists together, so an id that stands in two different lists is
    // reported as well as one repeated within a list. The price talents join it later, and the
    // pass over the assets needs it complete.
    std::set<std::string> listed;

    // Ids resolve, each once; the lists hold the kinds of their reach.
    auto checkList = [&](const char* field, const std::vector<std::string>& ids, bool special) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::string& id = ids[i];
            const std::string at = content::Index(field, i);
            if (!listed.insert(id).second) problems.Add(catalogue, at, "\"" + id + "\" is listed twice");
            auto talent = index.talents.find(id);
            // Without an asset there is no class name to judge, so the kind test is skipped for
            // this id.
            if (talent == index.talents.end()) {
                problems.Add(catalogue, at, "talent \"" + id + "\" does not exist");
                continue;
            }
            // Integer division leaves the thousands digit: 2005 gives 2 and passes in the special
            // list, 1016 gives 1 and passes in the others. 1005 also gives 1 but is refused as a
            // price kind, and an unreadable name gives 0 and fails in both.
            const int kind = KindNumber(talent->second->className);
            if (special && kind / 1000 != 2)
                problems.Add(catalogue, at, "\"" + id + "\" is no special kind (20xx)");
            else if (!special && (kind / 1000 != 1 || PriceKind(kind)))
                problems.Add(catalogue, at, "\"" + id + "\" is no kind of a general or class talent");
        }
    };
    checkList("generalList", c.generalList, false);
    checkList("collection1List", c.collection1List, false);
    checkList("collection2List", c.collection2List, false);
    checkList("collection3List", c.collection3List, false);
    checkList("collection4List", c.collection4List, false);
    checkList("collection5List", c.collection5List, false);
    checkList("spTalentValueList", c.spTalentValueList, true);

    // The special pairs: a tower of the game, its kind's own tower, every offered tower paired.
    if (c.spTalentKeyList.size() != c.spTalentValueList.size())
        problems.Add(catalogue, "spTalentKeyList", "is not as long as spTalentValueList");
    // Key and value are paired by position. When the lengths differ, which is reported above, the
    // loop stops at the shorter list so that both indexes stay valid.
    for (std::size_t i = 0; i < c.spTalentKeyList.size() && i < c.spTalentValueList.size(); ++i) {
        const std::string& tower = c.spTalentKeyList[i];
        if (!index.towers.count(tower))
            problems.Add(catalogue, content::Index("spTalentKeyList", i),
                         "tower \"" + tower + "\" does not exist");
        auto talent = index.talents.find(c.spTalentValueList[i]);
        // checkList has already reported this missing id.
        if (talent == index.talents.end()) continue;
        auto own = SpecialKindTowers().find(talent->second->className);
        // An unknown kind or one with an empty tower id in the table fits whatever tower it stands
        // beside. Otherwise the two must agree: "TowerTalent2005" paired with "T201" is reported,
        // since its own tower is "T202".
        if (own != SpecialKindTowers().end() && !own->second.empty() && own->second != tower)
            problems.Add(
                catalogue, content::Index("spTalentValueList", i),
                talent->second->className + " acts on \"" + own->second + "\", not \"" + tower + "\"");
    }
    // The unlock list comes from the tuning asset, so this is skipped without one. Ids that start
    // with "HS" need no special talent.
    if (index.global)
        for (const std::string& tower : index.global->towerUnlockDictKey)
            if (tower.rfind("HS", 0) != 0 && c.GetSpTalentID(tower).empty())
                problems.Add(catalogue, "spTalentKeyList", "tower \"" + tower + "\" has no special talent");
    // A key needs a value at the same position. The length is tested first, so a value list that
    // is too short is reported instead of read past its end.
    for (std::size_t i = 0; i < c.changeKeyList.size(); ++i)
        if (i >= c.changeValueList.size() || !index.talents.count(c.changeValueList[i]))
            problems.Add(catalogue, content::Index("changeValueList", i), "does not name a talent");

    // The tuning asset's price talents, in the order build, upgrade, sale.
    if (index.global) {
        const int priceKinds[] = {1005, 1006, 1007};
        // The bound of 3 keeps the index inside priceKinds; position 1, for example, must hold a
        // talent of kind 1006.
        for (std::size_t i = 0; i < index.global->TowerBuildTalentNameArray.size() && i < 3; ++i) {
            const std::string& id = index.global->TowerBuildTalentNameArray[i];
            auto talent = index.talents.find(id);
            if (talent != index.talents.end() && KindNumber(talent->second->className) != priceKinds[i])
                problems.Add("ABConfig/General/GlobalConfig", content::Index("TowerBuildTalentNameArray", i),
                             "\"" + id + "\" is no TowerTalent" + std::to_string(priceKinds[i]));
            // Price talents stand in no catalogue list, so they are entered here to keep the pass
            // below from reporting them as unlisted.
            listed.insert(id);
        }
    }
    // A new profile starts with "TTW305", the special talent of its first tower "T201".
    if (c.GetSpTalentID("T201") != "TTW305")
        problems.Add(catalogue, "spTalentValueList",
                     "the new profile's talent TTW305 is not T201's special talent");

    // Each talent asset.
    const TowerTalentKinds::Factory& kinds = TowerTalentKinds::Get();
    for (const auto& [id, talent] : index.talents) {
        const std::string asset = bundle + "/" + id;
        const TowerTalent& t = *talent;
        if (id.rfind("TTW", 0) != 0)
            problems.Add(asset, "", "\"" + id + "\" is not a talent id (TTW + digits)");
        if (!kinds.Has(t.className))
            problems.Add(asset, "className", "\"" + t.className + "\" is not a talent kind");
        if (!listed.count(id)) problems.Add(asset, "", "the talent is in no list of the catalogue");
        if (t.talentRarity != TowerTalentRarity::lv1 && t.talentRarity != TowerTalentRarity::lv2 &&
            t.talentRarity != TowerTalentRarity::lv3)
            problems.Add(asset, "talentRarity", "is not a rarity of a talent (lv1 to lv3)");
        for (const auto& [field, key] :
             {std::pair{"talentName", &t.talentName}, std::pair{"descr", &t.descr}})
            if (!index.HasTextKey(*key)) problems.Add(asset, field, "text key \"" + *key + "\" has no text");
        if (!index.HasSprite(kIconAtlas, t.GetScrName()))
            problems.Add(asset, "className", "no icon \"" + t.GetScrName() + "\" in TowerTalentAtlas");
        // An unreadable class name gives 0 here, which asks for value1List alone.
        const int kind = KindNumber(t.className);
        if (t.value1List.empty()) problems.Add(asset, "value1List", "is empty; the kind reads it");
        if (ReadsValue2(kind) && t.value2List.empty())
            problems.Add(asset, "value2List", "is empty; the kind reads it");
        // Kind 2011 is in ReadsValue2 too, so it needs three filled lists.
        if (kind == 2011 && t.value3List.empty())
            problems.Add(asset, "value3List", "is empty; the kind reads it");
        if (t.costList.empty()) problems.Add(asset, "costList", "is empty");
        if (t.targetStageCount < 0) problems.Add(asset, "targetStageCount", "is below 0");
    }

    // The cost table: a row per wall level and rarity, each a real price.
    const std::string costs = bundle + "/TowerTalentCost";
    if (!index.talentCosts) {
        problems.Add(costs, "", "the talent cost table is missing");
        return;
    }
    // Each list travels with its field name, so that a problem can point at the right one.
    const std::pair<const char*, const std::vector<TalentUpCost>*> lists[] = {
        {"HighLevelCost", &index.talentCosts->HighLevelCost},
        {"MidLevelCost", &index.talentCosts->MidLevelCost},
        {"LowLevelCost", &index.talentCosts->LowLevelCost}};
    for (const auto& [field, rows] : lists) {
        // A wrong row count does not stop the check; the rows that are there are still examined
        // below.
        if (rows->size() != static_cast<std::size_t>(Global::MaxTalentWallLevel))
            problems.Add(costs, field,
                         "has " + std::to_string(rows->size()) + " rows, needs one per wall level (" +
                             std::to_string(Global::MaxTalentWallLevel) + ")");
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const TalentUpCost& row = (*rows)[i];
            const std::string at = content::Index(field, i);
            if (row.upStarCostType == ResourceType::None || row.upLevelCostType == ResourceType::None)
                problems.Add(costs, at, "names no currency");
            // One amount at 0 or below is enough: a row with 5 pieces, star cost 0 and level cost
            // 100 is reported.
            if (row.upStarCostPiece <= 0 || row.upStarCostNum <= 0 || row.upLevelCostNum <= 0)
                problems.Add(costs, at, "costs nothing");
        }
    }
}
