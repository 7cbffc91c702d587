/*
 * Rolls rewards in two stages: a weighted table picks a reward code, then the code is resolved
 * into an award against the player's current profile. GetAwards is the shared core; chests fold
 * its result into counts, the sale turns it into priced cells, and a stage takes it as a fixed
 * array. Resolving leaves the amount at 0, and the caller fills it in. The draw rewrites and
 * shrinks its table, so the rolls here hand it their own copy of the rows.
 */
#include "monetisation/rewards/PrizeContent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "monetisation/rewards/ChestData.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/SaveData.h"
#include "towers/talents/TowerTalentCollection.h"

namespace {

const GlobalConfig* Tuning() {
    return Global::GetGlobalConfig();
}

}  // namespace

// ---- Chests ----

ChestInfo PrizeContent::GetChestContentByChestLevel(int level) {
    if (level == 3) return GetDiamondChestContent();
    if (level == 2) return GetGoldChestContent();
    return GetSilverChestContent();
}

ChestInfo PrizeContent::GetSilverChestContent() {
    const GlobalConfig* g = Tuning();
    // With no tuning asset the count is 0, so nothing is drawn and the chest carries just its
    // level. The last argument is the level stored in the result; the table is chosen by name
    // alone.
    return GetChestReward("C01", g ? g->chestSilverCount : 0, 1);
}

ChestInfo PrizeContent::GetGoldChestContent() {
    const GlobalConfig* g = Tuning();
    return GetChestReward("C02", g ? g->chestGoldCount : 0, 2);
}

ChestInfo PrizeContent::GetDiamondChestContent() {
    const GlobalConfig* g = Tuning();
    return GetChestReward("C03", g ? g->chestDiamondCount : 0, 3);
}

ChestInfo PrizeContent::GetChestReward(const std::string& name, int count, int level) {
    std::vector<SingleRandomData> table;
    // The rows are copied out of the loaded asset because the draw overwrites running weights and
    // erases rows, which must not happen to the object that Load returned.
    if (std::shared_ptr<ChestData> data = ABOperation::Load<ChestData>(name, kBundle))
        table = data->RandomChestTypeDatas;
    else
        lf::Debug::LogError(std::string("PrizeContent: the chest table ") + kBundle + "/" + name +
                            " is missing; it draws as an empty table (500 gold a draw)");
    ChestInfo info;
    info.chestLevel = level;
    return ChangeRewardListToChestInfo(GetAwards(table, count), info);
}

// Adds to whatever `info` already holds, so several lists can be folded into one chest. Two awards
// of 500 gold and one of prop "1" with amount 2 raise goldCount by 1000 and I01Count by 2. The
// returned reference is `info` itself.
ChestInfo& PrizeContent::ChangeRewardListToChestInfo(const std::vector<Award>& awards, ChestInfo& info) {
    for (const Award& award : awards) {
        const int amount = award.Amount();
        const std::string& key = award.rewardThingType;
        switch (award.awardType) {
            case AwardType::Gold:
                info.goldCount += amount;
                break;
            case AwardType::Diamond:
                info.diamondCount += amount;
                break;
            case AwardType::Prop:
                if (key == "1") info.I01Count += amount;
                if (key == "2") info.I02Count += amount;
                if (key == "3") info.I03Count += amount;
                break;
            case AwardType::NewTalent:
                // A talent id with no asset is left out, so the chest lists just talents that can
                // be looked up.
                if (TowerTalentCollection::GetAssetFormID(key)) info.SaveTTW(key, amount);
                break;
            case AwardType::HeroPiece: {
                // RandomHeroPiece wrote this key with NameOf, so parsing it by name gives back the
                // same hero.
                const HeroClass hero = lf::EnumNames::FromName<HeroClass>(key).value_or(HeroClass::None);
                info.SaveHeroPiece(hero, amount);
                break;
            }
            default:
                break;
        }
    }
    return info;
}

// ---- The weighted draw ----

std::vector<Award> PrizeContent::GetAwards(std::vector<SingleRandomData>& table, int count) {
    // Each pass either appends an award or removes a row, so the loop ends after at most `count`
    // plus the number of rows passes. A count of 0 or less returns an empty list at once.
    std::vector<Award> awards;
    while (static_cast<int>(awards.size()) < count) {
        // Also reached when the draw itself has emptied the table. Filling the remaining slots
        // keeps the promised size, which GetStageThroughReward depends on.
        if (table.empty()) {
            awards.push_back(Award::Default());
            continue;
        }
        // Each row's running weight is the sum of the weights before it.
        int total = 0;
        // Summed again on each pass, since an erased row shifts the sums after it. Weights 50, 30
        // and 20 give running weights 0, 50 and 80 with total 100; a roll of 65 skips the third
        // row (80) and takes the second (50). With the second row erased, the sums become 0 and 50
        // with total 70.
        for (SingleRandomData& row : table) {
            row.CacluteWeight = total;
            total += row.Weight;
        }
        const int roll = lf::Random::Range(0, total);
        // From the last row back, the first whose running weight is not above the roll: a tie goes to the
        // later row, so a row of weight 0 is never chosen while any row has positive weight, and with
        // all weights 0 the last row is.
        size_t chosen = 0;
        // Testing before decrementing lets the unsigned index reach row 0 and stop there without
        // wrapping round.
        for (size_t i = table.size(); i-- > 0;) {
            if (table[i].CacluteWeight <= roll) {
                chosen = i;
                break;
            }
        }
        // Refers into the table, so it must not be used once the row has been erased.
        const SingleRandomData& row = table[chosen];
        // The weights choose a row before anyone knows whether its code can still give something.
        // A failed row leaves just this working copy; the next roll starts from the full table and
        // tries it again.
        if (std::optional<Award> award = GetRandomContent(row.RandomType)) {
            // The upper bound of Range is exclusive, hence the + 1: MinValue 2 and MaxValue 4 call
            // Range(2, 5), which yields 2, 3 or 4.
            award->addValue = static_cast<float>(lf::Random::Range(row.MinValue, row.MaxValue + 1));
            awards.push_back(std::move(*award));
        } else {
            // A row that can no longer give anything drops out; the slot is drawn again.
            table.erase(table.begin() + static_cast<std::ptrdiff_t>(chosen));
        }
    }
    return awards;
}

// Turns a code into a kind and key, with the amount still 0. No branch gives gold, so gold in a
// draw comes from the default award of an empty table.
std::optional<Award> PrizeContent::GetRandomContent(std::string_view code) {
    if (code == "I00") return GetRandomProp();
    if (code == "I01" || code == "I02" || code == "I03") return GetProp(code);
    std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
    // Both codes share one pool. A missing catalogue counts as an exhausted pool, so GetAwards
    // drops the row instead of failing.
    if (code == "TTW0" || code == "TTW2") {
        if (!catalogue) return std::nullopt;
        return RandomSingleTalent(catalogue->GetAllUnLockedSpTalent());
    }
    if (code == "TTW1") {
        if (!catalogue) return std::nullopt;
        return RandomSingleTalent(catalogue->GetALLLevelOneTalent());
    }
    if (code == "TTW3") {
        if (!catalogue) return std::nullopt;
        return RandomSingleTalent(catalogue->GetLevelThreeTalent());
    }
    if (code == "HeroPiece00") return RandomHeroPiece();
    // The length test keeps "bp1" out without a log entry, while a four-character code goes on to
    // GetBP, which logs a name it does not know.
    if (code.size() == 4 && code.substr(0, 2) == "bp") return GetBP(code);
    return std::nullopt;
}

std::optional<Award> PrizeContent::GetRandomProp() {
    static constexpr const char* kDigits[] = {"1", "3"};
    // Range(0, 2) gives index 0 or 1. Prop 2 is not among the choices and is reached through its
    // own code "I02".
    return Award(AwardType::Prop, 0, kDigits[lf::Random::Range(0, 2)]);
}

std::optional<Award> PrizeContent::GetProp(std::string_view code) {
    // Reads the third character unchecked, so the code must have at least three; GetRandomContent
    // calls this just for "I01" to "I03". "I02" becomes key "2".
    return Award(AwardType::Prop, 0, std::string(1, code[2]));
}

std::optional<Award> PrizeContent::GetBP(std::string_view code) {
    const std::optional<BattlePassType> pass = lf::EnumNames::FromName<BattlePassType>(code);
    if (!pass || *pass == BattlePassType::none) {
        lf::Debug::LogError("PrizeContent: \"" + std::string(code) +
                            "\" names no battle pass; it gives nothing");
        return std::nullopt;
    }
    // Points of a pass are given while the player's level in it is below the pass's level count.
    const std::optional<int> levels = GameHooks::Get().BattlePassLevelCount(*pass);
    // An unknown level count is treated like a finished pass. With 30 levels, a player at level 29
    // still gets points and one at level 30 does not.
    if (!levels || SaveData::GetCurrBPLevel(*pass) >= *levels) return std::nullopt;
    return Award(AwardType::BPResource, 0, std::string(code));
}

std::optional<Award> PrizeContent::RandomSingleTalent(const std::vector<std::string>& pool) {
    // A copy of the pool without the talents whose wall level has reached the cap; the catalogue's own
    // lists are never changed.
    std::vector<std::string> open;
    for (const std::string& id : pool)
        if (SaveData::GetTalentWallLevel(id) < Global::MaxTalentWallLevel) open.push_back(id);
    // Must come before the draw: with no talent left there is no valid index to pick.
    if (open.empty()) return std::nullopt;
    return Award(AwardType::NewTalent, 0,
                 open[static_cast<size_t>(lf::Random::Range(0, static_cast<int>(open.size())))]);
}

// A hero drops out on reaching either cap, even with room left under the other. The fixed order
// matters for seeded rolls, because the random index is a position in this list.
void PrizeContent::CanUpHero(std::vector<HeroClass>& heroes) {
    heroes.clear();
    for (HeroClass hero :
         {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero4, HeroClass::Hero5})
        if (SaveData::GetHeroLevel(hero) < Global::MaxHeroLevel &&
            SaveData::GetHeroStar(hero) < Global::MaxHeroStar)
            heroes.push_back(hero);
}

std::optional<Award> PrizeContent::RandomHeroPiece() {
    std::vector<HeroClass> heroes;
    CanUpHero(heroes);
    if (heroes.empty()) return std::nullopt;
    const HeroClass hero = heroes[static_cast<size_t>(lf::Random::Range(0, static_cast<int>(heroes.size())))];
    return Award(AwardType::HeroPiece, 0, std::string(lf::EnumNames::NameOf(hero).value_or("")));
}

ChestInfo& PrizeContent::GetRandomHeroPiece(int count, ChestInfo& info) {
    std::vector<HeroClass> heroes;
    CanUpHero(heroes);
    if (heroes.empty()) return info;
    // The hero is drawn once for the whole count: 5 pieces all go to the same one.
    info.SaveHeroPiece(heroes[static_cast<size_t>(lf::Random::Range(0, static_cast<int>(heroes.size())))],
                       count);
    return info;
}

// ---- Talents ----

std::vector<Award> PrizeContent::GetRandomTalent() {
    std::vector<Award> awards;
    // The draws are independent and nothing is removed between them, so the same talent can appear
    // more than once.
    for (int i = 0; i < 3; ++i)
        awards.push_back(GetSingleRandomTalent("TTW2"));
    return awards;
}

Award PrizeContent::GetSingleRandomTalent(std::string_view talentKey) {
    std::optional<Award> award = GetRandomContent(talentKey);
    // The kind is checked too: "I01" resolves to a prop, which is not a talent, so it is replaced
    // as well.
    if (!award || award->awardType != AwardType::NewTalent) return PrizeHelper::GetDefauleAward();
    award->addValue = 1;
    return *award;
}

// ---- The special sale ----

std::vector<SingleRandomData> PrizeContent::SaleRows(const char* name) {
    std::vector<SingleRandomData> rows;
    if (std::shared_ptr<OutletData> data = ABOperation::Load<OutletData>(name, kBundle)) {
        // Storing a sale row as a plain draw row cuts off its currency and price. They are looked
        // up again after the draw, by the kind of good that came out.
        for (const SingleRandomDataSpSell& row : data->spSellRandomData)
            rows.push_back(row);
    } else {
        lf::Debug::LogError(std::string("PrizeContent: the sale table ") + kBundle + "/" + name +
                            " is missing; it draws as an empty table (500 gold a draw)");
    }
    return rows;
}

// The order of the list is significant: ChangeAwardsToOutLetInfo makes the first entry the free
// cell. The tables need named variables because the draw changes them in place.
std::vector<OutletIfo> PrizeContent::GetSpSellGoods() {
    std::vector<Award> awards;
    std::vector<SingleRandomData> free = SaleRows("Outlet02");
    for (Award& a : GetAwards(free, 1))
        awards.push_back(std::move(a));
    awards.emplace_back(AwardType::Prop, 1, "1");
    awards.emplace_back(AwardType::Prop, 1, "3");
    std::vector<SingleRandomData> paid = SaleRows("Outlet01");
    // The three slots share one working table. A row that could give nothing in one slot stays
    // gone for the next, but a row that gave a good remains, so a kind can repeat.
    for (Award& a : GetAwards(paid, 3))
        awards.push_back(std::move(a));
    return ChangeAwardsToOutLetInfo(awards);
}

std::vector<OutletIfo> PrizeContent::ChangeAwardsToOutLetInfo(const std::vector<Award>& awards) {
    std::vector<OutletIfo> cells;
    for (size_t i = 0; i < awards.size(); ++i) {
        const Award& award = awards[i];
        OutletIfo cell;
        cell.awardType = award.awardType;
        // A prop key is turned back into its code, "3" into "I03"; other kinds keep their item
        // key, such as a hero name for pieces.
        cell.cellId =
            award.awardType == AwardType::Prop ? "I0" + award.rewardThingType : award.rewardThingType;
        cell.value = award.Amount();
        // The free cell skips the price lookup. In the other cells a failed lookup leaves the
        // currency and price that OutletIfo starts with.
        if (i == 0) {
            cell.isAdCell = true;
        } else if (std::optional<SingleRandomDataSpSell> price = GetSpSellGoodsResourceAndPrice(award)) {
            cell.ResourceType = price->resType;
            cell.price = price->price;
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Maps a concrete award back to the code of its price row: prop "1" to "I01", a talent to its pool
// code, and any hero's pieces to "HeroPiece00". Prices therefore depend on the kind, not on the
// talent or hero drawn.
std::optional<SingleRandomDataSpSell> PrizeContent::GetSpSellGoodsResourceAndPrice(const Award& award) {
    std::string key;
    switch (award.awardType) {
        case AwardType::Prop:
            key = "I0" + award.rewardThingType;
            break;
        case AwardType::NewTalent: {
            std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
            // Without a catalogue the talent is priced as "TTW1".
            key = catalogue ? catalogue->CheckTalentType(award.rewardThingType) : "TTW1";
            break;
        }
        case AwardType::HeroPiece:
            key = "HeroPiece00";
            break;
        default: {
            const std::optional<std::string_view> name = lf::EnumNames::NameOf(award.awardType);
            lf::Debug::LogError("类型" + std::string(name.value_or("?")) + "并不属于特卖场商品类型");
            return std::nullopt;
        }
    }
    return FindSuitOutlet(key);
}

// The first matching row wins and its weight is ignored, so a row of weight 0 can serve purely as
// a price row. The row is returned by value and does not depend on the loaded table staying alive.
std::optional<SingleRandomDataSpSell> PrizeContent::FindSuitOutlet(const std::string& key) {
    if (std::shared_ptr<OutletData> data = ABOperation::Load<OutletData>("Outlet01", kBundle))
        for (const SingleRandomDataSpSell& row : data->spSellRandomData)
            if (row.RandomType == key) return row;
    lf::Debug::LogError("特卖场特卖类型：" + key + "未找到");
    return std::nullopt;
}

// ---- Stage rewards ----

std::array<Award, 4> PrizeContent::GetStageThroughReward(const StageConfig& sc) {
    // The stage's configuration is const, and the draw needs a list it may change.
    std::vector<SingleRandomData> table = sc.randomRewardList;
    // The count must equal the array size: the copy below has no bounds check, and GetAwards
    // returns exactly the number asked for.
    std::vector<Award> drawn = GetAwards(table, 4);
    std::array<Award, 4> awards;
    std::copy(drawn.begin(), drawn.end(), awards.begin());
    return awards;
}
