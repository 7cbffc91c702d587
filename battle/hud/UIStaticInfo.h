#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "towers/talents/TalentStatistical.h"

namespace lf {
class Button;
}

// The talent statistics panel of the battle interface: a foldable grid (two cells a row) of the bonuses
// the talents give every tower (attack, attack speed, critical chance, critical damage, range). A bonus of
// 0 or less hides its row; with all five hidden the whole block (the panel's parent) hides; otherwise the
// panel is shortened by a cell height for every two hidden rows and fitted to the grid at the end of the
// frame. Its parts: the panel "talentStatisticalGo" (with "TxtTitle" and the rows "bgAtk/TxtAtk",
// "bgAsp/TxtASp", "bgCrit/TxtCrit", "bgCDamage/TxtCDamage", "bgRange/TxtRange"), and the buttons
// "btnStatisticalOpen" and "btnStatisticalClose", all children of this object's parent block.
class UIStaticInfo : public lf::Component {
  public:
    static constexpr float kPanelWidth = 260;

    lf::Ref<lf::GameObject> talentStatisticalGo;
    lf::Ref<lf::Button> btnStatisticalOpen;
    lf::Ref<lf::Button> btnStatisticalClose;

    void Init(const TalentStatistical& data);
    void OnOpen();
    void OnFold();
    // The rows hidden by the last Init.
    int HiddenRows() const { return hidden_; }

  protected:
    void Awake() override;

  private:
    void FitNow();
    lf::Routine Fit();
    bool bound_ = false;
    int hidden_ = 0;
};
