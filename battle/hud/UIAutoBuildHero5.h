#pragma once

#include "battle/hud/UIAutoBuild.h"

// The auto-build button when the fifth hero fights: a press first builds a tower on the seat the hero's
// skill marked (a Seedling seat, where a level-1 build costs nothing), then runs the normal plan.
class UIAutoBuildHero5 : public UIAutoBuild {
  public:
    UIAutoBuildHero5() = default;
    UIAutoBuildHero5(const UIAutoBuildHero5& other) : UIAutoBuild(other) {}

    lf::Routine NormalStrategy() override;
    // The last Seedling seat of the roster's signs (the cell (0, 0, 0) counts as none) gets its planned
    // tower, or a random tower of the battle's list when the plan has none for it.
    void BuildFreeTower();
};
