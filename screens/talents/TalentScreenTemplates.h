#pragma once

// The talent and tower windows' templates, built in code and registered with the menu scene: the talent wall
// page "UINewTalent" with its tile "uiNewSingleTalent" (bundle "ABPrefab/UI/UITalent", the pool the window
// manager pre-fills), the tower archive "UITower" with its row "TowerShowItem" and button "btnTowerItem", the
// tower detail, the card flip "UIRandomTalent", and the experience chest "UICheseExp" with its row
// "CheseExpItem" (bundle "ABPrefab/UI/UIHero").
class TalentScreenTemplates {
  public:
    static void RegisterAll();
};
