#pragma once

#include "battle/results/BattleResultWindow.h"
#include "battle/results/ClimbBattleResult.h"
#include "engine/core/Ref.h"

namespace lf {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace lf

// The victory window of a climb floor (5003 FUIVictory_Climb): the floor rising from n - 1 to n on a bar
// that fills over 2 seconds of real time; it answers 1 (next floor) or 0 (the menu). Its parts, found by
// name when it is created below "BG/transParent": "btnReturnMenu" and "btnNextStage" (each with a child
// text "Text"), "txtCurrStage", "txtNextStage", "sliBg/sliFg" (the filled bar), "txtStageDes",
// "heroAnimation", "imgVictoryText".
class UIClimbVictory : public BattleResultWindow {
  public:
    static constexpr float kBarTime = 2;

    lf::Ref<lf::Button> btnReturnMenu;
    lf::Ref<lf::Button> btnNextStage;
    lf::Ref<lf::Text> txtCurrStage;
    lf::Ref<lf::Text> txtNextStage;
    lf::Ref<lf::Image> imgSliFg;
    lf::Ref<lf::Text> txtStageDes;
    lf::Ref<lf::SkeletonGraphic> heroAnimation;
    lf::Ref<lf::Image> imgVictoryText;

    // args: [ClimbBattleResult]; n = StageAfterChange.
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;
    // Fills the window like Init from explicit arguments (nothing calls it).
    void OpenWinPanelTowerModel(int stageIndex, std::function<void(int)> chooseCallback);

  private:
    void FindParts();
    void Show(int floor, std::function<void(int)> choose);
};
