#pragma once

// The chest window's pieces built in code and registered with the asset store: the window
// "UIShopBoxShow" (3503) of "ABPrefab/UI/UIShopBoxShow", its card "uiOpenBoxProp" of
// "ABPrefab/UI/CommonPrefab" and the three chest models "box01" to "box03" of "ABPrefab/UI/UIShop", each
// with the animations its triggers name; the award grids "UIBoxContent" (3504), "UIBag" (3911) and
// "UIShowBoxContent" of "ABPrefab/UI/UIShop". The store drops builders at every engine reset, so the program
// registers them at start and tests before they open the window.
class ChestTemplates {
  public:
    static void RegisterAll();
};
