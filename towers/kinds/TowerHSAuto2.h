#pragma once

#include <memory>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "towers/kinds/TowerHSAutoBase.h"

class EnemyBuffInstance;

// The auto-attack tower form of Hero2 (built by its skill 2000), with the shared rules of the hero's forms
// (TowerHSAutoBase). Each shot flies from one of two launchers at random (the tower's, firing
// `bulletPrefab`, or a second firing `bulletOther1`). Hero 2's skill 2001 hands it a daze and a range buff
// (SetBuff) and switches it for a while (RunSkill) to a third launcher firing `bulletOther2`, whose shots
// daze every enemy within 1 of where they land, while the tower holds the range buff, shows its child
// "HS2001EFF" and plays "attack_2". A second cast during a running skill overlaps the first: the first to
// end clears the skill state.
class TowerHSAuto2 : public TowerHSAutoBase {
  public:
    // The radius of the daze about a skill shot's landing point.
    static constexpr float kDazeRadius = 1;

    TowerHSAuto2() = default;
    TowerHSAuto2(const TowerHSAuto2& other) : TowerHSAutoBase(other) {}

    lf::Ref<BulletControl> bulletControl2;
    lf::Ref<BulletControl> bulletControl3;
    lf::Ref<lf::GameObject> eff;
    std::shared_ptr<EnemyBuffInstance> dazedBuff;
    std::shared_ptr<TowerBuffInstance> rangeBuff;
    bool useSkill = false;

    void SetInitValue(lf::Ref<IUnit> currFocus, std::string towerID, std::shared_ptr<TowerData> useData,
                      lf::Vector3Int useV3, float atkUp, float nextCost, int lv) override;
    void InitBulletControl() override;
    lf::Routine Fight() override;

    void SetBuff(std::shared_ptr<EnemyBuffInstance> eBuff, std::shared_ptr<TowerBuffInstance> tBuff);
    void RunSkill(float duration);
    lf::Routine RunInCor(float duration);
    // The after-hit callback of a skill shot: the daze about where it landed.
    void CastDazed(lf::Vector3 position);
    // The colliders on the layer "IUnit" within 1 of `beginPosition`.
    std::vector<lf::RaycastHit2D> Scan2D(lf::Vector3 beginPosition);

  protected:
    AudioName HitAudioOf(const std::string& id) const override;
    const char* AttackAnimation() const override { return useSkill ? "attack_2" : "attack"; }
};
