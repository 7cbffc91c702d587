#include "units/hero_skills/HeroSkill2004.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/records/TowerBuffInstance.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/HS2004Holder.h"
#include "units/hero_skills/SkillPrefabs.h"

void HeroSkill2004::GetPrefab() {
    HeroSkillBehaviour::GetPrefab();
    const auto* set = dynamic_cast<const HS2004Prefab*>(skillPrefab.get());
    prefab = set ? set->prefab : nullptr;
}

void HeroSkill2004::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    if (!h) return;
    // The attack buff of the skill's value; the cast effect.
    buff = std::make_shared<TowerBuffInstance>();
    buff->buffType = TowerBuffType::Atk;
    buff->buffStrength = Value1();
    CreateCastEff();
    // A new holder under the hero; a bare one when the skin has no template.
    lf::GameObject* holderGo = prefab ? lf::Instantiate(prefab.Get(), &h->GetTransform()) : nullptr;
    if (!holderGo) {
        lf::Debug::LogWarning("HeroSkill " + Id() + ": no holder template, a bare holder listens");
        holderGo = lf::GameObject::Create("HS2004Holder", &h->GetTransform());
    }
    HS2004Holder* holder = holderGo->GetComponent<HS2004Holder>();
    if (!holder) holder = holderGo->AddComponent<HS2004Holder>();
    currHolder = holder;
    // The holder takes the buff and the skill's reach; a tower it buffs shows the take effect.
    lf::Ref<HeroSkill2004> self(this);
    holder->Init(h, buff, Value2(), [self](lf::Transform& tower) {
        if (self) self->CreateTakeEff(tower, false);
    });
}

std::string HeroSkill2004::GetMainDescr(int level) {
    return Describe(level, {.value1 = "p0"});
}
