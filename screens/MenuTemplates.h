#pragma once

// The menu's templates built in code, registered with the asset store under their bundle and name: the
// menu canvas "UIRoot" of "ABPrefab/UI/UICanvas" (the window manager, the main panel with its page
// strip, its swiper "InputUIControl", the head bar, the counters and the tabs, and the windows' folders),
// the game page "UIGame", the settings window "UISetting", the gold-double window "UIExpDouble" and the
// rating request "UIFeelbackWindow" (each in "ABPrefab/UI/" + its name, as the window registry names
// them). The store drops builders at every engine reset, so the program registers them at start and tests
// before they open the menu.
class MenuTemplates {
  public:
    static constexpr const char* kCanvasBundle = "ABPrefab/UI/UICanvas";
    static constexpr const char* kCanvasName = "UIRoot";

    static void RegisterAll();
};
