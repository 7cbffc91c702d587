#pragma once

// The props' templates, built in code and registered in "ABPrefab/Item/Common", where the prop assets name
// them: "Bomb" (the second prop's bomb: layer "Bullet", a trigger circle and its BulletTriggerBomb relay)
// and "GoldApple" (the third prop's apple: layer "Bullet", a trigger circle, its BulletTrigger relay and
// the GoldApple bursts). Both are shapes of their names until art exists.
class ItemTemplates {
  public:
    static constexpr const char* kBundle = "ABPrefab/Item/Common";
    static constexpr const char* kBomb = "Bomb";
    static constexpr const char* kGoldApple = "GoldApple";
    // Radius of the bomb's and the apple's trigger circles (world units).
    static constexpr float kBombRadius = 0.4f;
    static constexpr float kAppleRadius = 0.6f;

    static void RegisterAll();
};
