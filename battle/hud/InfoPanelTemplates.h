#pragma once

// The battle interface's info panels built in code: the tower preview "UIBattleCommonShow" of
// "ABPrefab/ScenePrefab/Common", which the battle interface instantiates on first use. Registered with
// the other battle templates (BattleTemplates::RegisterAll).
class InfoPanelTemplates {
  public:
    static void RegisterAll();
};
