#pragma once

// The gift windows' pieces built in code and registered with the asset store: the emergency gift
// "FUIEmergencyBuy" (5011) of "ABPrefab/UI/FUIEmergencyBuy" with its item "uiGiftBuyItem", the new-player
// gift "UINewBoyGiftPanel" (2309) of "ABPrefab/UI/UINewBoyGiftPanel" with its item "uiNewBoyGiftItem"
// (both items of "ABPrefab/UI/CommonPrefab"), and the flying coin and diamond "UICoin" and "UIDia" of
// "ABPrefab/UI/UIShop". The store drops builders at every engine reset; the layer's hooks register them.
class GiftTemplates {
  public:
    static void RegisterAll();
};
