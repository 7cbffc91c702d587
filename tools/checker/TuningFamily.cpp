/*
 * Fills the index with the game-wide configuration and then tests it against the sizes and names
 * that other code relies on. Load stores GlobalConfig in the shared index and keeps the climb
 * pools in a member; Check reads both, so Load has to run first. The towers and text keys in the
 * index must also be filled by then, since ids are looked up there. Check adds a problem and
 * carries on, so one run lists them all, and each later loop goes by a list's real size, not the
 * size it was supposed to have.
 */
#include "tools/checker/TuningFamily.h"

#include <numeric>

#include "engine/assets/AssetStore.h"
#include "foundation/records/ClimbStageCollection.h"
#include "foundation/startup/Global.h"
#include "foundation/widgets/Material.h"
#include "foundation/windows/UIConfig.h"

namespace {

constexpr const char* kBundle = "ABConfig/General";
// The asset path that problems are filed under; Load takes the bundle and the name separately.
const std::string kAsset = "ABConfig/General/GlobalConfig";

// Tests a minimum, not an exact length: a longer list passes. A list of 3 where 4 are needed gives
// "has 3 entries, needs 4 (the four coefficients)".
void AtLeast(ContentProblems& problems, const char* field, std::size_t size, std::size_t need,
             const std::string& why) {
    if (size < need)
        problems.Add(
            kAsset, field,
            "has " + std::to_string(size) + " entries, needs " + std::to_string(need) + " (" + why + ")");
}

}  // namespace

void TuningFamily::Load(ContentIndex& index, ContentProblems&) {
    // May leave index.global null when the load fails. The asset is claimed either way, and Check
    // returns early on null.
    index.global = lf::AssetStore::Load<GlobalConfig>(kBundle, "GlobalConfig");
    index.ClaimAsset(kBundle, "GlobalConfig.json");
    // The pools are claimed and kept only when they load; otherwise climbPools_ stays null and
    // Check skips the pool tests.
    if (auto pools = lf::AssetStore::Load<ClimbStageCollection>(kBundle, "ClimbStageCollection")) {
        index.ClaimAsset(kBundle, "ClimbStageCollection.json");
        climbPools_ = pools;
    }
    // The loaded object is not kept, here or for the material below. The load is made for its
    // effect in the store, which reports a miss itself.
    lf::AssetStore::Load<UIConfig>(kBundle, UIConfig::kAssetName);
    index.ClaimAsset(kBundle, "UIConfig.json");
    lf::AssetStore::Load<Material>("ABPrefab/Common/General", "ImageGreyMaterial");
    index.ClaimAsset("ABPrefab/Common/General", "ImageGreyMaterial.json");
}

void TuningFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    const GlobalConfig* g = index.global.get();
    if (!g) return;  // the store has reported the miss
    // Also the highest map number that the climb pools may name, further down.
    const std::size_t stages = Global::maxChapterCount * Global::StageCountEachChapter;
    AtLeast(problems, "BossStageList", g->BossStageList.size(), stages, "one flag per stage");
    AtLeast(problems, "FightingEnemyHpValue", g->FightingEnemyHpValue.size(), 4, "the four coefficients");
    AtLeast(problems, "ClimbEnemyHpValue", g->ClimbEnemyHpValue.size(), 4, "the four coefficients");
    AtLeast(problems, "ClimbBarrierHpValue", g->ClimbBarrierHpValue.size(), 4, "the four coefficients");
    // Daily indices run from 0 to maxDailyStageIndex inclusive, hence one more entry than the
    // highest index.
    const std::size_t daily = Global::maxDailyStageIndex + 1;
    AtLeast(problems, "DailyEnemyHpValue", g->DailyEnemyHpValue.size(), daily, "one per daily index");
    AtLeast(problems, "DailyBarrierHpValue", g->DailyBarrierHpValue.size(), daily, "one per daily index");
    AtLeast(problems, "AwardKeyList", g->AwardKeyList.size(), daily, "one per daily index");
    AtLeast(problems, "AwardCountList", g->AwardCountList.size(), daily, "one per daily index");
    AtLeast(problems, "DifficultValueList", g->DifficultValueList.size(), 1, "the multiplier after a win");
    AtLeast(problems, "BarrierHpList", g->BarrierHpList.size(), 1, "barrier HP levels");
    AtLeast(problems, "EnergyList", g->EnergyList.size(), 1, "barrier energy levels");
    AtLeast(problems, "reviveNeedDiamond", g->reviveNeedDiamond.size(),
            static_cast<std::size_t>(g->reviveLimt), "one price per revive");
    AtLeast(problems, "reviveRewardEnergy", g->reviveRewardEnergy.size(),
            static_cast<std::size_t>(g->reviveLimt), "one energy per revive");
    AtLeast(problems, "FirstTwoChapterStages", g->FirstTwoChapterStages.size(), 2,
            "the two halves of chapter 1");
    // The size test comes first because both entries are read here; a shorter list has been
    // reported just above. Halves of 15 and 35 pass, while 20 and 20 make 40 and are reported.
    if (g->FirstTwoChapterStages.size() >= 2 &&
        g->FirstTwoChapterStages[0] + g->FirstTwoChapterStages[1] != Global::StageCountEachChapter)
        problems.Add(kAsset, "FirstTwoChapterStages",
                     "the two halves do not add up to the chapter's 50 stages");
    AtLeast(problems, "ChapterName", g->ChapterName.size(), Global::maxChapterCount + 1,
            "one per shown chapter, chapter 1 shown as two");
    // Walks the names that are there, so a short list is not read past its end and surplus names
    // are checked as well.
    for (std::size_t i = 0; i < g->ChapterName.size(); ++i)
        if (!index.HasTextKey(g->ChapterName[i]))
            problems.Add(kAsset, content::Index("ChapterName", i),
                         "text key \"" + g->ChapterName[i] + "\" has no text");
    AtLeast(problems, "SkillUnlockHeroLevelNeedList", g->SkillUnlockHeroLevelNeedList.size(), 4,
            "one per hero skill");
    AtLeast(problems, "TowerBuildTalentNameArray", g->TowerBuildTalentNameArray.size(), 3,
            "the build, upgrade and sale talents");
    // Lists the shop and the menus index by a fixed number.
    AtLeast(problems, "ChapterBPPrice", g->ChapterBPPrice.size(), Global::maxChapterCount, "one per chapter");
    AtLeast(problems, "propCostArray", g->propCostArray.size(), 3, "one per prop");
    AtLeast(problems, "ShopMoneyToDiamond", g->ShopMoneyToDiamond.size(), 4, "the four diamond packs");
    AtLeast(problems, "emergencyGiftContent", g->emergencyGiftContent.size(), 3, "two props and the energy");
    AtLeast(problems, "newBoyGiftContent", g->newBoyGiftContent.size(), 4, "gold, diamonds and two props");
    // Equality, not a minimum: the two lists describe the same offers position by position, so a
    // surplus on either side is a mismatch.
    if (g->sellGoldList.size() != g->consumDiaForCoin.size())
        problems.Add(kAsset, "consumDiaForCoin", "the gold offers' gold and diamond lists differ in length");
    // Talent ids resolve once the talent catalogue exists (the talents are authored with it).
    if (lf::AssetStore::Exists("ABPrefab/TowerTalent/Common", "Collection"))
        for (std::size_t i = 0; i < g->TowerBuildTalentNameArray.size(); ++i)
            if (!lf::AssetStore::Exists("ABPrefab/TowerTalent/Common", g->TowerBuildTalentNameArray[i]))
                problems.Add(kAsset, content::Index("TowerBuildTalentNameArray", i),
                             "talent \"" + g->TowerBuildTalentNameArray[i] + "\" does not exist");
    // Runs over the whole list, so entries beyond the daily range must name a reward too.
    for (std::size_t i = 0; i < g->AwardKeyList.size(); ++i)
        if (g->AwardKeyList[i] == AwardType::None)
            problems.Add(kAsset, content::Index("AwardKeyList", i), "names no reward (AwardType None)");

    // Unlockable towers: three lists in step, every id a tower of the catalogue.
    if (g->towerUnlockDictKey.size() != g->towerUnlockChapterDictValue.size() ||
        g->towerUnlockDictKey.size() != g->towerUnlockStageDictValue.size())
        problems.Add(kAsset, "towerUnlockDictKey", "the three tower unlock lists differ in length");
    // The key list leads. The other two may be shorter, which was reported above, so each is
    // tested against its own size before it is read.
    for (std::size_t i = 0; i < g->towerUnlockDictKey.size(); ++i) {
        const std::string& id = g->towerUnlockDictKey[i];
        if (!index.towers.count(id))
            problems.Add(kAsset, content::Index("towerUnlockDictKey", i),
                         "tower \"" + id + "\" has no Config");
        if (i < g->towerUnlockChapterDictValue.size()) {
            // Chapters count from 1 to maxChapterCount, inclusive.
            const int c = g->towerUnlockChapterDictValue[i];
            if (c < 1 || c > Global::maxChapterCount)
                problems.Add(kAsset, content::Index("towerUnlockChapterDictValue", i), "is not a chapter");
        }
        if (i < g->towerUnlockStageDictValue.size()) {
            // Stage columns count from 0, unlike chapters: with 50 stages per chapter, 49 is the
            // last valid value and 50 is reported.
            const int s = g->towerUnlockStageDictValue[i];
            if (s < 0 || s >= Global::StageCountEachChapter)
                problems.Add(kAsset, content::Index("towerUnlockStageDictValue", i),
                             "is not a stage column (0-49)");
        }
    }
    // A fraction, not a percentage, despite the name: 0.8 passes and 80 is reported.
    if (g->TowerSalePercent < 0 || g->TowerSalePercent > 1)
        problems.Add(kAsset, "TowerSalePercent", "is not a share from 0 to 1");

    // The climb and daily pools name stages by map number.
    if (climbPools_) {
        // Map numbers run from 1 across all chapters up to `stages`. An empty pool needs its own
        // report, because the loop has nothing to complain about in it.
        auto pool = [&](const char* field, const std::vector<int>& list) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i] < 1 || list[i] > static_cast<int>(stages))
                    problems.Add("ABConfig/General/ClimbStageCollection", content::Index(field, i),
                                 "map number " + std::to_string(list[i]) + " names no stage");
            if (list.empty()) problems.Add("ABConfig/General/ClimbStageCollection", field, "is empty");
        };
        pool("ClimbNormalPool", climbPools_->ClimbNormalPool);
        pool("ClimbBossPool", climbPools_->ClimbBossPool);
    }
}
