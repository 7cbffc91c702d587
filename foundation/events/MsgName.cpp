/*
 * Turns message values into their names through a table indexed by the value.
 */
#include "foundation/events/MsgName.h"

#include <array>

namespace {

// Position is the value: entry 0 answers for RoundStart and entry 46 for PurChaseOver, so a new
// member needs its name at the same index and a raised MsgNameCount. A missing last name still
// compiles and leaves an empty entry, which the bus takes for an unknown message.
constexpr std::array<std::string_view, MsgNameCount> kNames = {
    "RoundStart",
    "GamePause",
    "GameResume",
    "SetFocus",
    "CancelFocus",
    "IUnitRecycle",
    "HasVideoResult",
    "VideoWatchCompleted",
    "WhenTowerAdd",
    "WhenTowerReduce",
    "WhenWaveEnd",
    "WhenTimeScaleChange",
    "WhenAchievementCompled",
    "WhenChapterOrStageChanged",
    "WhenGoldChanged",
    "WhenDiamondChanged",
    "WhenHeroChanged",
    "WhenHeroUnlock",
    "WhenHeroLevelChanged",
    "WhenHeroSuitChanged",
    "WhenSkillLevelChange",
    "OnADTalentUpSuccess",
    "OnNormalTalentUpSuccess",
    "LeftExpOut",
    "WhenSelectChapterChange",
    "WhenDoubleCoin",
    "WhenAchievePrizeGet",
    "WhenTaskDone",
    "WhenTaskAdDone",
    "WhenChallengeChanged",
    "WhenSingleTalentClick",
    "WhenBoxOpen",
    "WhenGetTalent",
    "LongPressOpen",
    "LongPressClose",
    "HeroLevelUpStateChanged",
    "NewBoyGiftCanGet",
    "GetBattlePass",
    "SkinUnlock",
    "WhenGetBattlePassReward",
    "WhenBattlePassLevelUp",
    "WhenBattlePassUnlock",
    "WatchFortuneADOver",
    "WhenFreeDiamondShopAbailable",
    "WhenPropBuy",
    "DaiyTaskRefresh",
    "PurChaseOver",
};

}  // namespace

std::string_view MsgNameText(MsgName name) {
    // Values outside the enum, such as -1 or 47, answer empty instead of indexing past the table.
    int index = static_cast<int>(name);
    if (index < 0 || index >= MsgNameCount) return {};
    return kNames[static_cast<std::size_t>(index)];
}
