#pragma once

// The pre-battle window's template, built in code and registered with the asset store under the
// registry's names: "UIPrepareFightMain" of "ABPrefab/UI/UIPrepareFightMain".
class PrepareTemplates {
  public:
    static void RegisterAll();
};
