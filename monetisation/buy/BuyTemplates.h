#pragma once

// The battle's diamond window "FUIBuyDia" (5008, "ABPrefab/UI/FUIBuyDia") and its pack row
// "moneyItemInGame" of "ABPrefab/ScenePrefab/UIBuyDia", built in code and registered with the asset
// store. The store drops builders at every engine reset, so the program registers them at start and
// tests before they open the window.
class BuyTemplates {
  public:
    static void RegisterAll();
};
