#pragma once

// The battle's windows built in code and registered with the asset store under the registry's bundle
// and name ("ABPrefab/UI/" + name): the victory window "FUIVictory_Normal" with its card draw, the
// defeat window "FUIDefeat_Normal", the climb's "FUIVictory_Climb" and "FUIDefeat_Climb", the settings
// window "FUISetting" and the new-tower window "FUIUnlockTower". The store drops builders at every engine
// reset, so the program registers them at start (through BattleTemplates) and tests before they open
// the windows.
class ResultTemplates {
  public:
    static void RegisterAll();
};
