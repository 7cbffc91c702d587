#pragma once

// The revive offer's window "FUIRevive" (5007), built in code and registered with the asset store under
// the registry's bundle and name ("ABPrefab/UI/FUIRevive"). The store drops builders at every engine
// reset, so the program registers it at start and tests before they open the window.
class ReviveTemplates {
  public:
    static void RegisterAll();
};
