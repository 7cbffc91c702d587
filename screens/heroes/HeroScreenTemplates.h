#pragma once

// The hero windows' and the archive's templates, built in code: the hero page "UIHero" with its card
// "HeroItem", the hero detail, the skill bubble, the unlock window, the hero change window, the enemy
// archive with its figure "EnemyBoss" and the enemy detail.
class HeroScreenTemplates {
  public:
    static void RegisterAll();
};
