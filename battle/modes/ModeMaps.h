#pragma once

// The climb and daily modes play a battle by map number: the map's stage is selected for the next scene,
// or, when the map has no stage, the battle goes back to the menu with the error logged.
class ModeMaps {
  public:
    // Selects the stage of `map` (its chapter, stage and configuration; the analytics stage and the climb
    // flag set); false when the map has no stage configuration.
    static bool SelectStage(int map);
    // The way out when SelectStage failed: the battle pool's end flag, the error "关卡{map}配置不存在",
    // the time-scale requests cleared and "UIScene" loaded.
    static void BackToMenuWithoutStage(int map);
};
