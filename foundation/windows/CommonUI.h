/*
 * Gives each stacked window a fixed number, a list entry and a printable name. The window managers
 * take the enum as their key, for example FUIManager::CommonWinDict, while the array serves loops
 * over the members and CommonUIName serves text. A new window has to be added in three places: the
 * enum, the array with its size of 58, and the switch. An array size raised without a new entry
 * would leave a trailing element of value 0, which is no member.
 */
#pragma once

#include <array>
#include <string_view>

// The stacked windows by id: menu windows 2101 to 3911, battle windows 5001 to 5012.
enum class CommonUI {
    // Each number is written out, so a member can be inserted or moved without shifting the
    // others. The numbers run in blocks of a hundred, and this one starts block 21.
    ChangeSuit = 2101,
    ChangeHero = 2102,
    // The spelling is part of the name that CommonUIName returns, so renaming this member and its
    // string changes what text lookups see. CheseExpTip, 3102, is a separate window.
    CheseExp = 2103,
    LevelUpShow = 2104,
    // Block 22. Two further members with Talent in their names sit in other blocks: TalentDetail
    // is 3201 and TalentUpShow is 3401.
    Talent = 2201,
    UIRandomTalent = 2202,
    UIHeroDetail = 2203,
    // Block 23 runs from 2301 to 2312 without a gap, so 2313 is the next free number in it.
    Chapter = 2301,
    Achieve = 2302,
    UIEnemy = 2303,
    Setting = 2304,
    // Spelled with a p here, while 5003 and 5004 use Climb with a b. A text search for one
    // spelling misses the other.
    Climp = 2305,
    ExpDouble = 2306,
    // Not the window that Helper::ShowTowerDetail opens; that one is TowerDetail, 3202.
    Tower = 2307,
    SignIn = 2308,
    UINewBoyGiftPanel = 2309,
    UIChapterBP = 2310,
    // A different id from UIPrepareFight, 3306. The two names differ only in the ending, so check
    // which one a call means.
    UIPrepareFightMain = 2311,
    UIBuyProp = 2312,
    // Block 24 holds just this member and Farm.
    FarmTower = 2401,
    Farm = 2402,
    // The numbers jump from 2402 to 3101 here. Code that walks the ids should use kAllCommonUI
    // instead of counting up, since most numbers in between have no member.
    SkillDetail = 3101,
    CheseExpTip = 3102,
    TalentDetail = 3201,
    // Helper::ShowTowerDetail opens this window and passes the tower's name as the single Init
    // value.
    TowerDetail = 3202,
    EnemyDetail = 3301,
    Stage = 3302,
    // 3303 has no member, so the block steps from 3302 to 3304. Casting 3303 to the enum compiles,
    // but CommonUIName then returns an empty view.
    FortuneAD = 3304,
    ChangeLimit = 3305,
    UIPrepareFight = 3306,
    // Separate from Stage, 3302; each has its own number and its own name string.
    StageOriginal = 3307,
    BattlePassDetail = 3308,
    BattlePassForsee = 3309,
    // The one member in block 34.
    TalentUpShow = 3401,
    ShopNormalDetail = 3501,
    ShopAdvanceDetail = 3502,
    // Helper::ShowBox opens this window with the awards, the chest's info and the place the box
    // came from, in that order.
    ShopBoxShow = 3503,
    UIBoxContent = 3504,
    // UICommonProp::OnClick opens this window in "UIScene" and passes a world position, the
    // award's type and its key, in that order.
    CommonDesShow = 3903,
    DownloadMask = 3904,
    UIHeroUnlock = 3905,
    // 3906 and 3907 have no member. Both overloads of Helper::ShowCommonTips end at this window,
    // which receives the kind of tip and the caller's source text.
    CommonTips = 3908,
    CommonMask = 3909,
    FeelbackWindow = 3910,
    UIBag = 3911,
    // Block 50 begins here, and its names carry the prefix FUI. Victory and defeat come in pairs:
    // 5001 and 5002 for Normal, 5003 and 5004 for Climb.
    FUIVictory_Normal = 5001,
    FUIDefeat_Normal = 5002,
    FUIVictory_Climb = 5003,
    FUIDefeat_Climb = 5004,
    // Not the same id as Setting, 2304; the prefix is what tells the two apart.
    FUISetting = 5005,
    FUIBuyBP = 5006,
    FUIRevive = 5007,
    FUIBuyDia = 5008,
    FUIMaskBuy = 5009,
    // Differs from BattlePassDetail, 3308, in number and in name.
    FUIBPDetail = 5010,
    FUIEmergencyBuy = 5011,
    FUIUnlockTower = 5012,
    // The highest number in the enum and the last entry of the array below.
    FUIResult_Daily = 5013,
};

// Every member, in declaration order.
inline constexpr std::array<CommonUI, 58> kAllCommonUI = {CommonUI::ChangeSuit,
                                                          CommonUI::ChangeHero,
                                                          CommonUI::CheseExp,
                                                          CommonUI::LevelUpShow,
                                                          CommonUI::Talent,
                                                          CommonUI::UIRandomTalent,
                                                          CommonUI::UIHeroDetail,
                                                          CommonUI::Chapter,
                                                          CommonUI::Achieve,
                                                          CommonUI::UIEnemy,
                                                          CommonUI::Setting,
                                                          CommonUI::Climp,
                                                          CommonUI::ExpDouble,
                                                          CommonUI::Tower,
                                                          CommonUI::SignIn,
                                                          CommonUI::UINewBoyGiftPanel,
                                                          CommonUI::UIChapterBP,
                                                          CommonUI::UIPrepareFightMain,
                                                          CommonUI::UIBuyProp,
                                                          CommonUI::FarmTower,
                                                          CommonUI::Farm,
                                                          CommonUI::SkillDetail,
                                                          CommonUI::CheseExpTip,
                                                          CommonUI::TalentDetail,
                                                          CommonUI::TowerDetail,
                                                          CommonUI::EnemyDetail,
                                                          CommonUI::Stage,
                                                          CommonUI::FortuneAD,
                                                          CommonUI::ChangeLimit,
                                                          CommonUI::UIPrepareFight,
                                                          CommonUI::StageOriginal,
                                                          CommonUI::BattlePassDetail,
                                                          CommonUI::BattlePassForsee,
                                                          CommonUI::TalentUpShow,
                                                          CommonUI::ShopNormalDetail,
                                                          CommonUI::ShopAdvanceDetail,
                                                          CommonUI::ShopBoxShow,
                                                          CommonUI::UIBoxContent,
                                                          CommonUI::CommonDesShow,
                                                          CommonUI::DownloadMask,
                                                          CommonUI::UIHeroUnlock,
                                                          CommonUI::CommonTips,
                                                          CommonUI::CommonMask,
                                                          CommonUI::FeelbackWindow,
                                                          CommonUI::UIBag,
                                                          CommonUI::FUIVictory_Normal,
                                                          CommonUI::FUIDefeat_Normal,
                                                          CommonUI::FUIVictory_Climb,
                                                          CommonUI::FUIDefeat_Climb,
                                                          CommonUI::FUISetting,
                                                          CommonUI::FUIBuyBP,
                                                          CommonUI::FUIRevive,
                                                          CommonUI::FUIBuyDia,
                                                          CommonUI::FUIMaskBuy,
                                                          CommonUI::FUIBPDetail,
                                                          CommonUI::FUIEmergencyBuy,
                                                          CommonUI::FUIUnlockTower,
                                                          CommonUI::FUIResult_Daily};

// The member's name ("Chapter"); "" for a value without a member.
constexpr std::string_view CommonUIName(CommonUI id) {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a member missing here. A default would silence that warning.
    switch (id) {
        case CommonUI::ChangeSuit:
            // The views point at string literals, which live as long as the program, so a caller
            // can keep one without copying it.
            return "ChangeSuit";
        case CommonUI::ChangeHero:
            return "ChangeHero";
        case CommonUI::CheseExp:
            return "CheseExp";
        case CommonUI::LevelUpShow:
            return "LevelUpShow";
        case CommonUI::Talent:
            return "Talent";
        case CommonUI::UIRandomTalent:
            return "UIRandomTalent";
        case CommonUI::UIHeroDetail:
            return "UIHeroDetail";
        case CommonUI::Chapter:
            return "Chapter";
        case CommonUI::Achieve:
            return "Achieve";
        case CommonUI::UIEnemy:
            return "UIEnemy";
        case CommonUI::Setting:
            return "Setting";
        case CommonUI::Climp:
            // Keeps the member's spelling. A name compared with this result must use the p as
            // well.
            return "Climp";
        case CommonUI::ExpDouble:
            return "ExpDouble";
        case CommonUI::Tower:
            return "Tower";
        case CommonUI::SignIn:
            return "SignIn";
        case CommonUI::UINewBoyGiftPanel:
            return "UINewBoyGiftPanel";
        case CommonUI::UIChapterBP:
            return "UIChapterBP";
        case CommonUI::UIPrepareFightMain:
            return "UIPrepareFightMain";
        case CommonUI::UIBuyProp:
            return "UIBuyProp";
        case CommonUI::FarmTower:
            return "FarmTower";
        case CommonUI::Farm:
            return "Farm";
        case CommonUI::SkillDetail:
            return "SkillDetail";
        case CommonUI::CheseExpTip:
            return "CheseExpTip";
        case CommonUI::TalentDetail:
            return "TalentDetail";
        case CommonUI::TowerDetail:
            return "TowerDetail";
        case CommonUI::EnemyDetail:
            return "EnemyDetail";
        case CommonUI::Stage:
            return "Stage";
        case CommonUI::FortuneAD:
            return "FortuneAD";
        case CommonUI::ChangeLimit:
            return "ChangeLimit";
        case CommonUI::UIPrepareFight:
            return "UIPrepareFight";
        case CommonUI::StageOriginal:
            return "StageOriginal";
        case CommonUI::BattlePassDetail:
            return "BattlePassDetail";
        case CommonUI::BattlePassForsee:
            return "BattlePassForsee";
        case CommonUI::TalentUpShow:
            return "TalentUpShow";
        case CommonUI::ShopNormalDetail:
            return "ShopNormalDetail";
        case CommonUI::ShopAdvanceDetail:
            return "ShopAdvanceDetail";
        case CommonUI::ShopBoxShow:
            return "ShopBoxShow";
        case CommonUI::UIBoxContent:
            return "UIBoxContent";
        case CommonUI::CommonDesShow:
            return "CommonDesShow";
        case CommonUI::DownloadMask:
            return "DownloadMask";
        case CommonUI::UIHeroUnlock:
            return "UIHeroUnlock";
        case CommonUI::CommonTips:
            return "CommonTips";
        case CommonUI::CommonMask:
            return "CommonMask";
        case CommonUI::FeelbackWindow:
            return "FeelbackWindow";
        case CommonUI::UIBag:
            return "UIBag";
        case CommonUI::FUIVictory_Normal:
            // The underscore and the FUI prefix belong to the name; nothing is trimmed for
            // display.
            return "FUIVictory_Normal";
        case CommonUI::FUIDefeat_Normal:
            return "FUIDefeat_Normal";
        case CommonUI::FUIVictory_Climb:
            return "FUIVictory_Climb";
        case CommonUI::FUIDefeat_Climb:
            return "FUIDefeat_Climb";
        case CommonUI::FUISetting:
            return "FUISetting";
        case CommonUI::FUIBuyBP:
            return "FUIBuyBP";
        case CommonUI::FUIRevive:
            return "FUIRevive";
        case CommonUI::FUIBuyDia:
            return "FUIBuyDia";
        case CommonUI::FUIMaskBuy:
            return "FUIMaskBuy";
        case CommonUI::FUIBPDetail:
            return "FUIBPDetail";
        case CommonUI::FUIEmergencyBuy:
            return "FUIEmergencyBuy";
        case CommonUI::FUIUnlockTower:
            return "FUIUnlockTower";
        case CommonUI::FUIResult_Daily:
            return "FUIResult_Daily";
    }
    // Reached when the value was cast from a number without a member, such as 3303. A caller can
    // test the result with empty().
    return "";
}
