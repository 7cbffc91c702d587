#pragma once

// The pre-battle prop shop's pieces built in code and registered with the asset store: the window
// "UIBuyProp" (2312) of "ABPrefab/UI/UIBuyProp" and its pooled row "PropBuy" of "ABPrefab/UI/UIGame".
class PropsTemplates {
  public:
    static void RegisterAll();
};
