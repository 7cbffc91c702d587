/*
 * Works out what a player owns before each stage by replaying rewards against upgrade prices. The
 * price tables are loaded from assets and each stage's expected reward is summed from its JSON;
 * Replay then carries gold, pieces, levels and unlocked towers from stage to stage in one set of
 * running totals, so the stages must come in playing order. The resulting steps are written as
 * JSON, and the ExpectedProgress readers take the same keys back for lookup by chapter and stage.
 */
#include "tools/generator/ProgressModel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/AssetStore.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/records/TowerTalentCostCollection.h"
#include "towers/talents/TowerTalentCollection.h"

namespace {

// The hero's progress steps and the special talents' progress steps before a star-up.
constexpr int kTalentSteps = 10;

// Due once the furthest stage (chapter, stage) has passed the unlock's stage, as the victory recount says.
bool Due(int unlockChapter, int unlockStage, int chapter, int stage) {
    // An unlock at chapter 2, stage 5 is due at (2, 5) and at (3, 1), but not at (2, 4).
    return unlockChapter < chapter || (unlockChapter == chapter && stage >= unlockStage);
}

}  // namespace

// Loads all four assets before copying anything, so a failed load returns default prices with
// `error` set. On success `error` is left as the caller passed it, so it should start empty.
ProgressModel::Prices ProgressModel::Prices::FromContent(std::string& error) {
    Prices p;
    auto hero = lf::AssetStore::Load<HeroDataCollection>("ABPrefab/Hero/Common", "HeroDataCollection");
    auto cost =
        lf::AssetStore::Load<TowerTalentCostCollection>(TowerTalentCollection::kBundle, "TowerTalentCost");
    auto talents = lf::AssetStore::Load<TowerTalentCollection>(TowerTalentCollection::kBundle,
                                                               TowerTalentCollection::kAssetName);
    auto global = lf::AssetStore::Load<GlobalConfig>("ABConfig/General", "GlobalConfig");
    if (!hero || !cost || !talents || !global) {
        error =
            "the hero table, the talent cost table, the talent catalogue or the tuning asset cannot be read";
        return p;
    }
    for (std::size_t i = 0; i < hero->UpCostValueList.size(); ++i) {
        // Only gold is earned by the model: a level priced otherwise is out of its reach.
        const bool gold = i >= hero->UpCostTypeList.size() || hero->UpCostTypeList[i] == 1;
        // The -1 keeps later levels at their index; Replay's offer refuses negative costs, so the
        // hero stops at such a level. A level without a type entry counts as gold.
        p.heroLevelGold.push_back(gold ? hero->UpCostValueList[i] : -1);
    }
    p.heroLevelStars = hero->LevelUpNeddStar;
    p.heroLevelAward = hero->UpUnlockTypeList;
    p.heroLevelAwardValue = hero->UpUnlockValueList;
    for (const UpStarMsg& star : hero->upStarMsgList)
        p.heroStars.push_back(
            {star.needPieceCount, star.resType == ResourceType::Gold ? star.needResCount : -1});
    for (const TalentUpCost& row : cost->MidLevelCost) {
        TalentLevel level;
        level.stepGold = row.upLevelCostType == ResourceType::Gold ? row.upLevelCostNum : 0;
        // Both the steps and the star-up must cost gold. Replay checks this flag before it uses
        // the amounts, since a step in another currency is stored as 0 and would otherwise look
        // free.
        level.payable = row.upLevelCostType == ResourceType::Gold && row.upStarCostType == ResourceType::Gold;
        level.starGold = row.upStarCostNum;
        level.pieces = row.upStarCostPiece;
        p.specialTalent.push_back(level);
    }
    // The key and value lists are parallel, so only the indexes present in both are paired.
    const std::size_t sp = std::min(talents->spTalentKeyList.size(), talents->spTalentValueList.size());
    for (std::size_t i = 0; i < sp; ++i)
        p.specialOf[talents->spTalentKeyList[i]] = talents->spTalentValueList[i];
    const std::size_t n =
        std::min({global->towerUnlockDictKey.size(), global->towerUnlockChapterDictValue.size(),
                  global->towerUnlockStageDictValue.size()});
    for (std::size_t i = 0; i < n; ++i) {
        p.unlockTower.push_back(global->towerUnlockDictKey[i]);
        p.unlockChapter.push_back(global->towerUnlockChapterDictValue[i]);
        p.unlockStage.push_back(global->towerUnlockStageDictValue[i]);
    }
    return p;
}

// Adds up expected values rather than rolling dice, so the same stage config always gives the same
// income. A field that is missing or not a number counts as 0.
ProgressModel::Income ProgressModel::Income::OfStage(const lf::Json& c, int draws) {
    Income in;
    auto number = [](const lf::Json& j, const char* key) {
        return j.contains(key) && j[key].is_number() ? j[key].get<double>() : 0.0;
    };
    in.gold += number(c, "clearStageGold");
    // Each entry pays its gold once per unit, and a missing or zero count still pays for one unit.
    if (c.contains("eConfigList"))
        for (const lf::Json& wave : c["eConfigList"])
            if (wave.contains("ECData"))
                for (const lf::Json& e : wave["ECData"])
                    in.gold += number(e, "goldGet") * std::max(1.0, number(e, "gourpCount"));
    // The guide's fixed first-clear rewards: type 1 is gold.
    if (c.value("useGuideReward", false) && c.contains("guideRewardTypeList") &&
        c.contains("guideRewardCountList")) {
        const lf::Json& types = c["guideRewardTypeList"];
        const lf::Json& counts = c["guideRewardCountList"];
        for (std::size_t i = 0; i < types.size() && i < counts.size(); ++i)
            if (types[i].is_number() && types[i].get<int>() == 1 && counts[i].is_number())
                in.gold += counts[i].get<double>();
    }
    if (c.contains("randomRewardList")) {
        double total = 0;
        for (const lf::Json& row : c["randomRewardList"])
            total += number(row, "Weight");
        // Without any weight there is nothing to share out, and the check also avoids dividing by
        // zero.
        if (total > 0)
            for (const lf::Json& row : c["randomRewardList"]) {
                const std::string code = row.value("RandomType", std::string());
                // The expected number of draws that land on this row: weight 30 of 100 with 4
                // draws gives 1.2, and a row paying 1 to 3 hero pieces then adds 1.2 x 2 = 2.4.
                const double share = number(row, "Weight") / total * draws;
                const double mean = (number(row, "MinValue") + number(row, "MaxValue")) / 2;
                if (code == "HeroPiece00") in.heroPieces += share * mean;
                // A talent draw gives one piece (of a random special talent of an unlocked tower).
                if (code == "TTW0") in.talentPieces += share;
            }
    }
    return in;
}

// For each stage it records the state first, then adds the income, unlocks towers and buys
// upgrades. Progress therefore never includes the reward of the stage it is listed for.
std::vector<ProgressModel::Step> ProgressModel::Replay(const Prices& p,
                                                       const std::vector<std::pair<int, int>>& stages,
                                                       const std::vector<Income>& incomes) {
    std::vector<Step> steps;
    double gold = 0, heroPieces = 0;
    int level = 1, star = 1;
    std::vector<std::string> towers;
    std::map<std::string, int> talents;
    std::map<std::string, double> pieces;  // special talent id -> pieces held
    // The recount after the clear of (chapter, stage): towers that progress has reached.
    auto recount = [&](int chapter, int stage) {
        for (std::size_t i = 0; i < p.unlockTower.size(); ++i) {
            const std::string& id = p.unlockTower[i];
            if (!Due(p.unlockChapter[i], p.unlockStage[i], chapter, stage)) continue;
            // Recounts run after every paid stage, so towers already held are skipped and the list
            // stays in unlock order without duplicates.
            if (std::find(towers.begin(), towers.end(), id) != towers.end()) continue;
            towers.push_back(id);
            if (auto sp = p.specialOf.find(id); sp != p.specialOf.end() && talents[sp->second] <= 0)
                talents[sp->second] = 1;
        }
    };
    // Buys the cheapest upgrade affordable now; false when none is.
    auto buyOne = [&]() {
        enum class Kind { None, Level, Star, Talent };
        Kind best = Kind::None;
        double price = 0;
        std::string talent;
        auto offer = [&](Kind kind, double cost, const std::string& id = {}) {
            // A cost equal to the gold in hand is accepted, so gold can reach 0 but not go below
            // it. The strict comparison below lets the earlier offer win a tie: level, then star,
            // then talents in tower order.
            if (cost < 0 || cost > gold) return;
            if (best == Kind::None || cost < price) {
                best = kind;
                price = cost;
                talent = id;
            }
        };
        const std::size_t L = static_cast<std::size_t>(level);
        // A level with no entry in the star list has no star requirement, while one with no gold
        // entry cannot be bought.
        if (level < p.maxHeroLevel && L - 1 < p.heroLevelGold.size() &&
            (L - 1 >= p.heroLevelStars.size() || star >= p.heroLevelStars[L - 1]))
            offer(Kind::Level, p.heroLevelGold[L - 1]);
        if (const std::size_t s = static_cast<std::size_t>(star) - 1; s < p.heroStars.size()) {
            // Pieces are pooled for all heroes, so a star is offered only when an even share
            // covers it: at 10 pieces and 5 heroes, 49 pooled pieces give 9.8 and fail, 50 pass.
            // The small epsilon keeps a sum of fractions that lands just under a whole number from
            // being rounded down.
            const double share = heroPieces / p.heroes;
            if (std::floor(share + 1e-9) >= p.heroStars[s].pieces) offer(Kind::Star, p.heroStars[s].gold);
        }
        for (const std::string& tower : towers) {
            auto sp = p.specialOf.find(tower);
            if (sp == p.specialOf.end()) continue;
            const int now = talents[sp->second];
            if (now >= p.maxTalentLevel || static_cast<std::size_t>(now) >= p.specialTalent.size()) continue;
            // Entry l - 1 holds the price of reaching level l, so the current level is itself the
            // index of the next one: from level 1, entry 1 prices level 2.
            const Prices::TalentLevel& next = p.specialTalent[static_cast<std::size_t>(now)];
            if (!next.payable || std::floor(pieces[sp->second] + 1e-9) < next.pieces) continue;
            // The ten steps and the star-up are bought as one purchase: 50 gold a step and 200 for
            // the star-up make 700.
            offer(Kind::Talent, kTalentSteps * next.stepGold + next.starGold, sp->second);
        }
        if (best == Kind::None) return false;
        gold -= price;
        if (best == Kind::Level) {
            ++level;
            // The reward for reaching the new level: gold ("1") is spent again.
            const std::size_t k = static_cast<std::size_t>(level) - 2;
            // The level has already been raised here, so reaching level 2 reads entry 0.
            if (k < p.heroLevelAward.size() && k < p.heroLevelAwardValue.size() && p.heroLevelAward[k] == "1")
                gold += p.heroLevelAwardValue[k];
        } else if (best == Kind::Star) {
            // Takes the pieces for every hero, matching the even share tested above, though the
            // gold was charged once. The price must be read before the star goes up, or the next
            // star's pieces would be taken.
            heroPieces -= p.heroes * p.heroStars[static_cast<std::size_t>(star) - 1].pieces;
            ++star;
        } else {
            // As with stars, the pieces are looked up by the level held before the increase.
            pieces[talent] -= p.specialTalent[static_cast<std::size_t>(talents[talent])].pieces;
            ++talents[talent];
        }
        return true;
    };

    // Stage 0 stands for a player who has cleared nothing: an unlock at (1, 0) is granted now, one
    // at (1, 1) waits for the first clear.
    recount(1, 0);
    for (std::size_t k = 0; k < stages.size(); ++k) {
        Step step;
        step.chapter = stages[k].first;
        step.stage = stages[k].second;
        step.heroLevel = level;
        step.heroStar = star;
        // Only the recorded figure drops the fraction; the running total keeps it for later
        // purchases.
        step.gold = static_cast<int>(gold);
        step.towers = towers;
        step.talents = talents;
        steps.push_back(step);
        // A stage without an income still gets its entry, with progress unchanged from there on.
        if (k >= incomes.size()) continue;
        // The first clear pays; its pieces go to the specials of the towers unlocked by then.
        gold += incomes[k].gold;
        heroPieces += incomes[k].heroPieces;
        // Talents at the top level take no share, so the rest get more: 1.2 pieces over 3 open
        // talents give 0.4 each. With none open the pieces are dropped, and the loop below never
        // divides by zero.
        std::vector<std::string> open;
        for (const std::string& tower : towers)
            if (auto sp = p.specialOf.find(tower);
                sp != p.specialOf.end() && talents[sp->second] < p.maxTalentLevel)
                open.push_back(sp->second);
        for (const std::string& id : open)
            pieces[id] += incomes[k].talentPieces / static_cast<double>(open.size());
        // Runs after the pieces are shared, so a tower unlocked by this clear gets none of them,
        // but before the buying, so its talent can be upgraded at once.
        recount(step.chapter, step.stage);
        // Ends because every purchase raises a level, star or talent that is bounded by a cap or
        // by the length of its price table, even when a level award pays gold back.
        while (buyOne()) {
        }
    }
    return steps;
}

// The key names here must match those in the Read functions below. Talents come from a sorted map,
// so their order by id is the same on every run.
lf::Json ProgressModel::ToJson(const std::vector<Step>& steps) {
    lf::Json j = lf::Json::object();
    j["$type"] = ExpectedProgress::kAssetType;
    lf::Json list = lf::Json::array();
    for (const Step& s : steps) {
        lf::Json e = lf::Json::object();
        e["chapter"] = s.chapter;
        e["stage"] = s.stage;
        e["heroLevel"] = s.heroLevel;
        e["heroStar"] = s.heroStar;
        e["gold"] = s.gold;
        e["towers"] = s.towers;
        lf::Json talents = lf::Json::array();
        for (const auto& [id, level] : s.talents)
            talents.push_back({{"id", id}, {"level", level}});
        e["talents"] = talents;
        list.push_back(std::move(e));
    }
    j["stages"] = std::move(list);
    return j;
}

// Takes one id and level pair, the form in which ToJson writes each map entry.
ExpectedProgress::Talent ExpectedProgress::Talent::Read(const lf::JsonReader& r) {
    Talent t;
    t.id = r.String("id", {}, lf::JsonReader::Need::Required);
    t.level = r.Int("level", 0, lf::JsonReader::Need::Required);
    return t;
}

ExpectedProgress::Stage ExpectedProgress::Stage::Read(const lf::JsonReader& r) {
    using Need = lf::JsonReader::Need;
    Stage s;
    s.chapter = r.Int("chapter", 1, Need::Required);
    s.stage = r.Int("stage", 1, Need::Required);
    s.heroLevel = r.Int("heroLevel", 1, Need::Required);
    s.heroStar = r.Int("heroStar", 1, Need::Required);
    s.gold = r.Int("gold", 0, Need::Required);
    s.towers = r.List<std::string>("towers", Need::Required);
    s.talents = r.ReadList<Talent>("talents", Need::Required);
    return s;
}

ExpectedProgress ExpectedProgress::Read(const lf::JsonReader& r) {
    ExpectedProgress p;
    p.stages = r.ReadList<Stage>("stages", lf::JsonReader::Need::Required);
    return p;
}

// Scans in order and returns the first match. The pointer refers into `stages`, so it is valid
// only while that list lives and is not changed.
const ExpectedProgress::Stage* ExpectedProgress::Find(int chapter, int stage) const {
    for (const Stage& s : stages)
        if (s.chapter == chapter && s.stage == stage) return &s;
    return nullptr;
}
