#pragma once

// The templates of the five heroes, built in code and registered with the asset store as "HeroPrefab" of
// "ABPrefab/Hero/" + hero class name (Girl, Hero2 to Hero5): the hero object (tag "Hero", layer "Hero")
// with a 2 x 2 box that takes board taps, standing at the centre of the hero's four cells. Its skills and
// HP come from the HeroPrefabData beside it: the Hero component carries HPMax, YOffest, inSkill, the skill
// assets of the hero's bundle and the auto-attack, and the bar template "BloodUIHero" of
// "ABPrefab/Hero/Common" (registered here too). The skin's model is hung under it by the battle.
class HeroTemplates {
  public:
    // The hero's health bar (BloodUIHero), the heroes' HUIPrefab.
    static constexpr const char* kBarBundle = "ABPrefab/Hero/Common";
    static constexpr const char* kBarName = "BloodUIHero";

    static void RegisterAll();
};
