#pragma once

// The hero windows' pieces built in code and registered with the asset store: the skin window
// "UIChangeSuit" (2101) of "ABPrefab/UI/UIChangeSuit", the hero switch window "UIChangeHero" (2102) of
// "ABPrefab/UI/UIChangeHero", and the hero figure "HeroAni" and skill button "btnSkillOne" of
// "ABPrefab/UI/UIHero".
class HeroWindowTemplates {
  public:
    static void RegisterAll();
};
