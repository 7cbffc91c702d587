#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// The battle's object service: copies battle objects under a chosen name, destroys recycled ones in
// batches every 0.25 seconds of game time (held while paused), and keeps one queue of reusable projectiles
// per projectile id. Once `end` is set (the battle is being left) nothing is held: recycled objects go at
// once.
class PoolManager : public lf::Component {
  public:
    static constexpr float kFlushInterval = 0.25f;

    // The battle scene's pool; none outside a battle.
    static PoolManager* Instance() { return instance.Get(); }

    std::vector<lf::Ref<lf::GameObject>> recycleList;
    std::map<int, std::deque<lf::Ref<lf::GameObject>>> bulletQueue;
    bool end = false;

    // A copy of `prefab` under `parent` (world placement of the template kept when `reset` is true, local
    // placement otherwise) with "(Clone)" in its name replaced by `replace`.
    lf::GameObject* Get(const lf::GameObject* prefab, lf::Transform* parent, const std::string& replace,
                        bool reset);
    // Destroys at once when `now` or `end`; otherwise the object waits, where it is, for the next batch.
    void Recycle(lf::GameObject* go, bool now);
    // The oldest queued projectile of `id` moved under `parent` (local position zero when `reset`),
    // inactive as it was queued; otherwise a new copy through Get.
    lf::GameObject* GetBullet(int id, const lf::GameObject* prefab, lf::Transform* parent,
                              const std::string& replace, bool reset);
    // Queues the projectile inactive under the pool's object; destroys it when `end` is set.
    void RecycleBullet(int id, lf::GameObject* bullet, bool wailt);

    PoolManager() = default;
    PoolManager(const PoolManager& other) : lf::Component(other) {}

  protected:
    void Awake() override;

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<PoolManager> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<PoolManager>& instance = State().instance;
    lf::Routine DestoryAllRecycle();
};
