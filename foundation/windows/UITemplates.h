#pragma once

// The templates of the shared windows, built from interface components and registered with the asset
// store under their bundle and name: the loading bar "UIProgress", the toast "UICommonMsg" with its line
// "uiMsgShow", the lack-of-currency tip "UICommonTips", the download mask "UIDownloadMask" and the purchase
// masks "UICommonMask" and "UIMaskBattle" (each in "ABPrefab/UI/" + its name). The store drops builders at
// every engine reset, so the program registers them at start and tests before they open windows.
class UITemplates {
  public:
    static void RegisterAll();
};
