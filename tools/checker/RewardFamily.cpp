/*
 * Loads the chest, sale, text and skin tables, then checks each one and the links between them.
 * Load must come first: it fills chests_, sales_, texts_ and skins_ and reports every table it
 * could not load. Check passes over whatever is absent, so a lost table gives one problem rather
 * than a string of them. Chest and sale rows share CheckRows, while prices, texts and skins each
 * have their own pass. The skin table is used twice, for its own rows and for the skin texts that
 * the reward table must hold.
 */
#include "tools/checker/RewardFamily.h"

#include <set>
#include <system_error>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "units/hero_skills/HeroAppearance.h"

namespace {

const std::string kPrize = "ABConfig/Prize";

// The codes the draw resolves into a reward, and what each can give.
bool DrawCode(const std::string& code) {
    // Built once, on the first call. The match is exact, so a code that differs in case or length
    // is not accepted.
    static const std::set<std::string> codes = {"I00",  "I01",  "I02",  "I03",         "TTW0",
                                                "TTW1", "TTW2", "TTW3", "HeroPiece00", "bp01",
                                                "bp02", "bp03", "bp04", "bp05"};
    return codes.count(code) > 0;
}

// The price keys of "Outlet01" a sale good drawn from `code` needs.
std::vector<std::string> PriceKeys(const std::string& code) {
    // Some codes stand for goods priced under other codes: a drawn "I00" needs price rows for both
    // "I01" and "I03", and "TTW0" needs the one of "TTW2". Any other code is its own price key.
    if (code == "I00") return {"I01", "I03"};
    if (code == "TTW0") return {"TTW2"};
    return {code};
}

// Picks the skin class by hero, since each hero's skin asset has its own type, and returns it
// through the common base. Null means either that the asset does not exist or that it could not be
// loaded; CheckSkins reports both as missing.
std::shared_ptr<const HeroAppearance> LoadSkin(const std::string& hero, const std::string& name) {
    const std::string bundle = "ABPrefab/Hero/" + hero;
    // Tested before loading, so an absent skin returns null without a load being tried.
    if (!lf::AssetStore::Exists(bundle, name)) return nullptr;
    if (hero == "Girl") return lf::AssetStore::Load<HeroGirlSkinMsg>(bundle, name);
    if (hero == "Hero2") return lf::AssetStore::Load<Hero2SkinMsg>(bundle, name);
    if (hero == "Hero3") return lf::AssetStore::Load<Hero3SkinMsg>(bundle, name);
    if (hero == "Hero4") return lf::AssetStore::Load<Hero4SkinMsg>(bundle, name);
    // Every hero name not matched above ends here, so a further hero needs a branch of its own
    // before this line.
    return lf::AssetStore::Load<Hero5SkinMsg>(bundle, name);
}

}  // namespace

void RewardFamily::Load(ContentIndex& index, ContentProblems& problems) {
    // Only loaded tables enter the map, which lets Check dereference every entry without a null
    // test.
    for (const char* name : {"C01", "C02", "C03"}) {
        if (auto table = lf::AssetStore::Load<ChestData>(kPrize, name))
            chests_[name] = table;
        else
            problems.Add(kPrize + "/" + name, "", "the chest table is missing");
        index.ClaimAsset(kPrize, std::string(name) + ".json");
    }
    // Without "Outlet01" in this map CheckPrices has nothing to read and returns early.
    for (const char* name : {"Outlet01", "Outlet02"}) {
        if (auto table = lf::AssetStore::Load<OutletData>(kPrize, name))
            sales_[name] = table;
        else
            problems.Add(kPrize + "/" + name, "", "the sale table is missing");
        index.ClaimAsset(kPrize, std::string(name) + ".json");
    }
    texts_ = lf::AssetStore::Load<AllPropDes>(AllPropDes::kBundle, AllPropDes::kName);
    if (!texts_) problems.Add("ABConfig/Show/AllPropDes", "", "the reward texts are missing");
    index.ClaimAsset(AllPropDes::kBundle, std::string(AllPropDes::kName) + ".json");
    // When this stays null, CheckSkins is skipped and CheckTexts asks for no skin entries, but its
    // other checks still run.
    skins_ =
        lf::AssetStore::Load<HeroSuitPriceConfig>(HeroSuitPriceConfig::kBundle, HeroSuitPriceConfig::kName);
    if (!skins_) problems.Add("ABConfig/HeroSuit/HeroSuitPriceConfig", "", "the skin table is missing");
    index.ClaimAsset(HeroSuitPriceConfig::kBundle, std::string(HeroSuitPriceConfig::kName) + ".json");
}

void RewardFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    for (const auto& [name, table] : chests_)
        CheckRows(kPrize + "/" + name, table->RandomChestTypeDatas, false, problems);
    // The sale rows are converted to plain draw rows so that CheckRows can take them. The currency
    // and price are not tested there; CheckPrices reads those from the original table.
    for (const auto& [name, table] : sales_)
        CheckRows(
            kPrize + "/" + name,
            std::vector<SingleRandomData>(table->spSellRandomData.begin(), table->spSellRandomData.end()),
            true, problems);
    CheckPrices(problems);
    CheckTexts(index, problems);
    CheckSkins(index, problems);
}

// Tests the rows of one table by themselves. The sale flag selects the field name used in
// problems, the function that classifies a code and the kinds that are allowed.
void RewardFamily::CheckRows(const std::string& asset, const std::vector<SingleRandomData>& rows, bool sale,
                             ContentProblems& problems) const {
    if (rows.empty()) problems.Add(asset, "", "has no rows: every draw would give the 500-gold default");
    bool anyWeight = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SingleRandomData& row = rows[i];
        const std::string at = content::Index(sale ? "spSellRandomData" : "RandomChestTypeDatas", i);
        // A sale and a chest classify codes by different functions. The chain below reports at
        // most one problem for a row's code: an unknown code first, then a kind that the table may
        // not hold.
        const AwardType kind = sale ? PrizeHelper::CheckGoodsTypeForSpSell(row.RandomType)
                                    : PrizeHelper::CheckGoodsType(row.RandomType);
        // Pass points ("bp01" ...) are drawn but classify as no good: a chest drops them and the sale
        // cannot price them.
        if (!DrawCode(row.RandomType))
            problems.Add(asset, at + ".RandomType",
                         "\"" + row.RandomType + "\" is not a code the draw resolves");
        else if (sale && kind != AwardType::Prop && kind != AwardType::NewTalent &&
                 kind != AwardType::HeroPiece)
            problems.Add(asset, at + ".RandomType",
                         "\"" + row.RandomType + "\" is no good the sale can price");
        else if (!sale && kind == AwardType::None)
            problems.Add(asset, at + ".RandomType", "a chest drops pass points: \"" + row.RandomType + "\"");
        // Amounts 0 to 5 and 3 to 2 are both reported, while 1 to 1 is a valid range of one value.
        if (row.MinValue < 1 || row.MaxValue < row.MinValue)
            problems.Add(asset, at,
                         "amounts " + std::to_string(row.MinValue) + " to " + std::to_string(row.MaxValue) +
                             " are not a range from 1 up");
        if (row.Weight < 0) problems.Add(asset, at + ".Weight", "is below 0");
        // One positive weight is enough for the whole table: weights 0, 0, 5 pass, while 0, 0, 0
        // give a single problem for the table after the loop. An empty table is left out there
        // because it was already reported at the top.
        anyWeight = anyWeight || row.Weight > 0;
    }
    // The sale's price rows of weight 0 are never drawn; a chest or a free cell needs something to draw.
    if (!rows.empty() && !anyWeight) problems.Add(asset, "", "no row has a weight above 0");
}

// Works in two steps: collect the price keys that the paid table can require, then look for a
// usable price row for each. The rows play both parts, since the same list holds the goods to draw
// and their prices.
void RewardFamily::CheckPrices(ContentProblems& problems) const {
    auto paid = sales_.find("Outlet01");
    if (paid == sales_.end()) return;
    const std::string asset = kPrize + "/Outlet01";
    const auto& rows = paid->second->spSellRandomData;
    // The fixed cells (props 1 and 3) and every good a drawable row of the paid table gives.
    std::set<std::string> keys = {"I01", "I03"};
    // Rows of weight 0 add no key, because they are never drawn, yet they can still serve as price
    // rows below. Codes the draw does not resolve are skipped, as CheckRows has already reported
    // them. The set keeps a key needed by several rows from being reported more than once.
    for (const SingleRandomDataSpSell& row : rows)
        if (row.Weight > 0 && DrawCode(row.RandomType))
            for (const std::string& key : PriceKeys(row.RandomType))
                keys.insert(key);
    for (const std::string& key : keys) {
        const SingleRandomDataSpSell* found = nullptr;
        for (const SingleRandomDataSpSell& row : rows)
            if (row.RandomType == key) {
                // The first row with the code decides. A later duplicate is not looked at, even if
                // it has a valid price and the first has none.
                found = &row;
                break;
            }
        if (!found)
            problems.Add(asset, "spSellRandomData", "has no price row for the good \"" + key + "\"");
        else if (found->resType == ResourceType::None || found->price <= 0)
            problems.Add(asset, "spSellRandomData",
                         "the price row of \"" + key + "\" names no currency or price");
    }
}

// Goes through the table in both directions: first that the text keys of every entry have texts,
// then that every kind and key in the shown list has an entry.
void RewardFamily::CheckTexts(const ContentIndex& index, ContentProblems& problems) const {
    if (!texts_) return;
    const std::string asset = "ABConfig/Show/AllPropDes";
    for (std::size_t i = 0; i < texts_->allPropDes.size(); ++i) {
        const PropDes& d = *texts_->allPropDes[i];
        for (const auto& [field, key] :
             {std::pair<const char*, const std::string*>{"titleKey", &d.titleKey}, {"desKey", &d.desKey}})
            if (!index.HasTextKey(*key))
                problems.Add(asset, content::Index("allPropDes", i) + "." + field,
                             "text key \"" + *key + "\" has no text");
    }
    // What the prize and description windows look up in the table: the kinds shown by their entry, with
    // every key they can carry.
    std::vector<std::pair<AwardType, std::string>> shown = {
        {AwardType::None, ""},     {AwardType::Gold, ""},   {AwardType::Diamond, ""},
        {AwardType::Prop, "1"},    {AwardType::Prop, "2"},  {AwardType::Prop, "3"},
        {AwardType::Chest, "1"},   {AwardType::Chest, "2"}, {AwardType::Chest, "3"},
        {AwardType::TowerAtk, ""}, {AwardType::Energy, ""}, {AwardType::HeroPiece, "HeroPiece00"}};
    // Each hero needs two entries under its name, one as a hero and one as that hero's pieces.
    for (const std::string& hero : ContentIndex::HeroNames()) {
        shown.emplace_back(AwardType::Hero, hero);
        shown.emplace_back(AwardType::HeroPiece, hero);
    }
    for (const char* pass : {"bp01", "bp02", "bp03", "bp04", "bp05"})
        shown.emplace_back(AwardType::BPResource, pass);
    // HeroClass values start at 1 while the name list starts at 0, hence h + 1. A skin's key is
    // the hero's name and the row number, so a hero "Hero2" with two skins needs "Hero2_0" and
    // "Hero2_1".
    if (skins_)
        for (std::size_t h = 0; h < ContentIndex::HeroNames().size(); ++h)
            if (const auto* suits = skins_->Suits(static_cast<HeroClass>(h + 1)))
                for (std::size_t i = 0; i < suits->size(); ++i)
                    shown.emplace_back(AwardType::Skin,
                                       ContentIndex::HeroNames()[h] + "_" + std::to_string(i));
    // An empty key matches on the kind alone, so any entry of type Gold satisfies Gold. With a
    // key, kind and thingType must both match.
    for (const auto& [type, key] : shown) {
        bool found = false;
        for (const auto& d : texts_->allPropDes)
            found = found || (d->awardType == type && (key.empty() || d->thingType == key));
        if (!found)
            problems.Add(asset, "allPropDes",
                         "has no entry for " + std::string(lf::EnumNames::NameOf(type).value_or("?")) +
                             (key.empty() ? "" : " \"" + key + "\""));
    }
}

// Walks the skin table hero by hero and ties each row to its asset by position: row i belongs to
// "SkinMsg_<i>". Reordering or removing rows therefore changes which asset a row is checked
// against.
void RewardFamily::CheckSkins(const ContentIndex& index, ContentProblems& problems) const {
    if (!skins_) return;
    const std::string asset = "ABConfig/HeroSuit/HeroSuitPriceConfig";
    // Stays set for the whole loop and is cleared after it. The loop leaves a hero with continue,
    // never with return; an early return added here would have to clear the flag first.
    index.quiet = true;
    for (std::size_t h = 0; h < ContentIndex::HeroNames().size(); ++h) {
        const std::string& hero = ContentIndex::HeroNames()[h];
        const std::string field = "Hero" + std::to_string(h + 1) + "Suits";
        const auto* suits = skins_->Suits(static_cast<HeroClass>(h + 1));
        // No list and an empty list count the same. The continue also skips the search for a
        // surplus asset, which needs the list's size.
        if (!suits || suits->empty()) {
            problems.Add(asset, field, "needs the hero's default skin");
            continue;
        }
        for (std::size_t i = 0; i < suits->size(); ++i) {
            const HeroSuitMsg& s = (*suits)[i];
            const std::string at = content::Index(field, i);
            if (!index.HasTextKey(s.skinNameKey))
                problems.Add(asset, at + ".skinNameKey", "text key \"" + s.skinNameKey + "\" has no text");
            // 0 and 0.25 pass; 1 and -0.1 are reported.
            if (s.propertyAddValue < 0 || s.propertyAddValue >= 1)
                problems.Add(asset, at + ".propertyAddValue", "is not a fraction from 0 below 1");
            // Only these two ways of unlocking need a price; for any other the price is not looked
            // at.
            if ((s.unlockType == SkinUnlockType::Gold || s.unlockType == SkinUnlockType::Diamond) &&
                s.unlockPrice <= 0)
                problems.Add(asset, at + ".unlockPrice", "a skin bought for gold or diamonds needs a price");
            const std::string name = "SkinMsg_" + std::to_string(i);
            // A missing asset and one without a figure are separate problems: the first is filed
            // under the table's row, the second under the skin asset itself.
            std::shared_ptr<const HeroAppearance> look = LoadSkin(hero, name);
            if (!look)
                problems.Add(asset, at, "its skin asset ABPrefab/Hero/" + hero + "/" + name + " is missing");
            else if (!look->currentSkinPuppet)
                problems.Add("ABPrefab/Hero/" + hero + "/" + name, "currentSkinPuppet",
                             "names no figure template");
        }
        // A skin asset past the table's list can never be worn.
        const std::string beyond = "SkinMsg_" + std::to_string(suits->size());
        // Rows count from 0, so the size is the first number without a row: with three rows,
        // SkinMsg_0 to SkinMsg_2 are needed and SkinMsg_3 must not exist.
        if (lf::AssetStore::Exists("ABPrefab/Hero/" + hero, beyond))
            problems.Add("ABPrefab/Hero/" + hero + "/" + beyond, "", "has no row in the skin table");
    }
    index.quiet = false;
}
