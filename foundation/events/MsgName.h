#pragma once

#include <string_view>

// The named global messages of the message bus, values 0 to 46 in this order.
enum class MsgName {
    RoundStart = 0,
    GamePause = 1,
    GameResume = 2,
    SetFocus = 3,
    CancelFocus = 4,
    IUnitRecycle = 5,
    HasVideoResult = 6,
    VideoWatchCompleted = 7,
    WhenTowerAdd = 8,
    WhenTowerReduce = 9,
    WhenWaveEnd = 10,
    WhenTimeScaleChange = 11,
    WhenAchievementCompled = 12,
    WhenChapterOrStageChanged = 13,
    WhenGoldChanged = 14,
    WhenDiamondChanged = 15,
    WhenHeroChanged = 16,
    WhenHeroUnlock = 17,
    WhenHeroLevelChanged = 18,
    WhenHeroSuitChanged = 19,
    WhenSkillLevelChange = 20,
    OnADTalentUpSuccess = 21,
    OnNormalTalentUpSuccess = 22,
    LeftExpOut = 23,
    WhenSelectChapterChange = 24,
    WhenDoubleCoin = 25,
    WhenAchievePrizeGet = 26,
    WhenTaskDone = 27,
    WhenTaskAdDone = 28,
    WhenChallengeChanged = 29,
    WhenSingleTalentClick = 30,
    WhenBoxOpen = 31,
    WhenGetTalent = 32,
    LongPressOpen = 33,
    LongPressClose = 34,
    HeroLevelUpStateChanged = 35,
    NewBoyGiftCanGet = 36,
    GetBattlePass = 37,
    SkinUnlock = 38,
    WhenGetBattlePassReward = 39,
    WhenBattlePassLevelUp = 40,
    WhenBattlePassUnlock = 41,
    WatchFortuneADOver = 42,
    WhenFreeDiamondShopAbailable = 43,
    WhenPropBuy = 44,
    DaiyTaskRefresh = 45,
    PurChaseOver = 46,
};

// Number of members of MsgName.
inline constexpr int MsgNameCount = 47;

// The member name of a message ("RoundStart"); empty for a value without a member.
std::string_view MsgNameText(MsgName name);
