#pragma once

// The hero windows' pieces built in code and registered with the asset store: the skin window
// "UIChangeSuit" (2101) of "ABPrefab/UI/UIChangeSuit" and the hero figure "HeroAni" of
// "ABPrefab/UI/UIHero".
class HeroWindowTemplates {
  public:
    static void RegisterAll();
};
