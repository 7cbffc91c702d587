/*
 * Holds compile-time constants only, so including it needs no source file and no start-up order.
 * The paths have no file extension.
 */
#pragma once

// Bundle paths of the interface-item templates that windows pool for their lists.
struct PrefabPath {
    static constexpr const char* TaskItem = "ABPrefab/UI/UIFarm/TaskItem";
    static constexpr const char* AchieveItem = "ABPrefab/UI/UIAchievement/AchieveItem";
    // The last path segment may differ in case from the constant's name, as here, so a path cannot
    // be derived from the name.
    static constexpr const char* BtnHero = "ABPrefab/UI/UIHero/btnHero";
    static constexpr const char* UICommonProp = "ABPrefab/UI/CommonPrefab/uiCommonProp";
    static constexpr const char* BtnConsume = "ABPrefab/UI/UIFarm/btnConsume";
    static constexpr const char* UINewSingleTalent = "ABPrefab/UI/UITalent/uiNewSingleTalent";
    static constexpr const char* PropBuy = "ABPrefab/UI/UIGame/PropBuy";
    static constexpr const char* MoneyItem = "ABPrefab/UI/UIShop/moneyItem";
    static constexpr const char* DiaToGoldItem = "ABPrefab/UI/UIShop/DiaToGoldItem";
    static constexpr const char* MoneyItemInGame = "ABPrefab/ScenePrefab/UIBuyDia/moneyItemInGame";
};
