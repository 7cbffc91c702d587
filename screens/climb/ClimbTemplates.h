#pragma once

// The climb and daily entries' templates, built in code and registered with the asset store: the climb
// window "UIClimp" of "ABPrefab/UI/UIClimp" (the registry's name for 2305) and the daily entry "UIDaily"
// of "ABPrefab/UI/UIGame".
class ClimbTemplates {
  public:
    static void RegisterAll();
};
