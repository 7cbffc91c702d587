#pragma once

#include "towers/kinds/TowerHSAutoBase.h"

// The auto-attack tower form of the heroes Girl, Hero3, Hero4 and Hero5 (built by their skills 1000, 3000,
// 4000, 5000): it aims and fires like the base tower, with the shared rules of the hero's forms
// (TowerHSAutoBase). Its hit sound: "HS5002_hit" for Hero5, none for the Girl, else the tower id + "_hit".
class TowerHSAuto1 : public TowerHSAutoBase {
  public:
    TowerHSAuto1() = default;
    TowerHSAuto1(const TowerHSAuto1& other) : TowerHSAutoBase(other) {}

  protected:
    AudioName HitAudioOf(const std::string& id) const override;
};
