/*
 * Reserves a random empty seat by putting a seedling sign on it in the tower roster and showing a
 * seed object there. CastSkill sets the sign and shows the seed; the build event hooked in Init
 * reaches OnUIBuildClick, which removes the sign and hides the seed. The sign lives in
 * TowerManager, while the seed objects are remembered here by seat and reused. ResetValue takes
 * the build hook out again.
 */
#include "units/hero_skills/HeroSkill5004.h"

#include <string>
#include <vector>

#include "battle/stage/BattleScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "towers/core/SeatSign.h"
#include "units/hero_skills/SkillPrefabs.h"

void HeroSkill5004::GetPrefab() {
    HeroSkillBehaviour::GetPrefab();
    const auto* set = dynamic_cast<const HS5004Prefab*>(skillPrefab.get());
    seedPrefab = set ? set->seedPrefab : nullptr;
}

void HeroSkill5004::Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) {
    HeroSkillBehaviour::Init(h, level, useTowerList, slot);
    // Every build from the ring is heard; the seeds live under the bullet parent.
    if (TowerManager* roster = TowerManager::Instance()) {
        roster->OnUIBuildClick +=
            Delegate<void(Tower*, lf::Vector3Int, int)>(this, &HeroSkill5004::OnUIBuildClick);
        subscribed_ = true;
    }
    seatToSeedGoDict = {};
    lf::GameObject* p = lf::GameObject::Find(BattleScene::kBulletParent);
    bulletParent = p ? &p->GetTransform() : nullptr;
}

bool HeroSkill5004::CastSkill(lf::Vector3 upPosition) {
    // A random empty seat without a seedling yet.
    TowerManager* roster = TowerManager::Instance();
    std::vector<lf::Vector3Int> seats = roster ? roster->GetTotalEmptySeat() : std::vector<lf::Vector3Int>{};
    // Each marked seat that is drawn leaves the local list, so the loop ends: with three empty
    // seats, two of them marked, at most two draws are wasted. A non-empty list also implies that
    // the roster exists.
    while (!seats.empty()) {
        const int index = lf::Random::Range(0, static_cast<int>(seats.size()));
        const lf::Vector3Int seat = seats[static_cast<size_t>(index)];
        if (roster->seatToSignDict.ValueOr(seat, SeatSign::None) == SeatSign::Seedling) {
            seats.erase(seats.begin() + index);
            continue;
        }
        roster->RegisterSeatSign(seat, SeatSign::Seedling);
        lf::Ref<lf::GameObject>* seed = seatToSeedGoDict.Find(seat);
        // A seat used before still has its hidden seed, which is shown again; a new one is made
        // only when the entry is missing or empty.
        if (!seed || !*seed) {
            if (seedPrefab)
                if (lf::GameObject* made = lf::Instantiate(seedPrefab.Get(), bulletParent.Get())) {
                    made->SetName("Seed" + std::to_string(seatToSeedGoDict.Count()));
                    made->GetTransform().SetPosition(
                        {static_cast<float>(seat.x), static_cast<float>(seat.y), 0});
                    seatToSeedGoDict.Set(seat, lf::Ref<lf::GameObject>(made));
                    // Looked up again because the earlier pointer was null or taken before the
                    // entry was set.
                    seed = seatToSeedGoDict.Find(seat);
                }
        }
        if (seed && *seed) (*seed)->SetActive(true);
        // The base cast starts the cool-down, so it runs only once a seat has been marked; a
        // refused cast leaves the skill ready.
        HeroSkillBehaviour::CastSkill(upPosition);
        PlaySound(AudioName::HS5004_cast);
        return true;
    }
    PlaySound(AudioName::Common_LcakMoney);
    return false;
}

void HeroSkill5004::OnUIBuildClick(Tower* /*tower*/, lf::Vector3Int cell, int /*cost*/) {
    // A build on a seedling seat uses up the mark; its seed hides.
    TowerManager* roster = TowerManager::Instance();
    if (!roster || roster->seatToSignDict.ValueOr(cell, SeatSign::None) != SeatSign::Seedling) return;
    roster->seatToSignDict.Remove(cell);
    // The seed is hidden, not destroyed, and its entry stays for a later cast on this seat.
    if (lf::Ref<lf::GameObject>* seed = seatToSeedGoDict.Find(cell); seed && *seed) (*seed)->SetActive(false);
}

void HeroSkill5004::ResetValue() {
    HeroSkillBehaviour::ResetValue();
    if (subscribed_)
        if (TowerManager* roster = TowerManager::Instance())
            roster->OnUIBuildClick -=
                Delegate<void(Tower*, lf::Vector3Int, int)>(this, &HeroSkill5004::OnUIBuildClick);
    subscribed_ = false;
}
