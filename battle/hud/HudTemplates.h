#pragma once

namespace lf {
class GameObject;
}

// The battle interface built in code: the objects of the three canvases that the battle interface finds
// by name (the top bar with its counters and buttons, the skill buttons, the progress bar, the first-pause
// prompt and its bubble, the rings, the statistics panel, the description panel, the invalid-tap marker,
// the banners, the icon flight), and the templates it loads by bundle and name: "EnergyFollow",
// "EnergyFollowBig", "CritUI", "SpeicalTalentFocus" and the flying icon "EnergyIcon" of
// "ABPrefab/Common/General", the tower button "BuildPrefab" of "ABPrefab/UI/UIBattle", the tower preview
// "UIBattleCommonShow" and the path trail "PathTrail" of "ABPrefab/ScenePrefab/Common".
class HudTemplates {
  public:
    static constexpr const char* kGeneral = "ABPrefab/Common/General";
    static constexpr const char* kScenePrefab = "ABPrefab/ScenePrefab/Common";
    static constexpr const char* kBattleUI = "ABPrefab/UI/UIBattle";
    // The first-pause prompt's button ("FirstPauseClick/FirstPauseBtn"), square, in reference pixels.
    static constexpr float kPromptButtonSize = 120;

    // Registers the templates (names already registered are left alone).
    static void RegisterAll();
    // Fills the HUD canvas "Canvas" and the canvas over the board "AboveCanvas" under `canvasParent`.
    static void BuildInterface(lf::GameObject& canvasParent);
};
