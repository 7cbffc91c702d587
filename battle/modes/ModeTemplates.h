#pragma once

// The windows of the battle modes built in code and registered with the asset store under the
// registry's bundle and name ("ABPrefab/UI/" + name): the daily result window "FUIResult_Daily". The
// store drops builders at every engine reset, so the program registers them at start (through
// BattleTemplates) and tests before they open the window.
class ModeTemplates {
  public:
    static void RegisterAll();
};
