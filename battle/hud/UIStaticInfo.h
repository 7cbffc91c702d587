#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "towers/talents/TalentStatistical.h"

namespace lf {
class Button;
class GameObject;
}  // namespace lf

// The battle's talent statistics panel: a foldable list of what the player's talents add to every tower
// (attack, attack speed, critical chance, critical damage, range), a row per bonus above 0; with no bonus
// the whole block hides. Its parts are found by name when it wakes: the panel "talentStatisticalGo" with
// its rows ("bgAtk/TxtAtk", ...) and the two buttons "btnStatisticalOpen" and "btnStatisticalClose".
class UIStaticInfo : public lf::Component {
  public:
    UIStaticInfo() = default;
    UIStaticInfo(const UIStaticInfo& other) : lf::Component(other) {}

    lf::Ref<lf::GameObject> talentStatisticalGo;
    lf::Ref<lf::Button> btnStatisticalOpen;
    lf::Ref<lf::Button> btnStatisticalClose;

    void Init(const TalentStatistical& data);
    // The number of rows the last Init showed.
    int ShownRows() const { return shown_; }

  protected:
    void Awake() override;

  private:
    lf::Routine Fit();
    void Open();
    void Close();
    int shown_ = 0;
    bool bound_ = false;
};
