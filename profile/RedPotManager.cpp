/*
 * Answers yes or no for the red dots by comparing saved progress with the configured prices and
 * limits at the moment of the call. The hero rule finds the next level's price and any star-up
 * through one shared level index, and the talent rules all price a step through GetTalentUpCost. A
 * missing configuration, row or asset counts as "nothing to do" in the hero, talent and task
 * rules. The only value kept between calls is the fortune interval, held in the run state.
 */
#include "profile/RedPotManager.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/ConsumeType.h"
#include "foundation/records/DailyTaskConfigBase.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "profile/AdRelatedContent.h"
#include "profile/SaveData.h"
#include "profile/SaveTimeEnum.h"

namespace {

// The rarity asked for while the cost table's presence alone is tested (any rarity answers that).
constexpr int kAnyRarity = 2;

// The element's address, or null for an index outside the list, negative ones included. The
// pointer is into the list itself, so it must not outlive it.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

bool Covers(ResourceType type, int cost) {
    return SaveData::GetResourceCount(type) >= cost;
}

}  // namespace

namespace {

// The hero's level index for its next level (level 1 and an unset level 0 both read index 0).
int LevelIndex(HeroClass heroClass) {
    // A hero at level 4 reads index 3, the row that prices the step to level 5.
    const int level = SaveData::GetHeroLevel(heroClass);
    return level == 0 ? 0 : level - 1;
}

}  // namespace

bool RedPotManager::GetCurrConsume(HeroClass heroClass, ConsumeType& type, int& cost) {
    // Both outputs are reset first, so a caller that gets false holds None and 0 and not values
    // from an earlier hero.
    type = ConsumeType::None;
    cost = 0;
    const HeroDataCollection* config = HeroState::HeroConfig();
    if (!config) return false;
    const int index = LevelIndex(heroClass);
    // The type and value lists run in parallel: the same index must exist in both, or the price is
    // taken as missing.
    const int* costType = At(config->UpCostTypeList, index);
    const int* value = At(config->UpCostValueList, index);
    if (!costType || !value) {
        LogHelper::LogError("HeroDataCollection: no level-up cost at index " + std::to_string(index));
        return false;
    }
    type = static_cast<ConsumeType>(*costType);
    cost = *value;
    return true;
}

bool RedPotManager::IsUpStar(HeroClass heroClass) {
    const HeroDataCollection* config = HeroState::HeroConfig();
    if (!config) return false;
    const int* needStar = At(config->LevelUpNeddStar, LevelIndex(heroClass));
    // A list without an entry for this level counts as "no star-up needed"; a hero already at the
    // needed stars does not need one either.
    return needStar && *needStar > SaveData::GetHeroStar(heroClass);
}

std::optional<UpStarMsg> RedPotManager::GetUpStarMsg(HeroClass heroClass) {
    const HeroDataCollection* config = HeroState::HeroConfig();
    if (!config) return std::nullopt;
    const int* needStar = At(config->LevelUpNeddStar, LevelIndex(heroClass));
    if (!needStar) return std::nullopt;
    // The list starts with the step to star 2, so star 3 is found at index 1. A needed star of 1
    // gives index -1, which At turns into null and the error below.
    const UpStarMsg* starUp = At(config->upStarMsgList, *needStar - 2);
    if (!starUp) {
        LogHelper::LogError("HeroDataCollection: no star-up for star " + std::to_string(*needStar));
        return std::nullopt;
    }
    return *starUp;
}

bool RedPotManager::CheckHeroLevelUp(HeroClass heroClass) {
    if (!SaveData::CheckHeroUnlock(heroClass)) return false;
    // Tested before the price is looked up, so a hero at the cap does not end in the missing-cost
    // error of GetCurrConsume.
    if (SaveData::GetHeroLevel(heroClass) >= Global::MaxHeroLevel) return false;
    ConsumeType type = ConsumeType::None;
    int cost = 0;
    if (!GetCurrConsume(heroClass, type, cost)) return false;
    // Stays false for a cost type other than Diamond or Gold, so a level with such a price is not
    // marked.
    bool affordable = false;
    if (type == ConsumeType::Diamond) affordable = Covers(ResourceType::Diamond, cost);
    if (type == ConsumeType::Gold) affordable = Covers(ResourceType::Gold, cost);
    if (!IsUpStar(heroClass)) return affordable;
    const std::optional<UpStarMsg> starUp = GetUpStarMsg(heroClass);
    // A star-up asks for the pieces on top of the level's own price: enough pieces without the
    // gold or diamonds is still no.
    return starUp && affordable && SaveData::GetHeroPiece(heroClass) >= starUp->needPieceCount;
}

bool RedPotManager::CheckAllHeroUp() {
    for (HeroClass hero : {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero4})
        if (CheckHeroLevelUp(hero)) return true;
    return false;
}

std::optional<TalentUpCost> RedPotManager::GetTalentUpCost(const std::string& talentId) {
    // One price for a talent's next level everywhere (the wall, the detail, the chests' cards): the row of
    // its own rarity for wall level + 1. No row, no step: a price that cannot be read is never free.
    const int level = SaveData::GetTalentWallLevel(talentId);
    // The cap comes first because wall level + 1 would ask for a row beyond the last level.
    if (level >= Global::MaxTalentWallLevel) return std::nullopt;
    const std::optional<int> rarity = GameHooks::Get().TalentRarity(talentId);
    if (!rarity) return std::nullopt;
    return GameHooks::Get().TalentUpCostOf(*rarity, level + 1);
}

// Pieces and currency must both suffice; without a price the answer is no before either is
// compared.
bool RedPotManager::CheckTalentCanUpStar(const std::string& talentId) {
    const std::optional<TalentUpCost> cost = GetTalentUpCost(talentId);
    return cost && SaveData::GetTowerTalentPieceCount(talentId) >= cost->upStarCostPiece &&
           Covers(cost->upStarCostType, cost->upStarCostNum);
}

bool RedPotManager::CheckCanUpProgress(const std::string& talentId) {
    const std::optional<TalentUpCost> cost = GetTalentUpCost(talentId);
    return cost && Covers(cost->upLevelCostType, cost->upLevelCostNum);
}

// Progress 10 is the full bar, at which the star-up price replaces the progress price of the same
// row.
bool RedPotManager::CheckSingleTalentUp(const std::string& talentId) {
    return SaveData::GetTalentUpProgress(talentId) == 10 ? CheckTalentCanUpStar(talentId)
                                                         : CheckCanUpProgress(talentId);
}

bool RedPotManager::CheckCanUpTalent() {
    // Without the cost table no step can be priced: no tower's talent is marked (the call logs it once).
    if (!GameHooks::Get().TalentUpCostOf.IsRegistered()) {
        (void)GameHooks::Get().TalentUpCostOf(kAnyRarity, 1);
        return false;
    }
    // Stops at the first talent that can take a step, so the log names that one alone, in the
    // order of the unlocked towers.
    for (const std::string& tower : SaveData::GetUnlockTower()) {
        const std::string talent = GameHooks::Get().SpTalentOfTower(tower).value_or("");
        // A tower without a special talent has nothing to raise.
        if (talent.empty()) continue;
        if (SaveData::GetTalentWallLevel(talent) >= Global::MaxTalentWallLevel) continue;
        if (SaveData::GetTalentUpProgress(talent) == 10) {
            // A talent with a full bar that cannot pay its star-up is passed over without trying
            // the progress price, and the search goes on with the next tower.
            if (!CheckTalentCanUpStar(talent)) continue;
            LogHelper::Log("升星" + talent);
            return true;
        }
        if (!CheckCanUpProgress(talent)) continue;
        LogHelper::Log("升进度" + talent);
        return true;
    }
    return false;
}

bool RedPotManager::CheckShopRed() {
    // Chapter 1 stage 10 is the first that passes; in a later chapter the stage number no longer
    // matters.
    const bool pastStageNine =
        SaveData::maxChapter > 1 || (SaveData::maxChapter == 1 && SaveData::maxStage > 9);
    if (!pastStageNine) return false;
    const GlobalConfig* config = Global::GetGlobalConfig();
    const int coolDown = config ? config->chestDiamondCoolDown : 0;
    // The cool-down is compared in hours since the stamp. A clock set back before the stamp gives
    // a negative span, which does not reach the wait.
    return (Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::FreeDiamondBox)).TotalHours() >=
           coolDown;
}

int RedPotManager::TotalSeconds() {
    // An optional rather than a plain number, so that an interval of 0 is told apart from one not
    // read yet. An ADInterval of 5 is stored as 300.
    std::optional<int>& seconds = State().totalSeconds;
    if (!seconds) {
        const GlobalConfig* config = Global::GetGlobalConfig();
        seconds = (config ? config->ADInterval : 0) * 60;
    }
    return *seconds;
}

bool RedPotManager::CheckFortuneRed() {
    const double since = (Global::DateTimeNow() - SaveData::GetFortuneADTime()).TotalSeconds();
    // The fifth video of the count turns the dot off, however long ago the last one was.
    return since >= TotalSeconds() && SaveData::GetADRelatedCount(AdRelatedContent::MainADCount) < 5;
}

bool RedPotManager::IsUpStar(const std::string& talentId) {
    return SaveData::GetTalentUpProgress(talentId) == 10;
}

bool RedPotManager::CheckDailyTaskRed() {
    for (const std::string& id : SaveData::GetTaskIDs()) {
        // A task whose asset is missing has no prize to hand out.
        std::shared_ptr<DailyTaskConfigBase> task =
            ABOperation::Load<DailyTaskConfigBase>(id, DailyTaskConfigBase::kBundle);
        if (task && task->CheckCanGetPrize()) return true;
    }
    return false;
}

// The claimed lists hold zero-based level indices in any order. At level 3 the indices 0, 1 and 2
// must be present: a NormalGet of 0 and 2 lacks 1 and gives true.
bool RedPotManager::CheckChapterBp(BattlePassType passType) {
    const BPGetInfomation* pass = SaveData::GetBPInfo(passType);
    const int level = SaveData::GetCurrBPLevel(passType);
    if (!pass || level <= 0) return false;
    auto missing = [level](const std::vector<int>& claimed) {
        for (int index = 0; index < level; ++index)
            if (std::find(claimed.begin(), claimed.end(), index) == claimed.end()) return true;
        return false;
    };
    if (missing(pass->NormalGet)) return true;
    // Reached only when no free claim is open; paid claims are looked at only for an owner of the
    // pass, so others see no dot for prizes they cannot take.
    return pass->havePass && missing(pass->SuperGet);
}
