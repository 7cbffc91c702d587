#pragma once

// The templates of the five heroes, built in code and registered with the asset store as "HeroPrefab" of
// "ABPrefab/Hero/" + hero class name (Girl, Hero2 to Hero5): the hero object (tag "Hero", layer "Hero")
// with a 2 x 2 box that takes board taps, standing at the centre of the hero's four cells. Its skills and
// HP come from the HeroPrefabData beside it; the Hero component is added in AddHeroComponents (not built
// yet). The skin's model is hung under it by the battle.
class HeroTemplates {
  public:
    static void RegisterAll();
};
