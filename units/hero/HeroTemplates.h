#pragma once

// The templates of the five heroes, built in code and registered with the asset store as "HeroPrefab" of
// "ABPrefab/Hero/" + hero class name (Girl, Hero2 to Hero5): the hero object (tag "Hero", layer "Hero")
// with a 2 x 2 box that takes board taps, standing at the centre of the hero's four cells. Its skills and
// HP come from the HeroPrefabData beside it: the Hero component carries HPMax, YOffest, inSkill, the skill
// assets of the hero's bundle and the auto-attack, and the bar template "BloodUIHero" of
// "ABPrefab/Hero/Common" (registered here too). The skin's model is hung under it by the battle.
//
// Each skin's figure is the template "Puppet_<skin>" of the hero's bundle (the one its "SkinMsg_<skin>"
// names), a board skeleton that plays the skeleton data asset of the same name beside it, idling.
class HeroTemplates {
  public:
    static constexpr const char* kPuppetPrefix = "Puppet_";
    // The figure's size on the board, in world units: a little less than the hero's two cells.
    static constexpr float kPuppetWidth = 1.6f;
    static constexpr float kPuppetHeight = 1.9f;
    // Drawn over the board's seats and roads, as the hero's shape was.
    static constexpr int kPuppetOrder = 5;

    // The hero's health bar (BloodUIHero), the heroes' HUIPrefab.
    static constexpr const char* kBarBundle = "ABPrefab/Hero/Common";
    static constexpr const char* kBarName = "BloodUIHero";

    static void RegisterAll();
};
