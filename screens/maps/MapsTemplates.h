#pragma once

// The stage maps' templates, built in code and registered with the asset store under the registry's
// names: the chapter map "UIStage" of "ABPrefab/UI/UIStage" (content 4400 high), the first chapter's map
// "UIStageOriginal" of "ABPrefab/UI/UIStageOriginal" (content kOriginalHeight high) and the stage button
// "LevelPrefab_1" of "ABPrefab/UI/UIGame".
class MapsTemplates {
  public:
    static constexpr float kOriginalHeight = 2600;

    static void RegisterAll();
};
