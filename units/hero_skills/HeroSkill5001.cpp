/*
 * Turns a tower sale into a timed tree and later hands the sold tower's id to skill 5003. The
 * roster's sale event reaches OnUISaleClick, which clones the template and gives its HS5001Holder
 * the sprites, seat, reward, duration and a callback. That callback leads to OnTreeCompleted,
 * which forwards the id and seat. ResetValue drops the subscription and the cached link to skill
 * 5003.
 */
#include "units/hero_skills/HeroSkill5001.h"

#include <string>

#include "battle/stage/BattleScene.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/windows/Helper.h"
#include "towers/core/TowerManager.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/HS5001Holder.h"
#include "units/hero_skills/HeroSkill5003.h"
#include "units/hero_skills/SkillPrefabs.h"

void HeroSkill5001::GetPrefab() {
    HeroSkillBehaviour::GetPrefab();
    const auto* set = dynamic_cast<const HS5001Prefab*>(skillPrefab.get());
    // Stays null when the effect set is missing or of another type; a sale then only logs an
    // error.
    prefab = set ? set->prefab : nullptr;
}

void HeroSkill5001::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // Every sale from the upgrade ring is heard; the trees grow under the barrier parent.
    if (TowerManager* roster = TowerManager::Instance()) {
        roster->OnUISaleClick +=
            Delegate<void(lf::Vector3Int, int, int)>(this, &HeroSkill5001::OnUISaleClick);
        // Records that the handler was really added, so ResetValue removes it only in that case.
        subscribed_ = true;
    }
    lf::GameObject* p = lf::GameObject::Find(BattleScene::kBarrierParent);
    parent = p ? &p->GetTransform() : nullptr;
    if (std::shared_ptr<const lf::SpriteAtlas> atlas = Helper::GetAtlas("GeneralAtlas")) {
        spLv1 = atlas->GetSprite("Tree1");
        spLv2 = atlas->GetSprite("Tree2");
        spLv3 = atlas->GetSprite("Tree3");
        spMask = atlas->GetSprite("AlphaMask");
    }
    hs5003 = FindStacks();
}

// Gives null without a hero or while the skill isn't on its object yet. The result is kept in
// hs5003, and a null there is looked up again when a tree completes.
HeroSkill5003* HeroSkill5001::FindStacks() {
    // The hero's live skills are components of its object.
    return currHero ? currHero->GetGameObject().GetComponent<HeroSkill5003>() : nullptr;
}

void HeroSkill5001::OnUISaleClick(lf::Vector3Int cell, int level, int towerId) {
    // A tree on the sold tower's seat; without its template the sale leaves none.
    if (!prefab) {
        lf::Debug::LogError("HeroSkill " + Id() + ": no tree template, the sale leaves no tree");
        return;
    }
    lf::GameObject* tree = lf::Instantiate(prefab.Get(), parent.Get());
    if (!tree) return;
    RenameClone(*tree, std::to_string(lf::Time::FrameCount()));
    tree->GetTransform().SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
    // Levels 1 to 3 pick their own picture; another level passes a null sprite to the holder.
    std::shared_ptr<const lf::Sprite> sprite = level == 1   ? spLv1
                                               : level == 2 ? spLv2
                                               : level == 3 ? spLv3
                                                            : nullptr;
    // A holder already on the template is reused, so the tree doesn't end up with two.
    HS5001Holder* holder = tree->GetComponent<HS5001Holder>();
    if (!holder) holder = tree->AddComponent<HS5001Holder>();
    // The tree's callback may come after this skill is gone, so it holds a checked reference
    // instead of a bare this.
    lf::Ref<HeroSkill5001> self(this);
    // Value1 is cut before the multiplication: at level 3 a value1 of 10.9 gives 3 x 10 = 30, not
    // 32.
    holder->Tree(sprite, spMask, cell, level * static_cast<int>(Value1()), Value2(), towerId,
                 [self](int id, lf::Vector3Int at) {
                     if (self) self->OnTreeCompleted(id, at);
                 });
}

void HeroSkill5001::OnTreeCompleted(int towerId, lf::Vector3Int cell) {
    // The sold tower's stacks pass to the towers about the seat, when skill 5003 is set up.
    if (!hs5003) hs5003 = FindStacks();
    // A component that is present but not yet set up is passed over, and the stacks are then not
    // handed on.
    if (hs5003 && hs5003->inited) hs5003->OnRecycle(towerId, cell);
}

void HeroSkill5001::ResetValue() {
    HeroSkillBehaviour::ResetValue();
    if (subscribed_)
        if (TowerManager* roster = TowerManager::Instance())
            roster->OnUISaleClick -=
                Delegate<void(lf::Vector3Int, int, int)>(this, &HeroSkill5001::OnUISaleClick);
    subscribed_ = false;
    // Cleared so that the next use looks the skill up afresh on the current hero.
    hs5003 = nullptr;
}
