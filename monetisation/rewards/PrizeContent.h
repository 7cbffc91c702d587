#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/Award.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/SingleRandomData.h"
#include "monetisation/rewards/OutletData.h"
#include "profile/OutletIfo.h"

class ChestData;
class StageConfig;

// The reward rolls: chests of the three levels, single random talents, props, hero pieces and pass
// points, the six goods of a fresh special sale and the four clear rewards of a stage, each drawn from a
// weighted table of "ABConfig/Prize" (or the stage's own list). Stateless: every roll reads the tables and
// the profile and returns new records, which the caller grants and shows. Random numbers come from the
// engine's generator, so a seed (lf::Random::InitState) repeats a roll. A reward that cannot be given
// becomes 500 gold (Award::Default).
class PrizeContent {
  public:
    static constexpr const char* kBundle = "ABConfig/Prize";

    // Level 3 a diamond chest, 2 a gold chest, any other value a silver chest.
    static ChestInfo GetChestContentByChestLevel(int level);
    // "C01", "C02" and "C03" with the tuning asset's draw counts (chestSilverCount ...).
    static ChestInfo GetSilverChestContent();
    static ChestInfo GetGoldChestContent();
    static ChestInfo GetDiamondChestContent();
    // Three special talents ("TTW2"), in order.
    static std::vector<Award> GetRandomTalent();
    // One talent of the pool that `talentKey` names ("TTW0" to "TTW3"), amount 1; 500 gold when the code
    // yields nothing.
    static Award GetSingleRandomTalent(std::string_view talentKey);
    // The six cells of a fresh special sale: the free ad cell drawn from "Outlet02", one prop 1, one prop
    // 3, then three goods of "Outlet01", each priced by its kind's row of "Outlet01".
    static std::vector<OutletIfo> GetSpSellGoods();
    // Four draws from the stage's randomRewardList.
    static std::array<Award, 4> GetStageThroughReward(const StageConfig& sc);

    // ---- The steps the rolls are made of ----
    // The weighted draw: exactly `count` awards from `table`, a working copy the draw changes. Each slot
    // scans the rows from the last for the first whose running weight (CacluteWeight, the sum of the
    // weights before it) is not above a roll in [0, total), so ties go to the later row; the amount is
    // drawn from MinValue to MaxValue, both included. A row whose code yields nothing leaves the table
    // and its slot is drawn again; an empty table gives 500 gold a slot.
    static std::vector<Award> GetAwards(std::vector<SingleRandomData>& table, int count);
    // The award a reward code gives (amount 0): "I00" prop 1 or 3, "I01" to "I03" that prop, "TTW0" to
    // "TTW3" a talent of the pool, "HeroPiece00" a hero that can still grow, "bp01" to "bp05" points of
    // a pass not yet completed; none for any other code and when the pool has nothing left.
    static std::optional<Award> GetRandomContent(std::string_view code);
    // The pieces of one random growing hero, added `count` times to `info`; unchanged with no such hero.
    static ChestInfo& GetRandomHeroPiece(int count, ChestInfo& info);
    // The heroes below the level cap and below five stars, in class order.
    static void CanUpHero(std::vector<HeroClass>& heroes);
    // Folds awards into a chest's counts (amounts truncated); kinds a chest cannot hold are dropped.
    static ChestInfo& ChangeRewardListToChestInfo(const std::vector<Award>& awards, ChestInfo& info);
    // The price row of "Outlet01" for a good; none (logged) for a kind the sale does not sell or a key
    // with no row.
    static std::optional<SingleRandomDataSpSell> GetSpSellGoodsResourceAndPrice(const Award& award);
    static std::optional<SingleRandomDataSpSell> FindSuitOutlet(const std::string& key);

  private:
    static ChestInfo GetChestReward(const std::string& name, int count, int level);
    static std::vector<OutletIfo> ChangeAwardsToOutLetInfo(const std::vector<Award>& awards);
    static std::optional<Award> GetRandomProp();
    static std::optional<Award> GetProp(std::string_view code);
    static std::optional<Award> GetBP(std::string_view code);
    static std::optional<Award> RandomSingleTalent(const std::vector<std::string>& pool);
    static std::optional<Award> RandomHeroPiece();
    // The rows of a sale table as draw rows (a missing table is logged and draws as an empty one).
    static std::vector<SingleRandomData> SaleRows(const char* name);
};
