/*
 * Builds up attack stacks on the towers next to one that is upgraded and shows each count on a
 * pooled label. An upgrade event runs from OnUIGrowClick through Neighbours to SendBuff, which
 * writes the tower's record and then calls SetEUI; OnRecycle feeds a removed tower's stacks into
 * the same path. The records in dict and the labels in txtDict share the tower's instance id as
 * key. Init hooks the event; ResetValue unhooks it and empties both maps.
 */
#include "units/hero_skills/HeroSkill5003.h"

#include <string>
#include <vector>

#include "battle/stage/BattleScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "units/hero_skills/SkillPrefabs.h"

void HeroSkill5003::GetPrefab() {
    HeroSkillBehaviour::GetPrefab();
    // The cast gives null for a missing set as well as for one of another type; towers then still
    // take stacks, but SetEUI has no label to show.
    const auto* set = dynamic_cast<const HS5003Prefab*>(skillPrefab.get());
    buffSingPrefab = set ? set->buffSingPrefab : nullptr;
}

void HeroSkill5003::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    // The base calls the virtual GetPrefab, so buffSingPrefab is already filled in when this
    // returns.
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // Labels live under the unit-info parent; every upgrade from the ring is heard.
    lf::GameObject* labels = lf::GameObject::Find(BattleScene::kUnitInfoParent);
    EUIParent = labels ? &labels->GetTransform() : nullptr;
    mainCam = lf::Camera::Main();
    if (TowerManager* roster = TowerManager::Instance()) {
        roster->OnUIGrowClick += Delegate<void(Tower*, lf::Vector3Int)>(this, &HeroSkill5003::OnUIGrowClick);
        // Set only when there was a roster to hook, so ResetValue removes only a hook that was
        // made.
        subscribed_ = true;
    }
    dict.clear();
    txtDict.clear();
    inited = true;
}

std::vector<Tower*> HeroSkill5003::Neighbours(lf::Vector3Int c) {
    std::vector<Tower*> found;
    TowerManager* roster = TowerManager::Instance();
    if (!roster) return found;
    // Up, down, left and right on the same z; diagonals do not count. For the cell (2, 3, 0) these
    // are (2, 4, 0), (2, 2, 0), (1, 3, 0) and (3, 3, 0).
    const lf::Vector3Int around[] = {
        {c.x, c.y + 1, c.z}, {c.x, c.y - 1, c.z}, {c.x - 1, c.y, c.z}, {c.x + 1, c.y, c.z}};
    for (const lf::Vector3Int& cell : around) {
        Tower* tower = nullptr;
        if (roster->GetTowerFormSeat(cell, tower) && tower && !tower->isRecycle) found.push_back(tower);
    }
    return found;
}

void HeroSkill5003::OnUIGrowClick(Tower* /*tower*/, lf::Vector3Int cell) {
    // Each of the four neighbours of an upgraded tower takes one more stack.
    PlaySound(AudioName::HS5003_cast);
    for (Tower* neighbour : Neighbours(cell))
        SendBuff(neighbour, 1);
}

void HeroSkill5003::SendBuff(Tower* tower, int count) {
    // A tower that carries the buff takes more stacks; a new one takes a buff of its own.
    if (!tower) return;
    const int id = tower->GetInstanceID();
    if (auto found = dict.find(id); found != dict.end()) {
        TowerBuffInstance& record = *found->second;
        record.layoutCount += count;
        // Worked out anew from the total, not added to: with Value1 at 0.1, two stacks plus one
        // give 0.3. The record changes in place, so the tower must recalculate afterwards.
        record.buffStrength = Value1() * static_cast<float>(record.layoutCount);
        tower->CalculateAllValue();
        CreateTakeEff(tower->GetTransform(), true);
        SetEUI(tower, record.layoutCount);
        return;
    }
    auto record = std::make_shared<TowerBuffInstance>();
    record->buffType = TowerBuffType::Atk;
    record->buffStrength = Value1() * static_cast<float>(count);
    record->layoutCount = count;
    // The map keeps the very record the tower is given, which lets later stacks raise it without a
    // second TakeBuff.
    dict[id] = record;
    tower->TakeBuff(record, true);
    CreateTakeEff(tower->GetTransform(), false);
    SetEUI(tower, count);
}

void HeroSkill5003::SetEUI(Tower* tower, int count) {
    // The stack count on a label over the tower, taken from the pool on first use.
    if (!tower) return;
    const int id = tower->GetInstanceID();
    // The lookup adds an empty entry for a new tower, so each failing exit below erases it again.
    // The reference points into that entry and must not be used after the erase.
    lf::Ref<lf::Text>& text = txtDict[id];
    if (!text) {
        PoolManager* pool = PoolManager::Instance();
        if (!pool || !buffSingPrefab) {
            txtDict.erase(id);
            return;
        }
        lf::GameObject* label = pool->GetBullet(buffSingPrefab->GetInstanceID(), buffSingPrefab.Get(),
                                                EUIParent.Get(), "", false);
        if (!label) {
            txtDict.erase(id);
            return;
        }
        const lf::Vector3 world = tower->GetTransform().Position();
        const lf::Vector3 screen = mainCam ? mainCam->WorldToScreenPoint(world) : world;
        lf::Vector2 local{screen.x, screen.y};
        if (auto* parentRect = EUIParent ? dynamic_cast<lf::RectTransform*>(EUIParent.Get()) : nullptr)
            lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parentRect, {screen.x, screen.y},
                                                                         nullptr, local);
        label->GetTransform().SetLocalPosition({local.x, local.y, 0});
        label->SetActive(true);
        lf::Transform* first =
            label->GetTransform().ChildCount() > 0 ? label->GetTransform().GetChild(0) : nullptr;
        lf::Text* found = first ? first->GetGameObject().GetComponent<lf::Text>() : nullptr;
        if (!found) {
            txtDict.erase(id);
            return;
        }
        text = found;
    }
    text->SetText(std::to_string(count));
}

void HeroSkill5003::OnRecycle(int towerId, lf::Vector3Int cell) {
    // A recycled tower's stacks pass to the towers about its seat; its label goes back to the pool.
    auto found = dict.find(towerId);
    if (found == dict.end()) return;
    // Each neighbour gets the whole count, not a share: 3 stacks and two neighbours give 3 to
    // each. With no neighbour the stacks are lost.
    const int stacks = found->second->layoutCount;
    for (Tower* neighbour : Neighbours(cell))
        SendBuff(neighbour, stacks);
    if (auto label = txtDict.find(towerId); label != txtDict.end()) {
        // The text sits on the label's first child, so its parent is the object that SetEUI took
        // from the pool, and it goes back under the same prefab id.
        if (label->second && buffSingPrefab)
            if (lf::Transform* owner = label->second->GetTransform().Parent())
                if (PoolManager* pool = PoolManager::Instance())
                    pool->RecycleBullet(buffSingPrefab->GetInstanceID(), &owner->GetGameObject(), false);
        txtDict.erase(label);
    }
    dict.erase(towerId);
}

void HeroSkill5003::ResetValue() {
    HeroSkillBehaviour::ResetValue();
    if (subscribed_)
        if (TowerManager* roster = TowerManager::Instance())
            roster->OnUIGrowClick -=
                Delegate<void(Tower*, lf::Vector3Int)>(this, &HeroSkill5003::OnUIGrowClick);
    subscribed_ = false;
    EUIParent = nullptr;
    mainCam = nullptr;
    dict.clear();
    txtDict.clear();
    inited = false;
}

std::string HeroSkill5003::GetMainDescr(int level) {
    return Describe(level, {.value1 = "p1"});
}
