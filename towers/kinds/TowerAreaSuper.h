#pragma once

#include "engine/core/Ref.h"
#include "towers/core/Tower.h"

class BulletAreaControl;

// The blast tower with a super blast: the blast of TowerArea (always damage, no debuff) fired from its
// own launcher, or, while a talent keeps `useSuperPower` set, from a second area launcher it adds to
// itself at set-up (templates `bulletOther1` and `bulletOther2`). Only the normal blast grows with the
// range at level-up.
class TowerAreaSuper : public Tower {
  public:
    TowerAreaSuper() = default;
    TowerAreaSuper(const TowerAreaSuper& other) : Tower(other) {}

    bool useSuperPower = false;  // switched by a talent
    lf::Ref<BulletAreaControl> areaer;
    lf::Ref<BulletAreaControl> areaerSuper;

    // ---- Overrides, in slot order ----
    void InitBulletControl() override;
    void SetPuppetAnim() override {}
    void SetFirePosition() override {}
    void LevelUp(float nextCost) override;
    lf::Routine Fight() override;

    // ---- Added virtual operations ----
    virtual lf::Routine AreaAtkOperation();
    virtual bool ShouldBeArea();
    virtual void DamageAreaEnemy(IUnit* e, int type, bool isCrit, lf::Transform* bullet);

  private:
    BulletAreaControl* Launcher() const;
};
