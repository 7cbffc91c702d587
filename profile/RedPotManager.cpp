#include "profile/RedPotManager.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/log/LogHelper.h"
#include "foundation/records/ConsumeType.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "profile/AdRelatedContent.h"
#include "profile/SaveData.h"
#include "profile/SaveTimeEnum.h"

namespace {

// The talent cost table's rarity of the wall's special talents (lv2).
constexpr int kWallRarity = 2;

template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

bool Covers(ResourceType type, int cost) {
    return SaveData::GetResourceCount(type) >= cost;
}

}  // namespace

bool RedPotManager::CheckHeroLevelUp(HeroClass heroClass) {
    if (!SaveData::CheckHeroUnlock(heroClass)) return false;
    const int level = SaveData::GetHeroLevel(heroClass);
    if (level >= Global::MaxHeroLevel) return false;
    const HeroDataCollection* config = HeroState::HeroConfig();
    if (!config) return false;
    const int index = level == 0 ? 0 : level - 1;
    const int* costType = At(config->UpCostTypeList, index);
    const int* cost = At(config->UpCostValueList, index);
    if (!costType || !cost) {
        LogHelper::LogError("HeroDataCollection: no level-up cost at index " + std::to_string(index));
        return false;
    }
    bool affordable = false;
    if (*costType == static_cast<int>(ConsumeType::Diamond))
        affordable = Covers(ResourceType::Diamond, *cost);
    if (*costType == static_cast<int>(ConsumeType::Gold)) affordable = Covers(ResourceType::Gold, *cost);
    const int* needStar = At(config->LevelUpNeddStar, index);
    if (!needStar || *needStar <= SaveData::GetHeroStar(heroClass)) return affordable;
    const UpStarMsg* starUp = At(config->upStarMsgList, *needStar - 2);
    if (!starUp) {
        LogHelper::LogError("HeroDataCollection: no star-up for star " + std::to_string(*needStar));
        return false;
    }
    return affordable && SaveData::GetHeroPiece(heroClass) >= starUp->needPieceCount;
}

TalentUpCost RedPotManager::GetTalentUpCost(const std::string& talentId) {
    const int level = SaveData::GetTalentWallLevel(talentId);
    std::optional<TalentUpCost> cost = GameHooks::Get().TalentUpCostOf(kWallRarity, level == 0 ? 1 : level);
    return cost.value_or(TalentUpCost{});
}

bool RedPotManager::CheckTalentCanUpStar(const std::string& talentId) {
    const TalentUpCost cost = GetTalentUpCost(talentId);
    return SaveData::GetTowerTalentPieceCount(talentId) >= cost.upStarCostPiece &&
           Covers(cost.upStarCostType, cost.upStarCostNum);
}

bool RedPotManager::CheckCanUpProgress(const std::string& talentId) {
    const TalentUpCost cost = GetTalentUpCost(talentId);
    return Covers(cost.upLevelCostType, cost.upLevelCostNum);
}

bool RedPotManager::CheckSingleTalentUp(const std::string& talentId) {
    return SaveData::GetTalentUpProgress(talentId) == 10 ? CheckTalentCanUpStar(talentId)
                                                         : CheckCanUpProgress(talentId);
}

bool RedPotManager::CheckCanUpTalent() {
    // Without the cost table no step can be priced: no tower's talent is marked (the call logs it once).
    if (!GameHooks::Get().TalentUpCostOf.IsRegistered()) {
        (void)GameHooks::Get().TalentUpCostOf(kWallRarity, 1);
        return false;
    }
    for (const std::string& tower : SaveData::GetUnlockTower()) {
        const std::string talent = GameHooks::Get().SpTalentOfTower(tower).value_or("");
        // A tower without a special talent has nothing to raise.
        if (talent.empty()) continue;
        if (SaveData::GetTalentWallLevel(talent) >= Global::MaxTalentWallLevel) continue;
        if (SaveData::GetTalentUpProgress(talent) == 10) {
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
    const bool pastStageNine =
        SaveData::maxChapter > 1 || (SaveData::maxChapter == 1 && SaveData::maxStage > 9);
    if (!pastStageNine) return false;
    const GlobalConfig* config = Global::GetGlobalConfig();
    const int coolDown = config ? config->chestDiamondCoolDown : 0;
    return (Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::FreeDiamondBox)).TotalHours() >=
           coolDown;
}

int RedPotManager::TotalSeconds() {
    std::optional<int>& seconds = State().totalSeconds;
    if (!seconds) {
        const GlobalConfig* config = Global::GetGlobalConfig();
        seconds = (config ? config->ADInterval : 0) * 60;
    }
    return *seconds;
}

bool RedPotManager::CheckFortuneRed() {
    const double since = (Global::DateTimeNow() - SaveData::GetFortuneADTime()).TotalSeconds();
    return since >= TotalSeconds() && SaveData::GetADRelatedCount(AdRelatedContent::MainADCount) < 5;
}
