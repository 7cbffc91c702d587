#include "units/hero_skills/HeroSkill4001.h"

#include <algorithm>

#include "battle/hud/EnergyAnimControler.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextFormat.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/text/RVLocalization.h"
#include "units/hero_skills/SkillPrefabs.h"

int HeroSkill4001::GetEnergy() const {
    // value1 + value1 x step x value2, cut towards 0.
    const float v1 = Value1();
    return static_cast<int>(v1 + v1 * static_cast<float>(phaseIndex) * Value2());
}

void HeroSkill4001::GetPrefab() {
    HeroSkillBehaviour::GetPrefab();
    if (const auto* set = dynamic_cast<const HS4001Prefab*>(skillPrefab.get()))
        maxPhaseIndex = set->maxPhaseIndex;
}

void HeroSkill4001::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // Its effects live under the scene's effect parent; the first loan is the smallest.
    lf::GameObject* parent = lf::GameObject::Find(BattleScene::kEffectParent);
    if (!parent) parent = lf::GameObject::Find("EffectParent");
    effParent = parent ? &parent->GetTransform() : nullptr;
    phaseIndex = 0;
    energyGet = GetEnergy();
}

bool HeroSkill4001::CastSkill(lf::Vector3 upPosition) {
    // No loan while the energy is below 0; a refused cast sounds so.
    StageManager* stage = StageManager::Instance();
    if (!stage) return false;
    if (stage->Energy() < 0) {
        PlaySound(AudioName::Common_LcakMoney);
        return false;
    }
    HeroSkillBehaviour::CastSkill(upPosition);
    const lf::Vector3 at{upPosition.x, upPosition.y, 0};
    stage->TakeEnegry(static_cast<float>(energyGet), 0, true, at, false, false);
    if (!energyAnim)
        if (UIManager* ui = UIManager::Instance()) energyAnim = ui->EnergyAnim();
    if (energyAnim) {
        energyAnim->GetTransform().SetPosition(at);
        energyAnim->Create(nullptr, 1);
    }
    PlaySound(AudioName::I01_click);
    return true;
}

lf::GameObject* HeroSkill4001::CreateCastEff() {
    // Under the effect parent; placed at the first skill button when first made.
    if (!effParent || !castEffectPrefab) return nullptr;
    const bool existed = [&] {
        std::string name = castEffectPrefab->Name();
        for (lf::Transform* child : effParent->Children())
            if (child->GetGameObject().Name() == name) return true;
        return false;
    }();
    lf::GameObject* eff = FindOrCreate(*effParent, castEffectPrefab);
    if (eff && !existed)
        if (lf::GameObject* button = lf::GameObject::Find("CanvasParent/Canvas/Bottom/Skills/Skl01"))
            eff->GetTransform().SetPosition(button->GetTransform().Position());
    return eff;
}

void HeroSkill4001::OnCoolDownCompleted() {
    // The loan is paid back in full; the next one is larger.
    HeroSkillBehaviour::OnCoolDownCompleted();
    if (StageManager* stage = StageManager::Instance()) stage->EnegryCost(static_cast<float>(energyGet), 0);
    phaseIndex = std::min(phaseIndex + 1, maxPhaseIndex);
    energyGet = GetEnergy();
}

void HeroSkill4001::ResetValue() {
    // A new battle starts with the smallest loan.
    HeroSkillBehaviour::ResetValue();
    phaseIndex = 0;
}

std::string HeroSkill4001::Describe(const std::string& key, int level) {
    // No "\n" replacement here.
    const int loan = GetEnergy();
    return lf::TextFormat::Format(RVLocalization::GetText(key), loan, loan,
                                  HeroSkillBehaviour::GetCoolDown(level - 1));
}

std::string HeroSkill4001::GetMainDescr(int level) {
    return Asset() ? Describe(Asset()->MainDescr, level) : std::string();
}

std::string HeroSkill4001::GetBattleDescr(int level) {
    if (!Asset()) return {};
    return Describe(isCoolDown ? Asset()->BattleDescr1 : Asset()->BattleDescr2, level);
}
