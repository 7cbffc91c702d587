/*
 * Builds the JSON content for five chapters of fifty stages, plus the progress file and the sprite
 * and atlas declarations that go with them. Generate loads the tuning asset and calls BuildStage
 * for each stage, which picks the towers and boss, builds the board, measures its road and grows
 * the waves from that length before it assembles the config and the auto-build plan. Each stage's
 * income is kept in play order and feeds the progress replay. The paths written are collected, and
 * after an error-free run that list decides which files in the owned folders are stale and get
 * removed.
 */
#include "tools/generator/StageGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <system_error>

#include "engine/assets/AssetStore.h"
#include "foundation/records/StageConfig.h"
#include "tools/common/ContentJson.h"
#include "tools/generator/ProgressModel.h"

namespace {

// Zero-pads to at least two digits, so 7 becomes "07". File paths, bundle names and the "bp"
// reward codes are built with it, so a change here renames them all.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Available in stage (c, s) once progress has passed (unlockChapter, unlockStage): the unlock's stage
// column is one lower than the stage shown.
bool Available(int unlockChapter, int unlockStage, int c, int s) {
    // An unlock at (1, 50) opens stage (2, 1) through the chapter test alone, while an unlock at
    // (2, 3) opens (2, 4) but not (2, 3) itself.
    return unlockChapter < c || (unlockChapter == c && unlockStage < s);
}

// Moves the origin to cell (4, 5) and flips y: cell (4, 5) becomes [0, 0, 0] and cell (0, 0)
// becomes [-4, 5, 0].
lf::Json Cell(int x, int y) {
    return lf::Json::array({x - 4, 5 - y, 0});
}

lf::Json MapJson(const MapConfig& map) {
    lf::Json m = lf::Json::object();
    for (int y = 0; y < MapConfig::kRows; ++y) {
        lf::Json row = lf::Json::array();
        for (int x = 0; x < MapConfig::kCols; ++x) {
            const MapPoint& p = map.Cell(x, y);
            lf::Json cell = lf::Json::object();
            cell["main"] = static_cast<int>(p.main);
            cell["sub"] = p.sub;
            cell["MapThree"] = p.MapThree;
            cell["MapFour"] = p.MapFour;
            cell["MapFive"] = p.MapFive;
            cell["towerPoolIndex"] = p.towerPoolIndex;
            cell["towerID"] = p.towerID;
            cell["towerLv"] = p.towerLv;
            cell["hasTowerAward"] = false;
            row.push_back(std::move(cell));
        }
        // Row keys count from 1 while y counts from 0, so y = 0 is stored as "Row1".
        m["Row" + std::to_string(y + 1)] = std::move(row);
    }
    m["inited"] = true;
    m["poolIndexList"] = lf::Json::array();
    m["poolCountList"] = lf::Json::array();
    return m;
}

lf::Json Reward(const char* code, int min, int max, int weight) {
    lf::Json r = lf::Json::object();
    r["RandomType"] = code;
    r["MinValue"] = min;
    r["MaxValue"] = max;
    r["Weight"] = weight;
    return r;
}

// The auto-build plan: seats by how much of the road they see; the best four first, the next six second,
// all others third. Each group cycles through the stage's towers, cheapest first, from its own offset.
lf::Json PlanJson(const BoardLayout& board, const std::vector<std::string>& towers) {
    // A copy is sorted, so the board keeps its own seat order.
    std::vector<BoardCell> seats = board.seats;
    // The sort is stable: seats with equal coverage stay in board order, which keeps the plan the
    // same from run to run.
    std::stable_sort(seats.begin(), seats.end(), [&](BoardCell a, BoardCell b) {
        return board.RoadCoverage(a, 2.5f) > board.RoadCoverage(b, 2.5f);
    });
    // The guard keeps the unsigned subtraction from wrapping below ten seats. Thirteen seats split
    // into 4, 6 and 3; seven seats split into 4, 3 and 0, because the loop also stops when the
    // seats run out.
    const std::size_t sizes[3] = {4, 6, seats.size() > 10 ? seats.size() - 10 : 0};
    lf::Json plan = lf::Json::object();
    lf::Json pos[3], ids[3];
    std::size_t next = 0;
    for (int g = 0; g < 3; ++g) {
        pos[g] = lf::Json::array();
        ids[g] = lf::Json::array();
        for (std::size_t k = 0; k < sizes[g] && next < seats.size(); ++k, ++next) {
            pos[g].push_back(Cell(seats[next].x, seats[next].y));
            // The group number is the offset: with towers A, B, C the first group starts at A, the
            // second at B and the third at C. Without towers the id is empty, which also avoids a
            // modulo by zero.
            ids[g].push_back(towers.empty() ? "" : towers[(k + static_cast<std::size_t>(g)) % towers.size()]);
        }
    }
    plan["pos_1"] = pos[0];
    plan["pos_2"] = pos[1];
    plan["pos_3"] = pos[2];
    plan["tower_1"] = ids[0];
    plan["tower_2"] = ids[1];
    plan["tower_3"] = ids[2];
    plan["init"] = true;
    return plan;
}

lf::Json SpriteDeclaration(int w, int h) {
    lf::Json s = lf::Json::object();
    s["size"] = lf::Json::array({w, h});
    s["pivot"] = lf::Json::array({0.5, 0.5});
    s["pixelsPerUnit"] = 100;
    return s;
}

}  // namespace

const std::vector<std::string>& StageGenerator::OwnedFolders() {
    static const std::vector<std::string> folders = {"ABStage", "ABMap", "ABAtlas/Tiles"};
    return folders;
}

std::vector<std::string> StageGenerator::StageTowers(const GlobalConfig& g, int c, int s) {
    // The unlock table is three parallel lists. Reading only up to the shortest keeps every index
    // valid in all of them.
    const std::size_t n = std::min({g.towerUnlockDictKey.size(), g.towerUnlockChapterDictValue.size(),
                                    g.towerUnlockStageDictValue.size()});
    // The newest available tower of each class.
    std::vector<std::size_t> newest(6, n);
    // Slots 1 to 5 are indexed by class and slot 0 stays unused; the value n means that no tower
    // was found. Later rows overwrite earlier ones, so "newest" means last in the table.
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& id = g.towerUnlockDictKey[i];
        // The second character of the id is the class digit. Ids without a digit from 1 to 5 there
        // are skipped, which also keeps the slot index in range.
        if (id.size() < 2 || id[1] < '1' || id[1] > '5') continue;
        if (Available(g.towerUnlockChapterDictValue[i], g.towerUnlockStageDictValue[i], c, s))
            newest[static_cast<std::size_t>(id[1] - '0')] = i;
    }
    std::vector<std::size_t> chosen;
    for (std::size_t cls = 1; cls <= 5; ++cls)
        if (newest[cls] < n) chosen.push_back(newest[cls]);
    // Sorting the row indices turns class order back into table order, and the result keeps that
    // order in the config and the plan.
    std::sort(chosen.begin(), chosen.end());
    std::vector<std::string> ids;
    for (std::size_t i : chosen)
        ids.push_back(g.towerUnlockDictKey[i]);
    return ids;
}

std::string StageGenerator::NewTower(const GlobalConfig& g, int c, int s) {
    const std::size_t n = std::min({g.towerUnlockDictKey.size(), g.towerUnlockChapterDictValue.size(),
                                    g.towerUnlockStageDictValue.size()});
    for (std::size_t i = 0; i < n; ++i) {
        // The first tower of a new profile needs no introduction.
        if (g.towerUnlockChapterDictValue[i] == 1 && g.towerUnlockStageDictValue[i] == 0) continue;
        // An unlock at (2, 4) is introduced in stage 5 of chapter 2. If several rows match, the
        // first in the table wins.
        if (g.towerUnlockChapterDictValue[i] == c && g.towerUnlockStageDictValue[i] + 1 == s)
            return g.towerUnlockDictKey[i];
    }
    return {};
}

std::string StageGenerator::StageBoss(const GlobalConfig& g, const GeneratorKnobs& knobs, int c, int s) {
    if (!g.IsBossStage(c, s)) return {};
    // Counts the boss stages before this one in the chapter; that number picks the boss and wraps
    // around the list. With two bosses listed, the third boss stage has order 2, and 2 % 2 = 0
    // gives the first boss again.
    int order = 0;
    for (int earlier = 1; earlier < s; ++earlier)
        if (g.IsBossStage(c, earlier)) ++order;
    const std::vector<std::string>& list = knobs.bossOrder[static_cast<std::size_t>(std::clamp(c, 1, 5) - 1)];
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(order) % list.size()];
}

StageGenerator::Stage StageGenerator::BuildStage(int c, int s, const GlobalConfig& global,
                                                 const GeneratorKnobs& knobs) {
    Stage out;
    out.chapter = c;
    out.stage = s;
    // The stage's running number from 0 over all chapters: (1, 1) is 0 and (2, 1) is 50.
    const int n = (c - 1) * 50 + s - 1;
    // Uses n + 1 because a factor of 0 would leave the first stage with the bare seed. The
    // unsigned product may wrap, which is well defined. The board and the waves below both get
    // this one generator, so keep their order.
    GeneratorRandom random(knobs.seed ^ (static_cast<uint64_t>(n + 1) * 0x9E3779B97F4A7C15ULL));

    out.towers = StageTowers(global, c, s);
    std::string show = NewTower(global, c, s);
    // A tower just unlocked is shown only if the stage really offers it; a later row of the same
    // class may have taken its slot in StageTowers.
    if (std::find(out.towers.begin(), out.towers.end(), show) != out.towers.end()) out.towerShow = show;
    out.boss = StageBoss(global, knobs, c, s);

    BoardSpec boardSpec{c, s, out.towers};
    out.board = BoardLayout::Build(boardSpec, knobs, random);
    // The cells the enemies walk: the path's legs, but for the teleport's jump.
    float roadCells = 0;
    // Writing the bound as i + 1 < size keeps an empty path from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < out.board.path.size(); ++i) {
        const auto& a = out.board.path[i];
        const auto& b = out.board.path[i + 1];
        // A 1 in the fourth value of a point marks the leg that starts there as the teleport's
        // jump.
        if (a[3] == 1) continue;
        // Legs add up their x and y distances: (0, 0) to (3, 0) to (3, 2) gives 3 + 2 = 5 cells.
        roadCells += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]);
    }
    const std::vector<std::string>& chapterBosses =
        knobs.bossOrder[static_cast<std::size_t>(std::clamp(c, 1, 5) - 1)];
    const std::string elite = chapterBosses.empty() ? std::string() : chapterBosses.front();
    out.waves = StageWaves::Build({c, s, out.boss, roadCells, elite}, knobs, random);

    // The bundles the stage needs, by the stage configuration's own authoring rule.
    StageConfig required;
    // This StageConfig is only a scratch object for collecting the bundle list. Towers, map, enemy
    // kinds and theme must be set before CollectionABRequire runs; the enemy entries carry just
    // their KindId.
    required.towerIDList = out.towers;
    required.mapConfig = out.board.map;
    for (const lf::Json& wave : out.waves.waves) {
        EnemyConfigHolder holder;
        for (const lf::Json& e : wave["ECData"]) {
            EnemyConfig entry;
            entry.KindId = e["KindId"].get<std::string>();
            holder.ECData.push_back(entry);
        }
        required.eConfigList.push_back(holder);
    }
    // Four themes per chapter, changing at stages 14, 26 and 39 through integer division. Stage 14
    // of chapter 2 gives 4 + 13 * 4 / 50 + 1 = 4 + 1 + 1 = 6. The min keeps a stage past 50 inside
    // its chapter's four.
    const int theme = (c - 1) * 4 + std::min(3, (s - 1) * 4 / 50) + 1;
    required.ThemeABName = "ABMap/Theme" + TwoDigits(theme);
    required.CollectionABRequire();

    const bool boss = !out.boss.empty();
    const bool guide = c == 1 && s <= knobs.guideRewardStages;
    lf::Json j = lf::Json::object();
    j["HiddenFighting"] = knobs.hiddenBase + static_cast<int>(knobs.hiddenPerStage * static_cast<float>(n));
    // Guides exist only in chapter 1; in other chapters, or for a stage not listed, the key is
    // empty.
    auto guideOf = [c, s](const std::vector<std::pair<int, std::string>>& list) {
        for (const auto& [stage, key] : list)
            if (c == 1 && stage == s) return key;
        return std::string();
    };
    j["gDataName"] = guideOf(knobs.startGuides);
    j["gEndDataName"] = guideOf(knobs.endGuides);
    j["towerShow"] = out.towerShow;
    // The chapter's share comes from the table while it has an entry; chapters beyond its end fall
    // back to a linear amount. The stage share is cut to a whole number before it is added.
    j["InitEnergy"] = knobs.initEnergyBase +
                      static_cast<int>(knobs.initEnergyPerStage * static_cast<float>(s - 1)) +
                      (static_cast<std::size_t>(c - 1) < knobs.initEnergyChapter.size()
                           ? knobs.initEnergyChapter[static_cast<std::size_t>(c - 1)]
                           : knobs.initEnergyPerChapter * (c - 1));
    j["clearStageGold"] =
        knobs.clearGoldBase + knobs.clearGoldPerStage * (s - 1) + knobs.clearGoldPerChapter * (c - 1);
    j["bprFirstPass"] = {{"resourceType", c}, {"addValue", boss ? knobs.bpFirstPassBoss : knobs.bpFirstPass}};
    lf::Json rewards = lf::Json::array();
    rewards.push_back(Reward("I01", 1, 2, 30));
    rewards.push_back(Reward("I03", 1, 1, 12));
    rewards.push_back(Reward("I02", 1, 1, 8));
    // The code carries the chapter, such as "bp03" in chapter 3, and a boss stage doubles the
    // maximum from 10 to 20.
    rewards.push_back(Reward(("bp" + TwoDigits(c)).c_str(), 5, boss ? 20 : 10, 25));
    // n counts from 0, so this reward starts at stage 11 of chapter 1 and the next one at stage
    // 21.
    if (n >= 10) rewards.push_back(Reward("HeroPiece00", 1, boss ? 5 : 2, 15));
    if (n >= 20) rewards.push_back(Reward("TTW0", 1, 1, boss ? 20 : 8));
    j["randomRewardList"] = rewards;
    j["useGuideReward"] = guide;
    // The three guide lists are parallel: entry i of each describes the same reward, so they must
    // keep equal lengths. In stage 1 the first count is 300 + 100 = 400.
    j["guideRewardTypeList"] = guide ? lf::Json::array({1, 2, 3, 1}) : lf::Json::array();
    j["guideRewardIDList"] = guide ? lf::Json::array({"", "", "I01", ""}) : lf::Json::array();
    j["guideRewardCountList"] = guide ? lf::Json::array({300 + 100 * s, 20, 2, 200}) : lf::Json::array();
    j["barrierHp"] = 1.0;
    j["enemyHp"] = 1.0;
    j["barrierHpChallenge"] = ContentJson::Round(knobs.barrierHpChallenge);
    j["enemyHpChallenge"] = ContentJson::Round(knobs.enemyHpChallenge);
    lf::Json points = lf::Json::array();
    for (const auto& p : out.board.path)
        points.push_back(lf::Json::array({p[0], p[1], p[2], p[3]}));
    j["pathList"] = lf::Json::array({{{"PointArray", points}}});
    j["progressBarOffest"] = lf::Json::array({0, 0});
    j["mapConfig"] = MapJson(out.board.map);
    // The theme runs from 1 to 20 over the five chapters, so the knobs need a colour for each of
    // the twenty.
    j["colorBG"] = knobs.themeColours[static_cast<std::size_t>(theme - 1)];
    j["towerIDList"] = out.towers;
    j["towerPoolCountList"] = out.board.towerPoolCountList;
    j["eConfigList"] = out.waves.waves;
    j["deriveConfig"] = out.waves.derive;
    j["ABRequireList"] = required.ABRequireList;
    j["ThemeABName"] = required.ThemeABName;
    out.config = std::move(j);
    out.plan = PlanJson(out.board, out.towers);
    return out;
}

std::vector<std::string> StageGenerator::Generate(const std::filesystem::path& gameRes,
                                                  const GeneratorKnobs& knobs, std::string& error) {
    std::vector<std::string> written;
    auto global = lf::AssetStore::Load<GlobalConfig>("ABConfig/General", "GlobalConfig");
    if (!global) {
        error = "the tuning asset ABConfig/General/GlobalConfig cannot be read";
        return written;
    }
    auto write = [&](const std::string& relative, const lf::Json& value) {
        // After the first error later writes do nothing, so the loops need no checks of their own.
        // The caller must pass an empty error, or nothing is written.
        if (!error.empty()) return;
        if (!ContentJson::Write(gameRes / relative, value)) error = "cannot write " + relative;
        written.push_back(relative);
    };

    // These two lists run in parallel, one entry per stage in play order, as the replay below
    // takes them together.
    std::vector<std::pair<int, int>> order;
    std::vector<ProgressModel::Income> incomes;
    for (int c = 1; c <= 5; ++c) {
        for (int s = 1; s <= 50; ++s) {
            const std::string cc = TwoDigits(c), ss = TwoDigits(s);
            Stage stage = BuildStage(c, s, *global, knobs);
            const std::string bundle = "ABStage/Chapter" + cc + "/Stage" + ss + "/";
            write(bundle + cc + "_" + ss + ".json", stage.config);
            write(bundle + "AutoPlant.json", stage.plan);
            write("ABStage/Road" + cc + "/Stage" + ss + "/Road.sprite.json", SpriteDeclaration(800, 1100));
            order.emplace_back(c, s);
            incomes.push_back(ProgressModel::Income::OfStage(stage.config));
        }
    }
    // The player's expected progress at each stage, bought by the rewards of the stages before it.
    std::string pricesError;
    const ProgressModel::Prices prices = ProgressModel::Prices::FromContent(pricesError);
    // An earlier write error is kept, since it is the first cause. A price error set here also
    // stops the writes that follow.
    if (!pricesError.empty() && error.empty()) error = pricesError;
    write(std::string(ExpectedProgress::kBundle) + "/" + ExpectedProgress::kAssetName + ".json",
          ProgressModel::ToJson(ProgressModel::Replay(prices, order, incomes)));
    // Twenty themes are five chapters times four, matching the theme number BuildStage computes;
    // change both together.
    for (int t = 1; t <= 20; ++t) {
        const std::string bundle = "ABMap/Theme" + TwoDigits(t) + "/";
        write(bundle + "BG.sprite.json", SpriteDeclaration(800, 1100));
        for (const char* entry : {"Entry", "Entry2", "EntryDown", "EntryHor", "EntryUp"})
            write(bundle + entry + ".sprite.json", SpriteDeclaration(100, 100));
        lf::Json atlas = lf::Json::object();
        atlas["pixelsPerUnit"] = 100;
        atlas["names"] = lf::Json::array({"TPIn", "TPOut", "Stack"});
        atlas["sprites"] = lf::Json::array();
        write(bundle + "Theme" + TwoDigits(t) + ".atlas.json", atlas);
    }
    // Sizes are indexed by shape number, which starts at 1, so entry 0 is a filler. At 100 pixels
    // per unit, shape 2 is two units wide and one high.
    const int shapeSize[5][2] = {{0, 0}, {100, 100}, {200, 100}, {100, 200}, {200, 200}};
    write("ABMap/Chapter00/Obs_1_0001.sprite.json", SpriteDeclaration(100, 100));
    for (int c = 1; c <= 5; ++c)
        for (int shape = 1; shape <= 4; ++shape)
            for (int v = 1; v <= 3; ++v) {
                char name[32];
                // Shape 2, chapter 3, variant 1 gives "Obs_2_0301.sprite.json".
                std::snprintf(name, sizeof name, "Obs_%d_%02d%02d.sprite.json", shape, c, v);
                write("ABMap/Chapter" + TwoDigits(c) + "/" + name,
                      SpriteDeclaration(shapeSize[shape][0], shapeSize[shape][1]));
            }
    write("ABAtlas/Tiles/line.sprite.json", SpriteDeclaration(100, 100));
    // Must come before the clean-up: after a failed run the list is incomplete, and good files
    // that were not reached would count as stale.
    if (!error.empty()) return written;

    // Files of the owned folders that this run did not write are left from earlier knobs: remove them.
    const std::set<std::string> keep(written.begin(), written.end());
    for (const std::string& folder : OwnedFolders()) {
        std::error_code ec;
        const std::filesystem::path root = gameRes / folder;
        if (!std::filesystem::exists(root, ec)) continue;
        // Paths are gathered first and removed after the walk, so the directory is not changed
        // under its iterator.
        std::vector<std::filesystem::path> stale;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
            // A README and the pictures it shows stay, and so do the pictures beside the declarations:
            // those are the art tool's to write and to remove (tools/art).
            if (!entry.is_regular_file(ec) || entry.path().filename().string().rfind("README", 0) == 0 ||
                entry.path().extension() == ".png")
                continue;
            // The generic form uses forward slashes on every platform, matching the paths recorded
            // by write; otherwise the lookup in keep would miss on Windows.
            const std::string relative =
                std::filesystem::relative(entry.path(), gameRes, ec).generic_string();
            if (!keep.count(relative)) stale.push_back(entry.path());
        }
        for (const auto& path : stale)
            std::filesystem::remove(path, ec);
    }
    return written;
}
