/*
 * Fires homing shots from a set of board cells at randomly drawn enemies. Init stores the hit
 * callback, finds the parent object and starts a warm-up that fills two lists with inactive
 * objects. SendBullet then starts one coroutine that picks targets, and that one starts another
 * per shot to carry the flight. The active flag marks an object as taken: Take hands out inactive
 * ones, and a shot switches itself off when it lands. Init must come first, since without onHit a
 * landing shot only plays its sound.
 */
#include "units/hero_skills/HS5002Holder.h"

#include <algorithm>
#include <utility>

#include "battle/stage/BattleScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/audio/AudioController.h"
#include "foundation/pools/PoolManager.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

// Only the prefabs and tuning values are copied. The callback, parent and object lists stay out,
// so a copy does not hand out this holder's objects and needs its own Init.
HS5002Holder::HS5002Holder(const HS5002Holder& other)
    : lf::Component(other),
      bulletPrefab(other.bulletPrefab),
      apearPrefab(other.apearPrefab),
      flySpeed(other.flySpeed),
      waitForBegin(other.waitForBegin) {}

void HS5002Holder::Init(HitAction hit) {
    onHit = std::move(hit);
    lf::GameObject* parent = lf::GameObject::Find(BattleScene::kBulletParent);
    bulletParent = parent ? &parent->GetTransform() : nullptr;
    StartCoroutine(WarmUp());
}

lf::Routine HS5002Holder::WarmUp() {
    bulletEffectList.clear();
    apearEffectList.clear();
    for (auto* list : {&bulletEffectList, &apearEffectList}) {
        const lf::Ref<lf::GameObject>& prefab = list == &bulletEffectList ? bulletPrefab : apearPrefab;
        // Taking one object per frame spreads the cost of the warm-up; a missing pool or prefab
        // ends only the current list's loop.
        for (int i = 0; i < kWarmCount; ++i) {
            PoolManager* pool = PoolManager::Instance();
            if (!pool || !prefab) break;
            if (lf::GameObject* go = pool->Get(prefab.Get(), bulletParent.Get(), "", true)) {
                go->SetActive(false);
                list->emplace_back(go);
            }
            co_await lf::NextFrame{};
        }
    }
}

lf::GameObject* HS5002Holder::Take(std::vector<lf::Ref<lf::GameObject>>& list,
                                   const lf::Ref<lf::GameObject>& prefab) {
    // Destroyed objects are dropped first, so the loop below can use each Ref without testing it.
    std::erase_if(list, [](const lf::Ref<lf::GameObject>& go) { return !go; });
    for (const lf::Ref<lf::GameObject>& go : list)
        if (!go->ActiveSelf()) return go.Get();
    PoolManager* pool = PoolManager::Instance();
    if (!pool || !prefab) return nullptr;
    lf::GameObject* go = pool->Get(prefab.Get(), bulletParent.Get(), "", false);
    if (!go) return nullptr;
    // A new object is switched on at once so that it counts as taken. A reused one is returned
    // inactive, so the caller must activate it before its next wait or another shot could take it.
    go->SetActive(true);
    list.emplace_back(go);
    return go;
}

void HS5002Holder::SendBullet(std::vector<lf::Vector3Int> seats) {
    StartCoroutine(SendBulletYield(std::move(seats)));
}

lf::Routine HS5002Holder::SendBulletYield(std::vector<lf::Vector3Int> seats) {
    // The enemies on the board now.
    EnemyManager* spawner = EnemyManager::Instance();
    if (!spawner) co_return;
    std::vector<lf::Ref<Enemy>> enemies = spawner->GetTotalEnemyTarget();
    int picks = 0;
    // One shot per seat, four seats a frame, each at a live enemy drawn at random; the draws are capped.
    for (size_t i = 0; i < seats.size(); ++i) {
        // Ten seats go out as 4, 4 and 2 over three frames.
        if (i > 0 && i % 4 == 0) co_await lf::NextFrame{};
        while (!enemies.empty()) {
            // Draws that hit dead enemies count too, so reaching kMaxPicks drops the seats still
            // left.
            if (picks >= kMaxPicks) co_return;
            ++picks;
            const int index = lf::Random::Range(0, static_cast<int>(enemies.size()));
            lf::Ref<Enemy> enemy = enemies[static_cast<size_t>(index)];
            if (!enemy || enemy->IsDead()) {
                enemies.erase(enemies.begin() + index);
                if (enemies.empty()) co_return;
                continue;
            }
            // A live enemy stays in the list, so several seats may draw the same one.
            StartCoroutine(SetTargetYiled(&enemy->GetTransform(), enemy, seats[i], false));
            break;
        }
    }
}

lf::Routine HS5002Holder::SetTargetYiled(lf::Ref<lf::Transform> target, lf::Ref<Enemy> enemy,
                                         lf::Vector3Int seat, bool crit) {
    const lf::Vector3 from{static_cast<float>(seat.x), static_cast<float>(seat.y), 0};
    // The appear effect at the seat, then its wait on game time.
    if (lf::GameObject* appear = Take(apearEffectList, apearPrefab)) {
        appear->GetTransform().SetPosition(from);
        appear->SetActive(true);
    }
    co_await lf::WaitForSeconds{waitForBegin};
    // Then the shot leaves the seat.
    lf::GameObject* taken = Take(bulletEffectList, bulletPrefab);
    if (!taken) co_return;
    lf::Ref<lf::GameObject> shot(taken);
    shot->GetTransform().SetPosition(from);
    shot->SetActive(true);
    lf::Vector3 last{0, 0, 0};
    // It homes on the enemy once a frame, to its last place once the enemy is gone; only a live target
    // is hit.
    for (;;) {
        if (!shot) co_return;
        const bool lost = !target || !enemy || enemy->IsDead();
        lf::Vector3 aim = last;
        if (!lost) {
            aim = enemy->GetHitPosition();
            last = aim;
        }
        lf::Vector3 at = shot->GetTransform().Position();
        const lf::Vector3 gap = aim - at;
        const float step = flySpeed * lf::Time::DeltaTime();
        // Landing exactly on the aim point when the gap fits in one step prevents overshoot. At
        // flySpeed 10 and a 0.02 second frame the step is 0.2, so a gap of 0.15 is closed at once
        // and a gap of 1 shrinks to 0.8.
        at = gap.Magnitude() <= step ? aim : at + gap.Normalized() * step;
        shot->GetTransform().SetPosition(at);
        if ((aim - at).Magnitude() < kStopDistance) {
            if (!lost) {
                if (onHit) onHit(enemy.Get(), 0, crit, at);
                if (AudioController* audio = AudioController::Instance())
                    audio->SoundPlay(AudioName::HS5002_hit, &GetGameObject(), false, 0, false, 1);
            }
            shot->SetActive(false);
            co_return;
        }
        co_await lf::NextFrame{};
    }
}
