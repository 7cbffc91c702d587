#pragma once

// Registers every battle template family built in code: towers with their projectiles, enemy kinds,
// heroes and the shared effects. The store drops builders at every engine reset, so the program calls
// it at start and tests before they load battle templates.
class BattleTemplates {
  public:
    static void RegisterAll();
};
