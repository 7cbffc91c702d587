#pragma once

// The reward windows and icons built in code and registered with the asset store under the registry's
// bundle and name: the award icon "uiCommonProp" and the named icon "uiRewardShowPrize" of
// "ABPrefab/UI/CommonPrefab", and the windows "UICommonPrize" (3901), "UICommonPrizeSingle" (3906),
// "UICommonPrizeNormal" (3907) and "UICommonDesShow" (3903) of "ABPrefab/UI/" + name. The store drops
// builders at every engine reset, so the program registers them at start and tests before they open the
// windows.
class PrizeTemplates {
  public:
    static void RegisterAll();
};
