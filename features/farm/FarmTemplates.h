#pragma once

// The farm's templates, built in code: the board "UIFarm" with its rows "TaskItem" and slots "btnConsume",
// and the picker's rows "FarmTowerItem" and buttons "TowerBtn" (all of "ABPrefab/UI/UIFarm"); the picker
// "UIFarmTower" of "ABPrefab/UI/UIFarmTower".
namespace FarmTemplates {
void RegisterAll();
}
