#pragma once

class PurchaseButtonBase;

// The shop's pieces built in code and registered with the asset store: the page "UIShop" and the rows
// "moneyItem", "DiaToGoldItem", "MoneyToSkinItem", the sale's cell "btnSpSell" and the fly icons "UICoin"
// and "UIDia" of "ABPrefab/UI/UIShop"; the battle's pack row "moneyItemInGame" of
// "ABPrefab/ScenePrefab/UIBuyDia"; the pack's details "UIShopNormalDetail" (3501). The store drops
// builders at every engine reset, so the program registers them at start (with the chest window's,
// ChestTemplates::RegisterAll) and tests before they open the page.
class ShopTemplates {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIShop";

    static void RegisterAll();
    // A store button's parts on its own object: its Button and the child text "txtPrice".
    static void FindPurchaseParts(PurchaseButtonBase* button);
};
