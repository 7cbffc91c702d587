#pragma once

#include "engine/core/Ref.h"
#include "units/props/ItemSkill.h"

class EnergyAnimControler;

// The energy burst: spent, it gives value1 battle energy at once (no barrier bonus), shows the leaves
// effect and the floating energy at the button, and plays the energy icons' flight.
class ItemSkill01 : public ItemSkill {
  public:
    using Data = ItemSkillData;
    static constexpr const char* kAppearEffect = "vfx_leaves_appear";

    ItemSkill01() = default;
    ItemSkill01(const ItemSkill01& other) : ItemSkill(other) {}

    lf::Ref<lf::Transform> effParent;
    // The interface's energy icons (AboveCanvas/EnergyAnimControler), found on first use.
    lf::Ref<EnergyAnimControler> energyAnim;
    lf::Ref<lf::GameObject> appearEffect;

    void Init(Hero* hero, int index) override;
    bool CastSkill(lf::Vector3 upPosition) override;
    void CreateCastEff(lf::Vector3 position) override;
};
